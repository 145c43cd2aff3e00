// The hint props that drift through the rock-paper-scissors background and give the rival's sign
// away (papers, rocks, a pair of scissors), and the count-in of a round.
#pragma once

#include "runtime/object.h"

class oPaperRPC : public rt::Instance {
  RT_OBJECT(oPaperRPC, rt::Instance)

 public:
  double hspd = 0, vspd = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oRockRPC : public rt::Instance {
  RT_OBJECT(oRockRPC, rt::Instance)

 public:
  double hspd = 0;
  double factor = 1;  // where its far copy stands, as a multiple of x
  bool fade = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  /// Told by a leaving panel: fade out and go 100 frames later.
  void FadeOut();
};

class oScissorsRPC : public rt::Instance {
  RT_OBJECT(oScissorsRPC, rt::Instance)

 public:
  bool fade = false;
  int wait = 80;  // frames it stays invisible

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void FadeOut();
};

class oCountdownRPC : public rt::Instance {
  RT_OBJECT(oCountdownRPC, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

// The fight intro, one placed actor driving all three intro rooms on its timers: the Hand's
// entrance in the style chosen on the Boxers' board, its name, the versus card, the turn to the
// enemy boxer with its title card, and the fade into the fight room.
#pragma once

#include "runtime/object.h"

class oFighter1Start : public rt::Instance {
  RT_OBJECT(oFighter1Start, rt::Instance)

 public:
  int t = 100;        // the entrance's length
  bool walk = false;  // walks right by half a pixel a frame

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The Hand's name, outlined in black and yellow, fading in.
class oHandFightTitle : public rt::Instance {
  RT_OBJECT(oHandFightTitle, rt::Instance)

 public:
  double a = 0;
  void on_step() override;
  void on_draw() override;
};

class oVS : public rt::Instance {
  RT_OBJECT(oVS, rt::Instance)

 public:
  double a = 0;  // the black overlay
  bool fade = false;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// A boxer's title card: plays once and holds; in Japanese and Korean the name is written under it.
class oFighterTitle : public rt::Instance {
  RT_OBJECT(oFighterTitle, rt::Instance)

 public:
  double a = 0;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw_gui() override;
  virtual int Number() const { return 1; }
};

class oFighter1Title : public oFighterTitle {
  RT_OBJECT(oFighter1Title, oFighterTitle)

 public:
  int Number() const override { return 1; }
};
class oFighter2Title : public oFighterTitle {
  RT_OBJECT(oFighter2Title, oFighterTitle)

 public:
  int Number() const override { return 2; }
};
class oFighter3Title : public oFighterTitle {
  RT_OBJECT(oFighter3Title, oFighterTitle)

 public:
  int Number() const override { return 3; }
};

class oSpookyIntroBG : public rt::Instance {
  RT_OBJECT(oSpookyIntroBG, rt::Instance)

 public:
  void on_create() override;
};
class oElegantIntroBG : public rt::Instance {
  RT_OBJECT(oElegantIntroBG, rt::Instance)

 public:
  void on_create() override;
};
class oEpicIntroBG : public rt::Instance {
  RT_OBJECT(oEpicIntroBG, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

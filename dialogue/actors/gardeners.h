// The gardener in the real world: one actor per pose or scene. Each shows one animation, holds or
// loops its tail, and is moved by the director or scene that owns the moment; three act on their
// own (the cabin gardener walks out, the jumping gardener catches the Handpal outside, the
// labyrinth gardener falls, lands and whistles).
#pragma once

#include <string>

#include "runtime/object.h"

class oGardenerCabin : public rt::Instance {
  RT_OBJECT(oGardenerCabin, rt::Instance)

 public:
  bool walk = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;

 protected:
  /// The open-door cabin's gardener walks out the same way but never leaves the room.
  virtual bool LeavesTheRoom() const { return true; }
};

class oGardenerCabinOpen : public oGardenerCabin {
  RT_OBJECT(oGardenerCabinOpen, oGardenerCabin)

 protected:
  bool LeavesTheRoom() const override { return false; }
};

class oGardenerJumpDown : public rt::Instance {
  RT_OBJECT(oGardenerJumpDown, rt::Instance)

 public:
  std::string state = "JUMP";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oGardenerMadLabyrinth : public rt::Instance {
  RT_OBJECT(oGardenerMadLabyrinth, rt::Instance)

 public:
  std::string state;
  double spd = 0.03;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oGardenerMad : public rt::Instance {
  RT_OBJECT(oGardenerMad, rt::Instance)

 public:
  bool bg = false;
  int eyes = 0;

  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;
};

class oGardenerAfterVomit : public rt::Instance {
  RT_OBJECT(oGardenerAfterVomit, rt::Instance)

 public:
  std::string state = "IDLE";

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

class oGardenerBack : public rt::Instance {
  RT_OBJECT(oGardenerBack, rt::Instance)

 public:
  int timer = 120;

  void on_step() override;
};

class oGardenerDay2 : public rt::Instance {
  RT_OBJECT(oGardenerDay2, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

class oGardenerSad : public rt::Instance {
  RT_OBJECT(oGardenerSad, rt::Instance)

 public:
  void on_create() override;
  void on_alarm(int n) override;
};

class oGardenerSmile : public rt::Instance {
  RT_OBJECT(oGardenerSmile, rt::Instance)

 public:
  void on_create() override;
};

// The fight intro, one placed actor driving all three intro rooms on its timers: the Hand's
// entrance in the style chosen on the Boxers' board, its name, the versus card, the turn to the
// enemy boxer with its title card, and the fade into the fight room.
#pragma once

#include "minigames/fights/fight_common.h"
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

FIGHT_NUMBERED_CLASS(oFighter1Title, oFighterTitle, 1)
FIGHT_NUMBERED_CLASS(oFighter2Title, oFighterTitle, 2)
FIGHT_NUMBERED_CLASS(oFighter3Title, oFighterTitle, 3)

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

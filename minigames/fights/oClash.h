// The final clash after the third fight: the alert flash and the third boxer's cinematic in
// lvFight3End, the slash wipe of lvFight3ClashStart, and in lvFight3Clash the clash of hands the
// player must win by mashing "interact" before the locked hands drift too far.
#pragma once

#include <string>

#include "minigames/fights/MashMeter.h"
#include "minigames/fights/fight_common.h"
#include "runtime/object.h"

class oAlert : public fights::ScreenPicture {
  RT_OBJECT(oAlert, fights::ScreenPicture)

 public:
  void on_create() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_clean_up() override;
};

class oFighter3EndScene : public fights::ScreenPicture {
  RT_OBJECT(oFighter3EndScene, fights::ScreenPicture)

 public:
  std::string state = "IDLE";
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;

 private:
  fights::FrameCue cue_;
};

class oClashTransition : public rt::Instance {
  RT_OBJECT(oClashTransition, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oClash : public rt::Instance {
  RT_OBJECT(oClash, rt::Instance)

 public:
  bool hit = false;
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oClashHands : public rt::Instance {
  RT_OBJECT(oClashHands, rt::Instance)

 public:
  MashMeter meter = MashMeter::Make(220, 0.33, 176, 150);
  bool start = true;
  double ii = 0;
  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  bool pressed_ = false;
};

class oClashEnd : public fights::ScreenPicture {
  RT_OBJECT(oClashEnd, fights::ScreenPicture)

 public:
  bool start = true;  // its sound cue is still to come
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};


// oHandFight: the player's side of every fight and of the training bout. It punches, throws an
// uppercut, blocks and dodges on the input verbs; the enemy reads its state, picture and frame to
// judge each exchange and writes its hit reaction. oFightMotion is the room's input-mode holder:
// while one exists the Hand reads its controls each frame. The pop-ups tell the player that an
// attack was blocked or dodged.
#pragma once

#include <string>

#include "runtime/object.h"

class oFightMotion : public rt::Instance {
  RT_OBJECT(oFightMotion, rt::Instance)

 public:
  bool motion = false;  // motion controls: never on in this build
  bool joyconLeft = false;
  bool joyconDisconnect = false;
  void on_draw() override {}
};

class oHandFight : public rt::Instance {
  RT_OBJECT(oHandFight, rt::Instance)

 public:
  std::string state = "IDLE";
  double xx = 0;  // the rest position
  double a = 0;   // the red hit flash, 0..0.6
  // This frame's controls (the left-side ones belong to motion controls and stay off).
  bool keyPunchR = false, keyUppercutRight = false, keyBlockR = false, keyBlockHoldR = false;
  bool keyDodgeRight = false, keyDodgeLeft = false;
  bool keyPunchL = false, keyUppercutLeft = false, keyBlockL = false, keyBlockHoldL = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Held still by another object (the banner, a knock-down, the grab).
  bool Held() const { return state.empty() || state == "STOP"; }

 private:
  void ReadControls();
  void StartPunch(bool uppercut, double frame);
};

/// "Blocked!": at most one at a time.
class oFightBlocked : public rt::Instance {
  RT_OBJECT(oFightBlocked, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// "Dodged!": pays the tally's dodge amount when it appears.
class oFightDodged : public rt::Instance {
  RT_OBJECT(oFightDodged, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// A punch spark; nothing in the fights makes one.
class oPunchFX : public rt::Instance {
  RT_OBJECT(oPunchFX, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

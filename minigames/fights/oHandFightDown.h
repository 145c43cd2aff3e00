// oHandFightDown: the Hand floored. It freezes the fight, shows the fall over the whole screen and
// lets the referee count while the player mashes "interact" to get up; the Hand either rises with
// its health restored or the fight is lost with the failure banner. On the losing knock-down
// (`lose`, set by the HUD right after creation) there is only the fall and the banner.
#pragma once

#include "minigames/fights/HandGetUp.h"
#include "minigames/fights/MashMeter.h"
#include "runtime/object.h"

class oHandFightDown : public rt::Instance, public HandGetUp {
  RT_OBJECT(oHandFightDown, rt::Instance)

 public:
  bool lose = false;
  bool start = false;  // the count and the meter run
  double ii = 0;       // the referee's count
  MashMeter meter = MashMeter::Make(60, 0.3, 176, 50);

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  bool pressed_ = false;
  void GetUp();
  /// The fight is lost: the fade out is armed, the failure banner shown, the fight music stopped.
  void Loss();
};

/// Holds the boxers still while the Hand is down or in the grip (their idle pictures, fight 3 in
/// the empty state with its glint silenced).
void HoldBoxersForKnockDown();
/// The room the failure banner leads to after a lost fight: the fight's intro room, or the rematch
/// chooser after the story.
std::string FightLostRoom();

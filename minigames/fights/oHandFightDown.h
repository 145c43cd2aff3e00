// oHandFightDown: the Hand floored. It freezes the fight, shows the fall over the whole screen and
// lets the referee count while the player mashes "interact" to get up; the Hand either rises with
// its health restored or the fight is lost with the failure banner. On the losing knock-down
// (`lose`, set by the HUD right after creation) there is only the fall and the banner.
#pragma once

#include "minigames/fights/HandGetUp.h"

class oHandFightDown : public HandGetUp {
  RT_OBJECT(oHandFightDown, HandGetUp)

 public:
  oHandFightDown();
  bool lose = false;  // `ii` is the referee's count, which runs with the meter

  void on_create() override;
  void on_step() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  bool pressed_ = false;
  void OnPictureEnd() override;
  void OnTimer(int n) override;
  void OnResume() override;
  /// The fight is lost: the fade out is armed, the failure banner shown, the fight music stopped.
  void Loss();
};

/// Holds the boxers still while the Hand is down or in the grip (their idle pictures, fight 3 in
/// the empty state with its glint silenced).
void HoldBoxersForKnockDown();
/// The room the failure banner leads to after a lost fight: the fight's intro room, or the rematch
/// chooser after the story.
std::string FightLostRoom();

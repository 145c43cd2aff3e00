// The turn-back warning at the edge of the night woods; the Hand is set back a little so it
// leaves the zone.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/physics.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kSetBackPx = 10;
}  // namespace

class oTextRidaCabinWarning : public DialogueScene {
  RT_OBJECT(oTextRidaCabinWarning, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box({"colTextGardenLakeBack"});
    f.freezeHand = true;
    return f;
  }
  void OnCreate() override { narrator::CameraOnPoint("warning"); }
  void OnEnd() override {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
      rt::phy_position_set(*h, rt::phy_position_x(*h) + kSetBackPx, rt::phy_position_y(*h));
      h->idle = false;
    }
    scenes::CameraOnHand();
  }
};
RT_DEFINE_OBJECT(oTextRidaCabinWarning)

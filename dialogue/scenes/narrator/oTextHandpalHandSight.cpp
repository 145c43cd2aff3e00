// The narrator after the hand glimpsed in the well's dark storage room: the find is recorded and
// saved at once, and the story moves on to act 5.
#include "core/oSettings.h"
#include "core/save_progress.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kActAfterSight = 5;
constexpr int kHandFreeFrames = 10;
}  // namespace

class oTextHandpalHandSight : public DialogueScene {
  RT_OBJECT(oTextHandpalHandSight, DialogueScene)

 protected:
  SceneForm Form() const override { return narrator::Box({"textHandpalHandSight"}); }
  void OnCreate() override { scenes::HandIdle(true, "IDLE"); }
  void OnEnd() override {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
      h->alarm[1] = kHandFreeFrames;
      h->state = "MOVE";
    }
    if (oSettings* s = Controller()) {
      s->foundHandSight = true;
      s->currentAct = kActAfterSight;
    }
    SaveGame();
    scenes::DestroyAll("oWellHandSight");
  }
};
RT_DEFINE_OBJECT(oTextHandpalHandSight)

// oCTSBridge: the Hand at the old bridge in the woods. It stops to look, the boards creak under
// it, and it steps back; the scene lasts until the Hand walks again, so the bridge's zone makes no
// second one meanwhile.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oText.h"
#include "dialogue/scenes/scene_kit.h"

namespace {
constexpr int kCreakTimer = 0, kCreakFrames = 30;
constexpr int kBackTimer = 1, kBackFrames = 90;
}  // namespace

class oCTSBridge : public CutsceneDirector {
  RT_OBJECT(oCTSBridge, CutsceneDirector)

 public:
  void on_create() override {
    dialogue::FreezeHand();
    alarm[kCreakTimer] = kCreakFrames;
  }
  void on_alarm(int n) override {
    switch (n) {
      case kCreakTimer:
        scenes::Play("aBridgeCreak");
        alarm[kBackTimer] = kBackFrames;
        break;
      case kBackTimer:
        dialogue::FreeHand();
        rt::instance_destroy(this);
        break;
      default:
        break;
    }
  }
};

RT_DEFINE_OBJECT(oCTSBridge)

// Ziz's talk at the woods' end, eight pages; then he runs on down and the Hand makes way.
#include "dialogue/oText.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
// Two timers started together in OnEnd: the Hand's alarm 0 is due after 10 frames, Ziz's alarm 6
// after 130, so the Hand's beat comes 120 frames before his.
constexpr int kRunFrames = 130, kMakeWayFrames = 10;
constexpr int kCameraOnZizPage = 1;
}  // namespace

class oTextZizWoodsEnd1 : public DialogueScene {
  RT_OBJECT(oTextZizWoodsEnd1, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::WoodsEnd("textZizWoodsEnd1", 8); }
  void OnCreate() override {
    dialogue::FreezeHand();
    scenes::DestroyAll("oCellDoorLock");
    rt::with<oMousePlayer>([](oMousePlayer& h) { scenes::Picture(&h, "sHandUp"); });
  }
  void OnStep() override {
    // One pose for each of the eight pages. ZizTalks picks by page number, so adding or removing a
    // page means shifting this list too, or later lines get the wrong pose.
    ziz_scenes::ZizTalks(*this, {"sZizTalk4", "sZizTalk4", "sZizTalk8", "sZizTalk5", "sZizTalk5",
                                 "sZizTalk5", "sZizTalk2", "sZizTalk"});
    // Asked for on each step of the second page; this scene does not move the camera again until
    // OnEnd sends it to view point 2.
    if (page == kCameraOnZizPage) scenes::CameraOn(ziz_scenes::kZiz);
  }
  void OnEnd() override {
    ziz_scenes::ZizRuns(false);
    ziz_scenes::ZizTimer(6, kRunFrames);
    ziz_scenes::CameraOnViewPoint2();
    rt::with<oMousePlayer>([](oMousePlayer& h) {
      h.state = "MAKE_WAY";
      h.alarm[0] = kMakeWayFrames;
    });
    dialogue::FreezeHand();
  }
};
RT_DEFINE_OBJECT(oTextZizWoodsEnd1)

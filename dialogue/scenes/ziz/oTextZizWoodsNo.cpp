// Ziz believes the lie, after the first question's No.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_lie.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "dialogue/oText.h"

namespace {
// Both count pages from 0: of the eight, the fifth shakes and the last two carry his name.
// oTextZizWoodsNo1 has one more page in front, so its pair is one higher, 5 and 7. Change them
// together with the pose list below.
constexpr int kShakePage = 4, kNamedFrom = 6;
}  // namespace

class oTextZizWoodsNo : public DialogueScene {
  RT_OBJECT(oTextZizWoodsNo, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::WoodsEnd("textZizWoodsNo", 8);
    return f;
  }
  void OnCreate() override {
    dialogue::FreezeHand();
    // The talker may be null, so his speed is set only when he is found.
    if (rt::Instance* z = Talker()) z->image_speed = 1;
  }
  void OnPage(int n) override { ziz_scenes::LiePage(*this, n, kShakePage, kNamedFrom); }
  void OnStep() override {
    ziz_scenes::ZizTalks(*this, {"sZizTalk4", "sZizTalk4", "sZizTalk8", "sZizTalk4", "sZizTalk9", "sZizTalk4", "sZizWaveTalk", "sZizWaveTalk"});
    ziz_scenes::LieStep(*this, kNamedFrom);
  }
  void OnEnd() override { ziz_scenes::LieEnd(); }
};
RT_DEFINE_OBJECT(oTextZizWoodsNo)

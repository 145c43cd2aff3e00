// Ziz believes the lie, after the second question's Yes: its first page is its own, the rest are the other lie's.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_lie.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "dialogue/oText.h"

namespace {
constexpr int kShakePage = 5, kNamedFrom = 7;
}  // namespace

class oTextZizWoodsNo1 : public DialogueScene {
  RT_OBJECT(oTextZizWoodsNo1, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::WoodsEnd("textZizWoodsNo1", 9);
    f.voices = scenes::Join({"aVO_TextZizWoodsNo1_0"}, scenes::Numbered("aVO_TextZizWoodsNo_", 0, 7));
    return f;
  }
  void OnCreate() override {
    dialogue::FreezeHand();
    if (rt::Instance* z = Talker()) z->image_speed = 1;
  }
  void OnPage(int n) override { ziz_scenes::LiePage(*this, n, kShakePage, kNamedFrom); }
  void OnStep() override {
    ziz_scenes::ZizTalks(*this, {"sZizTalk5", "sZizTalk4", "sZizTalk4", "sZizTalk8", "sZizTalk4", "sZizTalk9", "sZizTalk4", "sZizWaveTalk", "sZizWaveTalk"});
    ziz_scenes::LieStep(*this, kNamedFrom);
  }
  void OnEnd() override { ziz_scenes::LieEnd(); }
};
RT_DEFINE_OBJECT(oTextZizWoodsNo1)

// Ziz at the woods' end, tired, one line; the Hand points up, whistles, and he goes on.
#include "core/Text.h"
#include "dialogue/oText.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kTurnFrames = 120;
}  // namespace

class oTextZizWoodsEnd : public DialogueScene {
  RT_OBJECT(oTextZizWoodsEnd, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::WoodsEnd("", 1);
    f.lines = {Text("textZizWoodsEnd")};  // its key has no page number
    f.voices = {"aVO_TextZizWoodsEnd_0"};
    return f;
  }
  void OnCreate() override {
    dialogue::FreezeHand();
    scenes::DestroyAll("oCellDoorLock");
    rt::with<oMousePlayer>([](oMousePlayer& h) { scenes::Picture(&h, "sHandUp"); });
  }
  // He moves while his line types, not while it is heard.
  void OnStep() override {
    rt::Instance* z = Talker();
    if (!z) return;
    scenes::Picture(z, "sZizTalkTired");
    if (skip) {
      z->image_speed = 0;
      z->image_index = 0;
    } else {
      z->image_speed = 1;
    }
  }
  void OnEnd() override {
    rt::with<oMousePlayer>([](oMousePlayer& h) {
      h.state = "IDLE";
      scenes::Picture(&h, "sHandUpPoint", 0);
    });
    scenes::Play("aWhistle");
    ziz_scenes::ZizTimer(5, kTurnFrames);
    dialogue::FreezeHand();
  }
};
RT_DEFINE_OBJECT(oTextZizWoodsEnd)

// Ziz after his story: eleven pages, the dark lifting from the room, a shock on the tenth; then
// the silver ring is the Hand's, and a watcher waits for its popup to close.
#include "core/Text.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "dialogue/talkers.h"
#include "runtime/assets.h"
#include "world/zones/oColButton.h"

namespace {
constexpr int kLightPage = 5, kShockPage = 9;
constexpr int kShakeFrames = 10;
constexpr double kShockX = 76.5, kShockY = 36;
}  // namespace

class oTextZiz2 : public DialogueScene {
  RT_OBJECT(oTextZiz2, DialogueScene)

 public:
  void on_alarm(int n) override {
    if (n == 1) scenes::ShowLayer("Shake", false);
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = ziz_scenes::CloseUp("textZiz2", 11);
    f.endSound = "";
    return f;
  }
  void OnPage(int n) override {
    if (n == 0) ziz_scenes::FaceTalks(*this);
    if (n == kLightPage) rt::with<oZizTalk>([](oZizTalk& z) { z.fadeout = true; });
    if (n == kShockPage) {
      alarm[1] = kShakeFrames;
      scenes::MakeOnLayer("oShockFX", kShockX, kShockY, "Text");
      scenes::ShowLayer("Shake", true);
      scenes::Play("aCowbell");
    }
  }
  void OnEnd() override {
    auto* popup = rt::instance_create_layer<oItemCollected>(0, 0, "Text");
    popup->item = Text("itemSilverRing");
    popup->sprite = rt::sprite_find("sN8Ring");
    rt::instance_create_layer<oColButton>(0, 0, "Text")->button = 0;
  }
};
RT_DEFINE_OBJECT(oTextZiz2)

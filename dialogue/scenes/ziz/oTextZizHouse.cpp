// Ziz's voice outside his house, after the crawl: two pages, then he and the Hand walk on down
// towards the woods' end.
#include "dialogue/actors/oZizRun.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/vent_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kWoodsFadeFrames = 100;
}  // namespace

class oTextZizHouse : public DialogueScene {
  RT_OBJECT(oTextZizHouse, DialogueScene)

 protected:
  SceneForm Form() const override { return ziz_scenes::Voice("textZizHouse", 2); }
  void OnEnd() override {
    rt::with<oZizRun>([](oZizRun& z) {
      z.walk = true;
      z.alarm[oZizRun::kFadeTimer] = kWoodsFadeFrames;
    });
    rt::with<oMousePlayer>([](oMousePlayer& h) {
      scenes::Picture(&h, "sHandDown");
      h.state = "DOWN";
    });
  }
};
RT_DEFINE_OBJECT(oTextZizHouse)

// oCTSCreditsZuzurFull and oCTSCreditsVadar: the two figures of the secret scene. The standing
// one rises, stands, and looks up as the scene opens; the other talks while the scene types.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kSceneFrames = 200;
constexpr double kRisenFrame = 3;
}  // namespace

class oCTSCreditsZuzurFull : public CutsceneDirector {
  RT_OBJECT(oCTSCreditsZuzurFull, CutsceneDirector)

 public:
  int state = 0;  // 0 rising, 1 standing, 2 looking

  void on_create() override {
    sprite_index = sZuzurFullStart;
    alarm[0] = kSceneFrames;
  }
  void on_step() override {
    switch (state) {
      case 0:
        sprite_index = sZuzurFullStart;
        if (image_index > kRisenFrame) {
          state = 1;
          sprite_index = sZuzurFull;
          image_index = 0;
        }
        break;
      case 1:
        sprite_index = sZuzurFull;
        break;
      default:
        sprite_index = sZuzurFullLook;
        break;
    }
  }
  void on_alarm(int n) override {
    if (n != 0) return;
    state = 2;
    // Its end shows the border and the grass and starts the scene's end.
    cts::OpenScene("oTextZuzurCredits1");
  }
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }
};

class oCTSCreditsVadar : public CutsceneDirector {
  RT_OBJECT(oCTSCreditsVadar, CutsceneDirector)

 public:
  void on_create() override { sprite_index = sCTSCreditsVadar; }
  void on_step() override {
    const rt::Instance* s = cts::First("oTextZuzurCredits1");
    const auto* scene = dynamic_cast<const DialogueScene*>(s);
    if (!scene) return;
    if (!scene->skip) {  // still typing its page
      image_speed = 1;
    } else {
      image_speed = 0;
      image_index = 0;
    }
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSCreditsZuzurFull)
RT_DEFINE_OBJECT(oCTSCreditsVadar)

// The vent puzzle's hint: listen for the piano. From the third page the sound waves fade in over
// the text.
#include "cursor/oMouse.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "minigames/vent/oZizVentTutorial.h"
#include "runtime/assets.h"
#include "runtime/draw.h"

#include <algorithm>

namespace {
// One step drives both the fade and the picture's advance, so changing it alters the two together.
constexpr double kWavesX = 166, kWavesY = 91, kWavesStep = 0.1;
}  // namespace

class oTextHandpalCantListen : public DialogueScene {
  RT_OBJECT(oTextHandpalCantListen, DialogueScene)

 public:
  bool show = false;
  double wavesAlpha = 0, wavesImage = 0;

  // Pages count from zero, so 0 and 1 return early. From page 2 each draw adds 0.1 to the alpha,
  // reaching full after about ten draws, where min holds it at 1; wavesImage keeps growing. The
  // base draw comes first so the waves land over it.
  void on_draw_gui() override {
    super::on_draw_gui();
    if (page < 2) return;
    show = true;
    wavesAlpha = std::min(1.0, wavesAlpha + kWavesStep);
    wavesImage += kWavesStep;
    if (const rt::Sprite s = rt::sprite_find("sHandAudioWaves"); s.valid())
      rt::draw_sprite_ext(s, wavesImage, kWavesX, kWavesY, 1, 1, 0, rt::c_white, wavesAlpha);
  }

 protected:
  SceneForm Form() const override {
    SceneForm f = narrator::Box(scenes::Numbered("textCantListen_", 0, 2), "aClose");
    f.boxWidth = 260;
    return f;
  }
  void OnEnd() override {
    rt::with<oMouse>([](oMouse& m) { m.idle = false; });
    rt::with<oZizVentTutorial>([](oZizVentTutorial& b) { b.state = 0; });
  }
};
RT_DEFINE_OBJECT(oTextHandpalCantListen)

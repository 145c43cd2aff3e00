// The maze panel of the tunnel choice: a full-screen picture with two narrator pages over it.
// It is played with the cursor, so the Hand is never held; the cursor comes back at the end.
#include "dialogue/scenes/narrator/narrator.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "runtime/draw.h"

namespace {
constexpr double kCursorX = 160, kCursorY = 90;
}  // namespace

class oTextLabyrinth : public DialogueScene {
  RT_OBJECT(oTextLabyrinth, DialogueScene)

 public:
  void on_create() override {
    scenes::Play("aOpen");
    super::on_create();
  }
  void on_draw_gui() override {
    if (const rt::Sprite s = rt::sprite_find("sLabyrinthText"); s.valid()) rt::draw_sprite(s, 0, 0, 0);
    super::on_draw_gui();
  }

 protected:
  SceneForm Form() const override {
    return narrator::Box(scenes::Numbered("sLabyrinthText_", 0, 1), "aClose");
  }
  void OnEnd() override { scenes::MakeAtDepth("oMouse", kCursorX, kCursorY, 0); }
};
RT_DEFINE_OBJECT(oTextLabyrinth)

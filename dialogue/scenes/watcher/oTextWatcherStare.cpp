// The Watcher's stare after the ring scene: one line, whole at once, over a silent show. Only
// "interact" lets it go; then the rain comes back and the host leaves for the next room.
#include "core/globals.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/verbs.h"

namespace {
constexpr double kLineTop = 155, kShadowDrop = 2, kWidth = 320, kLineHeight = 18;
constexpr rt::Colour kShadowPurple = 8388736;
constexpr int kHostLeavesFrames = 100;  // the host's timer 2 fades to the next room
}  // namespace

class oTextWatcherStare : public DialogueScene {
  RT_OBJECT(oTextWatcherStare, DialogueScene)

 public:
  std::string p = "I WILL BE WATCHING.";

  void on_create() override {
    super::on_create();
    rt::layer_set_visible("FX", true);
    rt::layer_set_visible("Shake", true);
    scenes::DestroyAll("oParticlesSetup");
    scenes::DestroyAll("oParticleSnow");
    rt::audio_pause_all();
    scenes::Loop("aAmbienceScary");
  }
  void on_step() override {
    if (!rt::verb_check_pressed("interact")) return;
    scenes::Stop("aAmbienceScary");
    for (const char* layer : {"Eyes", "FX", "Shake"}) rt::layer_set_visible(layer, false);
    scenes::MakeAtDepth("oParticlesSetup", x, y, depth);
    scenes::MakeAtDepth("oParticleSnow", x, y, depth);
    scenes::Picture("oGardenRida", "", 0, 0);
    scenes::SetAlarm("oGardenRida", 2, kHostLeavesFrames);
    rt::audio_resume_all();
    rt::instance_destroy(this);
  }
  void on_draw() override {
    rt::draw_set_font(DialogueScene::WatcherFont());
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Top);
    rt::draw_set_colour(kShadowPurple);
    rt::draw_text_ext(160 + rt::irandom(1) + kShadowDrop, kLineTop + kShadowDrop, p, kLineHeight,
                      kWidth);
    rt::draw_set_colour(rt::c_white);
    rt::draw_text_ext(160 + rt::irandom(1), kLineTop, p, kLineHeight, kWidth);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_set_font(global.fontMain);
  }
  void on_draw_gui() override {}

 protected:
  SceneForm Form() const override {
    SceneForm f = watcher::SpriteFontVoice({p}, kLineTop, false);
    f.boxWidth = kWidth;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextWatcherStare)

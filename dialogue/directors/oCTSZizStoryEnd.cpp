// oCTSZizStoryEnd: the story's last page before the jumpscare. The page creeps closer, the screen
// flickers black every 10 frames, and 160 frames in the jumpscare page follows. It stays with its
// page: the jumpscare page colours itself.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
constexpr int kFlickerStartFrames = 120;
constexpr int kNextPageFrames = 160;
constexpr double kFilterRise = 0.02;
// The page's colour filter: red 0.9, green 0, blue 1.
constexpr rt::Colour kTint = rt::make_colour_rgb(230, 0, 255);
constexpr double kScreenW = 320, kScreenH = 180;
}  // namespace

class oCTSZizStoryEnd : public CutsceneDirector {
  RT_OBJECT(oCTSZizStoryEnd, CutsceneDirector)

 public:
  double spd = 0.001;  // zoom per frame
  int t = 10;          // flicker period, frames
  bool flicker = false;
  double a = 0;  // the filter's intensity

  void on_create() override {
    sprite_index = sZizStoryEnd;
    alarm[0] = kFlickerStartFrames;
    alarm[2] = kNextPageFrames;
  }
  void on_step() override {
    image_xscale += spd;
    image_yscale += spd;
    if (cts::Here() == "ctsZizStory8") {
      if (rt::Layer* c = rt::layer_get("Color")) {
        c->effect.kind = rt::LayerEffect::Kind::Colourise;
        c->effect.tint = kTint;
        c->effect.intensity = a;
      }
    }
    if (flicker) {
      cts::ShowLayer("Shake", true);
      a += kFilterRise;
    }
  }
  void on_draw() override {
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                        rt::c_white, 1);
  }
  void on_draw_gui() override {
    if (!flicker) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_set_colour(rt::c_white);
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        flicker = true;
        alarm[1] = t;
        break;
      case 1:
        flicker = false;
        alarm[0] = t;
        break;
      case 2:
        rt::room_goto(cts::RoomNamed("ctsZizStory8"));
        break;
      default:
        break;
    }
  }
  void dump_fields(nlohmann::json& out) const override {
    out["spd"] = spd;
    out["t"] = t;
    out["flicker"] = flicker;
    out["a"] = a;
  }
};

RT_DEFINE_OBJECT(oCTSZizStoryEnd)

// oCTSZizStoryJumpscare: the story's jumpscare page. It rushes at the player for 30 frames (the
// room's start code gives it its sounds and rumble), then Ziz's close-up comes back.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
// The page's colour filter: red 0.9, green 0, blue 1, at no strength.
constexpr rt::Colour kTint = rt::make_colour_rgb(230, 0, 255);
}  // namespace

class oCTSZizStoryJumpscare : public CutsceneDirector {
  RT_OBJECT(oCTSZizStoryJumpscare, CutsceneDirector)

 public:
  double spd = 0.015;  // zoom per frame
  int t = 30;          // frames until the close-up

  void on_create() override {
    sprite_index = sZizStoryJumpscare;
    alarm[2] = t;
  }
  void on_step() override {
    image_xscale += spd;
    image_yscale += spd;
    if (rt::Layer* c = rt::layer_get("Color")) {
      c->effect.kind = rt::LayerEffect::Kind::Colourise;
      c->effect.tint = kTint;
      c->effect.intensity = 0;
    }
  }
  void on_draw() override {
    rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0,
                        rt::c_white, 1);
  }
  void on_alarm(int n) override {
    if (n == 2) rt::room_goto(cts::RoomNamed("qmrZiz1"));
  }
  void dump_fields(nlohmann::json& out) const override {
    out["spd"] = spd;
    out["t"] = t;
  }
};

RT_DEFINE_OBJECT(oCTSZizStoryJumpscare)

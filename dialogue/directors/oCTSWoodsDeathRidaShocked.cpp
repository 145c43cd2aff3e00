// oCTSWoodsDeathRidaShocked and oCTSWoodsDeathRida3: the last two close-ups of the death films.
// The shocked one shakes and flashes purple, then gives way to the last, whose gardener is sick
// and which fades back to the woods at the gardener's house.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kEdgeFrames = 10, kShakeFrames = 20, kNextFrames = 120;
constexpr double kFlashFade = 0.03;  // per frame
constexpr double kLoopFrame = 3, kLoopSpeed = 2.5;
const rt::Colour kFlashTint = rt::make_colour_rgb(94, 0, 255);  // (0.37, 0, 1)
constexpr int kShakeAgainFrames = 5;
constexpr double kLastPicture = 5;
constexpr int kFadeFrames = 120, kFadeTimer = 80;
}  // namespace

class oCTSWoodsDeathRida3 : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeathRida3, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sHandDeathRidaTalkEnd;
    cts::Play(aGardenerVomit);
    cts::ShowLayer("Shake", true);
    alarm[0] = kShakeFrames;
  }
  void on_step() override {
    // Armed once: on that frame the picture goes and stops at frame 0, so this no longer holds.
    if (sprite_index == sHandDeathRidaTalkEnd1 && image_index > kLastPicture) {
      alarm[1] = kFadeFrames;
      visible = false;
      image_index = 0;
      image_speed = 0;
    }
  }
  void on_alarm(int n) override {
    if (n == 0) {
      cts::ShowLayer("Shake", false);
    } else if (n == 1) {
      cts::Play(aHorror_1);
      cts::FadeTo(rt::room_get_index("lvWoodsLake3"), kFadeTimer);
    }
  }
  void on_animation_end() override {
    if (sprite_index != sHandDeathRidaTalkEnd) return;
    cts::ShowLayer("Shake", true);
    alarm[0] = kShakeAgainFrames;
    sprite_index = sHandDeathRidaTalkEnd1;
    image_index = 0;
  }
  void on_draw() override { draw_self(); }
};

class oCTSWoodsDeathRidaShocked : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeathRidaShocked, CutsceneDirector)

 public:
  double a = 1.5;  // the purple flash

  void on_create() override {
    sprite_index = sWoodsDeathRidaShocked;
    cts::ShowLayer("Shake", true);
    cts::ShowLayer("Edge", true);
    alarm[1] = kEdgeFrames;
    alarm[0] = kShakeFrames;
    alarm[2] = kNextFrames;
  }
  void on_step() override {
    if (a > 0) a -= kFlashFade;
    if (cts::Here() != "ctsWoodsDeath5") return;
    if (rt::Layer* l = rt::layer_get("Flash")) {
      l->effect.kind = rt::LayerEffect::Kind::Colourise;
      l->effect.tint = kFlashTint;
      l->effect.intensity = std::clamp(a, 0.0, 1.0);
    }
  }
  void on_alarm(int n) override {
    switch (n) {
      case 1:
        cts::ShowLayer("Edge", false);
        break;
      case 0:
        cts::ShowLayer("Shake", false);
        break;
      case 2:
        if (rt::Instance* g = cts::First("oCTSWoodsDeathRida2")) {
          rt::instance_create_depth<oCTSWoodsDeathRida3>(g->x, g->y, g->depth);
          rt::instance_destroy(g);
        } else {
          rt::instance_create_depth<oCTSWoodsDeathRida3>(0, 0, depth);
        }
        rt::instance_destroy(this);
        break;
      default:
        break;
    }
  }
  void on_animation_end() override {
    image_index = kLoopFrame;
    image_speed = kLoopSpeed;
  }
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override { out["a"] = a; }
};

RT_DEFINE_OBJECT(oCTSWoodsDeathRida3)
RT_DEFINE_OBJECT(oCTSWoodsDeathRidaShocked)

// oCTSHandPal: the Handpal who meets the Hand after its fall. It walks down to the Hand, waves,
// speaks twice through the narrator, and walks away up the path, fading.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kLeaveSpd = 2, kLeaveFade = 0.02;
}  // namespace

class oCTSHandPal : public CutsceneDirector {
  RT_OBJECT(oCTSHandPal, CutsceneDirector)

 public:
  bool move = true;
  double spd = 1;
  bool leave = false;

  void on_create() override {
    sprite_index = sHandpalDown8;
    cts::FreezeHand();
    alarm[0] = 130;
  }
  void on_step() override {
    if (move) y += spd;
    if (leave) {
      if (oMousePlayer* h = cts::Hand()) h->idle = false;
      y -= kLeaveSpd;
      image_alpha -= kLeaveFade;
    } else {
      cts::FreezeHand();
    }
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        move = false;
        alarm[1] = 60;
        break;
      case 1:
        sprite_index = sHandpalWave;
        cts::CameraOn(this);
        alarm[2] = 100;
        break;
      case 2:
        sprite_index = sHandpalDown8;
        // Its end puts the camera on the path's anchor and hands back timer 3 in 80 frames.
        cts::OpenScene("oTextHandpal");
        break;
      case 3:
        sprite_index = sHandpalBack;
        cts::CameraOn(cts::Role("handpal", 0));
        // Its end hands back timer 5 in 100 frames.
        cts::OpenScene("oTextHandpalBack");
        break;
      case 5:
        sprite_index = sHandpalUp8;
        leave = true;
        cts::ReleaseHand();
        alarm[6] = 300;
        break;
      case 6:
        rt::instance_destroy(this);
        break;
      default:
        break;
    }
  }
  void on_draw() override {
    rt::draw_sprite_ext(sHandShadow, 0, x + 1, y, 1, 1, 0, rt::c_white, image_alpha);
    draw_self();
  }
  void dump_fields(nlohmann::json& out) const override {
    out["move"] = move;
    out["leave"] = leave;
  }
};

RT_DEFINE_OBJECT(oCTSHandPal)

// oCTSWoodsDeath: the killing film. It waits, plays the gardener's blow, and holds its last
// picture until the next film room.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kPlayFrames = 100, kNextRoomFrames = 550;
constexpr double kEndHoldFrame = 8;
}  // namespace

class oCTSWoodsDeath : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeath, CutsceneDirector)

 public:
  std::string state = "START";  // "END" once the end film runs

  void on_create() override {
    sprite_index = sWoodsDeath;
    image_index = 0;
    image_speed = 0;
    alarm[0] = kPlayFrames;
    alarm[1] = kNextRoomFrames;
  }
  void on_step() override {
    if (state != "END") return;
    sprite_index = sWoodsDeathEnd;
    if (image_index >= kEndHoldFrame) {
      image_index = kEndHoldFrame;
      image_speed = 0;
    }
  }
  void on_alarm(int n) override {
    if (n == 0) {
      image_speed = 1;
      cts::Play(aHandDeath1);
      cts::Play(aGardenerLaugh);
    } else if (n == 1) {
      rt::room_goto(rt::room_get_index("ctsWoodsDeath3"));
    }
  }
  void on_animation_end() override {
    if (sprite_index != sWoodsDeath) return;
    image_index = 0;
    sprite_index = sWoodsDeathEnd;
    state = "END";
  }
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }
};

RT_DEFINE_OBJECT(oCTSWoodsDeath)

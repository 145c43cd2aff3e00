// oCTSWoodsDeath1: the pan down over what is left, easing to a stop past y 270, then the next
// film room.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kNextRoomFrames = 400;
constexpr double kPanSpeed = 1.6;  // px per frame until the stop begins
constexpr double kStopY = 270;     // the camera's y where it begins to stop
constexpr double kSlowPerFrame = 0.1;
constexpr double kLoopFrame = 17;
}  // namespace

class oCTSWoodsDeath1 : public CutsceneDirector {
  RT_OBJECT(oCTSWoodsDeath1, CutsceneDirector)

 public:
  double spd = 0;  // the camera's downward speed

  void on_create() override {
    sprite_index = sWoodsDeath1;
    alarm[0] = kNextRoomFrames;
    cts::CameraOn(nullptr);
  }
  void on_step() override {
    oCamera* c = cts::Camera();
    if (!c) return;
    if (c->y < kStopY)
      spd = kPanSpeed;
    else if (spd > 0)
      spd -= kSlowPerFrame;
    c->y += spd;
  }
  void on_alarm(int n) override {
    if (n == 0) rt::room_goto(rt::room_get_index("ctsWoodsDeath4"));
  }
  void on_animation_end() override { image_index = kLoopFrame; }
  void on_draw() override { draw_self(); }
  void dump_fields(nlohmann::json& out) const override { out["spd"] = spd; }
};

RT_DEFINE_OBJECT(oCTSWoodsDeath1)

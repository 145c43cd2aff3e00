// oLakeSceneBoat3: Rida's eyes have opened. The lake goes black, her picture fills the screen with
// a hit and a low drone, the screen shakes for a moment, and after a long stare she speaks.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
constexpr double kDepth = -800;
constexpr double kDroneGain = 0.4, kDroneGainLater = 0.7;
constexpr int kShakeFrames = 10, kStareFrames = 200;
constexpr double kSceneDepth = -999999999999999;
constexpr double kHoldFromFrame = 7;
}  // namespace

class oLakeSceneBoat3 : public rt::Instance {
  RT_OBJECT(oLakeSceneBoat3, rt::Instance)

 public:
  void on_create() override {
    depth = kDepth;
    if (!sprite_index.valid()) sprite_index = sLakeScene3;
    cts::Play(aCinematicHit2);
    cts::Play(aJumpscareLow3);
    cts::Gain(aJumpscareLow3, kDroneGain);
    cts::Stop(aWind);
    cts::ShowLayer("Shake", true);
    alarm[1] = kShakeFrames;
    alarm[0] = kStareFrames;
  }
  void on_alarm(int n) override {
    if (n == 1) {
      cts::ShowLayer("Shake", false);
    } else if (n == 0) {
      // The drone carries on into her talk, louder.
      cts::Gain(aJumpscareLow3, kDroneGainLater);
      cts::CreateAtDepth("oTextLake7", 0, 0, kSceneDepth);
      rt::instance_destroy(this);
    }
  }
  void on_animation_end() override { image_index = kHoldFromFrame; }
  void on_draw() override {
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_colour(rt::c_white);
  }
  void on_draw_gui() override { rt::draw_sprite(sprite_index, image_index, 0, 0); }
};

RT_DEFINE_OBJECT(oLakeSceneBoat3)

// oTrapDoor: the trap door that opens where the shoe entrance was, once the shoe puzzle is solved.
// It holds Rida and the camera while it opens, frees her with a one-line scene, and drops her in
// (the fall) when she stands at its left side and presses "interact".
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kSceneFrames = 200;
constexpr int kFaceDownLeft = 225;
constexpr int kSoundFrame = 8, kOpenFrame = 15;
constexpr int kSoundPriority = 10;
constexpr double kFallX = 1140, kFallY = 1344;
constexpr double kSceneDepth = -99999999;
constexpr double kReachLeftPx = 1;

void follow(const rt::Instance* who) {
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = who;
}

class oTrapDoor : public rt::Instance {
  RT_OBJECT(oTrapDoor, rt::Instance)

 public:
  std::string state = "OPEN";  // "OPEN", "IDLE"
  int lastFrame = -1;

  void on_create() override {
    sprite_index = sTrapDoor;
    if (!rt::instance_exists<oFlashlight>()) rt::instance_create_layer<oFlashlight>(x, y, "Lights");
    follow(this);
    if (oPlayer* r = rt::instance_first<oPlayer>()) {
      r->face = kFaceDownLeft;
      r->idle = true;
    }
    state = "OPEN";
    image_speed = 0;
    alarm[0] = kSceneFrames;
  }

  void on_step() override {
    if (oPlayer* r = rt::instance_first<oPlayer>()) {
      x -= kReachLeftPx;
      const bool beside = rt::instance_overlaps(*this, *r);
      x += kReachLeftPx;
      if (beside) {
        r->question = true;
        if (rt::verb_check_pressed("interact")) {
          rt::instance_destroy(r);
          rt::instance_destroy_all<oFlashlight>();
          rt::Instance* fall = strand::OpenScene("oCTSTrapDoor", kFallX, kFallY, 0);
          follow(fall);
          return;
        }
      }
    }
    const int frame = static_cast<int>(std::floor(image_index));
    if (frame == kSoundFrame && lastFrame != kSoundFrame && aTrapdoor.valid())
      rt::audio_play_sound(aTrapdoor, kSoundPriority, false);
    lastFrame = frame;
    if (state == "OPEN")
      follow(this);
    else if (const oPlayer* rida = rt::instance_first<oPlayer>())
      follow(rida);
  }

  void on_animation_end() override {
    state = "OPEN";
    image_index = kOpenFrame;
    image_speed = 0;
  }

  void on_alarm(int n) override {
    if (n != 0) return;
    state = "IDLE";
    strand::OpenScene("oTextStreet2", x, y, kSceneDepth);
    if (aJingle.valid()) rt::audio_play_sound(aJingle, kSoundPriority, false);
  }

  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }
};

RT_DEFINE_OBJECT(oTrapDoor)

}  // namespace

// oCTSRidaCabinFind: the gardener finds the Hand at the trap door (placed in ctsRidaCabinFind).
// Two films play one after the other, each holding its last picture a while; the screen goes
// still, the gardener laughs in the dark, and the Hand wakes in the basement.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/view.h"

namespace {
// After the second film stops, the delays add up to 60 + 30 + 380 = 470 frames before the
// basement.
constexpr int kStartFrames = 10, kHoldFrames = 60, kShakeOffFrames = 10, kWooshFrames = 30,
              kLaughFrames = 380;
// Frame indexes counted from 0; they have to follow the sprites if a film changes length.
constexpr double kFindLastFrame = 7, kFind1LastFrame = 6;
constexpr double kHitRumble = 0.5;
constexpr int kHitRumbleFrames = 10;
constexpr double kScarePeak = 0.6, kScareSustain = 0.2;
constexpr int kScareDecay = 30, kScareHold = 60, kScareRelease = 160;
}  // namespace

// Timer 0 starts the first film, whose end arms 2; that starts the second, whose end arms 3, and 4
// and 5 follow by fixed delays. Timer 1 only ends the shake, so the numbers do not give the
// playing order.
class oCTSRidaCabinFind : public CutsceneDirector {
  RT_OBJECT(oCTSRidaCabinFind, CutsceneDirector)

 public:
  std::string state = "FIND";  // "FIND", "FIND1", or empty while a picture holds

  void on_create() override {
    sprite_index = sRidaCabinFind;
    image_index = 0;
    image_speed = 0;
    cts::Play(aWoosh1);
    alarm[0] = kStartFrames;
  }
  void on_step() override {
    // Timer 2 changes only the state and rewinds; the second film's sprite is put in place here.
    if (state == "FIND1") sprite_index = sRidaCabinFind1;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        image_speed = 1;
        cts::Stop(aNight);
        cts::Play(aGardenerStomp);
        cts::Play(aCinematicHit3);
        RumbleConstant(kHitRumble, 0, kHitRumbleFrames);
        break;
      case 2:
        state = "FIND1";
        image_index = 0;
        image_speed = 1;
        cts::ShowLayer("Vignette_1", false);
        cts::ShowLayer("Vignette", true);
        alarm[1] = kShakeOffFrames;
        cts::Play(aJumpscareLow3);
        RumbleEnvelope(kScarePeak, kScareSustain, 0, 0, kScareDecay, kScareHold, kScareRelease);
        break;
      case 1:
        cts::ShowLayer("Shake", false);
        break;
      case 3:
        cts::Play(aCinematicWoosh1);
        alarm[4] = kWooshFrames;
        break;
      case 4:
        visible = false;
        cts::Play(aGardenerLaugh1);
        alarm[5] = kLaughFrames;
        break;
      case 5:
        rt::room_goto(rt::room_get_index("lvRidaBasement"));
        break;
      default:
        break;
    }
  }
  // Checks the sprite as well as the state, so an end reported while the first sprite is still up
  // under "FIND1" does not cut the second film short.
  void on_animation_end() override {
    if (state == "FIND" && sprite_index == sRidaCabinFind) {
      hold(kFindLastFrame);
      alarm[2] = kHoldFrames;
    } else if (state == "FIND1" && sprite_index == sRidaCabinFind1) {
      hold(kFind1LastFrame);
      alarm[3] = kHoldFrames;
    }
  }
  void on_draw() override {
    // Drawn at the view's corner, so the picture fills the same part of the screen wherever the
    // director was placed.
    if (visible) rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
  }
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }

 private:
  void hold(double frame) {
    image_index = frame;
    image_speed = 0;
    // With the state empty, a further animation end matches neither branch and cannot arm the hold
    // timer again.
    state.clear();
  }
};

RT_DEFINE_OBJECT(oCTSRidaCabinFind)

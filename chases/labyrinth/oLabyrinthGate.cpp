// oLabyrinthGate: a hedge gate on a fixed beat, 80 frames shut and 80 open (shut for its first 160).
// One that shuts on a free Hand crushes it; the labyrinth's chaser smashes one it runs into, and a
// smashed gate stays open until a jumpscare has run, 400 frames after which it is whole again.
// Its body stands in the way while it is shut and waits at the room's origin otherwise; the gate
// is always drawn, and meets others, at its placed position.
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "chases/GridChaser.h"
#include "chases/jumpscares.h"
#include "chases/labyrinth/oRuviduLabyrinth.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/physics.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/walker_depth.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr int kCloseTimer = 0, kOpenTimer = 1, kCrushTimer = 2;
constexpr int kCrushFrames = 2;
constexpr int kRestoreFrames = 400;
constexpr double kBehindHandDepth = 90, kBeforeHandDepth = -191;
constexpr double kCloseShake = 3, kCloseShakeFrames = 13;
constexpr double kBreakShake = 3, kBreakShakeFrames = 7;
constexpr int kEmitterPriority = 5;

}  // namespace

class oLabyrinthGate : public rt::Instance {
  RT_OBJECT(oLabyrinthGate, rt::Instance)

 public:
  std::string state = "CLOSE";
  int t = 80;
  double dis = 100;

  void on_create() override {
    sprite_index = sLabyrinthGateClose;
    image_index = 0;
    alarm[kCloseTimer] = t;
  }

  // The room sets the gate's turn after creation: the body is made once the room has started.
  void on_room_start() override { MakeBody(); }
  void on_begin_step() override { MakeBody(); }

  void on_step() override {
    const oMousePlayer* hand = chases::Hand();
    if (state == "OPEN" || state == "CLOSE") {
      if (rt::place_meeting<oRuviduLabyrinth>(*this, xstart, ystart)) {
        Break();
      } else if (state == "OPEN") {
        Show(sLabyrinthGateOpen);
        BodyOut();
        depth = kBeforeHandDepth;
      } else {
        Show(sLabyrinthGateClose);
        BodyIn();
        if (hand) depth = hand->y > ystart ? kBehindHandDepth : kBeforeHandDepth;
      }
    }
    if (state == "BREAK") {
      BodyOut();
      Show(sLabyrinthGateCloseBreak);
      if (chases::JumpscareShowing()) {
        state = "SPAWN";
        alarm[kCloseTimer] = kRestoreFrames;
      }
    } else if (state == "SPAWN") {
      if (rt::audio_is_playing(aTrunkBreak)) rt::audio_stop_sound(aTrunkBreak);
    }
  }

  void on_alarm(int n) override {
    if (state == "BREAK") return;  // the beat stops while broken
    if (n == kCloseTimer) Close();
    if (n == kOpenTimer) Open();
    if (n == kCrushTimer) Crush();
  }

  void on_animation_end() override {
    image_index = sprite_index == sLabyrinthGateCloseBreak ? 6 : 2;
    image_speed = 0;
  }

  void on_draw() override {
    rt::draw_sprite_ext(sprite_index, image_index, xstart, ystart, image_xscale, image_yscale,
                        image_angle, image_blend, image_alpha);
  }

  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }

 private:
  void MakeBody() {
    if (rt::physics_body_exists(*this)) return;
    rt::PhysicsBodyDef def;
    def.kind = rt::BodyKind::Static;
    def.friction = 0;
    rt::physics_body_create(*this, def);
    if (state != "CLOSE") BodyOut();
  }
  void BodyIn() {
    if (x == xstart && y == ystart) return;
    x = xstart;
    y = ystart;
    if (rt::physics_body_exists(*this)) rt::phy_position_set(*this, xstart, ystart);
  }
  void BodyOut() {
    if (x == 0 && y == 0) return;
    x = y = 0;
    if (rt::physics_body_exists(*this)) rt::phy_position_set(*this, 0, 0);
  }
  void Show(rt::Sprite s) {
    if (sprite_index == s) return;
    sprite_index = s;
    image_index = 0;
    image_speed = 1;
  }
  void PlayHere(rt::Sound s) const {
    auto* e = rt::instance_create_depth<oAudioEmitter>(xstart, ystart, depth);
    e->sound = s;
    e->loop = false;
    e->destroy = true;
    e->playing = rt::audio_play_sound_on(e->emitter, s, kEmitterPriority, false);
    e->state = 1;
  }

  void Close() {
    if (state == "OPEN" || state == "SPAWN") {
      image_index = 0;
      image_speed = 1;
      sprite_index = sLabyrinthGateClose;
      state = "CLOSE";
      BodyIn();
    }
    if (const oMousePlayer* hand = chases::Hand()) {
      if (!chases::JumpscareShowing()) PlayHere(aGateClose);
      if (rt::distance_to_object(*this, *hand) < dis) screenshake(kCloseShake, kCloseShakeFrames);
      alarm[kCrushTimer] = kCrushFrames;
    }
    alarm[kOpenTimer] = t;
  }

  void Open() {
    if (state == "CLOSE") {
      image_index = 0;
      image_speed = 1;
      sprite_index = sLabyrinthGateOpen;
      state = "OPEN";
    }
    if (chases::Hand() && !chases::JumpscareShowing()) PlayHere(aGateOpen);
    alarm[kCloseTimer] = t;
  }

  // Only a gate that shuts on a free Hand crushes it; walking into a shut gate is no crush.
  void Crush() {
    oMousePlayer* hand = chases::Hand();
    if (!hand || hand->idle || state != "CLOSE") return;
    if (!rt::place_meeting<oMousePlayer>(*this, xstart, ystart)) return;
    if (!rt::instance_exists<oJumpscareLabyrinth>())
      rt::instance_create_depth<oJumpscareLabyrinth>(xstart, ystart, world::kTopDepth);
    hand->idle = true;
    hand->state = "IDLE";
  }

  void Break() {
    state = "BREAK";
    sprite_index = sLabyrinthGateCloseBreak;
    image_index = 0;
    image_speed = 1;
    screenshake(kBreakShake, kBreakShakeFrames);
    PlayHere(aTrunkBreak);
  }
};

RT_DEFINE_OBJECT(oLabyrinthGate)

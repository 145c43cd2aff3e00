#include "chases/oGameOver.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"

namespace {
constexpr int kFallTimer = 0, kLeaveTimer = 1;
constexpr int kEndFrames = 200;  // from the press to the fall
constexpr int kFallFrames = 100;
constexpr double kFadePerFrame = 0.02;
constexpr double kFallAcceleration = 0.1;  // pixels per frame, per frame
constexpr int kEndHeldFrom = 11;
constexpr const char* kFirstRoom = "PCINTRO";
}  // namespace

namespace chases {
bool GameOverEnding() {
  const oGameOver* g = rt::instance_first<oGameOver>();
  return g && g->sprite_index == sGameOverEnd;
}
}  // namespace chases

void oGameOver::on_create() {
  sprite_index = sGameOver;
  image_index = 0;
  image_speed = 1;
  a = 0;
  aa = 1;
  fadein = true;
  fadeout = false;
  spd = 0;
  rt::audio_play_sound(aGameOver, 1, false);
}

void oGameOver::on_step() {
  // Taken from the first frame, while it still fades in; only a press, and only once.
  if (global.keyInteract && sprite_index == sGameOver) {
    sprite_index = sGameOverEnd;
    image_index = 0;
    rt::audio_play_sound(aGameOverEnd, 1, false);
    rt::audio_stop_sound(aGameOver);
    alarm[kFallTimer] = kEndFrames;
  }
  if (fadeout) {
    a -= kFadePerFrame;
    spd += kFallAcceleration;
    y += spd;
  }
  if (fadein) a += kFadePerFrame;
}

void oGameOver::on_alarm(int n) {
  if (n == kFallTimer) {
    fadein = false;
    a = 1;
    fadeout = true;
    alarm[kLeaveTimer] = kFallFrames;
  } else if (n == kLeaveTimer) {
    // Read now, not at the press: the checkpoint is the room to resume in at the moment of leaving.
    // It is never empty (the controller starts with the first room of the game); a name the game
    // has no room for goes there too rather than nowhere.
    const oSettings* s = Controller();
    rt::Room back = s ? rt::room_get_index(s->CheckpointName()) : rt::no_room;
    if (!back.valid()) back = rt::room_get_index(kFirstRoom);
    rt::room_goto(back);
  }
}

void oGameOver::on_animation_end() {
  if (sprite_index == sGameOverEnd) image_index = kEndHeldFrom;
}

void oGameOver::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, std::min(1.0, a));
}

void oGameOver::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["aa"] = aa;
  out["fadein"] = fadein;
  out["fadeout"] = fadeout;
  out["spd"] = spd;
}

RT_DEFINE_OBJECT(oGameOver)

#include "world/zones/markers.h"

#include "flashlight/oPlayer.h"
#include "minigames/spray/oSpray.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oColQuestion)
RT_DEFINE_OBJECT(oColGrass)
RT_DEFINE_OBJECT(oCollisionB)
RT_DEFINE_OBJECT(oAudioCue)
RT_DEFINE_OBJECT(oAudioEmitter)

namespace {

constexpr double kRustleFadeMs = 100;
constexpr int kRustlePriority = 1;
constexpr int kCuePriority = 10;
constexpr int kEmitterPriority = 1;
constexpr double kSprayJitterPx = 2;
constexpr double kEmitterAlpha = 0.5;

// A rustle left loud by a change into a room without grass would go on there for good.
const bool rustle_guard = [] {
  rt::room_add_entry_hook([](bool) {
    if (rt::instance_exists<oColGrass>()) return;
    if (const rt::Sound s = rt::sound_find("aGrass"); s.valid() && rt::audio_is_playing(s))
      rt::audio_stop_sound(s);
  });
  return true;
}();

}  // namespace

// --- Question marker ---------------------------------------------------------------------------

void oColQuestion::on_create() {
  sprite_index = rt::sprite_find("sColQuestion");
  visible = false;
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) follow = h->handle();
}

void oColQuestion::on_step() {
  // With `follow` gone the marker keeps what it last saw.
  if (const rt::Instance* f = rt::resolve(follow)) meet = rt::instance_overlaps(*f, *this);
}

// --- Tall grass ----------------------------------------------------------------------------------

void oColGrass::on_create() {
  sprite_index = rt::sprite_find("sColGrass");
  visible = false;
  sound = rt::sound_find("aGrass");
  if (!sound.valid()) return;
  rt::audio_sound_gain(sound, 0, 0);
  if (!rt::audio_is_playing(sound)) rt::audio_play_sound(sound, kRustlePriority, true);
}

void oColGrass::on_step() {
  if (grassType == -1) sound = rt::Sound{};
  // One loop for the room, ruled by its first patch (with its sound and its loudness).
  if (rt::instance_first<oColGrass>() != this) return;
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand || !sound.valid()) return;
  const bool in_grass = rt::place_meeting<oColGrass>(*hand, hand->x, hand->y);
  const bool rustles = in_grass && !hand->idle && hand->move;
  // Sent again every frame, a 100 ms fade would start over and never arrive.
  const double to = rustles ? maxVol : 0;
  if (to != rustleTo) {
    rt::audio_sound_gain(sound, to, kRustleFadeMs);
    rustleTo = to;
  }
}

// --- Contact box ---------------------------------------------------------------------------------

void oCollisionB::on_create() { sprite_index = rt::sprite_find("sCollisionB"); }

void oCollisionB::on_step() {
  if (!world::InRoom({"qmrSpray"})) return;
  const oSpray* spray = rt::instance_first<oSpray>();
  if (state == "IDLE") {
    const double jx = rt::random_range(-kSprayJitterPx, kSprayJitterPx);
    const double jy = rt::random_range(-kSprayJitterPx, kSprayJitterPx);
    if (rt::place_meeting<oSpray>(*this, x + jx, y + jy))
      state = "DETECT";
    else
      c = false;
  } else if (state == "DETECT") {
    if (!spray) {
      state = "IDLE";  // the paint stays as it was
    } else if (!SprayStarted()) {
      state = "IDLE";
      c = false;
    } else {
      c = true;
    }
  }
}

void oCollisionB::on_draw() {
  draw_self();
  rt::draw_set_colour(rt::c_white);
}

// --- Audio cue ---------------------------------------------------------------------------------------

void oAudioCue::on_create() {
  sprite_index = rt::sprite_find("sAudioCue");
  visible = false;
}

void oAudioCue::on_step() {
  const rt::ObjectType* tunnel = rt::object_find("oCTSTunnel");
  const bool passed = rt::place_meeting<oPlayer>(*this, x, y) ||
                      (tunnel && rt::place_meeting(*this, x, y, *tunnel));
  if (!passed) return;
  // One playback: two at once only doubled the sound, and a looped pair outlived every stop but
  // the room code's own (which stops the sound by name either way).
  if (sound.valid()) rt::audio_play_sound(sound, kCuePriority, loop);
  rt::instance_destroy(this);
}

// --- Positional sound --------------------------------------------------------------------------------

void oAudioEmitter::on_create() {
  sprite_index = rt::sprite_find("sAudioEmitter");
  // A sound source shows only where a room's data asks for it (then at half alpha).
  visible = false;
  sound = rt::sound_find(world::InRoom({"lvGardenLakeCabin2"}) ? "aFlashlightFlicker"
                                                                : "aLamppostBroken");
  emitter = rt::audio_emitter_create();
  rt::audio_emitter_position(emitter, x, y, 0);
  // Fixed here: set-up values given later change the sound, not its reach.
  rt::audio_emitter_falloff(emitter, dropOff, maxDistance, 1);
}

void oAudioEmitter::on_step() {
  if (state == 0) {
    if (sound.valid())
      playing = rt::audio_play_sound_on(emitter, sound, kEmitterPriority, loop, gain);
    state = 1;
  }
  // A one-shot emitter goes once its own playback is over; another emitter of the same sound
  // (a placed loop) must not keep it waiting for ever.
  if (destroy && state == 1 && !rt::audio_is_playing(playing)) rt::instance_destroy(this);
}

void oAudioEmitter::on_alarm(int n) {
  if (n == 0) {
    state = 0;
    alarm[0] = loopTimer;
  } else if (n == 1 && destroy) {
    rt::instance_destroy(this);
  }
}

void oAudioEmitter::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, kEmitterAlpha);
}

void oAudioEmitter::on_clean_up() {
  // Freeing the emitter stops what plays on it, and only that: another emitter of the same sound
  // (a placed looping lamppost hum) plays on.
  if (rt::audio_emitter_exists(emitter)) rt::audio_emitter_free(emitter);
  emitter = {};
}

/*
 * Small helpers that zone rows call to hold the Hand, fade to another room, change sounds and make
 * objects by name. Targets are looked up again on each call and no pointer is kept between calls.
 * A missing Hand, camera, sound or class makes the helper skip its work or return null. Both door
 * fades hold the Hand through freeze, and the makers by name go through later_class.
 */
#include "world/zones/zone_actions.h"

#include "core/oRoomRestart.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"

namespace zone {

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}

void freeze() {
  if (oMousePlayer* h = hand()) h->idle = true;
}

void freeze_still() {
  if (oMousePlayer* h = hand()) {
    h->idle = true;
    h->state = "IDLE";
  }
}

void gain(const char* sound, double g, double ms) {
  if (const rt::Sound s = rt::sound_find(sound); s.valid()) rt::audio_sound_gain(s, g, ms);
}

void play(const char* sound) {
  if (const rt::Sound s = rt::sound_find(sound); s.valid()) rt::audio_play_sound(s, 0, false);
}

void stop(const char* sound) {
  if (const rt::Sound s = rt::sound_find(sound); s.valid()) rt::audio_stop_sound(s);
}

void camera_follows(const CameraTarget& t) {
  if (oCamera* c = rt::instance_first<oCamera>()) c->follow = t;
}

oFadeIn* fade_to(const char* room, double depth) {
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, depth);
  f->rm = rt::room_get_index(room);
  // An idle Hand fails the `free` guard, so a row that asks for it cannot start a second fade.
  freeze();
  return f;
}

oFadeIn* fade_on_layer(const char* room, const char* layer) {
  oFadeIn* f = rt::instance_create_layer<oFadeIn>(0, 0, layer);
  f->rm = rt::room_get_index(room);
  freeze();
  return f;
}

void release_after(const oColButton& zone) {
  // The zone's `fadetime` is 90 unless something changes it; with no Hand, nothing is set.
  if (oMousePlayer* h = hand()) h->alarm[1] = zone.fadetime;
}

const rt::ObjectType* later_class(const char* object) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) world::log_not_built(object);
  return t;
}

rt::Instance* make(const char* object, double x, double y, double depth) {
  const rt::ObjectType* t = later_class(object);
  return t ? rt::instance_create_depth(x, y, depth, *t) : nullptr;
}

rt::Instance* make_on_layer(const char* object, double x, double y, const char* layer) {
  const rt::ObjectType* t = later_class(object);
  return t ? rt::instance_create_layer(x, y, layer, *t) : nullptr;
}

rt::Instance* in_front(const oColButton& zone, const char* object) {
  return make(object, zone.x, zone.y, world::kTopDepth);
}

void reset_on_arrival(const oColButton& zone, const char* room) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  // Made only when none exists; later calls just overwrite `lastRoom`, so the last room named
  // wins.
  if (!r) r = rt::instance_create_depth<oRoomRestart>(zone.x, zone.y, zone.depth);
  r->lastRoom = rt::room_get_index(room);
}

}  // namespace zone

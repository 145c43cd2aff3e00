/*
 * Turns the names that scenes pass in into sounds, object types, sprites and rooms, then acts on
 * what the lookup found. A sound or object name that is not found leaves the game as it was, while
 * the room calls still make their transition and hand it the invalid room. Nothing is kept here
 * between calls: the effect lives on the sound, the instance or the camera. Writes by object name
 * reach every instance of that object, but CameraOn takes just the first.
 */
#include "dialogue/scenes/scene_kit.h"

#include <map>
#include <utility>

#include "core/oRoomRestart.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"
#include "world/avatar/oMousePlayer.h"

namespace scenes {

namespace {

// A name no manifest holds is logged by the lookup itself, with the scene that asked.
rt::Sound sound(std::string_view name) { return rt::sound_find(name); }

}  // namespace

void Play(std::string_view name, int priority) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_play_sound(s, priority, false);
}

void Stop(std::string_view name) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_stop_sound(s);
}

// Stop runs first so that the new loop does not sound on top of a copy still playing.
void Restart(std::string_view name, double gain) {
  Stop(name);
  Loop(name, gain);
}

// The gain is set with a time of 0 before the play call, so the loop starts at its volume instead
// of jumping to it; LoopAt leaves the gain alone.
void Loop(std::string_view name, double gain) {
  if (const rt::Sound s = sound(name); s.valid()) {
    rt::audio_sound_gain(s, gain, 0);
    rt::audio_play_sound(s, kVoicePriority, true);
  }
}

void Gain(std::string_view name, double gain, double ms) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_sound_gain(s, gain, ms);
}

void Pitch(std::string_view name, double pitch) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_sound_pitch(s, pitch);
}

bool Playing(std::string_view name) {
  const rt::Sound s = rt::sound_find(name);
  return s.valid() && rt::audio_is_playing(s);
}

void LoopAt(std::string_view name, int priority) {
  if (const rt::Sound s = rt::sound_find(name); s.valid()) rt::audio_play_sound(s, priority, true);
}

void ClipTalk(rt::Instance* talker, const rt::Voice& voice, std::string_view sprite) {
  if (!talker) return;
  if (!sprite.empty()) Picture(talker, sprite);
  // The voice is tested only when this is called, so the caller has to repeat the call while the
  // page is up; the first call after the clip ends rests the talker on frame 0.
  if (voice.valid() && rt::audio_is_playing(voice)) {
    talker->image_speed = 1;
  } else {
    talker->image_speed = 0;
    talker->image_index = 0;
  }
}

void ShowLayer(std::string_view layer, bool visible) {
  rt::layer_set_visible(layer, visible);
}

const rt::ObjectType* Kind(std::string_view object) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) rt::log_once("scenes: " + std::string(object) + " is not in the game yet");
  return t;
}

rt::Instance* MakeOnLayer(std::string_view object, double x, double y, std::string_view layer) {
  const rt::ObjectType* t = Kind(object);
  return t ? rt::instance_create_layer(x, y, layer, *t) : nullptr;
}

rt::Instance* MakeAtDepth(std::string_view object, double x, double y, double depth) {
  const rt::ObjectType* t = Kind(object);
  return t ? rt::instance_create_depth(x, y, depth, *t) : nullptr;
}

// Null means either that one already exists or that the type is missing, so the result cannot be
// used to reach the existing instance.
rt::Instance* MakeOnce(std::string_view object, double x, double y, std::string_view layer) {
  return Exists(object) ? nullptr : MakeOnLayer(object, x, y, layer);
}

bool Exists(std::string_view object) {
  const rt::ObjectType* t = rt::object_find(object);
  return t && rt::instance_find(*t, 0) != nullptr;
}

void DestroyAll(std::string_view object) {
  if (const rt::ObjectType* t = rt::object_find(object)) rt::instance_destroy_all(*t);
}

// n indexes the alarm array directly, so it must be one of its slots. With no instance in the room
// the call only logs, and an instance made later does not get the timer.
void SetAlarm(std::string_view object, int n, int frames) {
  const rt::ObjectType* t = Kind(object);
  if (!t) return;
  if (!rt::instance_find(*t, 0))
    rt::log_once("scenes: timer " + std::to_string(n) + " of " + std::string(object) +
                 ", which is not in the room");
  rt::for_each_instance(*t, [&](rt::Instance& i) { i.alarm[static_cast<size_t>(n)] = frames; });
}

void Picture(rt::Instance* who, std::string_view sprite, double image, double speed) {
  if (!who) return;
  if (sprite.empty()) {
    // the picture stays; only its frame and speed change
  } else if (const rt::Sprite s = rt::sprite_find(sprite); s.valid()) {
    who->sprite_index = s;  // (a name no manifest holds is logged by the lookup)
  }
  // The default -2 fails this test and leaves the frame alone, while 0 passes and rewinds to the
  // first frame. Both tests also run when the sprite name is empty or unknown, so frame and speed
  // then apply to the current picture.
  if (image > -2) who->image_index = image;
  if (speed > -2) who->image_speed = speed;
}

void Picture(std::string_view object, std::string_view sprite, double image, double speed) {
  if (const rt::ObjectType* t = rt::object_find(object))
    rt::for_each_instance(*t, [&](rt::Instance& i) { Picture(&i, sprite, image, speed); });
}

void SetField(std::string_view object, std::string_view field, const FieldValue& value) {
  if (const rt::ObjectType* t = rt::object_find(object))
    rt::for_each_instance(*t, [&](rt::Instance& i) { world::set_field(i, field, value); });
  else
    world::log_not_built(object);
}

rt::Room RoomNamed(std::string_view name) {
  const rt::Room r = rt::room_get_index(name);
  if (!r.valid()) rt::log_once("scenes: the game has no room " + std::string(name));
  return r;
}

namespace {
// An empty room name sets the next flag and leaves rm untouched; an unknown name does not fall
// back to it. A timer of 0 is written, while the default -1 keeps the fade's own.
void aim(oFadeIn* f, std::string_view room, int timer) {
  if (room.empty())
    f->next = true;
  else
    f->rm = RoomNamed(room);
  if (timer >= 0) f->timer = timer;
}
}  // namespace

rt::Instance* FadeTo(std::string_view room, double depth, int timer) {
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, depth);
  aim(f, room, timer);
  return f;
}

rt::Instance* FadeToOnLayer(std::string_view room, std::string_view layer, int timer) {
  auto* f = rt::instance_create_layer<oFadeIn>(0, 0, layer);
  aim(f, room, timer);
  return f;
}

rt::Instance* FadeNext(std::string_view layer) {
  return FadeToOnLayer("", layer);
}

rt::Instance* WipeTo(std::string_view room, std::string_view layer) {
  auto* w = rt::instance_create_layer<oTransitionCreate>(0, 0, layer);
  w->rm = RoomNamed(room);
  return w;
}

// A machine that already exists is reused: lastRoom is overwritten, and x and y are ignored.
void RestartRoomOnArrival(std::string_view room, double x, double y) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (!r) r = rt::instance_create_depth<oRoomRestart>(x, y, 0);
  r->lastRoom = RoomNamed(room);
}

void HandIdle(bool frozen, const char* state) {
  rt::with<oMousePlayer>([&](oMousePlayer& h) {
    h.idle = frozen;
    if (state) h.state = state;
  });
}

// The target is written even when there is no Hand, from a null pointer; CameraOn instead returns
// early and leaves the camera's target as it was.
void CameraOnHand() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  rt::with<oCamera>([&](oCamera& cam) { cam.follow = CameraTarget(h); });
}

void CameraOn(std::string_view object) {
  const rt::ObjectType* t = Kind(object);
  const rt::Instance* target = t ? rt::instance_find(*t, 0) : nullptr;
  if (!target) return;
  rt::with<oCamera>([&](oCamera& cam) { cam.follow = CameraTarget(target); });
}

void CameraFixed(double x, double y) {
  rt::with<oCamera>([&](oCamera& cam) {
    cam.xTo = x;
    cam.yTo = y;
  });
}

// Both ends are included: 0 to 2 gives three names, and a from above to gives an empty list.
std::vector<std::string> Numbered(std::string_view prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(std::string(prefix) + std::to_string(n));
  return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace scenes

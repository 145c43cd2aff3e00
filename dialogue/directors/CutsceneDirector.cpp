/*
 * Carries out the directors' beats by finding or creating runtime instances and setting their
 * fields. Lookups can come back null, and the helpers for the Hand, sounds and named classes then
 * do nothing or pass the null on, so callers must test what they get. The only state kept here is
 * the role map: SetRole fills it while a room is current, and Role trusts an entry only in that
 * same room.
 */
#include "dialogue/directors/CutsceneDirector.h"

#include <map>
#include <string>

#include "core/oRoomRestart.h"
#include "dialogue/oItemCollected.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace cts {

oMousePlayer* Hand() {
  return rt::instance_first<oMousePlayer>();
}

void FreezeHand(int face, bool stop) {
  oMousePlayer* h = Hand();
  if (!h) return;
  h->idle = true;
  h->question = false;
  // Facing 0 counts as a real direction; any negative value leaves the present one.
  if (face >= 0) h->face = face;
  if (stop) h->state = "IDLE";
}

void ReleaseHand() {
  if (oMousePlayer* h = Hand()) {
    h->idle = false;
    h->state = "MOVE";
  }
  // Outside the test on purpose of order: the camera is retargeted even when there is no Hand to
  // free.
  CameraOnHand();
}

oCamera* Camera() {
  return rt::instance_first<oCamera>();
}

void CameraOn(const rt::Instance* target) {
  rt::with<oCamera>([&](oCamera& c) { c.follow = CameraTarget(target); });
}

void CameraOnHand() {
  rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
}

rt::Instance* Anchor(int n) {
  return rt::instance_find<oPoint>(n);
}

namespace {
struct NamedRole {
  rt::Room room;
  // A handle, because the instance may be destroyed before Role asks for it.
  rt::Handle placed;
};
// std::less<> lets Role search with a string_view without building a string.
std::map<std::string, NamedRole, std::less<>>& roles() {
  static std::map<std::string, NamedRole, std::less<>> r;
  return r;
}
}  // namespace

// Call it while the instance's room is current, as that room is stored with the handle. Naming a
// role again replaces its entry, even one made in another room.
void SetRole(std::string_view role, const rt::Instance& placed) {
  roles()[std::string(role)] = {rt::room(), placed.handle()};
}

rt::Instance* Role(std::string_view role, int fallback_anchor) {
  // Only the room that named it; an instance gone since resolves to no one.
  auto it = roles().find(role);
  if (it != roles().end() && it->second.room == rt::room())
    if (rt::Instance* i = rt::resolve(it->second.placed)) return i;
  // Role("bush", 1) ends here, with Anchor(1), when "bush" was never named, was named in another
  // room, or its instance is gone.
  return Anchor(fallback_anchor);
}

void ClearRoles() {
  roles().clear();
}

void Play(rt::Sound s, bool loop) {
  if (s.valid()) rt::audio_play_sound(s, 10, loop);
}

void PlayUnlessPlaying(rt::Sound s) {
  if (s.valid() && !rt::audio_is_playing(s)) rt::audio_play_sound(s, 10, false);
}

void Stop(rt::Sound s) {
  if (s.valid()) rt::audio_stop_sound(s);
}

bool Playing(rt::Sound s) {
  return s.valid() && rt::audio_is_playing(s);
}

void Gain(rt::Sound s, double gain, double ms) {
  if (s.valid()) rt::audio_sound_gain(s, gain, ms);
}

void Shake(double strength, double frames) {
  screenshake(strength, frames);
}

void ShowLayer(std::string_view layer, bool visible) {
  rt::layer_set_visible(layer, visible);
}

const rt::ObjectType* Named(std::string_view object) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) world::log_not_built(object);
  return t;
}

rt::Instance* CreateOnLayer(std::string_view object, double x, double y, std::string_view layer) {
  const rt::ObjectType* t = Named(object);
  return t ? rt::instance_create_layer(x, y, layer, *t) : nullptr;
}

rt::Instance* CreateAtDepth(std::string_view object, double x, double y, double depth) {
  const rt::ObjectType* t = Named(object);
  return t ? rt::instance_create_depth(x, y, depth, *t) : nullptr;
}

rt::Instance* OpenScene(std::string_view scene) {
  return CreateOnLayer(scene, 0, 0, "Text");
}

rt::Instance* OpenSceneAt(std::string_view scene, double depth, double x, double y) {
  return CreateAtDepth(scene, x, y, depth);
}

rt::Instance* First(std::string_view object) {
  return world::first_named(object);
}

void DestroyAll(std::string_view object) {
  // Looks the class up without Named, so a missing one is skipped and not logged.
  if (const rt::ObjectType* t = rt::object_find(object)) rt::instance_destroy_all(*t);
}

void HandBack(std::string_view director, int timer, int frames) {
  // Keep `timer` within 0 to 11, the range RunBeats accepts, as nothing checks it here. A
  // countdown already running on that timer is overwritten.
  world::with_named(director, [&](rt::Instance& d) { d.alarm[timer] = frames; });
}

oFadeIn* FadeTo(rt::Room rm, int timer, double depth, bool next) {
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, depth);
  f->rm = rm;
  f->next = next;
  f->timer = timer;
  return f;
}

oTransitionCreate* WipeTo(rt::Room rm) {
  auto* w = rt::instance_create_layer<oTransitionCreate>(0, 0, "Text");
  w->rm = rm;
  return w;
}

oTransitionCreate* WipeToAtDepth(rt::Room rm, double depth) {
  auto* w = rt::instance_create_depth<oTransitionCreate>(0, 0, depth);
  w->rm = rm;
  return w;
}

void RestartOnArrival(rt::Room rm, double x, double y) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  // An existing instance is reused: x and y then go unused, and the latest call's room replaces
  // the earlier one.
  if (!r) r = rt::instance_create_depth<oRoomRestart>(x, y, 0);
  r->lastRoom = rm;
}

void GiveItem(rt::Sprite sprite, std::string item) {
  auto* p = rt::instance_create_layer<oItemCollected>(0, 0, "Text");
  p->sprite = sprite;
  p->item = std::move(item);
}

std::string Here() {
  return rt::room_get_name(rt::room());
}

rt::Room RoomNamed(std::string_view name) {
  return rt::room_get_index(name);
}

}  // namespace cts

RT_DEFINE_OBJECT(CutsceneDirector)

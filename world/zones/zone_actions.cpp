#include "world/zones/zone_actions.h"

#include "core/oRoomRestart.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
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

void reset_on_arrival(const oColButton& zone, const char* room) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (!r) r = rt::instance_create_depth<oRoomRestart>(zone.x, zone.y, zone.depth);
  r->lastRoom = rt::room_get_index(room);
}

}  // namespace zone

#include "world/transitions/oFadeIn.h"

#include <array>
#include <string_view>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSaveGame.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/transitions/oFadeOut.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kHeldFrame = 12;  // the last frame of the closing animation: fully covered
constexpr int kReleaseHandFrames = 10;
constexpr int kFixUpFrames = 2;
// A room reset on arrival hops through its hop room and back; the fix-up waits for the way back
// this long at most.
constexpr int kArrivalWaitFrames = 60;
constexpr int kWipeFrames = 30;
constexpr int kWipeLifeFrames = 200;
constexpr double kWipeDepth = -999;
constexpr double kMusicRiseMs = 2000;

// Rooms whose light and music the fade itself sets once it has arrived.
struct ArrivalFixUp {
  std::string_view room;
  bool has_colour;
  rt::Colour colour;
  const char* music;  // null: none
};
constexpr std::array<ArrivalFixUp, 4> kArrivalFixUps{{
    {"lvGardenDay1", true, 9467766, nullptr},
    {"lvBoxersWell2", true, 9467766, "aExplain"},
    {"lvBoxersWell1", true, 5910055, "aBoxers"},
    {"lvBoxersWellHallway1", true, 5910055, "aAmbienceSlow"},
}};

rt::Room destination(rt::Room rm, bool next) {
  return next ? rt::room_next(rt::room()) : rm;
}

}  // namespace

void DrawSaveIconOverFade() {
  const rt::Instance* icon = rt::instance_first<oSaveGame>();
  if (!icon) return;
  rt::draw_sprite_ext(icon->sprite_index, icon->image_index, rt::view_w(), rt::view_h(), 1, 1, 0,
                      rt::c_white, icon->image_alpha);
}

void oFadeIn::on_create() {
  // Two fades at once would each change the room; the first one asked for wins and later ones
  // (a second door, a key pressed twice) go at once.
  bool running = false;
  rt::with<oFadeIn>([&](oFadeIn& other) {
    if (&other != this && !other.stop && !other.refused) running = true;
  });
  if (running) {
    refused = true;
    rt::log("oFadeIn: a fade is already on its way; this one is refused");
    rt::instance_destroy(this);
    return;
  }
  persistent = true;
  sprite_index = sFadeIn;
  image_index = 0;
  image_speed = 1;
  depth = world::at_top(depth);
  x = rt::view_x();
  y = rt::view_y();
}

void oFadeIn::on_step() {
  depth = world::at_top(depth);
  x = rt::view_x();
  y = rt::view_y();
  if (stop || timer >= 0) return;
  if (oSettings* s = Controller(); s && !s->pausing) s->pausing = true;
  rt::instance_create_depth<oFadeOut>(0, 0, world::kOverTopDepth);
  // A fade made without a room (one meant to be taken away before it runs out, as the basement's
  // dark moment) never changes room: should it run out first, it uncovers the room it is in, so a
  // late remover can't leave the screen black.
  const rt::Room to = destination(rm, next);
  if (!to.valid()) {
    rt::log_once("oFadeIn: no room to go to; it uncovers the room it is in");
    if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->alarm[1] = kReleaseHandFrames;
    rt::instance_destroy(this);
    return;
  }
  rt::room_goto(to);
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->alarm[1] = kReleaseHandFrames;
  arrival = to;
  alarm[0] = kFixUpFrames;
  stop = true;
}

void oFadeIn::on_animation_end() {
  image_index = kHeldFrame;
  --timer;
}

void oFadeIn::on_alarm(int n) {
  if (n != 0) return;
  // Still in a reset's hop room: the fix-up belongs to the room it arrives in, whose fresh entry
  // would undo one made here.
  if (rt::room() != arrival && arrivalWait < kArrivalWaitFrames) {
    ++arrivalWait;
    alarm[0] = 1;
    return;
  }
  const std::string_view here = rt::room_get_name(rt::room());
  for (const ArrivalFixUp& f : kArrivalFixUps) {
    if (here != f.room) continue;
    if (f.has_colour) global.color = f.colour;
    if (f.music) {
      const rt::Sound m = rt::sound_find(f.music);
      if (m.valid() && !rt::audio_is_playing(m)) {
        rt::audio_play_sound(m, 0, true);
        rt::audio_sound_gain(m, 1, kMusicRiseMs);
      }
    }
  }
  if (here == "lvZizVentStart" && !rt::instance_exists<oMouse>())
    rt::instance_create_layer<oMouse>(rt::view_x(), rt::view_y(), "Instances");
  rt::instance_destroy(this);
}

void oFadeIn::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
  DrawSaveIconOverFade();
}

void oTransitionCreate::on_create() {
  alarm[0] = kWipeFrames;
  rt::instance_create_depth<oTransitionVertical>(x, y, world::kTopDepth);
}

void oTransitionCreate::on_alarm(int n) {
  if (n != 0) return;
  if (rm.valid()) rt::room_goto(destination(rm, next));
  rt::instance_destroy(this);
}

void oTransitionVertical::on_create() {
  if (const rt::Sound woosh = rt::sound_find("aWoosh"); woosh.valid())
    rt::audio_play_sound(woosh, 0, false);
  sprite_index = sTransitionVertical;
  depth = kWipeDepth;
  alarm[0] = kWipeLifeFrames;
}

void oTransitionVertical::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oTransitionVertical::on_draw_gui() {
  rt::draw_sprite(sprite_index, 0, xx, yy);
  yy -= spd;
}

RT_DEFINE_OBJECT(oFadeIn)
RT_DEFINE_OBJECT(oTransitionCreate)
RT_DEFINE_OBJECT(oTransitionVertical)

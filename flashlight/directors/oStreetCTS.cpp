/*
 * Plays the arrival as a chain of states in which the end of one animation, or the spirit's going,
 * leads to the next. The settings' cutscene counter stands above all of them: on_step reads it
 * first, and any value above 0 forces SKIP, which puts the walking Rida in place and destroys the
 * director. on_destroy then records the arrival as seen and starts the ambience.
 */
#include "flashlight/directors/oStreetCTS.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "flashlight/oSpirit.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/audio.h"
#include "world/camera/oCamera.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/zones/oColButton.h"

namespace {

constexpr int kFirstStepFrames = 50, kStepEveryFrames = 30;
constexpr int kSoundPriority = 10;
constexpr double kRidaBelowPx = 20;
constexpr int kShockHoldFrame = 2;
constexpr int kArrivalSeen = 1;

void follow(const rt::Instance* who) {
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = who;
}

void show(rt::Instance& self, rt::Sprite s) {
  // Called on every step, so it must leave a sprite that is already showing alone; resetting
  // image_index each time would hold the animation on frame 0.
  if (self.sprite_index == s) return;
  self.sprite_index = s;
  self.image_index = 0;
}

}  // namespace

void oStreetCTS::on_create() {
  state = "START";
  alarm[0] = kFirstStepFrames;
  rt::instance_destroy_all<oPlayer>();
  rt::instance_destroy_all<oFlashlight>();
  rt::instance_destroy_all<oColButton>();
  sprite_index = sPlayerOutside;
  image_index = 0;
}

void oStreetCTS::on_alarm(int n) {
  // The alarm re-arms itself only in START: footsteps fall at frames 50, 80, 110 and so on, and
  // the one still pending when the shock begins is dropped.
  if (n != 0 || state != "START") return;
  if (aFootstep.valid()) rt::audio_play_sound(aFootstep, kSoundPriority, false);
  alarm[0] = kStepEveryFrames;
}

void oStreetCTS::on_step() {
  const oSettings* s = Controller();
  if (s && s->cutscene > 0)
    state = "SKIP";
  else
    rt::instance_destroy_all<oPlayer>();
  if (state == "START") {
    show(*this, sPlayerOutside);
  } else if (state == "SHOCK") {
    show(*this, sPlayerShock);
    rt::instance_destroy_all<oPoint>();
    if (change) {
      if (const oSpiritCTS* spirit = rt::instance_first<oSpiritCTS>()) {
        follow(spirit);
      } else {
        follow(this);
        if (!world::exists_named("oTextStreet")) strand::OpenScene("oTextStreet", 0, 0, 0, "Text");
        state = "TALK";
      }
    }
  } else if (state == "TALK") {
    change = false;
    show(*this, sPlayerShockTalk);
    if (const oPlayer* r = rt::instance_first<oPlayer>()) follow(r);
  } else if (state == "SKIP") {
    // A Rida who is already there is kept, so there are never two from here.
    if (!rt::instance_exists<oPlayer>()) rt::instance_create_depth<oPlayer>(x, y + kRidaBelowPx, depth);
    rt::instance_destroy_all<oPoint>();
    follow(rt::instance_first<oPlayer>());
    rt::instance_destroy_all<oSpiritCTS>();
    rt::instance_destroy(this);
  }
}

void oStreetCTS::on_animation_end() {
  if (state == "START" && sprite_index == sPlayerOutside) {
    state = "SHOCK";
    sprite_index = sPlayerShock;
    image_index = 0;
    if (aScare2.valid()) rt::audio_play_sound(aScare2, kSoundPriority, false);
  } else if (state == "SHOCK" && sprite_index == sPlayerShock) {
    // Going back to frame 2 instead of 0 keeps the start of the shock from replaying while the
    // spirit is still crossing.
    image_index = kShockHoldFrame;
    change = true;
  }
}

void oStreetCTS::on_destroy() {
  // The maximum only ever raises the counter: 0 becomes 1, while a later stage such as 2 stays.
  if (oSettings* s = Controller()) s->cutscene = std::max(s->cutscene, kArrivalSeen);
  if (aAmbience5.valid() && !rt::audio_is_playing(aAmbience5))
    rt::audio_play_sound(aAmbience5, kSoundPriority, true);
  follow(rt::instance_first<oPlayer>());
}

void oStreetCTS::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["change"] = change;
}

RT_DEFINE_OBJECT(oStreetCTS)

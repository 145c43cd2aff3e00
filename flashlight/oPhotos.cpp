/*
 * Slides a photo in, sends it off on `hide`, and turns the last one into the fade to the controls
 * screen. A leaving photo creates its own successor before it goes; the last photo counts `s` down
 * while lowering the music, then gives way to oPhotosEnd, whose animation end starts the fade.
 */
#include "flashlight/oPhotos.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {
constexpr int kBlankCard = 12;
constexpr int kLastPhoto = 11;
constexpr double kAwayUpPx = 20;
constexpr double kAwayFadePerFrame = 0.1;
constexpr double kPitchFallPerFrame = 0.005;
constexpr int kHandOverAt = 100;
constexpr double kFadeDepth = -999999;
}  // namespace

void oPhotos::on_create() {
  sprite_index = sPhotos;
  image_speed = 0;
  image_index = kBlankCard;
  start = -sprite_height();
  if (aPageFlip.valid()) rt::audio_play_sound(aPageFlip, 10, false);
}

void oPhotos::on_step() {
  if (time < duration) {
    y = scr_ease_out_elastic(time, start, dest - start, duration);
    time += 1;
  }
  if (hide) {
    image_index = kBlankCard;
    y -= kAwayUpPx;
    a -= kAwayFadePerFrame;
    if (a < 0) {
      // The next photo takes its place; the narration tells it what to show.
      rt::instance_create_depth<oPhotos>(x, 0, depth);
      rt::instance_destroy(this);
      // Without this return the photo just destroyed could go on into the countdown below.
      return;
    }
  } else {
    image_index = i;
  }
  // With the narration gone the last photo is forced, whatever was asked for; it shows from the
  // next step, as image_index is already set for this one.
  if (!world::exists_named("oTextIntro")) i = kLastPhoto;
  if (i == kLastPhoto) {
    if (aStory.valid()) rt::audio_sound_pitch(aStory, aa);
    aa -= kPitchFallPerFrame;
    // Going from 300 to 100 takes 200 steps, in which aa falls by 0.005 each, from 1 to about 0.
    --s;
    if (s == kHandOverAt) {
      rt::instance_create_depth<oPhotosEnd>(x, y, depth);
      rt::instance_destroy(this);
    }
  }
}

void oPhotos::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, a);
}

void oPhotos::dump_fields(nlohmann::json& out) const {
  out["i"] = i;
  out["hide"] = hide;
  out["aa"] = aa;
  out["s"] = s;
}

void oPhotosEnd::on_create() {
  sprite_index = sPhotosEnd;
  if (aStaticIntro.valid()) rt::audio_play_sound(aStaticIntro, 10, false);
}

// The hand-over: the story music, by now at a whisper of a pitch, stops here rather than playing
// on unheard into the controls screen and the house.
void oPhotosEnd::on_animation_end() {
  if (aStory.valid()) rt::audio_stop_sound(aStory);
  auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, kFadeDepth);
  fade->rm = rt::room_get_index("CONTROLS");
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oPhotos)
RT_DEFINE_OBJECT(oPhotosEnd)

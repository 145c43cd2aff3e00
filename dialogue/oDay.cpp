/*
 * Shows a day card that stays hidden for two frames, then appears and may play a jingle, and logos
 * that fade in and out. The card's step works out picture, image and height from `state` and the
 * locale, and its draw uses that height instead of the instance's own y. The logos carry their
 * whole fade in image_alpha, which the step changes and the draw clamps.
 */
#include "dialogue/oDay.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/curves.h"
#include "runtime/draw.h"

namespace {

constexpr int kShowAfterFrames = 2;
constexpr double kRiseFrames = 30;
constexpr double kRiseFromY = 220, kRisePx = 132;  // to y 88
// The card's image per language; Japanese and Korean read the English card, images 6 and 7 are
// spare.
constexpr std::array<int, 10> kImageByLocale = {0, 1, 2, 3, 4, 0, 0, 8, 9, 5};
constexpr double kLogoFadeIn = 0.01;

}  // namespace

int oDay::ImageFor(int locale) {
  // A locale outside the table falls back to image 0, while locale 7, for example, gives image 8.
  if (locale < 0 || locale >= static_cast<int>(kImageByLocale.size())) return 0;
  return kImageByLocale[static_cast<size_t>(locale)];
}

void oDay::on_create() {
  visible = false;
  image_speed = 0;
  curve = rt::animcurve_find("curve1");
  alarm[0] = kShowAfterFrames;
}

void oDay::on_alarm(int n) {
  if (n != 0) return;
  visible = true;
  // `state` is read when the alarm fires, so a creator can still set it after creation. DAY3
  // appears without a jingle.
  if (state == "DAY1") cts::Play(aDay1Jingle);
  if (state == "DAY2") cts::Play(aDay2Jingle);
}

void oDay::on_step() {
  sprite_index = state == "DAY3" ? sDay3 : state == "DAY2" ? sDay2 : sDay1;
  image_index = ImageFor(global.locale);
  if (state == "DAY3") {
    yy = y;
    return;
  }
  percent = std::min(1.0, percent + 1 / kRiseFrames);
  // Without the curve the rise is linear: at percent 0.5, yy is 220 - 66 = 154.
  const double p =
      rt::animcurve_exists(curve) ? rt::animcurve_channel_evaluate(curve, 0, percent) : percent;
  yy = kRiseFromY - kRisePx * p;
}

void oDay::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, yy, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
}

void oDay::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["percent"] = percent;
  out["yy"] = yy;
}

void oLogo::on_create() {
  image_alpha = 0;
}

void oLogo::on_step() {
  // No upper limit: the alpha goes on growing past 1 and the fade-out works it off first.
  if (!fade) image_alpha += kLogoFadeIn;
  // An alpha grown to 1.5 takes about ten steps of 0.05 before the logo visibly dims. `fade` stops
  // the fade-in from the next step on.
  if (fadeout) {
    image_alpha -= FadeOutStep();
    fade = true;
  }
}

void oLogo::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, std::clamp(image_alpha, 0.0, 1.0));
}

void oLogo::dump_fields(nlohmann::json& out) const {
  out["fade"] = fade;
  out["fadeout"] = fadeout;
}

void oLogo1::on_create() {
  super::on_create();
  sprite_index = global.locale == 1 ? sLogo1_ES : sLogo1;
}

RT_DEFINE_OBJECT(oDay)
RT_DEFINE_OBJECT(oLogo)
RT_DEFINE_OBJECT(oLogo1)

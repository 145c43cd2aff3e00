/*
 * Changes the shared brightness value directly from up and down, with one timer pacing the repeats
 * and another returning the picture to its rest frame. Input is ignored until the accept timer has
 * fired. Confirm or back saves, asks for the hub's input to return and destroys the screen, while
 * the draw event prints the current value as text.
 */
#include "settings/oBrightnessMenu.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "cursor/oMouse.h"
#include "runtime/draw.h"
#include "settings/settings_common.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oBrightnessMenu)

namespace {
constexpr int kTimerPicture = 0, kTimerAccept = 1, kTimerRepeat = 2;
constexpr int kAcceptFrames = 10, kPictureFrames = 10;
constexpr double kStep = 0.01;
constexpr int kFrameRest = 0, kFrameDown = 2, kFrameUp = 3;
constexpr double kPictureX = 126, kPictureY = 38;
constexpr double kValueX = 160, kValueY = 65, kValueLiftedY = 63;
}  // namespace

// Rounds to whole hundredths before choosing the format, so accumulated error does not show:
// 0.9999999 becomes 100 and prints "1", while 1.5 becomes 150 and prints "1.50".
std::string BrightnessText(double gamma) {
  const double hundredths = std::round(gamma * 100);
  char buf[32];
  if (std::fmod(hundredths, 100) == 0)
    std::snprintf(buf, sizeof buf, "%.0f", hundredths / 100);
  else
    std::snprintf(buf, sizeof buf, "%.2f", hundredths / 100);
  return buf;
}

void oBrightnessMenu::on_create() {
  sprite_index = sBrightnessMenu;
  // The picture does not animate by itself; its frame changes only where the step and the timers
  // set it.
  image_speed = 0;
  image_index = kFrameRest;
  accept = false;
  // Until this timer fires on_step returns at once, so a press made in the first ten frames
  // neither leaves nor changes anything.
  alarm[kTimerAccept] = kAcceptFrames;
  title = settings::Title("brightness");
  rt::with<oMouse>([](oMouse& m) { m.detect = true; });
}

void oBrightnessMenu::on_step() {
  if (!accept) return;
  // Leaving is read before the repeat timer, and there is no way out without saving.
  if (settings::ConfirmPressed() || settings::BackPressed()) {
    SaveSettings();
    settings::HubAcceptLater();
    settings::Play(aClose);
    rt::instance_destroy(this);
    // Returning here keeps a direction held in the same step from changing gamma after it was
    // saved.
    return;
  }
  if (alarm[kTimerRepeat] >= 0) return;
  const settings::NavPress nav = settings::ReadNav();
  // The bound is tested before the step, with the tolerance, so the value lands on the bound
  // and never passes it however many steps it took to get there.
  if (nav.up) {
    if (settings::Below(global.gamma, global.gammaMax)) global.gamma += kStep;
    image_index = kFrameUp;
    settings::Play(aClickOff);
    // Each press starts the ten frames again, so the picture returns to rest only after the last
    // one has run out.
    alarm[kTimerPicture] = kPictureFrames;
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
  // Not an else: with both directions read in one step the value goes up and then down, and the
  // down picture is the one left showing.
  if (nav.down) {
    if (settings::Above(global.gamma, global.gammaMin)) global.gamma -= kStep;
    settings::Play(aClickOff);
    image_index = kFrameDown;
    alarm[kTimerPicture] = kPictureFrames;
    alarm[kTimerRepeat] = settings::kRepeatFrames;
  }
}

void oBrightnessMenu::on_alarm(int n) {
  if (n == kTimerPicture) image_index = kFrameRest;
  if (n == kTimerAccept) accept = true;
}

void oBrightnessMenu::on_draw_gui() {
  rt::draw_set_alpha(1);
  rt::draw_sprite(sprite_index, image_index, kPictureX, kPictureY);
  const std::string value = BrightnessText(global.gamma);
  rt::draw_set_font(fntBattle);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  // The value is drawn twice, the second time two pixels higher and on top of the first.
  draw_text_outline(kValueX, kValueY, value, 2, rt::c_black, 8);
  draw_text_outline(kValueX, kValueLiftedY, value, 2, rt::c_black, 8);
  // Alignment is shared drawing state, so it is set back to left for whatever draws next.
  rt::draw_set_halign(rt::HAlign::Left);
  settings::DrawRich(160, 3, title, global.fontMain, rt::c_white, rt::HAlign::Center);
}

void oBrightnessMenu::dump_fields(nlohmann::json& out) const {
  out["accept"] = accept;
  out["gamma"] = global.gamma;
  out["image_index"] = image_index;
}

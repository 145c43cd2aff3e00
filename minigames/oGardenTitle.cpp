/*
 * Runs the title screen in two stages. The logo waits, grows and then creates the start button by
 * alarm; the button slides its label in, follows the cursor and accepts one press. That press
 * removes the cursor, fades the theme, plays the jingle and sets the alarm that starts the fade to
 * the loading room.
 */
#include "minigames/oGardenTitle.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "minigames/fights/fight_common.h"
#include "minigames/minigame_util.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kRussian = 9;
constexpr int kGrowAfterFrames = 10;
constexpr int kButtonAfterGrowFrames = 40;  // the button comes 50 frames after the logo
// Twenty steps to full size, so the logo has stood whole for about 20 frames when the button
// comes.
constexpr double kGrowPerFrame = 0.05;
constexpr double kShadowX = 160, kShadowY = 307;
constexpr double kShadowYScale = 0.2389381;
constexpr double kShadowAlpha = 0.4;
constexpr double kButtonX = 122, kButtonY = 270;
constexpr double kButtonXScale = 1.09375, kButtonYScale = 0.1875;

constexpr double kLabelX = 160, kLabelFromY = 500, kLabelToY = 273;
constexpr double kSlidePerFrame = 1.0 / 30;
constexpr double kPressedFadePerFrame = 0.03;
constexpr double kButtonDepth = 150;
constexpr int kPressToFadeFrames = 150;
constexpr double kThemeFadeMs = 300;
constexpr rt::Colour kPinkGlow = 15900671;

enum TitleTimer { kGrow = 0, kButton = 1 };
enum ButtonTimer { kLeave = 0 };

}  // namespace

void oGardenTitle::on_create() {
  sprite_index = global.locale == kRussian ? sTitleQMR_RU : sTitleQMR;
  image_speed = 0;
  alarm[kGrow] = kGrowAfterFrames;
}

void oGardenTitle::on_step() {
  if (start && percent < 1) percent = std::min(1.0, percent + kGrowPerFrame);
  // Both the logo and the width of its shadow are drawn from this one value.
  scale = fights::Ease(percent);
}

void oGardenTitle::on_alarm(int n) {
  switch (n) {
    case kGrow:
      start = true;
      alarm[kButton] = kButtonAfterGrowFrames;
      break;
    case kButton: {
      auto* b = rt::instance_create_depth<oQMRStartGame>(kButtonX, kButtonY, kButtonDepth);
      // The button's on_draw paints only the label; the stretched instance serves as the area for
      // the cursor test.
      b->image_xscale = kButtonXScale;
      b->image_yscale = kButtonYScale;
      break;
    }
    default:
      break;
  }
}

void oGardenTitle::on_draw() {
  // The shadow keeps its flat height from the first frame; only its width grows with the logo.
  rt::draw_sprite_ext(sprite_index, 0, kShadowX, kShadowY, scale, kShadowYScale, 0, rt::c_black,
                      kShadowAlpha);
  rt::draw_sprite_ext(sprite_index, 0, x, y, scale, scale, 0, rt::c_white, 1);
}

void oGardenTitle::dump_fields(nlohmann::json& out) const {
  out["start"] = start;
  out["percent"] = percent;
  out["scale"] = scale;
}

void oQMRStartGame::on_create() {
  sprite_index = sQMRStartGame;
  image_speed = 0;
  image_index = 0;
}

void oQMRStartGame::on_step() {
  if (percent < 1) percent = std::min(1.0, percent + kSlidePerFrame);
  // Runs from 500 at an eased value of 0 to 273 at 1; an eased 0.5 would give 386.5. Only the
  // label moves: the instance that the cursor is tested against stays in place.
  yy = kLabelFromY + (kLabelToY - kLabelFromY) * fights::Ease(percent);
  // Starts in the step after the press and goes on below 0 after about 34 steps, which is why
  // on_draw clamps it.
  if (select == 2) a -= kPressedFadePerFrame;
  // After the press this return keeps `select` at 2 and stops a second press from setting the
  // alarm again.
  if (state != "IDLE") return;
  oMouse* cursor = rt::instance_first<oMouse>();
  if (!cursor) return;
  const bool over = rt::point_in_instance(*this, cursor->x, cursor->y);
  select = over ? 1 : 0;
  // The label's highlight takes the cursor's place while it is over the button.
  cursor->visible = !over;
  const bool pressed = rt::verb_check_pressed("interact") || global.mouseClickPressed;
  // The key counts only with the cursor over the button, just as the click does.
  if (!over || !pressed) return;
  select = 2;
  image_index = 0;
  image_speed = 1;
  alarm[kLeave] = kPressToFadeFrames;
  state = "END";
  rt::audio_sound_gain(aGardenTitle, 0, kThemeFadeMs);
  rt::instance_destroy_all<oMouse>();
  minigames::Play(aIntroJingle);
}

void oQMRStartGame::on_alarm(int n) {
  if (n != kLeave) return;
  // The press set 150 frames aside for the jingle and the label's fade before this room change
  // begins.
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, 0);
  f->rm = rt::room_get_index("LOADING");
}

void oQMRStartGame::on_draw() {
  const std::string label = Text("sMenuScreen");
  rt::draw_set_font(global.fontMenu);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  switch (select) {
    case 0:
      // Two copies 2 pixels apart give the label thickness. The other cases use 2 and 4, which
      // lifts it by 2 pixels.
      for (double up : {0.0, 2.0}) draw_text_outline(kLabelX, yy - up, label, 3, rt::c_black, 12);
      break;
    case 1:
      // The pink passes come first so that the black outline and the text lie on top of the glow.
      for (double up : {2.0, 4.0}) draw_text_outline(kLabelX, yy - up, label, 5, kPinkGlow, 12);
      for (double up : {2.0, 4.0}) draw_text_outline(kLabelX, yy - up, label, 3, rt::c_black, 20);
      break;
    default:
      rt::draw_set_alpha(std::max(0.0, a));
      for (double up : {2.0, 4.0}) draw_text_outline(kLabelX, yy - up, label, 3, rt::c_white, 12);
      rt::draw_set_alpha(1);
      break;
  }
  // Alignment is shared drawing state; text drawn later would otherwise be centred too.
  rt::draw_set_halign(rt::HAlign::Left);
}

void oQMRStartGame::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["select"] = select;
  out["a"] = a;
  out["yy"] = yy;
}

RT_DEFINE_OBJECT(oGardenTitle)
RT_DEFINE_OBJECT(oQMRStartGame)

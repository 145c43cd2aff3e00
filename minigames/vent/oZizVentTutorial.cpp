/*
 * Drives a hint button as a small state machine: on_step moves state by cursor overlap and
 * presses, and on_draw_gui picks the picture from it. Nothing here leaves kHidden; oZizVent's step
 * does that. kShown and kUnderCursor alternate as the cursor comes and goes, and kHintOpen is not
 * left by this code.
 */
#include "minigames/vent/oZizVentTutorial.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kHidden = -1, kShown = 0, kUnderCursor = 1, kHintOpen = 2;
constexpr double kDarkAlpha = 0.6, kVeilAlpha = 0.3;
constexpr double kAnimSpeed = 0.7;
constexpr double kTouchRumble = 0.1;
constexpr int kTouchRumbleFrames = 3;
constexpr double kLabelX = 34, kLabelY = 9;
constexpr rt::Colour kLabelGrey = 8421504;

}  // namespace

void oZizVentTutorial::on_create() {
  sprite_index = sZizVentTutorial;
  image_speed = 0;
  image_index = 0;
}

void oZizVentTutorial::on_step() {
  oMouse* cursor = rt::instance_first<oMouse>();
  // False without a cursor, which is why the touching branch below can use the pointer unchecked.
  const bool touching = cursor && rt::instance_overlaps(*this, *cursor);
  switch (state) {
    case kShown:
      image_index = 0;
      image_speed = 0;
      if (touching) {
        state = kUnderCursor;
        image_index = 0;
        image_speed = kAnimSpeed;
        // Sits on the change of state, so it rumbles once per touch and not on every frame.
        minigames::RumbleConstant(kTouchRumble, kTouchRumbleFrames);
      }
      break;
    case kUnderCursor:
      if (!touching) {
        state = kShown;
        // The cursor was hidden while it touched the button. It may also be gone by now, hence the
        // check.
        if (cursor) cursor->visible = true;
      } else {
        cursor->visible = false;
        // A single press, "interact" or the pointer, opens the hint (no double tap here).
        if (global.keyInteract || global.mouseClickPressed) {
          minigames::Play(aOpen);
          state = kHintOpen;
          // No later step handles kHintOpen, so the cursor has to be shown again here.
          cursor->visible = true;
          cursor->idle = true;
          minigames::CreateNamed("oTextHandpalCantListen", 0, 0, "Instances");
        }
      }
      break;
    default:
      break;
  }
}

void oZizVentTutorial::on_draw_gui() {
  if (state == kHidden) return;
  if (state == kHintOpen) {
    // Drawn before the sprite, so the veil dims the scene but not the button.
    rt::draw_set_alpha(kVeilAlpha);
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, rt::view_w(), rt::view_h(), false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
  }
  // Room position to screen position: x 40 with the view at 16 draws at 24.
  const double gx = x - rt::view_x(), gy = y - rt::view_y();
  rt::draw_sprite(sprite_index, image_index, gx, gy);
  if (state == kShown) {
    // A black copy at 0.6 over the sprite leaves 40 percent of its brightness, so an opaque 200
    // becomes 80.
    rt::draw_sprite_ext(sprite_index, image_index, gx, gy, 1, 1, 0, rt::c_black, kDarkAlpha);
  } else if (state == kUnderCursor) {
    rt::draw_set_font(global.fontMain);
    rt::draw_set_colour(kLabelGrey);
    rt::draw_set_halign(rt::HAlign::Left);
    rt::draw_text(kLabelX, kLabelY, Text("textCantListen_0"));
    rt::draw_set_colour(rt::c_white);
  }
}

void oZizVentTutorial::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
}

RT_DEFINE_OBJECT(oZizVentTutorial)

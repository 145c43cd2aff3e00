/*
 * Plays a language-specific animation once, freezes it on its last frame, then fades that frame
 * out and destroys the instance; `fade`, raised when the animation ends, divides the two phases.
 */
#include "minigames/rps/oTieRPC.h"

#include "assets/names.h"
#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/draw.h"

RT_DEFINE_OBJECT(oTieRPC)

namespace {
constexpr int kSpanish = 1;  // locale column
constexpr double kScreenX = 160, kScreenY = 0;
constexpr double kFadePerFrame = 0.09;
}  // namespace

void oTieRPC::on_create() {
  sprite_index = global.locale == kSpanish ? sTieRPC_ES : sTieRPC;
  image_index = 0;
  image_speed = 1;
  image_alpha = 1;
}

void oTieRPC::on_animation_end() {
  // The last frame holds while the splash fades.
  image_speed = 0;
  image_index = rt::sprite_get_number(sprite_index) - 1;
  fade = true;
}

void oTieRPC::on_step() {
  if (!fade) return;
  // From 1 at 0.09 a frame, alpha first drops below zero on the twelfth fading step (1 - 1.08 =
  // -0.08).
  image_alpha -= kFadePerFrame;
  if (image_alpha <= 0) rt::instance_destroy(this);
}

void oTieRPC::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, kScreenX, kScreenY, 1, 1, 0, rt::c_white,
                      image_alpha);
}

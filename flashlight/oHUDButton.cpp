#include "flashlight/oHUDButton.h"

#include "assets/names.h"
#include "core/globals.h"
#include "cursor/oMouse.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/verbs.h"
#include "runtime/view.h"

namespace {
constexpr double kCursorOverDepth = -9999;
constexpr double kCursorDepth = -100;
}  // namespace

void oHUDButton::on_create() {
  sprite_index = sHUDButton;
  image_speed = 0;
}

void oHUDButton::on_step() {
  x = rt::view_x();
  y = rt::view_y();
  oMouse* cursor = rt::instance_first<oMouse>();
  if (!cursor) return;
  if (!rt::instance_overlaps(*this, *cursor)) {
    global.exitRoom = false;
    image_index = 0;
    cursor->depth = kCursorDepth;
    return;
  }
  image_index = 1;
  cursor->depth = kCursorOverDepth;
  // A tap of the touch cursor counts as a click too, or a close-up could not be left by touch.
  // The way out stays open while a mash meter is up: a press with the hidden cursor resting here
  // leaves, whatever the meter makes of it.
  const bool pressed = rt::verb_check_pressed("interact") || global.mouseClickPressed;
  if (pressed) {
    if (aClose.valid()) rt::audio_play_sound(aClose, 1, false);
    global.exitRoom = true;
  } else {
    global.exitRoom = false;
  }
}

RT_DEFINE_OBJECT(oHUDButton)

// The source in use (hot-swapping between keyboard and mouse, gamepads and touch) and the mouse
// buttons as the game reads them beside the verbs.
#include <cmath>

#include "inputmap/state.h"
#include "runtime/log.h"

namespace rt {

namespace inputmap {

namespace {

// A mouse that drifts by less than this between frames (a bumped desk) does not take over.
constexpr double kMouseMoveTakeoverPx = 1.0;

bool keyboard_mouse_activity() {
  const State& s = state();
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    if (keyboard_check_pressed(static_cast<Key>(k))) return true;
  // A click on an on-screen button is a touch control being used, not the mouse.
  if (!s.mouse_on_region)
    for (int b = 1; b <= 3; ++b)
      if (mouse_check_button_pressed(b)) return true;
  if (mouse_wheel() != 0) return true;
  // Clicking an on-screen button carries the pointer there too; that is no mouse movement.
  if (s.mouse_on_region) return false;
  return std::fabs(mouse_screen_x() - s.prev_mouse_x) >= kMouseMoveTakeoverPx ||
         std::fabs(mouse_screen_y() - s.prev_mouse_y) >= kMouseMoveTakeoverPx;
}

bool pad_activity(int pad) {
  if (!gamepad_is_connected(pad)) return false;
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    if (gamepad_button_check_pressed(pad, static_cast<PadButton>(b))) return true;
  // A stick counts when it crosses its threshold, so a resting stick's drift never takes over.
  const auto& prev = state().prev_axis[static_cast<size_t>(pad)];
  for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a) {
    const auto axis = static_cast<PadAxis>(a);
    const double th = axis_threshold(axis);
    const double now = std::fabs(gamepad_axis_value(pad, axis));
    if (now >= th && std::fabs(prev[static_cast<size_t>(a)]) < th) return true;
  }
  return false;
}

bool touch_activity() {
  if (state().region_touched) return true;
  for (int f = 0; f < kMaxTouches; ++f)
    if (touch_pressed(f)) return true;
  return false;
}

}  // namespace

void update_source() {
  State& s = state();
  const bool kbm = keyboard_mouse_activity();
  const bool touch = touch_activity();
  int pad = -1;
  for (int p = 0; p < kMaxPads && pad < 0; ++p)
    if (pad_activity(p)) pad = p;

  // The source in use keeps the player while it is used itself; otherwise the first other
  // device that was used takes over.
  const bool current_used = (s.source == InputSource::KeyboardMouse && kbm) ||
                            (s.source == InputSource::Touch && touch) ||
                            (s.source == InputSource::Gamepad && pad_activity(s.source_pad));
  if (!current_used) {
    if (touch)
      s.source = InputSource::Touch;
    else if (pad >= 0) {
      s.source = InputSource::Gamepad;
      s.source_pad = pad;
    } else if (kbm)
      s.source = InputSource::KeyboardMouse;
  }

  if (touch_pressed(0) || (s.region_touched && !s.mouse_on_region))
    s.pointer_is_touch = true;
  else if (mouse_check_button_pressed(1) || mouse_check_button_pressed(2) ||
           std::fabs(mouse_screen_x() - s.prev_mouse_x) >= kMouseMoveTakeoverPx ||
           std::fabs(mouse_screen_y() - s.prev_mouse_y) >= kMouseMoveTakeoverPx)
    s.pointer_is_touch = false;
}

void remember_raw_input() {
  State& s = state();
  s.prev_mouse_x = mouse_screen_x();
  s.prev_mouse_y = mouse_screen_y();
  for (int p = 0; p < kMaxPads; ++p)
    for (int a = 0; a < static_cast<int>(PadAxis::Count); ++a)
      s.prev_axis[static_cast<size_t>(p)][static_cast<size_t>(a)] =
          gamepad_axis_value(p, static_cast<PadAxis>(a));
}

}  // namespace inputmap

using inputmap::state;

InputSource input_source() {
  return state().source;
}
int input_source_pad() {
  return state().source_pad;
}

bool input_source_is(InputSource s, int pad) {
  if (state().source != s) return false;
  return s != InputSource::Gamepad || pad < 0 || pad == state().source_pad;
}

void input_source_set(InputSource s, int pad) {
  if (s == InputSource::Gamepad) {
    if (pad < 0 || pad >= kMaxPads) {
      log("input_source_set: no gamepad slot " + std::to_string(pad));
      return;
    }
    state().source_pad = pad;
  }
  state().source = s;
}

Profile input_profile() {
  switch (state().source) {
    case InputSource::KeyboardMouse:
      return Profile::KeyboardMouse;
    case InputSource::Gamepad:
      return Profile::Gamepad;
    case InputSource::Touch:
      return Profile::Touch;
  }
  return Profile::KeyboardMouse;
}

bool input_gamepad_any_connected() {
  for (int p = 0; p < kMaxPads; ++p)
    if (gamepad_is_connected(p)) return true;
  return false;
}

namespace {
bool touch_counts(int button) {
  return button == 1 && state().touch_is_left_button;
}
}  // namespace

bool input_mouse_check(int button) {
  return mouse_check_button(button) || (touch_counts(button) && touch_held(0));
}

bool input_mouse_check_pressed(int button) {
  return mouse_check_button_pressed(button) || (touch_counts(button) && touch_pressed(0));
}

bool input_mouse_check_released(int button) {
  // Let go of one while the other is still down is no release of the button.
  return (mouse_check_button_released(button) || (touch_counts(button) && touch_released(0))) &&
         !input_mouse_check(button);
}

void input_touch_as_left_button(bool on) {
  state().touch_is_left_button = on;
}

double input_pointer_x() {
  return touch_held(0) || state().pointer_is_touch ? touch_x(0) : mouse_screen_x();
}

double input_pointer_y() {
  return touch_held(0) || state().pointer_is_touch ? touch_y(0) : mouse_screen_y();
}

}  // namespace rt

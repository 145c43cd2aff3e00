// Raw input devices as the frame sees them: keyboard, mouse, touch points and gamepads.
// Events arrive from the backend (or from tests and scripts) and are applied at the start of a
// frame, so "pressed" and "released" hold for exactly one frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class Key : int {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Left, Right, Up, Down,
  Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  LShift, RShift, LCtrl, RCtrl, LAlt, RAlt,
  Minus, Equals, Comma, Period, Slash, Semicolon, Apostrophe, LBracket, RBracket, Backslash, Grave,
  Count
};
/// Key by its script name ("left", "z", "f11", "enter", "lshift"); nullopt if unknown.
std::optional<Key> key_from_name(std::string_view name);
const char* key_name(Key k);

enum class PadButton : int {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
std::optional<PadButton> pad_button_from_name(std::string_view name);
std::optional<PadAxis> pad_axis_from_name(std::string_view name);

inline constexpr int kMaxTouches = 5;
inline constexpr int kMaxPads = 12;

/// One input event, in the 320x180 screen space for positions.
struct InputEvent {
  enum class Type { Key, MouseMove, MouseButton, MouseWheel, Touch, PadButton, PadAxis, PadConnect,
                    Text, Quit };
  Type type = Type::Key;
  int code = 0;        // Key, mouse button 1-3, touch finger, PadButton or PadAxis
  bool down = false;   // key/button/touch state; PadConnect: connected
  double x = 0, y = 0; // pointer position (screen space)
  double value = 0;    // axis -1..1, wheel steps
  int device = 0;      // gamepad index
  std::string text;    // Text: typed characters
};

/// Queues an event; it takes effect at the start of the next frame. A gamepad connecting or going
/// away is also answered to every instance as an asynchronous "system" event
/// ({"event_type": "gamepad discovered" | "gamepad lost", "pad_index": n}) in the frame that
/// applies it.
void input_post(const InputEvent& e);

bool keyboard_check(Key k);
bool keyboard_check_pressed(Key k);
bool keyboard_check_released(Key k);
/// True while any key is held.
bool keyboard_check_any();
/// The last key pressed (Key::None if none yet).
Key keyboard_lastkey();

/// Pointer position in the 320x180 screen space.
double mouse_screen_x();
double mouse_screen_y();
/// Pointer position in the room, through the view.
double mouse_x();
double mouse_y();
/// Buttons 1 (left), 2 (right), 3 (middle).
bool mouse_check_button(int button);
bool mouse_check_button_pressed(int button);
bool mouse_check_button_released(int button);
/// Wheel steps this frame (positive up).
double mouse_wheel();

bool touch_held(int finger);
bool touch_pressed(int finger);
bool touch_released(int finger);
double touch_x(int finger);
double touch_y(int finger);

bool gamepad_is_connected(int pad);
bool gamepad_button_check(int pad, PadButton b);
bool gamepad_button_check_pressed(int pad, PadButton b);
bool gamepad_button_check_released(int pad, PadButton b);
double gamepad_axis_value(int pad, PadAxis a);

/// Text typed this frame (UTF-8).
const std::string& keyboard_text();
/// Typed text gathered across frames (Backspace takes the last character off); code may read,
/// change or clear it, as a text-entry box does. Kept to kKeyboardStringMax bytes.
std::string& keyboard_string();
inline constexpr size_t kKeyboardStringMax = 1024;
/// Asks the platform to deliver typed text (on while a text-entry box is open).
void keyboard_text_input(bool on);

/// Axis values within the dead zone read as 0 (default 0.15).
void gamepad_set_axis_deadzone(int pad, double deadzone);
double gamepad_get_axis_deadzone(int pad);

/// Shows or hides the system pointer.
void pointer_set_visible(bool visible);
bool pointer_get_visible();
/// Moves the pointer to a point of the screen space; the frame after sees it there.
void pointer_warp(double sx, double sy);

// On-screen keyboard and motion sensors: this machine has neither; the calls answer so.
bool keyboard_virtual_available();
void keyboard_virtual_show();
void keyboard_virtual_hide();
bool keyboard_virtual_visible();
bool motion_sensors_available();

}  // namespace rt

// Raw device state, updated from events at the start of each frame.
#include <array>
#include <cstring>

#include "core.h"
#include "runtime/view.h"

namespace rt {

namespace {

constexpr std::array<const char*, static_cast<size_t>(Key::Count)> kKeyNames = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q",
    "r", "s", "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "left", "right", "up", "down",
    "space", "enter", "escape", "tab", "backspace", "delete", "insert", "home", "end", "pageup",
    "pagedown", "lshift", "rshift", "lctrl", "rctrl", "lalt", "ralt",
    "minus", "equals", "comma", "period", "slash", "semicolon", "apostrophe", "lbracket",
    "rbracket", "backslash", "grave"};

constexpr std::array<const char*, static_cast<size_t>(PadButton::Count)> kPadButtonNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder",
    "rightshoulder", "dpadup", "dpaddown", "dpadleft", "dpadright"};

constexpr std::array<const char*, static_cast<size_t>(PadAxis::Count)> kPadAxisNames = {
    "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"};

template <class E, size_t N>
std::optional<E> find_name(const std::array<const char*, N>& names, std::string_view name,
                           size_t first = 0) {
  for (size_t i = first; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

template <size_t N>
void press(std::array<bool, N>& held, std::array<bool, N>& pressed, std::array<bool, N>& released,
           size_t i, bool down) {
  if (i >= N) return;
  // A press and a release in the same frame both count: "pressed" is not lost.
  if (down && !held[i]) pressed[i] = true;
  if (!down && held[i]) released[i] = true;
  held[i] = down;
}

const InputState& state() { return core().input; }

}  // namespace

std::optional<Key> key_from_name(std::string_view name) {
  if (name == "return") name = "enter";
  if (name == "esc") name = "escape";
  if (name == "shift") name = "lshift";
  if (name == "ctrl") name = "lctrl";
  if (name == "alt") name = "lalt";
  return find_name<Key>(kKeyNames, name, 1);
}

const char* key_name(Key k) {
  const auto i = static_cast<size_t>(k);
  return i < kKeyNames.size() ? kKeyNames[i] : "none";
}

std::optional<PadButton> pad_button_from_name(std::string_view name) {
  return find_name<PadButton>(kPadButtonNames, name);
}

std::optional<PadAxis> pad_axis_from_name(std::string_view name) {
  return find_name<PadAxis>(kPadAxisNames, name);
}

void InputState::begin_frame() {
  key_pressed.fill(false);
  key_released.fill(false);
  mouse_pressed.fill(false);
  mouse_released.fill(false);
  wheel = 0;
  for (Touch& t : touches) t.pressed = t.released = false;
  for (Pad& p : pads) {
    p.pressed.fill(false);
    p.released.fill(false);
  }
  text.clear();
}

void InputState::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::Key:
      if (e.code > 0 && e.code < static_cast<int>(Key::Count)) {
        press(key_held, key_pressed, key_released, static_cast<size_t>(e.code), e.down);
        if (e.down) last_key = static_cast<Key>(e.code);
      }
      break;
    case T::MouseMove:
      mouse_x = e.x;
      mouse_y = e.y;
      break;
    case T::MouseButton:
      mouse_x = e.x;
      mouse_y = e.y;
      press(mouse_held, mouse_pressed, mouse_released, static_cast<size_t>(e.code), e.down);
      break;
    case T::MouseWheel:
      wheel += e.value;
      break;
    case T::Touch:
      if (e.code >= 0 && e.code < kMaxTouches) {
        Touch& t = touches[static_cast<size_t>(e.code)];
        t.x = e.x;
        t.y = e.y;
        if (e.down && !t.held) t.pressed = true;
        if (!e.down && t.held) t.released = true;
        t.held = e.down;
      }
      break;
    case T::PadButton:
      if (e.device >= 0 && e.device < kMaxPads) {
        Pad& p = pads[static_cast<size_t>(e.device)];
        p.connected = true;
        press(p.held, p.pressed, p.released, static_cast<size_t>(e.code), e.down);
      }
      break;
    case T::PadAxis:
      if (e.device >= 0 && e.device < kMaxPads && e.code >= 0 &&
          e.code < static_cast<int>(PadAxis::Count)) {
        Pad& p = pads[static_cast<size_t>(e.device)];
        p.connected = true;
        p.axis[static_cast<size_t>(e.code)] = e.value < -1 ? -1 : (e.value > 1 ? 1 : e.value);
      }
      break;
    case T::PadConnect:
      if (e.device >= 0 && e.device < kMaxPads) {
        Pad& p = pads[static_cast<size_t>(e.device)];
        if (!e.down) p = Pad{};
        p.connected = e.down;
      }
      break;
    case T::Text:
      text += e.text;
      break;
    case T::Quit:
      break;
  }
}

void input_post(const InputEvent& e) { core().queued_input.push_back(e); }

bool keyboard_check(Key k) {
  const auto i = static_cast<size_t>(k);
  return i < state().key_held.size() && state().key_held[i];
}
bool keyboard_check_pressed(Key k) {
  const auto i = static_cast<size_t>(k);
  return i < state().key_pressed.size() && state().key_pressed[i];
}
bool keyboard_check_released(Key k) {
  const auto i = static_cast<size_t>(k);
  return i < state().key_released.size() && state().key_released[i];
}
bool keyboard_check_any() {
  for (bool b : state().key_held)
    if (b) return true;
  return false;
}
Key keyboard_lastkey() { return state().last_key; }

double mouse_screen_x() { return state().mouse_x; }
double mouse_screen_y() { return state().mouse_y; }
double mouse_x() {
  double rx, ry;
  screen_to_room(state().mouse_x, state().mouse_y, rx, ry);
  return rx;
}
double mouse_y() {
  double rx, ry;
  screen_to_room(state().mouse_x, state().mouse_y, rx, ry);
  return ry;
}

namespace {
bool button_ok(int b) { return b >= 1 && b <= 3; }
}  // namespace
bool mouse_check_button(int b) { return button_ok(b) && state().mouse_held[static_cast<size_t>(b)]; }
bool mouse_check_button_pressed(int b) {
  return button_ok(b) && state().mouse_pressed[static_cast<size_t>(b)];
}
bool mouse_check_button_released(int b) {
  return button_ok(b) && state().mouse_released[static_cast<size_t>(b)];
}
double mouse_wheel() { return state().wheel; }

namespace {
const InputState::Touch* touch(int f) {
  return f >= 0 && f < kMaxTouches ? &state().touches[static_cast<size_t>(f)] : nullptr;
}
const InputState::Pad* pad(int p) {
  return p >= 0 && p < kMaxPads ? &state().pads[static_cast<size_t>(p)] : nullptr;
}
}  // namespace
bool touch_held(int f) { return touch(f) && touch(f)->held; }
bool touch_pressed(int f) { return touch(f) && touch(f)->pressed; }
bool touch_released(int f) { return touch(f) && touch(f)->released; }
double touch_x(int f) { return touch(f) ? touch(f)->x : 0; }
double touch_y(int f) { return touch(f) ? touch(f)->y : 0; }

bool gamepad_is_connected(int p) { return pad(p) && pad(p)->connected; }
bool gamepad_button_check(int p, PadButton b) {
  return pad(p) && static_cast<size_t>(b) < pad(p)->held.size() && pad(p)->held[static_cast<size_t>(b)];
}
bool gamepad_button_check_pressed(int p, PadButton b) {
  return pad(p) && static_cast<size_t>(b) < pad(p)->pressed.size() &&
         pad(p)->pressed[static_cast<size_t>(b)];
}
bool gamepad_button_check_released(int p, PadButton b) {
  return pad(p) && static_cast<size_t>(b) < pad(p)->released.size() &&
         pad(p)->released[static_cast<size_t>(b)];
}
double gamepad_axis_value(int p, PadAxis a) {
  return pad(p) && static_cast<size_t>(a) < pad(p)->axis.size() ? pad(p)->axis[static_cast<size_t>(a)]
                                                               : 0;
}

const std::string& keyboard_text() { return state().text; }

}  // namespace rt

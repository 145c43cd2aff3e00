// Raw device state, updated from events at the start of each frame.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core.h"
#include "runtime/view.h"

namespace rt {

namespace {

// The position of each name is the numeric value of its Key, because find_name casts the index
// back to the enum and key_name indexes by it. A new Key needs its name at the same place, or the
// names after it shift to the wrong keys.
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

// Compares exactly, case included, and returns the matching index as the enum value. Entries
// before first are not looked at, so a placeholder there cannot be found by name.
template <class E, size_t N>
std::optional<E> find_name(const std::array<const char*, N>& names, std::string_view name,
                           size_t first = 0) {
  for (size_t i = first; i < N; ++i)
    if (name == names[i]) return static_cast<E>(i);
  return std::nullopt;
}

// Turns a level into edges by comparing down with the stored held value. A repeated down while
// held adds no new press. From up, a down then an up in one frame leaves pressed and released true
// and held false.
template <size_t N>
void press(std::array<bool, N>& held, std::array<bool, N>& pressed, std::array<bool, N>& released,
           size_t i, bool down) {
  // Also catches negative codes, which callers cast to size_t and which wrap to huge values.
  if (i >= N) return;
  // A press and a release in the same frame both count: "pressed" is not lost.
  if (down && !held[i]) pressed[i] = true;
  if (!down && held[i]) released[i] = true;
  // Must come last, since both edge tests above need the previous value.
  held[i] = down;
}

const InputState& state() { return core().input; }

}  // namespace

// Aliases are first rewritten to the table's spelling, with a bare modifier name meaning the left
// key. The search starts at 1, so "none" yields nullopt.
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

// Clears only what lasts one frame. Held flags, positions, axis values, last_key and typed carry
// over. It has to run before the frame's events are applied, or it would wipe their edges.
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
        // Runs on every Backspace down event, even while the key is already held, so repeated down
        // events keep deleting although press reports a single press.
        if (e.down && static_cast<Key>(e.code) == Key::Backspace && !typed.empty()) {
          // Take off one whole UTF-8 character.
          size_t n = typed.size() - 1;
          while (n > 0 && (static_cast<unsigned char>(typed[n]) & 0xC0) == 0x80) --n;
          // Continuation bytes look like 10xxxxxx, so the loop above stops at the lead byte. For
          // "é" (C3 A9) n moves from A9 back to C3 and both bytes go.
          typed.erase(n);
        }
        press(key_held, key_pressed, key_released, static_cast<size_t>(e.code), e.down);
        // Releasing a key does not reset this, so it still names the latest key pressed after the
        // key is up.
        if (e.down) last_key = static_cast<Key>(e.code);
      }
      break;
    case T::MouseMove:
      mouse_x = e.x;
      mouse_y = e.y;
      break;
    case T::MouseButton:
      // A button event carries its own position, so a click lands in the right place even without
      // a move event before it.
      mouse_x = e.x;
      mouse_y = e.y;
      press(mouse_held, mouse_pressed, mouse_released, static_cast<size_t>(e.code), e.down);
      break;
    case T::MouseWheel:
      // Adds up, because several wheel events may arrive in one frame; begin_frame sets it back to
      // zero.
      wheel += e.value;
      break;
    case T::Touch:
      if (e.code >= 0 && e.code < kMaxTouches) {
        Touch& t = touches[static_cast<size_t>(e.code)];
        // Position is taken on release too, so the point where the finger lifted stays readable. A
        // down event for a held touch is simply a move.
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
        // Button or axis traffic alone is enough to mark a pad as connected.
        p.connected = true;
        press(p.held, p.pressed, p.released, static_cast<size_t>(e.code), e.down);
      }
      break;
    case T::PadAxis:
      if (e.device >= 0 && e.device < kMaxPads && e.code >= 0 &&
          e.code < static_cast<int>(PadAxis::Count)) {
        Pad& p = pads[static_cast<size_t>(e.device)];
        p.connected = true;
        // Stored clamped to -1..1 but without the deadzone, which gamepad_axis_value applies on
        // reading, so a deadzone change acts at once.
        p.axis[static_cast<size_t>(e.code)] = e.value < -1 ? -1 : (e.value > 1 ? 1 : e.value);
      }
      break;
    case T::PadConnect:
      if (e.device >= 0 && e.device < kMaxPads) {
        Pad& p = pads[static_cast<size_t>(e.device)];
        // Kept aside because the reset below would lose the game's setting. A lost pad drops its
        // held buttons and axis values without any released edges.
        const double deadzone = p.deadzone;
        if (!e.down) p = Pad{};
        p.deadzone = deadzone;
        p.connected = e.down;
        AsyncEvent a;
        a.kind = "system";
        a.data["event_type"] = e.down ? "gamepad discovered" : "gamepad lost";
        a.data["pad_index"] = e.device;
        async_broadcast(std::move(a));
      }
      break;
    case T::Text:
      text += e.text;
      // The limit counts bytes, and a chunk that does not fit is left out whole, never cut inside
      // a character. With two bytes of room a three-byte character is dropped, yet it still
      // reaches text for this frame.
      if (typed.size() + e.text.size() <= kKeyboardStringMax) typed += e.text;
      break;
    case T::Quit:
      break;
  }
}

// Only queues: the state that the query functions read does not change until the event is applied.
void input_post(const InputEvent& e) { core().queued_input.push_back(e); }

// Looks at exactly one slot, so LShift and RShift are separate here, unlike in bindings, which
// fold them together.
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
// Converted on each call, not cached. The conversion needs both screen coordinates even though one
// result is returned.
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
// Buttons count from 1. Checking before the cast keeps zero and negative numbers from being used
// as an index.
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
// Null for an index out of range, which the queries below turn into false or 0. The pointer refers
// to live state, not a copy.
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
// Returns 0 for a bad index as well, so 0 alone does not prove a touch at the left edge.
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
// Values outside the deadzone are returned unscaled. With a deadzone of 0.2, 0.19 reads as 0 and
// 0.2 reads as 0.2, so the result jumps at the edge instead of growing from zero.
double gamepad_axis_value(int p, PadAxis a) {
  if (!pad(p) || static_cast<size_t>(a) >= pad(p)->axis.size()) return 0;
  const double v = pad(p)->axis[static_cast<size_t>(a)];
  return std::fabs(v) < pad(p)->deadzone ? 0 : v;
}

// Works for a pad that is not connected yet, and the value survives later connects and
// disconnects.
void gamepad_set_axis_deadzone(int p, double deadzone) {
  if (p >= 0 && p < kMaxPads)
    core().input.pads[static_cast<size_t>(p)].deadzone = std::clamp(deadzone, 0.0, 1.0);
}
double gamepad_get_axis_deadzone(int p) { return pad(p) ? pad(p)->deadzone : 0; }

const std::string& keyboard_text() { return state().text; }
// A mutable reference, so the caller may edit or clear the typed text directly. The length limit
// is checked only when a text event is added.
std::string& keyboard_string() { return core().input.typed; }
void keyboard_text_input(bool on) { core().backend->set_text_input(on); }

// The flag is stored beside the backend call because pointer_get_visible answers from the state,
// not from the backend.
void pointer_set_visible(bool visible) {
  core().input.pointer_visible = visible;
  core().backend->set_pointer_visible(visible);
}
bool pointer_get_visible() { return state().pointer_visible; }

// The new position shows only once the queued event is applied; mouse_screen_x read straight after
// this call still gives the old one.
void pointer_warp(double sx, double sy) {
  core().backend->warp_pointer(sx, sy);
  // The platform may or may not report the move; the queued event makes every backend agree.
  InputEvent e;
  e.type = InputEvent::Type::MouseMove;
  e.x = sx;
  e.y = sy;
  input_post(e);
}

bool keyboard_virtual_available() { return false; }
void keyboard_virtual_show() {}
void keyboard_virtual_hide() {}
bool keyboard_virtual_visible() { return false; }
bool motion_sensors_available() { return false; }

}  // namespace rt

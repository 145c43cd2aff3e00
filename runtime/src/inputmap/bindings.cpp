// Bindings: making them, their text form (export, import, game code) and their display names
// (what prompts show and the key pictures are looked up by).
#include <array>
#include <string>

#include "inputmap/state.h"
#include "runtime/log.h"

namespace rt {

namespace {

// Same names as the raw layer's pad_button_from_name / pad_axis_from_name, which has no reverse.
constexpr std::array<const char*, static_cast<size_t>(PadButton::Count)> kPadButtonText = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpadup",
    "dpaddown",
    "dpadleft",
    "dpadright"};
// Indexed by PadAxis value. The names carry no direction; binding_text adds the sign and
// binding_parse strips it.
constexpr std::array<const char*, static_cast<size_t>(PadAxis::Count)> kPadAxisText = {
    "leftx", "lefty", "rightx", "righty", "triggerleft", "triggerright"};
// Slot 0 is a filler so that the index equals the button number, 1 to 3.
constexpr std::array<const char*, 4> kMouseText = {"", "left", "right", "middle"};

// Runs parallel to kPadButtonText, both indexed by PadButton: "a" there is "gamepad face south"
// here. Reordering one without the other would show the wrong prompt.
constexpr std::array<const char*, static_cast<size_t>(PadButton::Count)> kPadButtonDisplay = {
    "gamepad face south",
    "gamepad face east",
    "gamepad face west",
    "gamepad face north",
    "gamepad select",
    "gamepad guide",
    "gamepad start",
    "gamepad thumbstick l click",
    "gamepad thumbstick r click",
    "gamepad shoulder l",
    "gamepad shoulder r",
    "gamepad dpad up",
    "gamepad dpad down",
    "gamepad dpad left",
    "gamepad dpad right"};

// Letters and digits are computed from their offset, which relies on A..Z and Num0..Num9 being
// consecutive in the enum: Key::C is two past Key::A, giving "C". Left and right modifiers share a
// name.
std::string key_display(Key k) {
  const int c = static_cast<int>(k);
  if (c >= static_cast<int>(Key::A) && c <= static_cast<int>(Key::Z))
    return std::string(1, static_cast<char>('A' + (c - static_cast<int>(Key::A))));
  if (c >= static_cast<int>(Key::Num0) && c <= static_cast<int>(Key::Num9))
    return std::string(1, static_cast<char>('0' + (c - static_cast<int>(Key::Num0))));
  switch (k) {
    case Key::Left:
      return "arrow left";
    case Key::Right:
      return "arrow right";
    case Key::Up:
      return "arrow up";
    case Key::Down:
      return "arrow down";
    case Key::PageUp:
      return "page up";
    case Key::PageDown:
      return "page down";
    case Key::LShift:
    case Key::RShift:
      return "shift";
    case Key::LCtrl:
    case Key::RCtrl:
      return "ctrl";
    case Key::LAlt:
    case Key::RAlt:
      return "alt";
    case Key::Minus:
      return "-";
    case Key::Equals:
      return "=";
    case Key::Comma:
      return ",";
    case Key::Period:
      return ".";
    case Key::Slash:
      return "/";
    case Key::Semicolon:
      return ";";
    case Key::Apostrophe:
      return "'";
    case Key::LBracket:
      return "[";
    case Key::RBracket:
      return "]";
    case Key::Backslash:
      return "\\";
    case Key::Grave:
      return "`";
    default:
      return key_name(k);  // f1..f12, space, enter, escape, tab, backspace, delete, ...
  }
}

// On the Y axes negative means up. Triggers ignore the direction, having only one.
std::string axis_display(PadAxis a, int direction) {
  const bool neg = direction < 0;
  switch (a) {
    case PadAxis::LeftX:
      return neg ? "gamepad thumbstick l left" : "gamepad thumbstick l right";
    case PadAxis::LeftY:
      return neg ? "gamepad thumbstick l up" : "gamepad thumbstick l down";
    case PadAxis::RightX:
      return neg ? "gamepad thumbstick r left" : "gamepad thumbstick r right";
    case PadAxis::RightY:
      return neg ? "gamepad thumbstick r up" : "gamepad thumbstick r down";
    case PadAxis::TriggerLeft:
      return "gamepad trigger l";
    case PadAxis::TriggerRight:
      return "gamepad trigger r";
    default:
      return "";
  }
}

// Returns the index, or -1 when nothing matches. An empty name matches the empty slot 0 of
// kMouseText, so the mouse caller has to refuse index 0.
template <size_t N>
int find_text(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return -1;
}

}  // namespace

namespace inputmap {

// Folds right-hand modifiers into the left ones, so a binding has a single form for shift, ctrl
// and alt. Code matching raw key state against a binding must account for both sides.
Key normalise_key(Key k) {
  switch (k) {
    case Key::RShift:
      return Key::LShift;
    case Key::RCtrl:
      return Key::LCtrl;
    case Key::RAlt:
      return Key::LAlt;
    default:
      return k;
  }
}

bool axis_is_trigger(PadAxis a) {
  return a == PadAxis::TriggerLeft || a == PadAxis::TriggerRight;
}

// Read from the state at each call, so a changed threshold applies to existing bindings too; the
// binding itself stores none.
double axis_threshold(PadAxis a) {
  return axis_is_trigger(a) ? state().trigger_threshold : state().stick_threshold;
}

// Accepts only the canonical form that the bind_ functions produce, with unused fields at zero.
// The text and display functions call it first, which is what keeps their table lookups in range.
bool binding_valid(const Binding& b) {
  using K = Binding::Kind;
  switch (b.kind) {
    case K::None:
      return b.code == 0 && b.direction == 0;
    case K::Key:
      // The last test refuses right-hand modifiers: RShift normalises to LShift, which differs
      // from the stored key, so the binding is invalid.
      return b.code > 0 && b.code < static_cast<int>(Key::Count) && b.direction == 0 &&
             normalise_key(b.key()) == b.key();
    case K::Mouse:
      return b.code >= 1 && b.code <= 3 && b.direction == 0;
    case K::PadButton:
      return b.code >= 0 && b.code < static_cast<int>(PadButton::Count) && b.direction == 0;
    case K::PadAxis:
      // Direction must be 1 or -1, never 0, and -1 is refused for triggers. The code range is
      // checked before the value is used as an axis.
      return b.code >= 0 && b.code < static_cast<int>(PadAxis::Count) &&
             (b.direction == 1 || (b.direction == -1 && !axis_is_trigger(b.pad_axis())));
    case K::Virtual:
      return b.code == 0 && b.direction == 0;
  }
  return false;
}

}  // namespace inputmap

// An empty binding belongs to no profile, hence nullopt.
std::optional<Profile> Binding::profile() const {
  switch (kind) {
    case Kind::Key:
    case Kind::Mouse:
      return Profile::KeyboardMouse;
    case Kind::PadButton:
    case Kind::PadAxis:
      return Profile::Gamepad;
    case Kind::Virtual:
      return Profile::Touch;
    case Kind::None:
      break;
  }
  return std::nullopt;
}

// Tries every profile value from 0 up against profile_name, so that function is the one place
// where the spellings live. An unknown name is logged.
std::optional<Profile> profile_from_name(std::string_view name) {
  for (int p = 0; p < kProfileCount; ++p)
    if (name == profile_name(static_cast<Profile>(p))) return static_cast<Profile>(p);
  log("verbs: unknown profile \"" + std::string(name) + "\"");
  return std::nullopt;
}

const char* profile_name(Profile p) {
  switch (p) {
    case Profile::KeyboardMouse:
      return "keyboard_and_mouse";
    case Profile::Gamepad:
      return "gamepad";
    case Profile::Touch:
      return "touch";
  }
  return "";
}

Binding bind_none() {
  return {};
}

// An out-of-range key, or Key 0, silently gives the empty binding. RCtrl is stored as LCtrl.
Binding bind_key(Key k) {
  if (static_cast<int>(k) <= 0 || static_cast<int>(k) >= static_cast<int>(Key::Count)) return {};
  return {Binding::Kind::Key, static_cast<int>(inputmap::normalise_key(k)), 0};
}

Binding bind_mouse(int button) {
  if (button < 1 || button > 3) {
    log("verbs: no mouse button " + std::to_string(button));
    return {};
  }
  return {Binding::Kind::Mouse, button, 0};
}

Binding bind_pad(PadButton b) {
  if (static_cast<int>(b) < 0 || static_cast<int>(b) >= static_cast<int>(PadButton::Count))
    return {};
  return {Binding::Kind::PadButton, static_cast<int>(b), 0};
}

// Only the sign of direction counts, and 0 is taken as positive: -5 becomes -1, 0 becomes 1. For a
// trigger the result is 1 whatever was asked.
Binding bind_axis(PadAxis a, int direction) {
  if (static_cast<int>(a) < 0 || static_cast<int>(a) >= static_cast<int>(PadAxis::Count)) return {};
  // A trigger only travels one way.
  const int dir = inputmap::axis_is_trigger(a) || direction >= 0 ? 1 : -1;
  return {Binding::Kind::PadAxis, static_cast<int>(a), dir};
}

Binding bind_virtual() {
  return {Binding::Kind::Virtual, 0, 0};
}

// Writes the form that binding_parse reads back to an equal binding. Both the empty binding and an
// invalid one give "", so the text cannot tell them apart.
std::string binding_text(const Binding& b) {
  using K = Binding::Kind;
  if (!inputmap::binding_valid(b)) return "";
  switch (b.kind) {
    case K::None:
      return "";
    case K::Key:
      // The stored left key stands for both sides, so the text names no side. key_from_name maps
      // these short names back to the left key.
      switch (b.key()) {
        case Key::LShift:
          return "key:shift";
        case Key::LCtrl:
          return "key:ctrl";
        case Key::LAlt:
          return "key:alt";
        default:
          return std::string("key:") + key_name(b.key());
      }
    case K::Mouse:
      return std::string("mouse:") + kMouseText[static_cast<size_t>(b.code)];
    case K::PadButton:
      return std::string("pad:") + kPadButtonText[static_cast<size_t>(b.code)];
    case K::PadAxis:
      // The sign is written for triggers as well, because the parser requires one: "axis:leftx-",
      // "axis:triggerleft+".
      return std::string("axis:") + kPadAxisText[static_cast<size_t>(b.code)] +
             (b.direction < 0 ? "-" : "+");
    case K::Virtual:
      return "virtual";
  }
  return "";
}

// Empty text is a valid way to say "no binding" and returns one; nullopt is kept for text that
// could not be understood, which is also logged.
std::optional<Binding> binding_parse(std::string_view text) {
  if (text.empty()) return bind_none();
  if (text == "virtual") return bind_virtual();
  const auto colon = text.find(':');
  // Without a colon the whole text is the kind and the name is empty, so a bare "key" or "pad"
  // matches nothing and ends as unknown.
  const std::string_view kind = colon == std::string_view::npos ? text : text.substr(0, colon);
  const std::string_view name =
      colon == std::string_view::npos ? std::string_view{} : text.substr(colon + 1);
  std::optional<Binding> out;
  if (kind == "key") {
    // Accepts more spellings than are written out: "key:rshift" and "key:lshift" both parse to the
    // binding that exports as "key:shift".
    if (auto k = key_from_name(name)) out = bind_key(*k);
  } else if (kind == "mouse") {
    const int m = find_text(kMouseText, name);
    if (m >= 1) out = bind_mouse(m);
  } else if (kind == "pad") {
    const int b = find_text(kPadButtonText, name);
    if (b >= 0) out = bind_pad(static_cast<PadButton>(b));
  } else if (kind == "axis" && !name.empty()) {
    // The non-empty check above is what permits back() and the size minus one. "axis:lefty-"
    // splits into "lefty" and '-', giving direction -1.
    const char sign = name.back();
    const int a = find_text(kPadAxisText, name.substr(0, name.size() - 1));
    if (a >= 0 && (sign == '+' || sign == '-')) {
      const auto axis = static_cast<PadAxis>(a);
      // Refuses "axis:triggerleft-" outright; bind_axis would quietly turn it into the positive
      // direction.
      if (sign == '+' || !inputmap::axis_is_trigger(axis))
        out = bind_axis(axis, sign == '-' ? -1 : 1);
    }
  }
  if (!out) log("verbs: unknown binding \"" + std::string(text) + "\"");
  return out;
}

// For showing and picture lookup only; binding_parse does not read these names. LeftY with
// direction -1 gives "gamepad thumbstick l up", and empty or invalid bindings give "".
std::string binding_display_name(const Binding& b) {
  using K = Binding::Kind;
  if (!inputmap::binding_valid(b)) return "";
  switch (b.kind) {
    case K::None:
      return "";
    case K::Key:
      return key_display(b.key());
    case K::Mouse:
      return std::string("mouse button ") + kMouseText[static_cast<size_t>(b.code)];
    case K::PadButton:
      return kPadButtonDisplay[static_cast<size_t>(b.code)];
    case K::PadAxis:
      return axis_display(b.pad_axis(), b.direction);
    case K::Virtual:
      return "virtual button";
  }
  return "";
}

}  // namespace rt

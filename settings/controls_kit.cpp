/*
 * Gives the controls screens their notices and text rows, and translates between settings text,
 * integer codes and runtime bindings. FieldCode turns a field's text into a code, CodeBinding
 * turns a code into a binding, and BindingCode goes back from binding to code. Keyboard codes pass
 * through key_code and code_key, pad codes through kButtonCodes and axis_code. An empty optional
 * means there is no counterpart, which differs from kNoBinding, a proper code for an input left
 * unbound.
 */
#include "settings/controls_kit.h"

#include <array>
#include <charconv>
#include <utility>

#include "assets/names.h"
#include "core/globals.h"
#include "frontend/frontend_common.h"
#include "frontend/notices.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/richtext.h"

namespace controls {

// Null covers two cases: no object type has this name, or the type has no instance now.
rt::Instance* FindNamed(std::string_view object_name) {
  const rt::ObjectType* t = rt::object_find(object_name);
  return t ? rt::instance_find(*t, 0) : nullptr;
}

bool ArmTimerOf(std::string_view object_name, int timer, int frames) {
  rt::Instance* i = FindNamed(object_name);
  if (!i) return false;
  // The timer is not range-checked, and the cast turns a negative one into a huge index, so
  // callers must pass a slot that alarm has.
  i->alarm[static_cast<size_t>(timer)] = frames;
  return true;
}

void ShowCantEdit(const std::string& reason) {
  // Clearing first keeps repeated calls from stacking notices. The reason is read only afterwards,
  // so it must not refer to the text of the notice being removed.
  RemoveCantEdit();
  rt::instance_create_depth<oWarningCantEditKey>(0, 0, frontend::kFrontDepth)->text = reason;
}
void RemoveCantEdit() { rt::instance_destroy_all<oWarningCantEditKey>(); }
void ShowCantUse() {
  RemoveCantUse();
  rt::instance_create_depth<oWarningCantUseKey>(0, 0, frontend::kFrontDepth);
}
void RemoveCantUse() { rt::instance_destroy_all<oWarningCantUseKey>(); }
// Unlike the two notices above, this one does not clear an earlier copy; CursorSpeedNoticeShowing
// lets a caller check first.
void ShowCursorSpeedNotice() {
  rt::instance_create_depth<oWarningCursorSpeed>(0, 0, frontend::kFrontDepth);
}
bool CursorSpeedNoticeShowing() { return rt::instance_exists<oWarningCursorSpeed>(); }
void RemoveExitNotice() { rt::instance_destroy_all<oWarningExit>(); }

void DrawRow(std::string_view text, double x, double y, bool selected, rt::HAlign align) {
  rt::RichText row(text);
  row.set_font(global.fontMain);
  row.set_colour(selected ? kRowWhite : kRowGrey);
  row.set_align(align, rt::VAlign::Top);
  row.draw(x, y);
}

// --- Codes -------------------------------------------------------------------------------------

namespace {

using rt::Key;

// Virtual-key codes of the runtime's keys (left and right Shift, Ctrl and Alt have their own).
constexpr std::array<std::pair<Key, int>, 44> kKeyCodes{{
    {Key::F1, 112},        {Key::F2, 113},        {Key::F3, 114},       {Key::F4, 115},
    {Key::F5, 116},        {Key::F6, 117},        {Key::F7, 118},       {Key::F8, 119},
    {Key::F9, 120},        {Key::F10, 121},       {Key::F11, 122},      {Key::F12, 123},
    {Key::Left, 37},       {Key::Right, 39},      {Key::Up, 38},        {Key::Down, 40},
    {Key::Space, 32},      {Key::Enter, 13},      {Key::Escape, 27},    {Key::Tab, 9},
    {Key::Backspace, 8},   {Key::Delete, 46},     {Key::Insert, 45},    {Key::Home, 36},
    {Key::End, 35},        {Key::PageUp, 33},     {Key::PageDown, 34},  {Key::LShift, 160},
    {Key::RShift, 161},    {Key::LCtrl, 162},     {Key::RCtrl, 163},    {Key::LAlt, 164},
    {Key::RAlt, 165},      {Key::Minus, 189},     {Key::Equals, 187},   {Key::Comma, 188},
    {Key::Period, 190},    {Key::Slash, 191},     {Key::Semicolon, 186}, {Key::Apostrophe, 222},
    {Key::LBracket, 219},  {Key::RBracket, 221},  {Key::Backslash, 220}, {Key::Grave, 192},
}};

// Letters and digits are computed, not listed, which relies on Key keeping A to Z and Num0 to Num9
// consecutive: Key::C is 2 past A and gives 67. Other keys need an entry in kKeyCodes or have no
// code.
std::optional<int> key_code(Key k) {
  const int c = static_cast<int>(k);
  if (c >= static_cast<int>(Key::A) && c <= static_cast<int>(Key::Z))
    return 65 + (c - static_cast<int>(Key::A));
  if (c >= static_cast<int>(Key::Num0) && c <= static_cast<int>(Key::Num9))
    return 48 + (c - static_cast<int>(Key::Num0));
  for (const auto& [key, code] : kKeyCodes)
    if (key == k) return code;
  return std::nullopt;
}

// Undoes key_code, except that the plain modifier codes do not survive the round trip: 16 gives
// LShift, which key_code turns into 160.
std::optional<Key> code_key(int code) {
  if (code >= 65 && code <= 90) return static_cast<Key>(static_cast<int>(Key::A) + code - 65);
  if (code >= 48 && code <= 57) return static_cast<Key>(static_cast<int>(Key::Num0) + code - 48);
  // The plain Shift, Ctrl and Alt codes: either key answers to them.
  if (code == 16) return Key::LShift;
  if (code == 17) return Key::LCtrl;
  if (code == 18) return Key::LAlt;
  for (const auto& [key, c] : kKeyCodes)
    if (c == code) return key;
  return std::nullopt;
}

using rt::PadButton;
// Searched by button and by code, so each may appear only once. The triggers are absent because
// the runtime treats them as axes; axis_code and CodeBinding deal with them.
constexpr std::array<std::pair<PadButton, int>, 14> kButtonCodes{{
    {PadButton::A, kPadSouth},
    {PadButton::B, kPadEast},
    {PadButton::X, kPadWest},
    {PadButton::Y, kPadNorth},
    {PadButton::LeftShoulder, kPadShoulderL},
    {PadButton::RightShoulder, kPadShoulderR},
    {PadButton::Back, kPadSelect},
    {PadButton::Start, kPadStart},
    {PadButton::LeftStick, kPadStickL},
    {PadButton::RightStick, kPadStickR},
    {PadButton::DpadUp, kPadDpadUp},
    {PadButton::DpadDown, kPadDpadDown},
    {PadButton::DpadLeft, kPadDpadLeft},
    {PadButton::DpadRight, kPadDpadRight},
}};

int axis_code(rt::PadAxis a) {
  switch (a) {
    case rt::PadAxis::LeftX:
      return kPadAxisLX;
    case rt::PadAxis::LeftY:
      return kPadAxisLY;
    case rt::PadAxis::RightX:
      return kPadAxisRX;
    case rt::PadAxis::RightY:
      return kPadAxisRY;
    case rt::PadAxis::TriggerLeft:
      return kPadTriggerL;
    // Takes TriggerRight, and would also take any axis later added to the enum without a case of
    // its own.
    default:
      return kPadTriggerR;
  }
}

}  // namespace

std::optional<int> BindingCode(const rt::Binding& b) {
  using K = rt::Binding::Kind;
  switch (b.kind) {
    case K::None:
      return kNoBinding;
    case K::Key:
      return key_code(b.key());
    case K::PadButton:
      for (const auto& [button, code] : kButtonCodes)
        if (button == b.pad_button()) return code;
      return std::nullopt;
    case K::PadAxis:
      // The direction of the axis is dropped, so both ways of a stick share one code. CodeBinding
      // gives no binding for such a code, so only triggers survive the round trip.
      return axis_code(b.pad_axis());
    default:
      return std::nullopt;
  }
}

std::optional<rt::Binding> CodeBinding(int code) {
  if (code == kNoBinding) return rt::bind_none();
  // Pad codes are told from key codes by this range alone, so a new pad code must lie inside it,
  // and no key code may. A code inside that matches nothing ends here and is not tried as a key.
  if (code >= kPadSouth && code <= kPadAxisRY) {
    for (const auto& [button, c] : kButtonCodes)
      if (c == code) return rt::bind_pad(button);
    if (code == kPadTriggerL) return rt::bind_axis(rt::PadAxis::TriggerLeft, +1);
    if (code == kPadTriggerR) return rt::bind_axis(rt::PadAxis::TriggerRight, +1);
    return std::nullopt;  // a whole stick axis is no single input
  }
  if (const std::optional<Key> k = code_key(code)) return rt::bind_key(*k);
  return std::nullopt;
}

// Tries the text as a number first, then as a display name. Digits alone are taken as a code for
// any profile: "67" gives 67, and "5" gives code 5, not the 53 of the digit key.
std::optional<int> FieldCode(std::string_view field, rt::Profile profile) {
  int number = 0;
  const char* end = field.data() + field.size();
  if (!field.empty()) {
    const auto [ptr, ec] = std::from_chars(field.data(), end, number);
    // The whole text must be consumed: "3x" parses as 3 but stops before end, so it goes on to the
    // name search, as does a number too large for int.
    if (ec == std::errc() && ptr == end) return number;
  }
  if (field.empty()) return kNoBinding;
  // A display name: find the input of this profile that carries it.
  if (profile == rt::Profile::KeyboardMouse) {
    for (int k = 1; k < static_cast<int>(Key::Count); ++k) {
      const rt::Binding b = rt::bind_key(static_cast<Key>(k));
      // The first key with a matching name ends the search, even if BindingCode then has no code
      // for it.
      if (rt::binding_display_name(b) == field) return BindingCode(b);
    }
  } else if (profile == rt::Profile::Gamepad) {
    for (const auto& [button, code] : kButtonCodes)
      if (rt::binding_display_name(rt::bind_pad(button)) == field) return code;
    // Only the triggers are compared, so the name of a stick direction finds nothing.
    for (rt::PadAxis a : {rt::PadAxis::TriggerLeft, rt::PadAxis::TriggerRight})
      if (rt::binding_display_name(rt::bind_axis(a, +1)) == field) return axis_code(a);
  }
  // Reached for an unknown name or another profile; SetControls takes it as a field that holds no
  // input.
  return std::nullopt;
}

}  // namespace controls

// What the controls screens share: their sounds, the hand-back to the screen that opened them,
// the front end's notices (reached by name), the menu rows' look, and the table of virtual-key
// and gamepad codes the older screens store bindings as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/sounds.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/types.h"
#include "runtime/verbs.h"

namespace controls {

inline constexpr rt::Colour kRowGrey = 8421504;
inline constexpr rt::Colour kRowWhite = 16777215;
/// A sixth of the frame rate: the menus' repeat delay and their hand-back delay.
inline constexpr int kRepeatFrames = 10;
inline constexpr int kHandBackFrames = 10;

using sounds::Play;
using sounds::Playing;
using sounds::Stop;

/// The first instance of a class known only by name (a screen of another part), or null.
rt::Instance* FindNamed(std::string_view object_name);
/// Arms a timer of the first instance of the named class; false when there is none.
bool ArmTimerOf(std::string_view object_name, int timer, int frames);

// The notices of the front end (frontend/notices.h), one of each at a time. The can't-edit
// notice shows the reason given; the can't-use one shows no line, the dialog under it says why.
void ShowCantEdit(const std::string& reason);
void RemoveCantEdit();
void ShowCantUse();
void RemoveCantUse();
void ShowCursorSpeedNotice();
bool CursorSpeedNoticeShowing();
void RemoveExitNotice();

/// Menu rows: rich text, grey, the selected one white, with the language's main font.
void DrawRow(std::string_view text, double x, double y, bool selected, rt::HAlign align);

// --- Codes -------------------------------------------------------------------------------------
// Where the older screens store a key rather than a verb, a keyboard key is its virtual-key code
// and a gamepad input a code from 32769 to 32788; -4 is no binding.

inline constexpr int kNoBinding = -4;
inline constexpr int kPadSouth = 32769, kPadEast = 32770, kPadWest = 32771, kPadNorth = 32772;
inline constexpr int kPadShoulderL = 32773, kPadShoulderR = 32774;
inline constexpr int kPadTriggerL = 32775, kPadTriggerR = 32776;
inline constexpr int kPadSelect = 32777, kPadStart = 32778;
inline constexpr int kPadStickL = 32779, kPadStickR = 32780;
inline constexpr int kPadDpadUp = 32781, kPadDpadDown = 32782, kPadDpadLeft = 32783,
                     kPadDpadRight = 32784;
inline constexpr int kPadAxisLX = 32785, kPadAxisLY = 32786, kPadAxisRX = 32787,
                     kPadAxisRY = 32788;

/// The code of a binding (a key's virtual-key code, a gamepad input's code); -4 for none, and
/// nullopt for an input no code names (a mouse button, the guide button, the on-screen button).
std::optional<int> BindingCode(const rt::Binding& b);
/// The binding of a code, on the profile whose device the code names; nullopt for a code that is
/// no key of this keyboard nor a gamepad input.
std::optional<rt::Binding> CodeBinding(int code);
/// A binding field as the older screens read it: a code written as a number, or a binding's
/// display name; nullopt when it is neither (never a crash on text that is no number).
std::optional<int> FieldCode(std::string_view field, rt::Profile profile);

}  // namespace controls

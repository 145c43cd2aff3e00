// What the settings screens share: the row navigation, the hand-back to the hub, the title form,
// the tolerant comparison of stepped values, the save icon and drawing rows as rich text.
#pragma once

#include <string>
#include <string_view>

#include "core/sounds.h"
#include "runtime/draw.h"
#include "runtime/types.h"

namespace settings {

/// In front of every other screen; the settings screens open each other here.
inline constexpr double kScreenDepth = -9999999;
/// Frames a move (or a step of a value) keeps the next one from being read: a sixth of a second.
inline constexpr int kRepeatFrames = 10;
/// The hub's timer that gives it the input back, and the frames it waits.
inline constexpr int kHubRearmTimer = 2;
inline constexpr int kHubRearmFrames = 10;
/// Rows: grey, the selected one white.
inline constexpr rt::Colour kRowGrey = 8421504;
inline constexpr rt::Colour kRowWhite = 16777215;
/// Values moved in fixed steps gather rounding error; this is far below any step.
inline constexpr double kStepTolerance = 1e-6;

/// v is below the limit by more than the tolerance (so a step up is allowed).
inline bool Below(double v, double limit) {
  return v < limit - kStepTolerance;
}
/// v is above the limit by more than the tolerance.
inline bool Above(double v, double limit) {
  return v > limit + kStepTolerance;
}
inline bool Near(double a, double b) {
  return a - b < kStepTolerance && b - a < kStepTolerance;
}

/// The navigation presses of this frame: "down"/"up" held or just pressed, or the wheel.
struct NavPress {
  bool down = false, up = false;
};
NavPress ReadNav();
/// "interact" just pressed (the verb: a tap lands on the touch controls' own button).
bool ConfirmPressed();
/// "action" just pressed (back).
bool BackPressed();

/// "- " + the key's line + " -".
std::string Title(std::string_view key);
/// The game is in the main menu's room.
bool InMenuRoom();

/// The hub's sounds stand at priority 1, above the menu music.
inline void Play(rt::Sound s) { sounds::Play(s, 1); }
using sounds::Stop;
/// Removes a save icon that is showing.
void RemoveSaveIcon();

/// The hub takes the input back now.
void HubAcceptNow();
/// The hub takes the input back after its re-arm timer.
void HubAcceptLater();

/// Rich text at (x, y) in the given default font and colour, aligned as asked.
void DrawRich(double x, double y, std::string_view text, rt::Font font, rt::Colour colour,
              rt::HAlign h = rt::HAlign::Left, rt::VAlign v = rt::VAlign::Top);
/// The screens' title: centred at (160, 3), white with a 1-pixel black outline of four copies.
void DrawTitle(const std::string& title);

/// The full restart: every instance goes, the controller too, every sound stops, every room is
/// forgotten, and the game begins again in its first room, which makes a new controller that
/// reads what is left of the saved files.
void FullRestart();

}  // namespace settings

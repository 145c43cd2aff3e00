// What the front-end screens share: the pulsing prompt, the playtime text, sounds and rumbles by
// the house rules, and the ways into screens and rooms that may not be built yet.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/sounds.h"
#include "runtime/object.h"
#include "runtime/types.h"

namespace frontend {

/// In front of everything the screens draw; child screens open here.
inline constexpr double kFrontDepth = -9999999;

/// The pulsing prompt line: opacity rising 0.025 a frame to 1.5, falling to 0, and again; drawn
/// capped at 1.
struct PromptPulse {
  std::string state;  // "", "FADE_IN" or "FADE_OUT"
  double a = 0;
  void Start() { state = "FADE_IN"; }
  void Stop() {
    state.clear();
    a = 0;
  }
  void Step();
  double Alpha() const { return a < 0 ? 0 : (a > 1 ? 1 : a); }
};

/// Hours unpadded, minutes and seconds with two digits: 1:05:09.
std::string PlaytimeText(int hours, int minutes, int seconds);
/// The controller's playtime as PlaytimeText shows it ("0:00:00" without a controller).
std::string ControllerPlaytime();

using sounds::Loop;
using sounds::Play;
using sounds::Playing;
using sounds::Stop;
/// A constant rumble, only while vibration is on.
void Rumble(double strength, double pan, int frames);
/// An enveloped rumble, only while vibration is on.
void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release);

/// Sets the controller's pause gate (nothing without a controller).
void SetPauseGate(bool open);

/// Creates a screen of another subsystem by its object name in front of everything. When that
/// screen is not built yet it logs once and gives null, and the caller carries on as if it had
/// never been asked: a menu stays as it is.
rt::Instance* OpenScreen(std::string_view object_name, double depth = kFrontDepth);
/// The room by name, or none with one log line (the act rooms come with later parts of the game).
rt::Room RoomOrLog(std::string_view room_name);
/// A black fade to the room; false (and nothing made) when the room does not exist.
bool FadeTo(std::string_view room_name, int timer = 30);

/// Speed lines at the very front, with their drift `yy` and shrink rate `spd`.
rt::Handle MakeSpeedLines(double drift_y, double speed);

/// The store page of a product: opened through the platform; the result is not used.
void OpenStorePage(std::string_view store_id);

/// Any keyboard key held this frame.
bool AnyKeyHeld();
/// Any keyboard key pressed this frame.
bool AnyKeyPressed();

}  // namespace frontend

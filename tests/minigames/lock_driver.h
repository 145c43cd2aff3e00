// Garden games' tests of the dial locks: the fixture turns a lock the way a player does, each
// symbol one direction held for the 46 frames a full turn takes, on the keyboard's arrows or on
// a pad's cross.
#pragma once

#include <string>

#include "garden_fixture.h"
#include "minigames/locks/DialLock.h"

namespace gardentest {

inline constexpr int kFramesPerSymbol = 46;
inline constexpr int kSymbolDelayFrames = 2;

enum class LockInput { Keyboard, Pad, Touch };

inline const char* InputName(LockInput in) {
  return in == LockInput::Keyboard ? "Keys" : in == LockInput::Pad ? "Pad" : "Touch";
}

// The touch controls' stick, and a finger held 30 px to one side of its centre.
inline constexpr double kStickX = 40, kStickY = 135, kStickPushPx = 30;

/// The same code with its last symbol turned the other way.
inline DialCode WrongLast(DialCode code) {
  code[kDialSymbols] = code[kDialSymbols] == kDialRight ? kDialLeft : kDialRight;
  return code;
}

class LockTest : public GardenTest {
 protected:
  /// Holds the turn of one symbol (1 right, 2 left) for 46 frames, then lets go.
  void turn_symbol(int symbol, LockInput in) {
    if (in == LockInput::Keyboard) {
      const rt::Key k = symbol == kDialRight ? rt::Key::Right : rt::Key::Left;
      press(k);
      step(kFramesPerSymbol);
      release(k);
    } else if (in == LockInput::Pad) {
      const rt::PadButton b =
          symbol == kDialRight ? rt::PadButton::DpadRight : rt::PadButton::DpadLeft;
      pad_button(b, true);
      step(kFramesPerSymbol);
      pad_button(b, false);
    } else {
      const double x = kStickX + (symbol == kDialRight ? kStickPushPx : -kStickPushPx);
      touch(0, true, x, kStickY);
      step(kFramesPerSymbol);
      touch(0, false, x, kStickY);
    }
  }

  /// Enters the six symbols of `code`; the last one goes in two frames after its turn.
  void enter_code(const DialCode& code, LockInput in) {
    for (int k = 1; k <= kDialSymbols; ++k) {
      if (in == LockInput::Touch && k > 1) step(1);  // a finger lifted and put down again
      turn_symbol(code[static_cast<size_t>(k)], in);
    }
    step(kSymbolDelayFrames);
  }
};

}  // namespace gardentest

/*
 * Translates binding names into frame numbers by exact, case-sensitive matching. CheckKeyImage
 * sends seven bindings through the keyboard lookup and three through the gamepad lookup, each
 * writing straight into its own field. The two functions at the end choose the sheet and say which
 * set of fields a prompt should use with it.
 */
#include "core/CheckKeyImage.h"

#include <array>
#include <string_view>

#include "assets/names.h"
#include "core/build_platform.h"
#include "core/oSettings.h"
#include "runtime/verbs.h"

namespace {

struct NamedFrame {
  std::string_view name;
  int frame;
};

constexpr int kFirstLetterFrame = 1;   // "A" .. "Z": 1 .. 26
constexpr int kFirstDigitFrame = 27;   // "1" .. "9": 27 .. 35
constexpr int kZeroFrame = 36;

constexpr std::array<NamedFrame, 10> kKeyboard{{
    {"shift", 37},
    {"ctrl", 39},
    {"space", 41},
    {"enter", 42},
    {"tab", 43},
    {"arrow down", 44},
    {"arrow up", 45},
    {"arrow left", 46},
    {"arrow right", 47},
    {"", 0},
}};

// The right shoulder comes before the left, but the left trigger before the right, so a frame
// cannot be worked out from its neighbour.
constexpr std::array<NamedFrame, 11> kGamepad{{
    {"gamepad face west", 49},
    {"gamepad face north", 50},
    {"gamepad face east", 51},
    {"gamepad face south", 52},
    {"gamepad shoulder r", 53},
    {"gamepad shoulder l", 54},
    {"gamepad trigger l", 55},
    {"gamepad trigger r", 56},
    {"gamepad select", 62},
    {"gamepad start", 63},
    {"", 0},
}};

// Letters and digits are computed: "D" gives 1 + 3 = 4 and "7" gives 27 + 6 = 33. Zero has its own
// frame after "9". Any other single character, a lowercase letter included, goes on to the table.
void keyboard(std::string_view name, int& field) {
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= 'A' && c <= 'Z') {
      field = kFirstLetterFrame + (c - 'A');
      return;
    }
    if (c >= '1' && c <= '9') {
      field = kFirstDigitFrame + (c - '1');
      return;
    }
    if (c == '0') {
      field = kZeroFrame;
      return;
    }
  }
  for (const NamedFrame& row : kKeyboard)
    if (row.name == name) {
      field = row.frame;
      return;
    }
}

void gamepad(std::string_view name, int& field) {
  for (const NamedFrame& row : kGamepad)
    if (row.name == name) {
      field = row.frame;
      return;
    }
}

}  // namespace

void CheckKeyImage(KeyImageFrames& f) {
  const oSettings* s = Controller();
  // Without settings all ten fields keep their values.
  if (!s) return;
  keyboard(s->kUp, f.upF);
  keyboard(s->kDown, f.downF);
  keyboard(s->kLeft, f.leftF);
  keyboard(s->kRight, f.rightF);
  keyboard(s->interact, f.interactF);
  keyboard(s->action, f.actionF);
  keyboard(s->run, f.runF);
  gamepad(s->gInteract, f.gInteractF);
  gamepad(s->gAction, f.gActionF);
  gamepad(s->gRun, f.gRunF);
}

rt::Sprite KeyPictureSheetInUse() {
  const bool touch =
      Platform() == BuildPlatform::Mobile || rt::input_source() == rt::InputSource::Touch;
  return touch ? sKeyboardControls_Android : sKeyboardControls;
}

// Asking for the sheet keeps the two answers in step: on a mobile build this is true whatever the
// input source.
bool KeyPicturesOfPad() {
  return rt::input_source() == rt::InputSource::Gamepad ||
         KeyPictureSheetInUse() == sKeyboardControls_Android;
}

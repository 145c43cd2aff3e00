/*
 * Shows the controls and waits for a press to go on. An alarm opens the screen to input and starts
 * the prompt's pulse together, on_step turns the first accepted press into a fade to the house,
 * and on_draw_gui lays out the rows for whichever input device is in use.
 */
#include "flashlight/oControlsContinue.h"

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr int kReadFrames = 60;  // the press that ended the photos is not taken for this one
constexpr double kCentreX = 160;
constexpr double kTitleY = 18;
// The rows: the pictures end at kKeysRightX, the labels start at kLabelX.
constexpr double kFirstRowY = 48, kRowStepY = 26;
constexpr double kKeysRightX = 152, kKeyStepX = 18, kKeyPx = 16;
constexpr double kLabelX = 166;
constexpr double kPromptY = 156;
constexpr int kPromptGrey = 128;
// The pad's stick picture, shrunk to a row's height.
constexpr int kPadStickFrame = 2;
constexpr double kPadStickScale = 0.5;

// The values serve both as row positions and as indexes into kRowLabels, so the two lists must
// keep the same order.
enum Row { kWalk, kRun, kFlashlight, kInteract };
const char* const kRowLabels[] = {"textControlsWalk", "textControlsRun", "textControlsFlashlight",
                                  "textControlsInteract"};

bool pad_in_use() { return rt::input_source_is(rt::InputSource::Gamepad); }

void draw_key(int frame, double x, double y) {
  const rt::Sprite sheet = global.keyboardControls;
  if (sheet.valid()) rt::draw_sprite(sheet, frame, x, y);
}

}  // namespace

void oControlsContinue::on_create() {
  alarm[0] = kReadFrames;
}

void oControlsContinue::on_alarm(int n) {
  if (n != 0) return;
  accept = true;
  pulse.Start();
}

void oControlsContinue::on_step() {
  pulse.Step();
  // Waits out the reading time and lets no second fade start over one that is already running.
  if (!accept || rt::instance_exists<oFadeIn>()) return;
  if (!frontend::AnyKeyPressed() && !global.keyInteract && !global.keyLight &&
      !global.mouseClickPressed)
    return;
  auto* fade = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
  fade->rm = rt::room_get_index("lvHouse");
  // Closes the screen to input, so further presses don't ask for another fade.
  accept = false;
  pulse.Stop();
}

void oControlsContinue::on_draw_gui() {
  // Run on each draw, before any picture is chosen from the frames.
  CheckKeyImage(frames);
  const bool pad = pad_in_use();
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_font(global.fontMenu);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Middle);
  rt::draw_text(kCentreX, kTitleY, Text("changeControls"));

  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Left);
  for (int row = kWalk; row <= kInteract; ++row) {
    // The rows fall at y 48, 74, 100 and 126.
    const double y = kFirstRowY + row * kRowStepY;
    const double last = kKeysRightX - kKeyPx;  // the left edge of the rightmost picture
    switch (row) {
      case kWalk:
        if (pad) {
          rt::draw_sprite_ext(sKeyboardControlsMove, kPadStickFrame, last - kKeyPx, y - 4,
                              kPadStickScale, kPadStickScale, 0, rt::c_white, 1);
        } else {
          // Four pictures are set leftwards from the right edge: last is 152 - 16 = 136, so they
          // start at x 82, 100, 118 and 136, with 2 px between them.
          draw_key(frames.leftF, last - 3 * kKeyStepX, y);
          draw_key(frames.upF, last - 2 * kKeyStepX, y);
          draw_key(frames.downF, last - kKeyStepX, y);
          draw_key(frames.rightF, last, y);
        }
        break;
      case kRun: draw_key(pad ? frames.gRunF : frames.runF, last, y); break;
      case kFlashlight: draw_key(pad ? frames.gActionF : frames.actionF, last, y); break;
      case kInteract: draw_key(pad ? frames.gInteractF : frames.interactF, last, y); break;
      default: break;
    }
    // Text is centred vertically here while y is the row's top, so half a picture is added: the
    // first label sits at 48 + 8 = 56.
    rt::draw_text(kLabelX, y + kKeyPx / 2, Text(kRowLabels[row]));
  }

  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::make_colour_rgb(kPromptGrey, kPromptGrey, kPromptGrey));
  rt::draw_set_alpha(pulse.Alpha());
  rt::draw_text(kCentreX, kPromptY, Text("pressAnyKey"));
  // Alpha and alignment are shared drawing state; left as they are, they would carry over into
  // whatever is drawn next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

RT_DEFINE_OBJECT(oControlsContinue)

/*
 * Runs the remapping screen as a state machine on the string state, with image_index serving both
 * as the picture's frame and as the highlighted row. "IDLE" follows the device in hand until start
 * is set, "CHANGE" moves the highlight, "CHANGE_INPUT" switches between the two sets, and "MOVE"
 * keeps the screen hidden behind the rebinding dialog. Confirm turns the row and the shown set
 * into the dialog's first step or a refusal. Nothing in this class leaves "MOVE" or the empty
 * state, so whoever took over must write "IDLE" back.
 */
#include "settings/oControlsMenu.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "settings/controls_kit.h"
#include "settings/oControlMoveChange.h"

RT_DEFINE_OBJECT(oControlsMenu)

namespace {

constexpr double kTextFadePerFrame = 0.1;
constexpr double kKeysFadePerFrame = 0.03;
constexpr double kDimIcon = 0.3;
constexpr double kPictureX = 19, kPictureY = 3;
constexpr double kPromptX = 160, kPromptY = 10;
constexpr const char* kSubMenu = "oControlsQuit";
constexpr int kSubMenuTimer = 1;
constexpr const char* kCursorSpeed = "oCursorSpeed";
// The set chooser under the rows: its two icons and, while it is highlighted, its arrows.
constexpr double kArrowLeftX = 57, kArrowRightX = 128, kArrowY = 150;
constexpr double kKeyboardIconX = 60, kPadIconX = 86, kIconY = 149;

bool keyboard_in_use() { return rt::input_source_is(rt::InputSource::KeyboardMouse); }
bool gamepad_in_use() { return rt::input_source_is(rt::InputSource::Gamepad); }

}  // namespace

void oControlsMenu::on_create() {
  sprite_index = sControlsMenu;
  image_index = kNoRow;
  image_speed = 0;
  text = Text("selectKeyChange");
}

void oControlsMenu::on_step() {
  // The clamp matters for steps that don't divide 1 evenly: the keys' fade goes from 0.99 to 1
  // rather than 1.02.
  if (textA < 1) textA = std::min(1.0, textA + kTextFadePerFrame);
  if (aaa < 1) aaa = std::min(1.0, aaa + kKeysFadePerFrame);
  if (state == "IDLE")
    Idle();
  else if (state == "CHANGE")
    Change();
  else if (state == "CHANGE_INPUT")
    ChangeInput();
  else if (state == "MOVE") {
    image_index = kNoRow;
    visible = false;
  }
}

void oControlsMenu::Idle() {
  // This runs on every idle step, so the shown set keeps following the device. Once the row choice
  // begins, only the chooser changes it.
  change = change0 = change1 = false;
  image_index = kNoRow;
  // The set of the device in hand: a keyboard player changes the keyboard's keys, a pad player
  // the pad's buttons (touch has no keys of its own and sees the keyboard set).
  if (gamepad_in_use()) {
    controls = select = 1;
    icon1A = 1;
    iconA = kDimIcon;
  } else {
    controls = select = 0;
    iconA = 1;
    icon1A = kDimIcon;
  }
  // start stays true during the row choice, so a return to "IDLE" while it is set reopens the
  // choice on the movement row in that same step.
  if (start) {
    state = "CHANGE";
    image_index = kMoveRow;
  }
}

void oControlsMenu::Change() {
  text = Text("selectKeyChange");
  // The new row is worked out in a local copy, because it may briefly lie outside the valid rows:
  // up from row 1 gives 0, down from row 4 gives 5.
  int row = static_cast<int>(image_index);
  if (rt::verb_check_pressed("up")) --row;
  if (rt::verb_check_pressed("down")) ++row;
  if (RemapHasSetChooser() && (row < kMoveRow || row > kRunRow)) {
    // Past either end of the rows lies the chooser of the keyboard's or the pad's set.
    state = "CHANGE_INPUT";
    image_index = kChooserRow;
  } else {
    // Without a chooser the highlight wraps within its four rows.
    if (row < kMoveRow) row = kRunRow;
    if (row > kRunRow) row = kMoveRow;
    image_index = row;
  }
  if (rt::verb_check_pressed("action")) {
    controls::Play(aClose);
    // start must be cleared before Idle is called below, or Idle would go straight back to
    // "CHANGE".
    start = false;
    controls::ArmTimerOf(kSubMenu, kSubMenuTimer, controls::kHandBackFrames);
    controls::RemoveCantEdit();
    state = "IDLE";
    Idle();
    return;
  }
  // Read after the move, so pressing "down" and "interact" in one step confirms the newly
  // highlighted row. If the move landed on the chooser, Confirm finds no row and does nothing.
  if (rt::verb_check_pressed("interact")) Confirm();
}

void oControlsMenu::ChangeInput() {
  // With only two sets, left and right do the same thing: 1 - select turns 0 into 1 and 1 into 0.
  if (rt::verb_check_pressed("left") || rt::verb_check_pressed("right")) select = 1 - select;
  if (select == 0) {
    iconA = 1;
    icon1A = kDimIcon;
    text = Text("kControls");
    controls = 0;
  } else {
    icon1A = 1;
    iconA = kDimIcon;
    text = Text("gControls");
    controls = 1;
  }
  // The chooser closes the ring of rows: up goes to the last row and down to the first. Both icons
  // go dim because neither is being chosen any more.
  if (rt::verb_check_pressed("up")) {
    state = "CHANGE";
    image_index = kRunRow;
    iconA = icon1A = kDimIcon;
  } else if (rt::verb_check_pressed("down")) {
    state = "CHANGE";
    image_index = kMoveRow;
    iconA = icon1A = kDimIcon;
  }
}

// Shows the reason only. State and highlight stay as they are, so the player can pick another row
// at once.
void oControlsMenu::Refuse(const std::string& text_key) {
  controls::ShowCantEdit(Text(text_key));
}

void oControlsMenu::Open(const char* step) {
  controls::RemoveCantEdit();
  auto* dialog = rt::instance_create_depth<oControlMoveChange>(0, 0, frontend::kFrontDepth);
  dialog->Begin(step);
  // The "MOVE" state also hides the older movement picture, which checks for this string. Hiding
  // the screen here, without waiting for the next step, keeps it from being drawn over or under
  // the new dialog.
  state = "MOVE";
  image_index = kNoRow;
  visible = false;
}

void oControlsMenu::Confirm() {
  const int row = static_cast<int>(image_index);
  if (row < kMoveRow || row > kRunRow) return;  // no row highlighted
  if (controls == 0) {
    // The set shown need not match the device in use, since the chooser can show either one, so
    // the device is checked again before a scan is opened.
    if (!keyboard_in_use()) {
      Refuse("editWithK");
      return;
    }
    static const char* const kSteps[] = {"SET_UP", "SET_INTERACT", "SET_ACTION", "SET_RUN"};
    Open(kSteps[row - kMoveRow]);
    return;
  }
  // Movement on a pad cannot be rebound. Turning this row away first also keeps the index below
  // from going negative: the rows left are 2 to 4, giving 0 to 2, so row 4 opens "SET_G_RUN".
  if (row == kMoveRow) {
    Refuse("cantEditKey");
    return;
  }
  if (!gamepad_in_use()) {
    Refuse("editWithG");
    return;
  }
  static const char* const kPadSteps[] = {"SET_G_INTERACT", "SET_G_ACTION", "SET_G_RUN"};
  Open(kPadSteps[row - kInteractRow]);
}

void oControlsMenu::on_draw_gui() {
  if (!visible) return;
  const bool cursorSpeed = controls::FindNamed(kCursorSpeed) != nullptr;
  if (!cursorSpeed) rt::draw_sprite(sprite_index, image_index, kPictureX, kPictureY);
  CheckKeyImage(frames);
  if (state == "CHANGE" || state == "CHANGE_INPUT") {
    rt::draw_set_font(global.fontMain);
    rt::draw_set_halign(rt::HAlign::Center);
    rt::draw_set_valign(rt::VAlign::Middle);
    rt::draw_set_colour(controls::kRowWhite);
    rt::draw_set_alpha(textA);
    rt::draw_text(kPromptX, kPromptY, text);
    // Alpha is shared drawing state; left at textA, it would fade whatever is drawn next.
    rt::draw_set_alpha(1);
  }
  const rt::Sprite sheet = global.keyboardControls;
  if (sheet.valid()) {
    auto key = [&](int frame, double x, double y) {
      rt::draw_sprite_ext(sheet, frame, x, y, 1, 1, 0, rt::c_white, aaa);
    };
    if (controls == 0) {
      key(frames.upF, 29, 23);
      key(frames.downF, 29, 48);
      key(frames.leftF, 6, 48);
      key(frames.rightF, 52, 48);
      key(frames.interactF, 28, 76);
      key(frames.actionF, 28, 102);
      key(frames.runF, 28, 127);
    } else {
      // The pad's movement is one fixed picture in place of four key frames, since that row has no
      // binding to show.
      rt::draw_sprite(sKeyboardControlsMove, 2, 14, 17);
      key(frames.gInteractF, 28, 76);
      key(frames.gActionF, 28, 102);
      key(frames.gRunF, 28, 127);
    }
  }
  if (RemapHasSetChooser()) {
    if (state == "CHANGE_INPUT") {
      rt::draw_sprite(sArrowLeft, 1, kArrowLeftX, kArrowY);
      rt::draw_sprite(sArrowRight, 1, kArrowRightX, kArrowY);
    }
    rt::draw_sprite_ext(sControlsIcon, 0, kKeyboardIconX, kIconY, 1, 1, 0, rt::c_white, iconA);
    rt::draw_sprite_ext(sControlsIcon, 1, kPadIconX, kIconY, 1, 1, 0, rt::c_white, icon1A);
  }
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
}

void oControlsMenu::on_clean_up() {
  controls::RemoveExitNotice();
}

void oControlsMenu::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["start"] = start;
  out["controls"] = controls;
  out["row"] = image_index;
}

/*
 * Takes a name and has it confirmed. oNameCreatorCheck opens the keyboard and input box after a
 * short delay, or puts the letter grid in their place once a gamepad is the input source. The grid
 * builds currentName, writes it to the controller's handName on OK and locks itself under the
 * confirmation. oNameCreatorEnd keeps reading handName for its question; Yes leaves for the next
 * room, and No returns to the grid if one exists and otherwise starts a new oNameCreatorCheck.
 */
#include "frontend/name_entry.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/oText.h"
#include "frontend/frontend_common.h"
#include "frontend/obj_input_box.h"
#include "frontend/typed_name.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oNameCreatorBG)
RT_DEFINE_OBJECT(oNameCreatorCheck)
RT_DEFINE_OBJECT(oNameCreator)
RT_DEFINE_OBJECT(oNameCreatorEnd)

const char* const oNameCreator::letterString = "ABCDEFGHIJKLMNOPQRSTUVWXYZÁÉÍÓÚÑ `_";

namespace {

// Keyboard entry.
constexpr int kTimerOpen = 0;
constexpr int kOpenFrames = 20;

// Grid.
constexpr int kTimerAccept = 0, kTimerShake = 1;
constexpr int kAcceptFrames = 10;
constexpr int kShakeFrames = 10;
// Cells 0 to 32 hold the 26 letters, the six accented ones and the space; 33 and 34, the last two
// characters of letterString, act as delete and case. The string and these indices must change
// together.
constexpr int kDeleteCell = 33, kCaseCell = 34;
constexpr int kOkRow = 3, kOkColumn = 5;
constexpr const char* kOkCell = "..";
constexpr rt::Colour kSlate = rt::make_colour_rgb(40, 43, 54);
constexpr double kNameX = 160, kNameY = 60;
constexpr double kCellsX = 81, kCellsY = 100;
constexpr double kMarkerDx = 3, kMarkerDy = -14;
constexpr double kMarkerFramesPerFrame = 0.05;

// Confirmation.
constexpr int kTimerEndAccept = 0, kTimerLeave = 1;
constexpr int kEndAcceptFrames = 10;
constexpr int kLeaveFrames = 2;
constexpr double kQuestionX = 160, kQuestionY = 20;
// A fifteen-character name in the longer languages runs past the screen on one line.
constexpr double kQuestionWrap = 300;

void hide_effect_layers() {
  for (const char* l : {"Shake", "Vignette", "Noise"})
    if (rt::layer_exists(l)) rt::layer_set_visible(l, false);
}

// The grid's cells in order: each character of the letter string, then OK to the end of the grid.
std::vector<std::string> grid_cells() {
  std::vector<std::string> cells;
  const std::string_view letters = oNameCreator::letterString;
  // The walk is in bytes while cells are characters: `at` moves 1 past A but 2 past Á, so no
  // letter is split.
  for (size_t at = 0; at < letters.size();) {
    cells.push_back(frontend::FirstChars(letters.substr(at), 1));
    at += cells.back().size();
  }
  while (static_cast<int>(cells.size()) < oNameCreator::xLetters * oNameCreator::yLetters)
    cells.push_back(kOkCell);
  return cells;
}

// The lower case of a grid letter: its code plus 32 (A-Z, and Á É Í Ó Ú Ñ, whose lower cases lie
// 32 above them too); the space stays a space.
std::string lower(const std::string& cell) {
  if (cell.size() == 1 && cell[0] >= 'A' && cell[0] <= 'Z')
    return std::string(1, static_cast<char>(cell[0] + 32));
  // Two-byte letters U+00C1..U+00D1: C3 81..C3 91 become C3 A1..C3 B1.
  if (cell.size() == 2 && static_cast<unsigned char>(cell[0]) == 0xC3)
    return std::string{cell[0], static_cast<char>(static_cast<unsigned char>(cell[1]) + 32)};
  return cell;
}

int font_size(rt::Font f) {
  const rt::FontData* d = rt::font_data(f);
  return d ? d->line_height : 12;
}

}  // namespace

// --- Backdrop ----------------------------------------------------------------------------------

void oNameCreatorBG::on_create() {
  sprite_index = sNameCreatorBG1;
}

// --- Keyboard entry ----------------------------------------------------------------------------

void oNameCreatorCheck::on_create() {
  rt::log("---------------------------oNameCreatorCheck created");
  alarm[kTimerOpen] = kOpenFrames;
}

void oNameCreatorCheck::on_step() {
  // A pad player cannot type: the letter grid takes the field's place (and keeps it, so the
  // confirmation's No comes back to the grid).
  if (!rt::input_source_is(rt::InputSource::Gamepad)) return;
  // This runs on every gamepad step, so an existing grid or confirmation ends it here; otherwise
  // each step would stack another grid.
  if (rt::instance_exists<oNameCreator>() || rt::instance_exists<oNameCreatorEnd>()) return;
  rt::with<obj_input_box>([](obj_input_box& b) { rt::instance_destroy(&b); });
  if (frontend::KeyboardShowing()) frontend::KeyboardHide();
  rt::instance_create_depth<oNameCreator>(0, 0, depth);
  // Cancelled so that a switch to the pad within the first 20 frames does not bring up the
  // keyboard later.
  alarm[kTimerOpen] = -1;
}

void oNameCreatorCheck::on_alarm(int n) {
  if (n != kTimerOpen) return;
  if (rt::instance_exists<oNameCreator>()) return;
  // Asked for with a done key, capitalised words and no prediction; here only noted.
  if (!frontend::KeyboardShowing()) frontend::KeyboardShow();
  if (!rt::instance_exists<obj_input_box>())
    rt::instance_create_depth<obj_input_box>(kNameBoxX, kNameBoxY, depth);
}

// --- Letter grid -------------------------------------------------------------------------------

void oNameCreator::on_create() {
  a_letters = grid_cells();
  hide_effect_layers();
  alarm[kTimerAccept] = kAcceptFrames;
}

void oNameCreator::on_alarm(int n) {
  if (n == kTimerAccept) accept = true;
  if (n == kTimerShake) hide_effect_layers();
}

std::string oNameCreator::CellText(int column, int row) const {
  const int index = row * xLetters + column;
  if (index < 0 || index >= static_cast<int>(a_letters.size())) return "";
  const std::string& cell = a_letters[static_cast<size_t>(index)];
  // Only cells below 33 change case, so the delete and case characters stay as they are. on_step
  // adds this same text to the name, so what is shown is what is typed.
  return showlowerCase && index < kDeleteCell ? lower(cell) : cell;
}

void oNameCreator::on_step() {
  if (!accept) return;

  // Each axis wraps, and the clamp below then folds the OK cells into column 5: on row 3, left
  // from column 0 lands on OK, and right from OK goes to 6 and comes back to 5.
  if (global.keyLeftPressed) gridX = gridX == 0 ? xLetters - 1 : gridX - 1;
  if (global.keyRightPressed) gridX = gridX == xLetters - 1 ? 0 : gridX + 1;
  if (global.keyUpPressed) gridY = gridY == 0 ? yLetters - 1 : gridY - 1;
  if (global.keyDownPressed) gridY = gridY == yLetters - 1 ? 0 : gridY + 1;
  // The five OK cells act as one.
  if (gridY == kOkRow && gridX > kOkColumn) gridX = kOkColumn;

  if (rt::verb_check_pressed("interact")) {
    const int index = gridY * xLetters + gridX;
    // Case and delete are tested first, since the letter branch would add their characters to the
    // name. From maxLetters on, a cell is OK.
    if (index == kCaseCell) {
      showlowerCase = !showlowerCase;
    } else if (index == kDeleteCell) {
      currentName = frontend::WithoutLastChar(currentName);
    } else if (index >= maxLetters) {
      if (frontend::BlankName(currentName)) {
        frontend::Play(aStop);
        if (rt::layer_exists("Shake")) rt::layer_set_visible("Shake", true);
        // on_create hid the shake layer; a blank name shows it for 10 frames, until on_alarm hides
        // it again.
        alarm[kTimerShake] = kShakeFrames;
      } else {
        // The name must be stored before the confirmation reads it. Clearing `accept` locks the
        // grid underneath, and the return keeps a light or run press in the same step from
        // changing currentName or the case after the name was stored.
        if (oSettings* s = Controller()) s->handName = currentName;
        rt::instance_create_depth<oNameCreatorEnd>(0, 0, depth - 1);
        accept = false;
        return;
      }
    } else if (frontend::CharCount(currentName) < frontend::kNameMaxChars) {
      currentName += CellText(gridX, gridY);
    } else {
      frontend::Play(aStop);
    }
  }
  if (global.keyLight) currentName = frontend::WithoutLastChar(currentName);
  if (global.keyRunPressed) showlowerCase = !showlowerCase;
  // Typing adds one character and only below the limit, so this cuts just a name that grew too
  // long some other way.
  if (frontend::CharCount(currentName) > frontend::kNameMaxChars)
    currentName = frontend::FirstChars(currentName, frontend::kNameMaxChars);
}

void oNameCreator::on_draw() {
  const rt::Font font = global.fontMain;
  const int size = font_size(font);
  // A line height of 9 gives columns 18 apart and rows 9 + 5 = 14 apart; ceil keeps the row pitch
  // of an odd height whole.
  const double column_pitch = 2.0 * size;
  const double row_pitch = size + std::ceil(size / 2.0);

  rt::draw_set_font(font);
  rt::draw_set_colour(kSlate);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(kNameX, kNameY, currentName);
  rt::draw_set_halign(rt::HAlign::Left);
  for (int row = 0; row < yLetters; ++row)
    for (int column = 0; column < xLetters; ++column)
      rt::draw_text(kCellsX + column * column_pitch, kCellsY + row * row_pitch,
                    CellText(column, row));
  rt::draw_set_colour(rt::c_white);

  const int index = gridY * xLetters + gridX;
  rt::draw_sprite(sNameCreatorDelete, 0, 124, 138);
  rt::draw_sprite(sNameCreatorCaps, index == kCaseCell ? 1 : 0, 140, 137);
  rt::draw_sprite(sNameCreatorCheckTop, 0, 157, 140);
  // At 0.05 a frame the marker moves on one image every 20 frames. It is taken from the running
  // frame count, so it does not restart when the grid is made.
  const double marker_frame = static_cast<double>(rt::current_frame()) * kMarkerFramesPerFrame;
  rt::draw_sprite(sNameCreatorSelect, marker_frame, kCellsX + gridX * column_pitch + kMarkerDx,
                  kCellsY + gridY * row_pitch + kMarkerDy);
  if (index >= maxLetters) rt::draw_sprite(sNameCreatorCheck, marker_frame, 152, 120);
}

void oNameCreator::dump_fields(nlohmann::json& out) const {
  out["currentName"] = currentName;
  out["showlowerCase"] = showlowerCase;
  out["gridX"] = gridX;
  out["gridY"] = gridY;
  out["accept"] = accept;
}

// --- Confirmation ------------------------------------------------------------------------------

void oNameCreatorEnd::on_create() {
  selection = 0;  // No: a hurried press never takes a name by mistake
  look.panelAlpha = 1;
  typist = dialogue::MakeTypist();
  typist1 = dialogue::MakeTypist();
  dialogue::AddTick(*typist1);
  alarm[kTimerEndAccept] = kEndAcceptFrames;
}

void oNameCreatorEnd::on_alarm(int n) {
  if (n == kTimerEndAccept) accept = true;
  if (n == kTimerLeave) {
    if (const rt::Room r = frontend::RoomOrLog("lvWellWaitingRoom"); r.valid()) rt::room_goto(r);
  }
}

void oNameCreatorEnd::on_step() {
  oSettings* s = Controller();
  if (accept) look.Select(i);
  if (accept && rt::verb_check_pressed("interact")) {
    if (selection == 0) {
      // The old field goes first, because oNameCreatorCheck makes a new one only when none exists.
      rt::with<obj_input_box>([](obj_input_box& b) { rt::instance_destroy(&b); });
      if (oNameCreator* grid = rt::instance_first<oNameCreator>()) {
        // The name came from the grid: the grid takes it back, rather than lying locked under a
        // keyboard entry.
        grid->alarm[kTimerAccept] = kAcceptFrames;
      } else {
        rt::instance_create_depth<oNameCreatorCheck>(0, 0, depth);
      }
      rt::instance_destroy(this);
      return;
    }
    // After a fight the room change waits 2 frames on an alarm, and clearing `accept` keeps a
    // second press from arming it again. Without a controller the other way is taken.
    if (s && s->afterFight) {
      accept = false;
      alarm[kTimerLeave] = kLeaveFrames;
    } else {
      frontend::SetPauseGate(true);
      if (const rt::Room r = frontend::RoomOrLog("ctsWellWaitingRoom2"); r.valid())
        rt::room_goto(r);
    }
  }
  if (look.a < yesno::kBackdropAlphaMax) look.a += yesno::kBackdropAlphaStep;
  if (look.aa < yesno::kShadeAlphaMax) look.aa += yesno::kShadeAlphaStep;
  look.Slide();
  // Read again each step, so the question follows the stored name; without a controller the name
  // is empty.
  entrance = s ? s->handName : "";
  text = dialogue::TextWithName("textFighterNameChoose", entrance);
  // Outside NAMECHOOSE the confirmation removes itself, so it cannot linger over another room.
  if (rt::room_get_name(rt::room()) != "NAMECHOOSE") rt::instance_destroy(this);
}

void oNameCreatorEnd::on_draw() {
  look.DrawBackdrop();
}

void oNameCreatorEnd::on_draw_gui() {
  look.DrawGui(i, *typist);
  typist1->set_font(global.fontMain);
  typist1->set_colour(rt::c_white);
  typist1->set_align(rt::HAlign::Center, rt::VAlign::Top);
  typist1->set_wrap(kQuestionWrap);
  typist1->set_text(text);
  typist1->tick();
  typist1->draw(kQuestionX, kQuestionY);
}

void oNameCreatorEnd::dump_fields(nlohmann::json& out) const {
  out["selection"] = selection;
  out["accept"] = accept;
  out["entrance"] = entrance;
  out["text"] = text;
}

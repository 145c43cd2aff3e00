/*
 * Mirrors the platform's keyboard buffer into a text box, limits it and hands the finished name
 * on. Timer 4 activates the box through input_set_active; from then on each step cleans the
 * buffer, copies it with input_box_step, checks length and keys, and moves the caret, in that
 * order. The buffer and input must stay equal, because input_box_step copies the buffer whenever
 * they differ, so code that changes input writes the buffer too. Submit moves state from IDLE to
 * YES_NO, which ends the checks.
 */
#include "frontend/obj_input_box.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "frontend/frontend_common.h"
#include "frontend/name_entry.h"
#include "frontend/typed_name.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/verbs.h"
#include "runtime/view.h"

RT_DEFINE_OBJECT(obj_input_box)

namespace {

constexpr int kTimerBlink = 0, kTimerMoveGate = 1, kTimerStart = 4;
constexpr int kStartFrames = 10;

bool shift_held() {
  return rt::keyboard_check(rt::Key::LShift) || rt::keyboard_check(rt::Key::RShift);
}

// The done key of a phone's keyboard arrives as a line break in the buffer.
bool take_line_breaks(std::string& s) {
  const size_t before = s.size();
  std::erase_if(s, [](char c) { return c == '\n' || c == '\r'; });
  return s.size() != before;
}

// The pointer is converted to room coordinates because the box is stored in them. Left and top
// edges count as inside, right and bottom don't: left 103 and width 115 accept 103 up to just
// under 218.
bool tapped(const obj_input_box& box) {
  if (!rt::input_mouse_check_pressed(1)) return false;
  double px, py;
  rt::screen_to_room(rt::input_pointer_x(), rt::input_pointer_y(), px, py);
  return px >= box.left && px < box.left + box.width && py >= box.top &&
         py < box.top + box.height;
}

}  // namespace

void input_box_init(obj_input_box& box, double left, double top, double width, double height,
                    bool active, int vbar_interval, int move_interval, rt::Font font) {
  box.left = left;
  box.top = top;
  box.width = width;
  box.height = height;
  box.active = active;
  box.vbarInterval = vbar_interval;
  box.moveInterval = move_interval;
  box.font = font;
  box.input.clear();
  box.drawInput.clear();
  box.pos = 0;
  box.endPos = -1;
  box.vbar = "|";
  box.alarm[kTimerBlink] = box.vbarInterval;
}

void input_set_active(obj_input_box& box) {
  box.active = true;
  // Replaces whatever was typed while the box was inactive, so stray keys from before don't enter
  // the name.
  rt::keyboard_string() = box.input;
  box.vbar = "|";
  box.alarm[kTimerBlink] = box.vbarInterval;
  box.pos = frontend::CharCount(box.input);
  // Whoever closed the keyboard, or pressed Escape, gets it back as soon as the box listens again.
  if (!frontend::KeyboardShowing()) frontend::KeyboardShow();
}

void input_box_step(obj_input_box& box) {
  const std::string& buffer = rt::keyboard_string();
  if (!box.active || buffer == box.input) return;
  box.input = buffer;
  // Every change of text puts the caret at the end, wherever the arrows had moved it.
  box.pos = frontend::CharCount(box.input);
  box.drawInput = box.input;
}

void input_box_alarm0(obj_input_box& box) {
  // An inactive box doesn't rearm the timer, so blinking stops until input_set_active starts it
  // again.
  if (!box.active) return;
  box.vbar = box.vbar.empty() ? "|" : "";
  box.alarm[kTimerBlink] = box.vbarInterval;
}

namespace {

void caret_move(obj_input_box& box, int dir) {
  if (!box.active || box.alarm[kTimerMoveGate] > 0) return;
  // Timer 1 is the repeat gate: with moveInterval 6, a held arrow moves the caret about once every
  // 6 frames.
  box.alarm[kTimerMoveGate] = box.moveInterval;
  const int length = frontend::CharCount(box.input);
  if (!shift_held()) {
    box.vbar = "|";
    box.alarm[kTimerBlink] = box.vbarInterval;
    // Without Shift, an open selection collapses to its edge instead of moving: with pos 2 and
    // endPos 5, left gives 2 and right gives 5.
    if (box.endPos < 0)
      box.pos = std::clamp(box.pos + dir, 0, length);
    else
      box.pos = dir < 0 ? std::min(box.pos, box.endPos) : std::max(box.pos, box.endPos);
    box.endPos = -1;
  } else {
    // With Shift, pos stays as the anchor and only endPos moves. From pos 3 with no selection, one
    // step right gives endPos 4.
    const int from = box.endPos < 0 ? box.pos : box.endPos;
    box.endPos = std::clamp(from + dir, 0, length);
  }
}

}  // namespace

void input_box_move_left(obj_input_box& box) {
  caret_move(box, -1);
}

void input_box_move_right(obj_input_box& box) {
  caret_move(box, 1);
}

void input_box_draw(const obj_input_box& box) {
  rt::draw_set_font(box.font);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(box.active ? box.textActiveCol : box.textInactiveCol);
  const double tx = box.left + box.xOffset, ty = box.top + box.yOffset;
  // Plain text, never markup: the name shows exactly as typed.
  rt::draw_text(tx, ty, box.drawInput);
  // The caret is hidden during a selection. Its place is the width of the characters before it,
  // measured in the font set above.
  if (box.active && box.endPos < 0)
    rt::draw_text(tx + rt::string_width(frontend::FirstChars(box.drawInput, box.pos)), ty,
                  box.vbar);
  rt::draw_set_colour(rt::c_white);
}

void obj_input_box::on_create() {
  // The box's own sizes and intervals are passed back in, so they survive while the text and caret
  // are reset. It stays inactive until timer 4 fires.
  input_box_init(*this, x, y, width, height, false, vbarInterval, moveInterval, global.fontMain);
  alarm[kTimerStart] = kStartFrames;
}

void obj_input_box::on_alarm(int n) {
  switch (n) {
    case kTimerBlink:
      input_box_alarm0(*this);
      break;
    case kTimerStart:
      start = true;
      input_set_active(*this);
      break;
    default:
      break;  // timer 1 only gates the caret's repeat
  }
}

void obj_input_box::on_step() {
  // Kept from before the copy, so that a change of text clicks even when no key press was seen.
  const std::string before = input;
  bool done = false;
  if (active) {
    std::string& buffer = rt::keyboard_string();
    done = take_line_breaks(buffer);
    if (done) take_line_breaks(input);
    // A tab, an escape code or a broken byte never becomes part of a name.
    const std::string clean = frontend::CleanTyped(buffer);
    if (clean != buffer) buffer = clean;
  }
  // Must come after the cleaning, or dropped characters would reach input and the length check.
  input_box_step(*this);

  if (start && state == "IDLE") {
    if (rt::keyboard_check_pressed(rt::Key::Escape)) {
      frontend::KeyboardHide();
      frontend::Play(aStop);
      // Escape starts over with a fresh, empty box, which shows the keyboard again when its own
      // timer 4 fires.
      rt::instance_create_depth<obj_input_box>(kNameBoxX, kNameBoxY, depth);
      rt::instance_destroy(this);
      // The replaced box must not go on to submit its old text.
      return;
    }
    if (active && !frontend::KeyboardShowing() && tapped(*this)) frontend::KeyboardShow();
    if (frontend::AnyKeyPressed() || input != before) {
      frontend::Stop(aKeyboardClick);
      frontend::Play(aKeyboardClick);
    }
    if (frontend::CharCount(input) > frontend::kNameMaxChars) {
      frontend::Stop(aStop);
      frontend::Play(aStop);
      input = frontend::FirstChars(input, frontend::kNameMaxChars);
      pos = std::min(pos, frontend::kNameMaxChars);
      endPos = -1;
      drawInput = input;
      // Without this the next step would copy the overlong buffer back: a 16th character would
      // return after each cut.
      rt::keyboard_string() = input;
    }
    // Runs after the cut, so Submit never sees more than kNameMaxChars characters.
    if (!active || done || rt::keyboard_check_pressed(rt::Key::Enter)) Submit();
  }

  if (rt::keyboard_check(rt::Key::Left)) input_box_move_left(*this);
  if (rt::keyboard_check(rt::Key::Right)) input_box_move_right(*this);
}

void obj_input_box::Submit() {
  if (frontend::BlankName(input)) {
    input_set_active(*this);  // refused without a word: the player simply types on
    return;
  }
  frontend::KeyboardHide();
  active = false;
  // Leaving IDLE keeps on_step from submitting the same name again.
  state = "YES_NO";
  if (oSettings* s = Controller()) s->handName = input;
  rt::instance_create_depth<oNameCreatorEnd>(0, 0, depth - 1);
  frontend::Play(aOpen);
}

void obj_input_box::on_draw() {
  input_box_draw(*this);
}

void obj_input_box::on_clean_up() {
  // Leaving the room while typing must not leave the keyboard over the next one.
  if (state == "IDLE" && frontend::KeyboardShowing()) frontend::KeyboardHide();
}

void obj_input_box::dump_fields(nlohmann::json& out) const {
  out["input"] = input;
  out["active"] = active;
  out["state"] = state;
  out["pos"] = pos;
  out["endPos"] = endPos;
  out["start"] = start;
}

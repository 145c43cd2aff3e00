/*
 * Runs a board where one of three entrances is picked, then a yes/no screen over it. The board
 * keeps the pick as 1 to 3 and writes it to the shared settings controller as it opens the confirm
 * screen, which reads it back from there every step to name it in the question. A No arms a timer
 * on the board and removes the confirm screen; a Yes changes room. Each screen ignores "interact"
 * until its own start timer has run.
 */
#include "dialogue/oBoardChoose.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oBoardChoose)
RT_DEFINE_OBJECT(oBoardChooseEnd)

namespace {

constexpr int kEntrances = 3;
constexpr double kTopAlphaStep = 0.1;
constexpr int kInteractAfterFrames = 20;
constexpr int kConfirmAcceptFrames = 10;
constexpr int kBoardBackFrames = 10;  // after a No, the board takes left and right again
constexpr double kConfirmDepth = -9999;
// Red sits in the low byte and blue in the high one: 6580042 is 0x64674A, so red 4A, green 67,
// blue 64.
constexpr rt::Colour kLabelColour = 6580042;  // #4A6764, the board's paint
constexpr double kTitleX = 240, kTitleY = 153;
constexpr std::array<double, kEntrances> kNameX{88, 159, 232};
constexpr double kNameY = 122;
constexpr double kQuestionX = 160, kQuestionY = 20;

constexpr std::array<const char*, kEntrances> kEntranceKeys{
    "textBoardEntrance_0", "textBoardEntrance_1", "textBoardEntrance_2"};
constexpr std::array<rt::Sprite, kEntrances> kHighlights{sBoardChoose1, sBoardChoose2,
                                                         sBoardChoose3};

// Looks the sound up by name; a name with no sound behind it plays nothing.
void play(const char* sound) {
  if (const rt::Sound s = rt::sound_find(sound); s.valid()) rt::audio_play_sound(s, 0, false);
}

// The labels sit a little differently per language; Polish and Russian use the main font.
struct BoardLayout {
  double yy, yy1;
  bool menu_font;
};
// yy shifts the three names and yy1 the title. For locale 5 the names stand at 122 + 1 = 123 and
// the title stays at 153. A locale not listed gets no shift and keeps the main font.
BoardLayout layout_for(int locale) {
  switch (locale) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 8:
      return {3, 3, true};
    case 5:
      return {1, 0, true};
    case 6:
      return {7, 4, true};
    default:
      return {0, 0, false};
  }
}

}  // namespace

void oBoardChoose::on_create() {
  // A sprite the instance already has is kept; this is only the fallback.
  if (!sprite_index.valid()) sprite_index = sBoardChoose;
  top = kHighlights[0];
  font = global.fontMain;
  const BoardLayout l = layout_for(global.locale);
  yy = l.yy;
  yy1 = l.yy1;
  if (l.menu_font) font = global.fontMenu1;
  alarm[0] = kInteractAfterFrames;
}

void oBoardChoose::on_alarm(int n) {
  if (n == 0) a = 1;
  if (n == 1) accept = true;
}

void oBoardChoose::on_step() {
  if (topAlpha < 1) topAlpha += kTopAlphaStep;
  if (accept) {
    if (global.keyLeftPressed) {
      c -= 1;
      play("aScrollUp");
    }
    if (global.keyRightPressed) {
      c += 1;
      play("aScrollDown");
    }
    // Wraps the choice round: left from 1 gives 0 and lands on 3, right from 3 gives 4 and lands
    // on 1. This must come before the highlight lookup, where c - 1 has to stay within 0 to 2.
    if (c < 1) c = kEntrances;
    if (c > kEntrances) c = 1;
    top = kHighlights[c - 1];
  }
  // Timer 0 sets a to exactly 1, so the equality holds. The second test keeps a press from opening
  // another confirm screen over the first.
  if (a == 1 && rt::verb_check_pressed("interact") && !rt::instance_exists<oBoardChooseEnd>()) {
    play("aOpen");
    rt::instance_create_depth<oBoardChooseEnd>(0, 0, kConfirmDepth);
    // Stored before the player confirms: a No only comes back here, where it is chosen again.
    if (oSettings* s = Controller()) s->handEntrance = c;
    // Left and right stay off while the question is open, so the highlight keeps matching the
    // stored entrance. Timer 1, armed by a No, turns them on again.
    accept = false;
  }
}

void oBoardChoose::on_draw() {
  draw_self();
  rt::draw_sprite_ext(top, 0, x, y, 1, 1, 0, rt::c_white, topAlpha);
  rt::draw_set_colour(kLabelColour);
  rt::draw_set_font(font);
  rt::draw_set_halign(rt::HAlign::Right);
  rt::draw_set_valign(rt::VAlign::Bottom);
  rt::draw_text(kTitleX, kTitleY + yy1, Text("sBoardChooseBG"));
  rt::draw_set_halign(rt::HAlign::Center);
  for (int k = 0; k < kEntrances; ++k)
    rt::draw_text(kNameX[k], kNameY + yy, Text(kEntranceKeys[k]));
  // Colour, alignment and font outlast this call, so they are put back for whatever draws next.
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_font(global.fontMain);
}

void oBoardChoose::dump_fields(nlohmann::json& out) const {
  out["c"] = c;
  out["accept"] = accept;
  out["a"] = a;
}

void oBoardChooseEnd::on_create() {
  typist = dialogue::MakeTypist();
  typist1 = dialogue::MakeTypist();
  dialogue::AddTick(*typist1);
  alarm[0] = kConfirmAcceptFrames;
}

void oBoardChooseEnd::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oBoardChooseEnd::on_step() {
  if (look.panelAlpha < 1) look.panelAlpha += yesno::kPanelAlphaStep;
  const oSettings* s = Controller();
  const int stored = s ? s->handEntrance : 1;
  // The stored number is checked before it indexes the keys; one outside 1 to 3 leaves the name
  // empty. With no controller, entrance 1 is named.
  entrance = (stored >= 1 && stored <= kEntrances) ? Text(kEntranceKeys[stored - 1]) : "";
  look.Select(i);
  // accept stays false for the first 10 frames, so the press that opened this screen cannot answer
  // it as well.
  if (accept && rt::verb_check_pressed("interact")) {
    if (selection == 0) {
      if (rt::Instance* board = rt::instance_first<oBoardChoose>())
        board->alarm[1] = kBoardBackFrames;
      rt::instance_destroy(this);
    } else {
      const char* next = (s && s->afterFight) ? "NAMECHOOSE" : "ctsWellWaitingRoom1";
      const rt::Room r = rt::room_get_index(next);
      // If the room is missing the screen stays open and still takes input, and the log names the
      // room.
      if (r.valid())
        rt::room_goto(r);
      else
        rt::log(std::string("oBoardChooseEnd: the game has no room ") + next);
    }
  }
  if (look.a < yesno::kBackdropAlphaMax) look.a += yesno::kBackdropAlphaStep;
  if (look.aa < yesno::kShadeAlphaMax) look.aa += yesno::kShadeAlphaStep;
  text = Text("textBoardChoose_0") + " " + entrance + " " + Text("textBoardChoose_1");
  look.Slide();
}

void oBoardChooseEnd::on_draw() {
  look.DrawBackdrop();
}

void oBoardChooseEnd::on_draw_gui() {
  look.DrawGui(i, *typist);
  typist1->set_font(global.fontMain);
  typist1->set_colour(rt::c_white);
  typist1->set_align(rt::HAlign::Center, rt::VAlign::Top);
  typist1->set_text(text);
  typist1->tick();
  typist1->draw(kQuestionX, kQuestionY);
}

void oBoardChooseEnd::dump_fields(nlohmann::json& out) const {
  out["selection"] = look.selection;
  out["accept"] = accept;
  out["entrance"] = entrance;
  out["text"] = text;
}

/*
 * Drives the act select, its scene menus and the developer act menu, which share one pattern:
 * input is taken only while accept is true, and a choice closes it. The act select keeps the act
 * in state and the row in image_index, and starts an act by fading to a room or by opening a scene
 * menu over itself. A scene menu either fades to its scene or destroys itself and sets an alarm on
 * the screen beneath, which reopens that screen's input. Alarms also limit how fast a held key
 * repeats.
 */
#include "frontend/act_select.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "frontend/frontend_common.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/shared/draw_helpers.h"
#include "world/transitions/oFadeIn.h"

RT_DEFINE_OBJECT(oActSelect)
RT_DEFINE_OBJECT(oMouseSmall_ActSelect)
RT_DEFINE_OBJECT(oActSceneMenu)
RT_DEFINE_OBJECT(oTestingMenuCH1ACT2)
RT_DEFINE_OBJECT(oTestingMenuCH1ACT4)
RT_DEFINE_OBJECT(oTestingMenuCH1ACT6)
RT_DEFINE_OBJECT(oTestingMenuCH1ACT7)
RT_DEFINE_OBJECT(oTestingMenuCH1ACT8)
RT_DEFINE_OBJECT(oTestingMenuCH1)

namespace {

// Alarm slots of oActSelect; a scene menu also sets kTimerRearm when it hands control back.
constexpr int kTimerRearm = 0, kTimerArrows = 1, kTimerShake = 2, kTimerStep = 3;
constexpr int kStartFrames = 10;
constexpr int kHandBackFrames = 10;
constexpr int kArrowFrames = 10, kStepFrames = 10;
constexpr int kShakeFrames = 10;
constexpr int kRepeatFrames = 10;
constexpr double kArrowLeftX = 19, kArrowRightX = 313, kArrowY = 76;
constexpr rt::Colour kGrey = 8421504;
constexpr int kActs = 8;

// What choosing each act does: a fade straight to its room, or its scene menu.
struct ActRow {
  const char* nameKey;
  const char* room;       // null: a scene menu
  const char* sceneMenu;  // null: a room
  std::vector<const char*> layers;
};

// The index is the act number minus one, the same value as oActSelect::state, so the rows must
// stay in act order. In each row one of room and sceneMenu is null, and StartAct decides by room.
const std::array<ActRow, kActs>& acts() {
  static const std::array<ActRow, kActs> rows{{
      {"textCH1Act1", "PCWALK", nullptr, {"ACT_1_BG", "ACT_1_BG1", "ACT_1_BG2", "ACT_1_BG3"}},
      {"textCH1Act2",
       nullptr,
       "oTestingMenuCH1ACT2",
       {"ACT_2_BG", "ACT_2_BG1", "ACT_2_BG2", "ACT_2_BG3", "ACT_2_BG4"}},
      {"textCH1Act3", "qmrRida2", nullptr, {"ACT_3_BG", "ACT_3_BG1"}},
      {"textCH1Act4",
       nullptr,
       "oTestingMenuCH1ACT4",
       {"ACT_4_BG", "ACT_4_BG1", "ACT_4_BG2", "ACT_4_BG3", "ACT_4_BG4", "ACT_4_BG5", "ACT_4_BG6",
        "ACT_4_BG7", "ACT_4_BG8"}},
      {"textCH1Act5", "qmrBoxers1", nullptr, {"ACT_5_BG", "ACT_5_BG1"}},
      {"textCH1Act6",
       nullptr,
       "oTestingMenuCH1ACT6",
       {"ACT_6_BG", "ACT_6_BG1", "ACT_6_BG2", "ACT_6_BG3", "ACT_6_BG4", "ACT_6_BG5"}},
      {"textCH1Act7", nullptr, "oTestingMenuCH1ACT7", {"ACT_7_BG", "ACT_7_BG1", "ACT_7_BG2"}},
      // Act 8 shows its colour layer under its two pictures, as every other act shows its own.
      {"textCH1Act8", nullptr, "oTestingMenuCH1ACT8", {"ACT_8_BG", "ACT_8_BG1", "ACT_8_BG2"}},
  }};
  return rows;
}

void set_layers(const ActRow& row, bool visible) {
  for (const char* l : row.layers) rt::layer_set_visible(l, visible);
  if (&row == &acts()[7] && !visible) rt::layer_set_visible("ACT_8_BG", false);
}

// Row k is drawn at top + step * k. With twice set, a copy one pixel lower goes first so that the
// main text lies over it. Colour and horizontal alignment are put back to white and left for
// whatever is drawn next.
void draw_outlined_list(const std::vector<std::string>& rows, int selected, double top, double step,
                        double x, rt::HAlign align, bool twice) {
  rt::draw_set_halign(align);
  for (size_t k = 0; k < rows.size(); ++k) {
    rt::draw_set_colour(static_cast<int>(k) == selected ? rt::c_white : kGrey);
    const double y = top + step * k;
    if (twice) draw_text_outline(x, y + 1, rows[k], 1, rt::c_black, 8);
    draw_text_outline(x, y, rows[k], 1, rt::c_black, 8);
  }
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

// Opens a scene menu by name in front of everything.
rt::Instance* open_scene_menu(const char* name) {
  return frontend::OpenScreen(name);
}

}  // namespace

// --- Act select --------------------------------------------------------------------------------

void oActSelect::on_create() {
  sprite_index = sQuestBorderSelect1;
  image_speed = 0;
  state = 0;
  SetRow(1);
  accept = false;
  // Until this alarm runs out accept is false, so the screen ignores input for its first 10
  // frames.
  alarm[kTimerRearm] = kStartFrames;
}

void oActSelect::on_step() {
  // 1. Rows.
  if (accept) {
    // The same alarm puts out both side arrows, so a row change also resets how long they stay
    // lit.
    const int arrows = rt::input_gamepad_any_connected() ? kArrowFrames : 1;
    if (global.keyUpPressed) {
      // Pressing towards the row already selected makes no scroll sound.
      if (Row() != 0) frontend::Play(aScrollUp);
      frontend::Stop(aScrollDown);
      SetRow(0);
      alarm[kTimerArrows] = arrows;
    }
    if (global.keyDownPressed) {
      if (Row() != 1) frontend::Play(aScrollDown);
      frontend::Stop(aScrollUp);
      SetRow(1);
      alarm[kTimerArrows] = arrows;
    }
  }
  // 2. Back.
  if (accept && ((global.keyInteract && Row() == 0) || global.keyLight)) {
    accept = false;
    frontend::Play(aClose);
    if (const rt::Room r = frontend::RoomOrLog("CHAPTERSELECT"); r.valid()) rt::room_goto(r);
    return;
  }
  // 3. The start of an act, by this screen or a scene menu, is marked once.
  if (!fade && rt::instance_exists<oFadeIn>()) {
    frontend::Stop(aMenu);
    frontend::Play(aCinematicHit2);
    rt::layer_set_visible("Shake", true);
    alarm[kTimerShake] = kShakeFrames;
    // The fade instance lasts more than one step; this flag keeps the sound and the shake from
    // starting again on each of them.
    fade = true;
  }
  // 4, 5. Changing act; both directions at once cancel out.
  if (accept && alarm[kTimerStep] < 0) {
    // Held keys count as well as presses, so holding a direction keeps changing acts, paced by the
    // 10 frames of kTimerStep.
    const bool l = global.keyLeft || global.keyLeftPressed ||
                   rt::gamepad_button_check_pressed(0, rt::PadButton::DpadLeft);
    const bool r = global.keyRight || global.keyRightPressed ||
                   rt::gamepad_button_check_pressed(0, rt::PadButton::DpadRight);
    auto change = [&](int by, double pan) {
      // Adding kActs keeps the remainder from going negative: left from act 1 gives (0 - 1 + 8) %
      // 8 = 7, act 8, and right from act 8 gives 16 % 8 = 0.
      state = (state + by + kActs) % kActs;
      accept = false;
      // Input reopens after t frames, well before kTimerStep allows another change. ShowAct runs
      // only while accept is true, so the new picture and name also wait for this alarm.
      alarm[kTimerRearm] = t;
      frontend::Stop(by < 0 ? aScrollDown : aScrollUp);
      frontend::Play(by < 0 ? aScrollUp : aScrollDown);
      (by < 0 ? li : ri) = 1;
      alarm[kTimerArrows] = kArrowFrames;
      alarm[kTimerStep] = kStepFrames;
      frontend::Rumble(0.1, pan, 3);
    };
    if (l) change(-1, -0.5);
    if (r) change(+1, 0.5);
  }
  // 6.
  if (accept) {
    ShowAct();
    if (global.keyInteract && Row() == 1) {
      // Row and accept are set before StartAct because it puts both back when the act cannot be
      // opened; set afterwards, they would undo that and leave the screen shut.
      SetRow(2);
      accept = false;
      StartAct();
    }
  }
}

// Hides only the acts on either side of the current one: at state 0 it hides rows 7 and 1, then
// shows row 0. That is enough because state moves one act at a time; a longer jump would leave the
// old act's layers showing.
void oActSelect::ShowAct() {
  left = right = true;
  const ActRow& row = acts()[static_cast<size_t>(state)];
  text = Text(row.nameKey);
  set_layers(acts()[static_cast<size_t>((state + kActs - 1) % kActs)], false);
  set_layers(acts()[static_cast<size_t>((state + 1) % kActs)], false);
  set_layers(row, true);
}

void oActSelect::StartAct() {
  const ActRow& row = acts()[static_cast<size_t>(state)];
  if (row.room) {
    if (!frontend::FadeTo(row.room)) {
      SetRow(1);
      accept = true;
    }
    return;
  }
  // Takes the arrows and the act name off the screen while a scene menu lies over it. HandBack
  // turns them on again, or the lines below do if the menu did not open.
  draw = false;
  if (!open_scene_menu(row.sceneMenu)) {
    draw = true;
    SetRow(1);
    accept = true;
  }
}

// kTimerStep needs no case: on_step reads its countdown directly, and a negative value means it
// has run out.
void oActSelect::on_alarm(int n) {
  switch (n) {
    case kTimerRearm:
      accept = true;
      break;
    case kTimerArrows:
      li = ri = 0;
      break;
    case kTimerShake:
      rt::layer_set_visible("Shake", false);
      break;
    default:
      break;
  }
}

void oActSelect::on_draw_gui() {
  rt::draw_sprite(sVignette, 0, 160, 90);
  rt::draw_sprite(sQuestBorderSelect1, image_index, 0, 0);
  if (!draw) return;
  rt::draw_sprite(sArrowLeft, li, kArrowLeftX, kArrowY);
  rt::draw_sprite(sArrowRight, ri, kArrowRightX, kArrowY);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(rt::view_w() / 2, 3, text);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oActSelect::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["row"] = Row();
  out["accept"] = accept;
}

// --- The act-1 figure ----------------------------------------------------------------------------

void oMouseSmall_ActSelect::on_create() {
  sprite_index = sMouseSmall;
}

void oMouseSmall_ActSelect::on_room_start() {
  // The path must start only once, whether the room start event or the first step gets here first.
  if (started_) return;
  started_ = true;
  rt::path_start(*this, pActSelect_ACT1, 1, rt::PathEnd::Reverse, false);
}

void oMouseSmall_ActSelect::on_step() {
  if (!started_) on_room_start();
  const oActSelect* a = rt::instance_first<oActSelect>();
  // The figure belongs to act 1 alone, and stays hidden when there is no act select.
  visible = a && a->state == 0;
}

// --- Scene menus -------------------------------------------------------------------------------

std::vector<ActScene> oTestingMenuCH1ACT2::Scenes() const {
  // The order matters: Setup pairs the first scene with text key 1, the second with key 2, and so
  // on.
  return {{"lvGarden", true, false}, {"qmrTask1"}};
}
std::vector<ActScene> oTestingMenuCH1ACT4::Scenes() const {
  return {{"ctsWellTrainingRoom", false, true},
          {"lvFightStart1", false, true},
          {"lvFightStart2", false, true},
          {"lvFightStart3", false, true}};
}
std::vector<ActScene> oTestingMenuCH1ACT6::Scenes() const {
  return {{"lvGardenDay2"}, {"lvGardenLake"}, {"lvGardenLakeStart"}, {"lvGardenLakeStart1"}};
}
std::vector<ActScene> oTestingMenuCH1ACT7::Scenes() const {
  return {{"lvGardenLakeCabin2"}, {"lvRidaBasement"}, {"lvRidaBasementSneak"}};
}
std::vector<ActScene> oTestingMenuCH1ACT8::Scenes() const {
  return {{"lvLabyrinth"}, {"qmrLabyrinth"}, {"lvPortal"}};
}

// For act 2 the title comes from textCH1SelectACT2_0 and the two scenes from _1 and _2. The empty
// string added last is the back entry, so its index equals the number of scenes, here 2.
void oActSceneMenu::Setup() {
  const std::string stem = "textCH1SelectACT" + std::to_string(Act()) + "_";
  title = Text(stem + "0");
  option.clear();
  const size_t n = Scenes().size();
  for (size_t k = 1; k <= n; ++k) option.push_back(Text(stem + std::to_string(k)));
  option.emplace_back();
}

void oActSceneMenu::on_create() {
  frontend::Play(aOpen);
  // Setup calls the virtual Act() and Scenes(), so it has to run from this event; in a base
  // constructor the base versions would answer, giving act 0 and no scenes.
  Setup();
  menu_index = 0;
  accept = true;
}

void oActSceneMenu::on_step() {
  if (!accept) return;
  const int n = static_cast<int>(option.size());
  // One move is taken per 10 frames, shared by keys and wheel; down wins if both directions are
  // given.
  if (alarm[0] < 0 && n > 0) {
    const double wheel = rt::mouse_wheel();
    if (global.keyDown || global.keyDownPressed || wheel < 0) {
      menu_index = (menu_index + 1) % n;
      frontend::Play(aScrollDown);
      alarm[0] = kRepeatFrames;
    } else if (global.keyUp || global.keyUpPressed || wheel > 0) {
      // Adding n - 1 steps back without going negative: with three entries, up from 0 gives 2, the
      // back entry.
      menu_index = (menu_index + n - 1) % n;
      frontend::Play(aScrollUp);
      alarm[0] = kRepeatFrames;
    }
  }
  if (global.keyInteract) {
    const std::vector<ActScene> scenes = Scenes();
    if (menu_index >= static_cast<int>(scenes.size())) {
      HandBack();  // the back entry leaves the pause gate as it was
      return;
    }
    const ActScene& scene = scenes[static_cast<size_t>(menu_index)];
    const rt::Room target = frontend::RoomOrLog(scene.room);
    // Checked before anything is changed, so an unknown room leaves the menu open and usable.
    if (!target.valid()) return;
    // Leaving into play: the pause gate opens from here on.
    frontend::SetPauseGate(true);
    accept = false;
    // Both story resets come before the fade, so they are in place when the scene's room is
    // entered.
    if (scene.restartGarden) RoomRestartFor(target);
    if (scene.clearAfterFight)
      if (oSettings* s = Controller()) s->afterFight = false;
    frontend::FadeTo(scene.room);
    return;
  }
  if (global.keyLight) HandBack();
}

// Nothing to do when the repeat alarm ends, as on_step tests alarm[0] itself.
void oActSceneMenu::on_alarm(int /*n*/) {}

// Returns to whichever screen lies beneath, the developer menu or the act select. Their input
// reopens through an alarm 10 frames later, so the press that closed this menu does not also act
// on them.
void oActSceneMenu::HandBack() {
  rt::instance_destroy(this);
  if (oTestingMenuCH1* dev = rt::instance_first<oTestingMenuCH1>()) dev->alarm[2] = kHandBackFrames;
  if (oActSelect* a = rt::instance_first<oActSelect>()) {
    a->alarm[kTimerRearm] = kHandBackFrames;
    a->draw = true;
    a->SetRow(1);
  }
  frontend::Play(aClose);
}

void oActSceneMenu::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(0.6);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  // Once a scene is chosen only the dimmed background stays during the fade.
  if (!accept) return;
  rt::draw_set_font(global.fontMain);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(160, 3, title, 1, rt::c_black, 4);
  const double n = static_cast<double>(option.size());
  // The list is centred on y 86 with rows 18 apart: three entries start at 86 - 9 * 2 = 68 and
  // continue at 86 and 104.
  draw_outlined_list(option, menu_index, 86 - 9 * (n - 1), 18, 160, rt::HAlign::Center, true);
  // The back entry has no text, so this button's second frame is what shows it as selected.
  rt::draw_sprite(sHUDButton, menu_index == static_cast<int>(option.size()) - 1 ? 1 : 0, 2, 2);
}

// --- Developer act menu ------------------------------------------------------------------------

namespace {

struct DevEntry {
  const char* label;
  const char* room;       // a fade (or, for LOAD GAME, at once)
  const char* sceneMenu;  // or a scene menu
};
// on_step treats index 0 specially, so LOAD GAME has to stay first; the other entries are told
// apart by whether room is null.
constexpr std::array<DevEntry, 9> kDevEntries{{
    {"LOAD GAME", "LOADCH1", nullptr},
    {"ACT 1 - COMPUTER ", "PCWALK", nullptr},
    {"ACT 2 - GARDENING", nullptr, "oTestingMenuCH1ACT2"},
    {"ACT 3 - AFTER GARDENING", "qmrRida2", nullptr},
    {"ACT 4 - FIGHT", nullptr, "oTestingMenuCH1ACT4"},
    {"ACT 5 - AFTER FIGHT", "qmrBoxers1", nullptr},
    {"ACT 6 - FISHING", nullptr, "oTestingMenuCH1ACT6"},
    {"ACT 7 - WOODS", nullptr, "oTestingMenuCH1ACT7"},
    {"ACT 8 - LABYRINTH", nullptr, "oTestingMenuCH1ACT8"},
}};

}  // namespace

void oTestingMenuCH1::on_create() {
  frontend::Play(aOpen);
  option.clear();
  // One option per table row and no extra back entry, so menu_index can index kDevEntries
  // directly.
  for (const DevEntry& e : kDevEntries) option.emplace_back(e.label);
  menu_index = 0;
  accept = false;
  alarm[2] = kHandBackFrames;
}

void oTestingMenuCH1::on_alarm(int n) {
  // Alarm 2 opens input after creation and again after a scene menu hands back; alarm 0 is only
  // read in on_step.
  if (n == 2) accept = true;
}

void oTestingMenuCH1::on_step() {
  if (!accept) return;
  const int n = static_cast<int>(option.size());
  if (alarm[0] < 0) {
    const double wheel = rt::mouse_wheel();
    if (global.keyDown || global.keyDownPressed || wheel < 0) {
      menu_index = (menu_index + 1) % n;
      frontend::Play(aScrollDown);
      alarm[0] = kRepeatFrames;
    } else if (global.keyUp || global.keyUpPressed || wheel > 0) {
      menu_index = (menu_index + n - 1) % n;
      frontend::Play(aScrollUp);
      alarm[0] = kRepeatFrames;
    }
  }
  if (!global.keyInteract) return;
  frontend::SetPauseGate(true);
  accept = false;
  const DevEntry& e = kDevEntries[static_cast<size_t>(menu_index)];
  bool done = false;
  if (menu_index == 0) {
    // Resumes from the controller's deathRoom as it stands, without reading the file.
    if (const rt::Room r = frontend::RoomOrLog(e.room); r.valid()) {
      rt::room_goto(r);
      done = true;
    }
  } else if (e.room) {
    done = frontend::FadeTo(e.room);
  } else {
    done = open_scene_menu(e.sceneMenu) != nullptr;
  }
  // Input reopens only if nothing was started. After a scene menu has opened, accept stays false
  // until that menu's HandBack sets alarm 2.
  if (!done) accept = true;
}

void oTestingMenuCH1::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(0.3);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  // While input is closed the title and list are not drawn, so they do not show behind an open
  // scene menu.
  if (!accept) return;
  rt::draw_set_font(fntMain);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  draw_text_outline(160, 10, title, 1, rt::c_black, 8);
  rt::draw_text_ext(240, 40, text, 15, 120);
  // Nine rows 15 apart run from y 40 to 40 + 15 * 8 = 160, inside the 180-pixel height.
  draw_outlined_list(option, menu_index, 40, 15, 6, rt::HAlign::Left, false);
}

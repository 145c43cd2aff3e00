/*
 * Turns key presses into a fight number and a row, then fades to the room they stand for. Each
 * step while shown, the caption and the visible boxer layer are set afresh from the fight number,
 * so the key branches need only change that number. Input opens ten steps after creation and
 * closes for good at the first confirmation; the alarms then finish the effects.
 */
#include "minigames/fights/oFightChoose.h"

#include <array>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "minigames/fights/fight_common.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/transitions/oFadeIn.h"

using namespace fights;

namespace {

constexpr int kAcceptFrames = 10, kArrowFrames = 20, kShakeFrames = 10, kExplainFrames = 90;
// The row is also the frame drawn from the selection border sprite, so these values must keep to
// that sprite's frame order.
enum Row { kLeaveRow = 0, kFightRow = 1, kChosen = 2 };

struct Boxer {
  const char* caption;
  const char* layer;
};
// Indexed by fight number minus one, so the order must follow the fight table.
constexpr std::array<Boxer, 3> kBoxers{{{"textFightHandleBanks", "Fighter1"},
                                        {"textFightHandSight", "Fighter2"},
                                        {"textFightFingertaker", "Fighter3"}}};

void FadeTo(std::string_view room) {
  const rt::Room r = RoomNamed(room);
  // A name that resolves to no room starts no fade at all.
  if (r == rt::no_room) return;
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, kInFront);
  f->rm = r;
}

}  // namespace

void oFightChoose::on_create() {
  depth = kInFront;
  alarm[0] = kAcceptFrames;
}

void oFightChoose::on_step() {
  if (!shown) return;
  if (accept) {
    if (global.keyUpPressed) {
      ii = kLeaveRow;
      Play(aScrollUp);
      Stop(aScrollDown);
    }
    if (global.keyDownPressed) {
      ii = kFightRow;
      Play(aScrollDown);
      Stop(aScrollUp);
    }
    // Left counts upwards and wraps, 1, 2, 3, 1 (3 % 3 + 1 = 1), while right counts down, 1, 3, 2,
    // 1. Both keep the number within 1..3, which the table lookup below relies on.
    if (global.keyLeftPressed) {
      fight = fight % 3 + 1;
      li = 1;
      alarm[1] = kArrowFrames;
      Play(aScrollDown);
      Stop(aScrollUp);
    }
    if (global.keyRightPressed) {
      fight = fight == 1 ? 3 : fight - 1;
      ri = 1;
      alarm[2] = kArrowFrames;
      Play(aScrollUp);
      Stop(aScrollDown);
    }
    if (rt::verb_check_pressed("interact")) {
      // Only the alarm set at creation raises this flag, so a second press during the fade cannot
      // start another one.
      accept = false;
      Stop(aFightPrepare);
      if (ii == kFightRow) {
        FadeTo(Fight(fight).startRoom);
        Play(aPunchEpic);
        rt::layer_set_visible("Shake", true);
        alarm[3] = kShakeFrames;
        ii = kChosen;
      } else {
        FadeTo("lvBoxersWell2");
        Play(aClose);
        // Hiding stops both the step and the drawing, but the alarms go on. Being persistent, the
        // instance survives the room change and must destroy itself after starting the music, or
        // it would follow the player from room to room.
        shown = false;
        // The well's music starts once the fade has carried us there.
        persistent = true;
        alarm[4] = kExplainFrames;
      }
    }
  }
  text = Text(kBoxers[fight - 1].caption);
  for (int k = 0; k < 3; ++k) rt::layer_set_visible(kBoxers[k].layer, k == fight - 1);
}

void oFightChoose::on_alarm(int n) {
  switch (n) {
    case 0:
      accept = true;
      break;
    case 1:
      li = 0;
      break;
    case 2:
      ri = 0;
      break;
    case 3:
      rt::layer_set_visible("Shake", false);
      break;
    case 4:
      rt::audio_play_sound(aExplain, 0, true);
      rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oFightChoose::on_draw_gui() {
  if (!shown) return;
  rt::draw_sprite(sQuestBorderSelect1, ii, 0, 0);
  if (accept) {
    rt::draw_sprite(sArrowLeft, li, 0, 90);
    rt::draw_sprite(sArrowRight, ri, 320, 90);
  }
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(rt::view_w() / 2, 8, text);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oFightChoose::dump_fields(nlohmann::json& out) const {
  out["fight"] = fight;
  out["ii"] = ii;
  out["accept"] = accept;
}

RT_DEFINE_OBJECT(oFightChoose)

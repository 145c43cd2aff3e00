#include "dialogue/oYesNo.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/rumble.h"
#include "dialogue/choice_table.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oYesNo)

namespace yesno {

namespace {

void rumble_and_reset(YesNoLook& look, double& yes_image) {
  RumbleConstant(kRumbleStrength, 0, kRumbleFrames);
  yes_image = 0;
  look.i1 = 0;
}

}  // namespace

void YesNoLook::Select(double& yes_image) {
  if (global.keyLeftPressed) {
    rumble_and_reset(*this, yes_image);
    if (selection == 0) aa = 0;
    selection = 1;
  }
  if (global.keyRightPressed) {
    rumble_and_reset(*this, yes_image);
    if (selection == 1) aa = 0;
    selection = 0;
  }
}

void YesNoLook::Slide() {
  percent = std::min(1.0, percent + 1 / kSlideFrames);
  const double p = rt::animcurve_channel_evaluate(rt::animcurve_find("curve1"), 0, percent);
  xx = kNoHandFromX - kNoHandSlidePx * p;
  xx1 = kYesHandSlidePx * p;
}

void YesNoLook::DrawGui(double& yes_image, rt::RichText& typist) {
  rt::draw_sprite_ext(sYesNo, 0, 0, 0, 1, 1, 0, rt::c_white, panelAlpha);
  rt::draw_sprite(sYesHand, yes_image, xx1, kHandsY);
  rt::draw_sprite(sNoHand, i1, xx, kHandsY);
  typist.set_font(global.fontMenu1);
  typist.set_align(rt::HAlign::Center, rt::VAlign::Middle);
  // One typewriter serves both labels, so a switch of side types the new label afresh.
  double label_x;
  if (selection == 1) {
    if (yes_image < kHandImageLast) yes_image += kHandImageStep;
    rt::draw_sprite_ext(sNoHand, i1, xx, kHandsY, 1, 1, 0, rt::c_black, aa);
    typist.set_text(Text("sYes"));
    label_x = kYesLabelX;
  } else {
    if (i1 < kHandImageLast) i1 += kHandImageStep;
    rt::draw_sprite_ext(sYesHand, yes_image, xx1, kHandsY, 1, 1, 0, rt::c_black, aa);
    typist.set_text(Text("sNo"));
    label_x = kNoLabelX;
  }
  typist.tick();
  typist.draw(label_x, kLabelY);
}

void YesNoLook::DrawBackdrop() const {
  rt::draw_set_colour(c);
  rt::draw_set_alpha(a);
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

}  // namespace yesno

void oYesNo::on_create() {
  timer = kDeafFrames;
  i = 0;
  typist = dialogue::MakeTypist();
}

void oYesNo::on_step() {
  if (look.panelAlpha < 1) look.panelAlpha += yesno::kPanelAlphaStep;
  if (a < yesno::kBackdropAlphaMax) a += yesno::kBackdropAlphaStep;
  timer -= 1;
  // Deaf while the panel comes in, so the press that turned the question's last page (or a
  // hurried second one) answers nothing.
  if (timer >= 0) {
    look.Slide();
    return;
  }
  look.Select(i);
  if (aa < yesno::kShadeAlphaMax) aa += yesno::kShadeAlphaStep;
  dialogue::FreezeHand();
  // A click or a tap never answers: only the verb does.
  if (rt::verb_check_pressed("interact")) {
    if (!RunChoiceRow(*this)) {
      // No row for this room: rather than hold the Hand for ever, close and let it go.
      rt::log("oYesNo: no answer for room " + rt::room_get_name(rt::room()) +
              "; closing and freeing the Hand");
      dialogue::FreeHand();
    }
    if (alive()) rt::instance_destroy(this);
  }
  look.Slide();
}

void oYesNo::on_draw() {
  look.DrawBackdrop();
}

void oYesNo::on_draw_gui() {
  if (typist) look.DrawGui(i, *typist);
}

void oYesNo::dump_fields(nlohmann::json& out) const {
  out["selection"] = look.selection;
  out["timer"] = timer;
  out["choice"] = choice;
  out["c"] = look.c;
  out["a"] = look.a;
  out["aa"] = look.aa;
  out["i"] = i;
  out["i1"] = look.i1;
  out["percent"] = look.percent;
}

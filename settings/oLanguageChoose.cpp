/*
 * Shows two hands for yes and no, moves the choice between them and acts on the confirmed one. The
 * answer lives in image_index, 1 for yes and 0 for no, and Yes() reads it for both the step and
 * the draw. The step handles input, shade and slide, while on_draw_gui advances the hand frames
 * and types the label. oLanguageMenu fills in language after creating the box, and its list stays
 * deaf until "no" arms its timer or the room changes.
 */
#include "settings/oLanguageChoose.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/save_settings.h"
#include "frontend/frontend_common.h"
#include "runtime/curves.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "settings/language_list.h"
#include "settings/oLanguageMenu.h"
#include "settings/settings_common.h"
#include "world/shared/draw_helpers.h"

RT_DEFINE_OBJECT(oLanguageChoose)

namespace {

constexpr int kTimerShow = 0;
constexpr int kShowFrames = 5;
constexpr int kDeafFrames = 30;
constexpr int kListBackFrames = 5;
constexpr double kSlideFrames = 15;
constexpr double kNoHandFromX = 480, kNoHandToX = 316, kYesHandToX = 95, kHandsY = 31;
constexpr double kHandStep = 0.6, kHandLast = 4;
constexpr double kShadeStep = 0.15, kShadeMax = 0.6;
constexpr double kYesLabelX = 46, kNoLabelX = 273, kLabelY = 125;
constexpr double kQuestionY = 145, kWarningY = 161;

}  // namespace

void oLanguageChoose::on_create() {
  sprite_index = sYesHand;
  // The sprite must not animate: image_index holds the answer, and a moving index would flip it.
  image_speed = 0;
  image_index = 1;  // opens on yes
  // on_step subtracts first and then asks for a value below 0, so 30 steps are deaf and the 31st
  // is the first to read input. The 15-step slide is over by then.
  timer = kDeafFrames;
  title = settings::Title("language");
  yy = 15;
  visible = false;
  alarm[kTimerShow] = kShowFrames;
  typist = std::make_unique<rt::RichText>();
  typist->set_speed(0.6, 10);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Elastic);
  e.dy = 1;
  typist->set_entrance(e);
}

void oLanguageChoose::on_step() {
  timer -= 1;
  if (timer < 0 && !chosen) {
    // Taken before either key is handled, so both calls of select compare with the answer the step
    // began with. If left and right come together, right is handled last and wins.
    const bool was_yes = Yes();
    auto select = [&](bool yes) {
      frontend::Rumble(0.1, 0, 3);
      // Both hands start their animation again even when the same side is pressed twice; the shade
      // restarts only when the answer changes.
      i = 0;
      i1 = 0;
      image_index = yes ? 1 : 0;
      if (yes != was_yes) aa = 0;
    };
    if (global.keyLeftPressed) select(true);
    if (global.keyRightPressed) select(false);

    // "action" does nothing here: only "no" goes back to the list.
    if (settings::ConfirmPressed()) {
      if (Yes()) {
        // Steps may still run until the room changes, and this keeps a second confirm from storing
        // and saving again.
        chosen = true;
        settings::Stop(aMenu);
        visible = false;
        // The box was handed the shown name, so the entry is looked up by it. A failed lookup or
        // store is logged, and the save and the room change still follow.
        const settings::LanguageChoice* c = settings::LanguageByShown(language);
        if (!c || !settings::LanguageStore(c->stored))
          rt::log("oLanguageChoose: no language \"" + language + "\"; the language stays");
        settings::Play(aClose);
        SaveSettings();
        // The room changes at the end of the frame, after the save.
        if (const rt::Room exit = frontend::RoomOrLog("EXIT"); exit.valid()) rt::room_goto(exit);
      } else {
        settings::Play(aClose);
        // The list wakes 5 frames later instead of at once, so the press that said "no" is not
        // read there as a new confirm.
        rt::with<oLanguageMenu>(
            [](oLanguageMenu& list) { list.alarm[oLanguageMenu::kTimerBack] = kListBackFrames; });
        rt::instance_destroy(this);
        return;
      }
    }
  }
  // From 0 the shade reaches 0.6 in about four steps of 0.15; min keeps the last one from
  // overshooting.
  if (aa < kShadeMax) aa = std::min(kShadeMax, aa + kShadeStep);
  percent = std::min(1.0, percent + 1 / kSlideFrames);
  const double p = rt::animcurve_channel_evaluate(rt::animcurve_find("curve1"), 0, percent);
  // At p = 0.5 the no hand is at 480 - 164 * 0.5 = 398 and the yes hand at 47.5; at p = 1 they
  // rest at 316 and 95.
  xx = kNoHandFromX + (kNoHandToX - kNoHandFromX) * p;
  xx1 = kYesHandToX * p;
}

void oLanguageChoose::on_alarm(int n) {
  if (n == kTimerShow && !chosen) visible = true;
}

void oLanguageChoose::on_draw_gui() {
  rt::draw_set_alpha(1);
  rt::draw_sprite(sYesHand, i, xx1, kHandsY);
  rt::draw_sprite(sNoHand, i1, xx, kHandsY);
  typist->set_font(global.fontMenu1);
  typist->set_align(rt::HAlign::Center, rt::VAlign::Top);
  double label_x;
  if (Yes()) {
    // The test comes before the addition, so the frame runs 0, 0.6, 1.2 and so on, and stops at
    // 4.2 after seven draws.
    if (i < kHandLast) i += kHandStep;
    rt::draw_sprite_ext(sNoHand, i1, xx, kHandsY, 1, 1, 0, rt::c_black, aa);
    typist->set_text(Text("sYes"));
    label_x = kYesLabelX;
  } else {
    if (i1 < kHandLast) i1 += kHandStep;
    // The same picture again, tinted black at alpha aa, darkens the hand that is not selected.
    rt::draw_sprite_ext(sYesHand, i, xx1, kHandsY, 1, 1, 0, rt::c_black, aa);
    typist->set_text(Text("sNo"));
    label_x = kNoLabelX;
  }
  typist->tick();
  typist->draw(label_x, kLabelY);

  settings::DrawRich(160, 3, title, global.fontMain, rt::c_white, rt::HAlign::Center);
  // The name is put in as its tagged form, so it shows in its own script.
  settings::DrawRich(160, kQuestionY, Text("languageTitle", language), global.fontMain,
                     rt::c_white, rt::HAlign::Center);
  rt::draw_set_font(global.fontMain);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(settings::kRowGrey);
  draw_text_outline(160, kWarningY, Text("languageWarning"), 1, rt::c_black, 4);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_halign(rt::HAlign::Left);
}

void oLanguageChoose::dump_fields(nlohmann::json& out) const {
  out["language"] = language;
  out["yes"] = Yes();
  out["timer"] = timer;
  out["chosen"] = chosen;
}

/*
 * Runs the quest board: markers that light up near the hand, and the card a marker opens. A press
 * on a marker makes the hand idle, fills a card and sets select, which stops the marker from
 * opening another. The card goes from IDLE through its opening animation to SELECT, then to END
 * for no or DESTROYING for yes, and fades out in both. END frees the hand and the markers again;
 * DESTROYING leaves them held while the transition to rm runs.
 */
#include "minigames/oQuest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kNearPx = 60;
constexpr double kIconFadePerFrame = 0.06;
constexpr double kIconFramesPerDraw = 0.06;
constexpr double kIconAbovePx = 15;
constexpr double kTextInPerFrame = 0.08, kTextOutPerFrame = 0.1;
constexpr double kNameX = 160, kNameY = 10, kDescX = 12, kDescY = 30, kDescWrap = 300;
constexpr double kLineHeight = 12, kLineHeightJapanese = 15;
constexpr rt::Colour kDescGrey = 8421504;
constexpr double kTypeSpeed = 0.5;
constexpr int kTypeSmoothness = 10;
constexpr double kTypeFromAbovePx = -3;

bool QuestWon(int quest) {
  const oSettings* s = Controller();
  // Quest 0, the default, and an index past the end of q count as not won, so a marker without a
  // number gets the plain icons.
  return s && quest >= 1 && quest < static_cast<int>(s->q.size()) && s->q[quest] == 1;
}

}  // namespace

void SetQuest() {
  const oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  rt::with<oQuest>([&](oQuest& m) {
    const bool on = hand && rt::instance_overlaps(m, *hand);
    const bool won = QuestWon(m.quest);
    if (on)
      m.sprite = won ? sQuestIconCompleted1 : sQuestIcon1;
    else
      m.sprite = won ? sQuestIconCompleted : sQuestIcon;
  });
}

void oQuest::on_create() {
  sprite_index = sQuest;
  sprite = sQuestIcon;
}

void oQuest::on_step() {
  if (!accept) return;
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!select) {
    visible = true;
    SetQuest();
    if (hand && rt::distance_to_object(*this, *hand) < kNearPx) {
      a = std::min(1.0, a + kIconFadePerFrame);
    } else {
      a = std::max(0.0, a - kIconFadePerFrame);
      // Out of range the picture starts over, so the next approach shows the icon from its first
      // frame.
      i = 0;
    }
    // Nearness shows the icon, but opening needs overlap. Setting idle also keeps a second marker
    // under the same hand from opening its card on this press.
    if (hand && rt::instance_overlaps(*this, *hand) && !hand->idle && global.keyInteract) {
      hand->idle = true;
      oQuestBorder* card = rt::instance_create_depth<oQuestBorder>(0, 0, world::kTopDepth);
      card->name = name;
      card->desc = desc;
      card->rm = rm;
      // The card built its typist in on_create, when desc was still empty, so the text has to be
      // handed over again here.
      if (card->typist) card->typist->set_text(desc);
      select = true;
    }
  } else if (rt::instance_exists<oQuestBorder>()) {
    visible = false;
    if (rt::Instance* p = rt::resolve(point))
      rt::with<oCamera>([&](oCamera& c) { c.follow = CameraTarget(p); });
  }
}

void oQuest::on_draw() {
  draw_self();
  rt::draw_sprite_ext(sprite, i, x, y - kIconAbovePx, 1, 1, 0, rt::c_white, a);
  i += kIconFramesPerDraw;
}

void oQuest::dump_fields(nlohmann::json& out) const {
  out["quest"] = quest;
  out["select"] = select;
  out["a"] = a;
}

void oQuestBorder::on_create() {
  minigames::Play(aOpen);
  sprite_index = sQuestBorder;
  image_index = 0;
  image_speed = 1;
  typist = std::make_unique<rt::RichText>(desc);
  typist->set_speed(kTypeSpeed, kTypeSmoothness);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Cubic);
  e.dy = kTypeFromAbovePx;
  typist->set_entrance(e);
}

void oQuestBorder::Close() {
  minigames::Play(aClose);
  // During SELECT the value grows without a cap, to 2.4 after 30 steps for example; from 1 the
  // fade starts to show at once and takes about ten steps.
  a = 1;
  state = "END";
  sprite_index = sQuestBorderEnd;
  image_index = 0;
  image_speed = 1;
}

void oQuestBorder::on_step() {
  if (typist) typist->tick();
  if (state == "SELECT") {
    a += kTextInPerFrame;
    if (global.keyLeftPressed) {
      image_index = 0;
      minigames::Play(aScrollDown);
    }
    if (global.keyRightPressed) {
      image_index = 1;
      minigames::Play(aScrollUp);
    }
    // Checked before interact, so with both pressed the card closes as a no.
    if (global.keyLight) {
      Close();
    } else if (global.keyInteract) {
      // The picture doubles as the choice: 0 is no, 1 is yes, and the card starts on 1.
      if (image_index < 1) {
        Close();
      } else {
        minigames::Play(aHitButton1);
        oTransitionCreate* wipe =
            rt::instance_create_depth<oTransitionCreate>(0, 0, world::kTopDepth);
        wipe->rm = rm;
        a = 1;
        state = "DESTROYING";
        sprite_index = sQuestBorderEnd;
        image_index = 0;
        image_speed = 1;
      }
    }
  } else if (state == "END") {
    // Reached from the step after Close, and repeated until the fade destroys the card.
    rt::with<oQuest>([](oQuest& m) { m.select = false; });
    if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = false;
  }
  if (sprite_index == sQuestBorderEnd && state != "SELECT") {
    a -= kTextOutPerFrame;
    if (a < 0) rt::instance_destroy(this);
  }
}

void oQuestBorder::on_animation_end() {
  if (sprite_index == sQuestBorder) {
    sprite_index = sQuestBorderSelect;
    image_index = 1;
    image_speed = 0;
    state = "SELECT";
  } else if (sprite_index == sQuestBorderEnd) {
    image_index = image_number() - 1;
    image_speed = 0;
  }
}

void oQuestBorder::on_destroy() {
  // Runs after a yes as well as a no: the marker had turned the camera to its point, and here it
  // goes back to the hand.
  rt::with<oCamera>([](oCamera& c) { c.follow = CameraTarget(oMousePlayer::object_type()); });
}

void oQuestBorder::on_draw_gui() {
  rt::draw_sprite(sprite_index, image_index, 0, 0);
  const double al = std::clamp(a, 0.0, 1.0);
  rt::draw_sprite_ext(sQuestDesc, 0, 0, 0, 1, 1, 0, rt::c_white, al);
  rt::draw_set_alpha(al);
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_font(global.fontMenu1);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_text(kNameX, kNameY, name);
  rt::draw_set_halign(rt::HAlign::Left);
  if (typist) {
    typist->set_font(global.fontMain);
    typist->set_colour(kDescGrey);
    typist->set_wrap(kDescWrap);
    typist->set_line_height(global.locale == 5 ? kLineHeightJapanese : kLineHeight);
    typist->draw(kDescX, kDescY, al);
  }
  rt::draw_set_alpha(1);
  DrawSaveIconOverFade();
}

void oQuestBorder::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["choice"] = static_cast<int>(image_index);
  out["a"] = a;
}

RT_DEFINE_OBJECT(oQuest)
RT_DEFINE_OBJECT(oQuestBorder)

/*
 * Leads the player from a panel that fades in to a picked sign, and hands that sign to oHandyRPC.
 * The flags start, choosing and chosen mark three phases in turn, and on_step works on one of them
 * per step. The rival's sign is drawn on creation, before the panel is visible, because the hints
 * sent during the choice depend on it. The round itself begins when the faded-out panel sets
 * oHandyRPC's state to MOVE.
 */
#include "minigames/rps/oChooseRPC.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "minigames/minigame_util.h"
#include "minigames/rps/oHandpalRPC.h"
#include "minigames/rps/oHandyRPC.h"
#include "minigames/rps/rps_props.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {

constexpr double kFadeInPerFrame = 0.02;
constexpr double kFadeOutPerFrame = 0.03;
constexpr int kPickedFrame = 4;
constexpr double kPickRumble = 0.2;
constexpr int kPickRumbleFrames = 8;
constexpr double kTypeSpeed = 0.5;     // characters per frame
constexpr double kTypeFromAbovePx = 3;
constexpr double kTitleX = 160, kTitleY = 0, kTitleYAsian = 2;
constexpr double kPanelDepth = -9999;
constexpr int kFirstHintFrames = 90;
constexpr int kPaperEveryMin = 80, kPaperEveryMax = 240;
constexpr int kRockEveryFrames = 900;
constexpr double kPaperX = 96, kRockX = 50, kPropDepth = 50;

enum Timer { kTimerPaper = 0, kTimerRock = 1 };

}  // namespace

void oChooseRPC::on_create() {
  if (oHandpalRPC* rival = rt::instance_first<oHandpalRPC>())
    rival->attack = static_cast<int>(rt::irandom_range(1, 3));
  // The placed first panel stands where the later ones are made, in front of the HUD border, so
  // its title is not drawn under the border's bar.
  depth = kPanelDepth;
  sprite_index = sChooseRPC;
  image_index = 0;
  // The frame is the choice itself: 0 for none, a sign's number while choosing and 4 once it is
  // taken. The animation must therefore stand still.
  image_speed = 0;
  typist = std::make_unique<rt::RichText>(Text("rpcChooseAttack"));
  typist->set_speed(kTypeSpeed);
  rt::TypeEntrance e;
  e.ease = static_cast<int>(rt::TypeEase::Cubic);
  e.dy = kTypeFromAbovePx;
  typist->set_entrance(e);
}

void oChooseRPC::on_step() {
  if (typist) typist->tick();
  if (start) {
    // At 0.02 per step the panel needs about 50 steps to open, and no key counts before that.
    a += kFadeInPerFrame;
    if (a > 1) {
      a = 1;
      start = false;
      choosing = true;
      // The props that give the rival's sign away, decided as the panel opens.
      const oHandpalRPC* rival = rt::instance_first<oHandpalRPC>();
      // Without a rival the sign is 0: no hint comes and state stays "CHOOSE".
      const int sign = rival ? rival->attack : 0;
      if (sign == rps::kPaper) {
        state = "PAPER";
        alarm[kTimerPaper] = kFirstHintFrames;
      } else if (sign == rps::kRock) {
        state = "ROCK";
        alarm[kTimerRock] = kFirstHintFrames;
      } else if (sign == rps::kScissors) {
        state = "SCISSORS";
        // The scissors come once, without delay; paper and rock wait 90 frames and then repeat
        // through their alarms.
        rt::instance_create_depth<oScissorsRPC>(0, 0, kPropDepth);
      }
    }
    return;
  }
  if (choosing) {
    // A key for the sign already shown does nothing, so the sound marks a real change. Of several
    // keys pressed together, the first in this chain that changes the sign wins.
    const int before = static_cast<int>(image_index);
    if (global.keyLeftPressed && before != rps::kPaper) {
      image_index = rps::kPaper;
      minigames::Play(aScrollUp);
    } else if (global.keyRightPressed && before != rps::kScissors) {
      image_index = rps::kScissors;
      minigames::Play(aScrollDown);
    } else if (global.keyUpPressed && before != rps::kRock) {
      image_index = rps::kRock;
      minigames::Play(aScrollUp);
    }
    if (global.keyInteract) {
      minigames::RumbleConstant(kPickRumble, kPickRumbleFrames);
      // With no sign chosen yet the press only rumbles, and the panel stays open.
      if (image_index >= 1) {
        minigames::Play(aHitButton);
        // The sign is copied out now, since the next step overwrites the frame with kPickedFrame.
        if (oHandyRPC* h = rt::instance_first<oHandyRPC>())
          h->attack = static_cast<int>(image_index);
        choosing = false;
        chosen = true;
      }
    }
    return;
  }
  if (chosen) {
    image_index = kPickedFrame;
    // From 1, at 0.03 per step, a falls below 0 on step 34; only then does the controller start to
    // walk.
    a -= kFadeOutPerFrame;
    if (a < 0) {
      if (oHandyRPC* h = rt::instance_first<oHandyRPC>()) h->state = "MOVE";
      rt::instance_destroy(this);
    }
  }
}

void oChooseRPC::on_alarm(int n) {
  switch (n) {
    case kTimerPaper:
      rt::instance_create_depth<oPaperRPC>(kPaperX, 0, kPropDepth);
      alarm[kTimerPaper] = static_cast<int>(rt::irandom_range(kPaperEveryMin, kPaperEveryMax));
      break;
    case kTimerRock:
      rt::instance_create_depth<oRockRPC>(kRockX, 0, kPropDepth);
      alarm[kTimerRock] = kRockEveryFrames;
      break;
    default:
      break;
  }
}

void oChooseRPC::on_destroy() {
  // Papers live out their time; rocks and the scissors leave with the panel.
  rt::with<oRockRPC>([](oRockRPC& r) { r.FadeOut(); });
  rt::with<oScissorsRPC>([](oScissorsRPC& s) { s.FadeOut(); });
}

void oChooseRPC::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, a);
}

void oChooseRPC::on_draw_gui() {
  if (!typist) return;
  typist->set_font(global.fontMain);
  typist->set_colour(rt::c_white);
  typist->set_align(rt::HAlign::Center, rt::VAlign::Top);
  const double ty = (global.locale == 5 || global.locale == 6) ? kTitleYAsian : kTitleY;
  // The title shares the panel's a, so both fade together.
  typist->draw(kTitleX, ty, a);
}

void oChooseRPC::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["choosing"] = choosing;
  out["chosen"] = chosen;
  out["state"] = state;
}

RT_DEFINE_OBJECT(oChooseRPC)

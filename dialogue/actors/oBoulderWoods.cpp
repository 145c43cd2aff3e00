/*
 * Runs the push as a chain: the spot sets `push` and hides the Hand, the boulder then counts
 * spaced presses and slides a little for each, and the last press leads to a pause, a fade to
 * black and the Hand's move to the far side. The two classes share the boulder's `push` flag,
 * which the spot sets and timer 2 clears. Timer 0 paces the presses; timers 1 and 2 run the
 * ending.
 */
#include "dialogue/actors/oBoulderWoods.h"

#include <algorithm>

#include "assets/names.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"
#include "dialogue/oColText.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kPresses = 10;
constexpr int kPressGapFrames = 30;  // a press sooner than this after the last is not taken
constexpr double kPressShake = 5, kPressShakeFrames = 5;
constexpr double kSlidePx = 0.3;  // a frame, while sliding
constexpr int kAsideFrames = 180, kBlackFrames = 100;
constexpr double kBlackStep = 0.03;
constexpr double kAnimStep = 0.05;
constexpr double kBeyondX = 1370, kBeyondY = 1258;
constexpr double kPromptX = 160, kPromptY = 40;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr int kPalsEnded = 2;
}  // namespace

void oBoulderWoods::on_create() {
  sprite_index = sBoulderWoods;
}

void oBoulderWoods::on_step() {
  if (tries < kPresses) {
    if (push && hit && global.keyInteract) {
      // This timer ends both the slide and the wait for the next press, so one press moves the
      // boulder about 9 px (30 frames at 0.3).
      alarm[0] = kPressGapFrames;
      cts::Shake(kPressShake, kPressShakeFrames);
      cts::Play(aStoneSlide);
      ++tries;
      move = true;
      hit = false;
    }
  } else if (start) {
    // `tries` stays at ten, so without this the branch would re-arm timer 1 on each step and the
    // fade would never come.
    start = false;
    alarm[1] = kAsideFrames;
    cts::Stop(aStoneSlide);
    rt::audio_pause_sound(aAmbienceWoods);
    cts::CameraOn(cts::Role("boulder", 0));
    cts::Play(aJingleSlow);
    move = false;
    push1 = false;
  }
  if (move) x -= kSlidePx;
  // The rise has no cap: 100 frames bring `aa` to about 3, so after `fade` clears the screen stays
  // fully black for over 60 frames before it lightens.
  if (fade)
    aa += kBlackStep;
  else
    aa = std::max(0.0, aa - kBlackStep);
  i += kAnimStep;
  if (push && push1) cts::CameraOn(this);
}

void oBoulderWoods::on_alarm(int n) {
  switch (n) {
    case 0:
      hit = true;
      move = false;
      break;
    case 1:
      fade = true;
      alarm[2] = kBlackFrames;
      break;
    case 2:
      fade = false;
      move = false;
      push = false;
      // With `push` false again, the spot would otherwise offer the boulder a second time.
      rt::instance_destroy_all<oBoulderWoodsHand>();
      if (oMousePlayer* h = cts::Hand()) {
        h->show = true;
        h->show = true;
        h->Place(kBeyondX, kBeyondY);
        h->sprite_index = sHandUp;
      }
      cts::ReleaseHand();
      // The woods' ambience paused while the boulder went aside comes back with the Hand.
      rt::audio_resume_sound(aAmbienceWoods);
      break;
    default:
      break;
  }
}

void oBoulderWoods::on_draw() {
  draw_self();
  if (push) rt::draw_sprite(sBoulderWoodsPush, i, x, y);
}

void oBoulderWoods::on_draw_gui() {
  if (push && push1) rt::draw_sprite(sButtonPressSmall, i, kPromptX, kPromptY);
  if (aa <= 0) return;
  rt::draw_set_alpha(std::min(1.0, aa));
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_alpha(1);
}

void oBoulderWoods::dump_fields(nlohmann::json& out) const {
  out["push"] = push;
  out["push1"] = push1;
  out["hit"] = hit;
  out["tries"] = tries;
  out["move"] = move;
  out["aa"] = aa;
}

void oBoulderWoodsHand::on_create() {
  sprite_index = sBlock;
}

void oBoulderWoodsHand::on_step() {
  oMousePlayer* h = cts::Hand();
  oBoulderWoods* b = rt::instance_first<oBoulderWoods>();
  if (!h || !b) return;
  const oCTSHandpalWoodsCheck* check = rt::instance_first<oCTSHandpalWoodsCheck>();
  if (!rt::instance_overlaps(*this, *h)) {
    h->question = false;
    return;
  }
  if (b->push || !check || check->check != kPalsEnded) return;
  h->question = true;
  // The boulder's own remark goes: the spot speaks for it now.
  rt::with<oColText>([&](oColText& t) {
    if (rt::instance_overlaps(*this, t)) rt::instance_destroy(&t);
  });
  if (!global.keyInteract) return;
  cts::DestroyAll("oCTSHandpalWoods2");
  h->question = false;
  b->push = true;
  cts::FreezeHand();
  // The boulder draws the pushing hand while `push` is set, so the real one is hidden until timer
  // 2.
  h->show = false;
}

RT_DEFINE_OBJECT(oBoulderWoods)
RT_DEFINE_OBJECT(oBoulderWoodsHand)

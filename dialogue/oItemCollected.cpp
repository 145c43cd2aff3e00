#include "dialogue/oItemCollected.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/save_progress.h"
#include "core/save_settings.h"
#include "dialogue/oText.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"

namespace {

// The jingle starts two frames in, after the world's sounds have stopped.
constexpr int kTimerAccept = 0;
constexpr int kTimerJingle = 1;
constexpr int kJingleDelayFrames = 2;
constexpr int kDeafFrames = 140;  // long enough for the jingle and the name to be read
constexpr int kJinglePriority = 10;

constexpr int kLocaleRussian = 9;

constexpr double kDimAlpha = 0.5;
constexpr double kPictureRaisePx = 10;  // the picture stands above the screen's centre
constexpr double kNameY = 141;
constexpr double kNameWrapPx = 300;
constexpr double kSkipX = 320, kSkipY = 180;  // the indicator's corner

constexpr double kAlphaStep = 0.05;
constexpr double kImageStep = 0.25;
constexpr double kSkipImageStep = 0.04;
constexpr double kSkipImageLast = 2;

constexpr double kTypeSpeed = 0.5;  // characters per frame
constexpr int kTypeSmoothness = 10;
constexpr double kTypeDropPx = -3;
constexpr double kTypeAlphaShare = 0.1;

}  // namespace

void oItemCollected::on_create() {
  alarm[kTimerJingle] = kJingleDelayFrames;
  alarm[kTimerAccept] = kDeafFrames;
  sprite_index = sItemBGStart;
  image_index = 0;
  sprite = global.locale == kLocaleRussian ? sCPageItem_RU : sCPageItem;
  item = Text("itemMysteriousPage");
  typist = dialogue::MakeTypist(kTypeDropPx, kTypeAlphaShare);
  typist->set_speed(kTypeSpeed, kTypeSmoothness);
}

void oItemCollected::on_alarm(int n) {
  if (n == kTimerJingle) {
    rt::audio_pause_all();
    rt::audio_play_sound(aJingle, kJinglePriority, false);
    dialogue::FreezeHand();
  } else if (n == kTimerAccept) {
    accept = true;
  }
}

void oItemCollected::on_step() {
  // Only the verb: a click or a tap meant for the world must not throw the pop-up away unread.
  if (accept && rt::verb_check_pressed("interact")) rt::instance_destroy(this);
}

void oItemCollected::on_animation_end() {
  if (sprite_index == sItemBGStart) sprite_index = sItemBG;
}

void oItemCollected::on_draw_gui() {
  const double w = rt::kScreenWidth, h = rt::kScreenHeight;
  const double cx = w / 2, cy = h / 2 - kPictureRaisePx;

  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(kDimAlpha);
  rt::draw_rectangle(0, 0, w, h, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);

  rt::draw_sprite(sVignette, 0, w / 2, h / 2);
  rt::draw_sprite_ext(sprite_index, image_index, cx, cy, 1, 1, 0, c, 1);
  rt::draw_sprite_ext(sprite, i, cx, cy, 1, 1, 0, rt::c_white, a);

  // The creator names the item after creation, so the text is taken at the draw.
  typist->set_text(item);
  typist->set_font(global.fontMenu1);
  typist->set_wrap(kNameWrapPx);
  typist->set_align(rt::HAlign::Center, rt::VAlign::Top);
  typist->draw(w / 2, kNameY);
  typist->tick();

  a += kAlphaStep;
  i += kImageStep;
  if (accept) {
    rt::draw_sprite(sTextSkip, ii, kSkipX, kSkipY);
    ii += kSkipImageStep;
    if (ii > kSkipImageLast) ii = 0;
  }
}

void oItemCollected::on_destroy() {
  rt::audio_resume_all();
  // Saved also outside checkpoints: an item once shown is the player's for good.
  SaveGame();
  SaveSettings();
  if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) hand->idle = false;
}

void oItemCollected::dump_fields(nlohmann::json& out) const {
  out["sprite"] = rt::sprite_get_name(sprite);
  out["item"] = item;
  out["accept"] = accept;
  out["c"] = c;
  out["a"] = a;
  out["i"] = i;
  out["ii"] = ii;
}

RT_DEFINE_OBJECT(oItemCollected)

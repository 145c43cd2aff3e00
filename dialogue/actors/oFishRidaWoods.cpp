/*
 * Moves, fades and draws one actor while its timers open scenes and at last wipe to another room.
 * Flags and numbers such as move, fade, fadeout and aa carry the control: they are written by name
 * through the setter table at the bottom, the step turns them into motion and alpha, and the draw
 * events only read them. The Dazoro timer swaps the sprite under full black and arms the wipe
 * timer itself.
 */
#include "dialogue/actors/oFishRidaWoods.h"

#include <algorithm>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/still_to_come.h"

namespace {
constexpr double kBehindDepth = 100, kInFrontDepth = -101;
constexpr double kFadePerFrame = 0.05;
constexpr double kBlackPerFrame = 0.03;
constexpr double kShadowDropPx = 1;
constexpr double kSceneDepth = -9999999999;
constexpr double kWipeDepth = -1e18;
constexpr double kDazoroX = 160, kDazoroY = 110;  // where Dazoro stands once she has gone
constexpr double kHandAfterY = 142;
constexpr int kWipeFrames = 150;
}  // namespace

void oFishRidaWoods::on_create() {
  // A sprite chosen beforehand is kept; sFishRidaDown is only the fallback.
  if (!sprite_index.valid()) sprite_index = sFishRidaDown;
}

void oFishRidaWoods::on_step() {
  // A lower depth is drawn nearer. With the Hand at y 120 and her at 100 she gets depth 100 and is
  // drawn behind it; with the Hand level or higher she is in front.
  if (const oMousePlayer* h = cts::Hand()) depth = h->y > y ? kBehindDepth : kInFrontDepth;
  if (move) {
    sprite_index = sFishRidaWalkUp;
    y -= spd;
  }
  if (fade) image_alpha -= kFadePerFrame;
  // The black is counted here rather than in the screen draw, so a run that draws nothing
  // darkens and clears the same.
  if (fadeout)
    aa += kBlackPerFrame;
  else if (aa > 0)
    aa = std::max(0.0, aa - kBlackPerFrame);
}

void oFishRidaWoods::on_alarm(int n) {
  oMousePlayer* h = cts::Hand();
  switch (n) {
    case kTalkTimer:
      move = false;
      sprite_index = sFishRidaDown;
      cts::OpenSceneAt("oTextGardenerWoods1", kSceneDepth);
      break;
    case kGoneTimer:
      if (h) h->idle = false;
      rt::instance_destroy(this);
      break;
    case kCabinTalkTimer:
      cts::OpenSceneAt("oTextGardenerCabin2", kSceneDepth);
      break;
    case kDazoroTimer:
      // Setting aa to exactly 1 drops whatever the rise went past 1, so the black starts to lift
      // with the next step. It is gone after 34 frames, well inside the 150 before the wipe.
      fadeout = false;
      aa = 1;
      cts::Play(aDoorClose);
      sprite_index = sDazoroDown;
      image_index = 0;
      x = kDazoroX;
      y = kDazoroY;
      if (h) h->Place(h->x, kHandAfterY);
      alarm[kWipeTimer] = kWipeFrames;
      break;
    case kWipeTimer:
      cts::WipeToAtDepth(cts::RoomNamed("qmrDazoro"), kWipeDepth);
      break;
    default:
      break;
  }
}

void oFishRidaWoods::on_animation_end() {
  if (sprite_index == sFishRidaCabinTalkPushEnd) {
    image_index = -1;
    image_speed = 0;
  }
}

void oFishRidaWoods::on_draw() {
  if (shadow)
    rt::draw_sprite_ext(sPlayerShadow, 0, x, y + kShadowDropPx, 1, 1, 0, rt::c_white,
                        image_alpha);
  draw_self();
}

void oFishRidaWoods::on_draw_gui() {
  if (aa <= 0) return;
  rt::draw_set_colour(rt::c_black);
  // aa is not capped while it rises, so the alpha is limited here.
  rt::draw_set_alpha(std::min(aa, 1.0));
  rt::draw_rectangle(0, 0, 320, 180, false);
  // Colour and alpha are shared draw state: left changed, they would affect whatever is drawn
  // next.
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
}

void oFishRidaWoods::dump_fields(nlohmann::json& out) const {
  out["move"] = move;
  out["spd"] = spd;
  out["fade"] = fade;
  out["fadeout"] = fadeout;
  out["aa"] = aa;
}

RT_DEFINE_OBJECT(oFishRidaWoods)

// The zones, directors and scenes that move her reach her fields by name.
namespace {
const bool kFishRidaFields = [] {
  const std::string name = oFishRidaWoods::object_type().name();
  ActorFieldSetters()[name] = [](rt::Instance& i, std::string_view field,
                                 const ActorFieldValue& v) {
    auto& r = static_cast<oFishRidaWoods&>(i);
    // The value's type picks the group of names first, so spd sent as a bool is refused with
    // false, not converted.
    if (const bool* b = std::get_if<bool>(&v)) {
      if (field == "move") r.move = *b;
      else if (field == "fade") r.fade = *b;
      else if (field == "fadeout") r.fadeout = *b;
      else if (field == "shadow") r.shadow = *b;
      else return false;
      return true;
    }
    if (const double* d = std::get_if<double>(&v)) {
      if (field == "spd") r.spd = *d;
      else if (field == "aa") r.aa = *d;
      else return false;
      return true;
    }
    return false;
  };
  ActorFieldGetters()[name] = [](const rt::Instance& i,
                                 std::string_view field) -> std::optional<ActorFieldValue> {
    const auto& r = static_cast<const oFishRidaWoods&>(i);
    if (field == "move") return r.move;
    if (field == "spd") return r.spd;
    if (field == "fade") return r.fade;
    if (field == "fadeout") return r.fadeout;
    if (field == "aa") return r.aa;
    return std::nullopt;
  };
  return true;
}();
}  // namespace

// The opening of the fall: a black cover, then a flash, a shake and the shaking title, which
// fades after a while and lets the rocks come.
#include <algorithm>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/actors/props.h"
#include "minigames/minigame_util.h"
#include "minigames/portal/oPortal.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/shared/draw_helpers.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kFlashFrames = 80;
constexpr int kShakeFrames = 20;        // 80 -> 100
constexpr int kTitleHoldFrames = 260;   // 100 -> 360
constexpr int kFirstRockFrames = 100;   // 360 -> 460
constexpr double kTitleFadePerFrame = 0.05;
constexpr double kTitleY = 37, kTitleShadowY = 36;
constexpr double kJitterMinX = 159, kJitterMaxX = 161;

enum Timer { kFlash = 0, kShakeEnd = 1, kTitleFade = 2 };

}  // namespace

void oPortalStart::on_create() {
  minigames::Play(aPortal);
  alarm[kFlash] = kFlashFrames;
}

// The title's x is drawn anew each step within one pixel of 160, which makes it tremble. The fade
// runs from 1 to 0 in about 20 steps and is clamped, so the alpha never goes negative.
void oPortalStart::on_step() {
  jitter = rt::random_range(kJitterMinX, kJitterMaxX);
  if (fade) a = std::max(0.0, a - kTitleFadePerFrame);
}

void oPortalStart::on_alarm(int n) {
  switch (n) {
    case kFlash:
      minigames::Play(aWindStrong);
      rt::instance_create_depth<oFlash>(0, 0, world::kTopDepth);
      rt::layer_set_visible("Shake", true);
      // dark ends and a leaves 0 in the same step, so the title is never drawn over the black
      // cover.
      dark = false;
      a = 1;
      alarm[kShakeEnd] = kShakeFrames;
      break;
    case kShakeEnd:
      rt::layer_set_visible("Shake", false);
      alarm[kTitleFade] = kTitleHoldFrames;
      break;
    case kTitleFade:
      fade = true;
      // The rocks' timer starts together with the fade; its 100 frames outlast the fade's 20 or
      // so, so the title is gone before it runs out.
      if (oPortal* p = rt::instance_first<oPortal>()) p->ArmProjectiles(kFirstRockFrames);
      break;
    default:
      break;
  }
}

void oPortalStart::on_draw_gui() {
  if (dark) {
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, 320, 180, false);
  }
  if (a <= 0) return;
  const std::string title = Text("textPortalStart");
  rt::draw_set_font(global.fontMenu);
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_alpha(a);
  rt::draw_set_colour(rt::c_white);
  // The copy at y 36 is drawn last and lies over the one at 37, which shows only as an edge one
  // pixel below.
  for (double ty : {kTitleY, kTitleShadowY}) draw_text_outline(jitter, ty, title, 1, rt::c_black, 8);
  // The cover above sets no alpha of its own, so it needs this shared value back at 1.
  rt::draw_set_alpha(1);
  rt::draw_set_halign(rt::HAlign::Left);
}

RT_DEFINE_OBJECT(oPortalStart)

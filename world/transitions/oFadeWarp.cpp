/*
 * Draws a black rectangle over the view whose alpha climbs in state 0 and falls in state 1, one
 * step per frame, until the object destroys itself.
 */
#include "world/transitions/oFadeWarp.h"

#include "runtime/draw.h"
#include "runtime/view.h"

namespace {
constexpr double kDepth = -900;
constexpr double kAlphaPerFrame = 0.02;
// Rising to 2 rather than 1 is what holds the screen black: the second half is past opaque.
constexpr double kPeakAlpha = 2;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr const char* kCaption = "TESTING TESING";
}  // namespace

void oFadeWarp::on_create() {
  depth = kDepth;
}

void oFadeWarp::on_step() {
  switch (state) {
    case 0:
      a += kAlphaPerFrame;
      // Opaque after about 50 frames, held for some 50 more; setting a back to 1 drops the
      // surplus, so clearing shows at once.
      if (a > kPeakAlpha) {
        state = 1;
        a = 1;
      }
      break;
    case 1:
      a -= kAlphaPerFrame;
      if (a < 0) rt::instance_destroy(this);
      break;
    default:
      break;
  }
}

void oFadeWarp::on_draw() {
  const double vx = rt::view_x(), vy = rt::view_y();
  rt::draw_set_alpha(a);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(vx, vy, vx + kScreenW, vy + kScreenH, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_text(vx, vy, kCaption);
}

RT_DEFINE_OBJECT(oFadeWarp)

#include "core/oGamma.h"

#include <string_view>

#include "core/globals.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/math.h"
#include "runtime/room.h"

RT_DEFINE_OBJECT(oGamma)

namespace {

constexpr double kDepth = 900;
constexpr double kGammaStep = 0.01;
constexpr double kBarShown = 3;       // bar alpha after a key; drawn capped at 1
constexpr double kBarFadePerFrame = 0.03;

constexpr rt::Colour kLakeDark = 4264969;
constexpr rt::Colour kDusk = 5910055;
constexpr rt::Colour kBright = 8470576;

// Brightness reached in steps of 0.01 lands a hair off the round number, either side of it; the
// brightness menu's own comparisons allow the same tolerance.
bool near(double a, double b) {
  return rt::real_equal(a, b);
}
bool above(double a, double b) {
  return a > b && !rt::real_equal(a, b);
}

}  // namespace

void oGamma::on_create() {
  depth = kDepth;
  a = 0;
  // Lives across rooms: its colour rules serve rooms reached long after start-up.
  persistent = true;
  rt::application_surface_draw_enable(false);
}

void oGamma::on_step() {
  const bool up = rt::keyboard_check(rt::Key::F6);
  const bool down = rt::keyboard_check(rt::Key::F5);
  if (up) {
    if (global.gamma < global.gammaMax) global.gamma += kGammaStep;
    a = kBarShown;
  }
  if (down) {
    if (global.gamma > global.gammaMin) global.gamma -= kGammaStep;
    a = kBarShown;
  }
  if (!up && !down && a > 0) a -= kBarFadePerFrame;

  visible = true;
  const std::string_view room = rt::room_get_name(rt::room());
  const double g = global.gamma;
  if (room == "lvLabyrinth") {
    // As designed: the second test repeats the first colour and the third can never hold.
    if (above(g, 0.9)) global.color = kDusk;
    if (above(g, 1.15)) global.color = kDusk;
    if (above(g, 1.3)) global.color = kBright;
  } else if (room == "lvWoodsLake1" || room == "lvWoodsLake2") {
    if (near(g, 1)) global.color = kLakeDark;
    if (near(g, 1.15)) global.color = kDusk;
    if (near(g, 1.3)) global.color = kBright;
  }
}

void oGamma::on_draw_gui() {
  rt::shader_set(rt::Shader::Brightness);
  rt::shader_set_uniform_f("gamma", global.gamma);
  rt::draw_surface(rt::application_surface(), 0, 0);
  rt::shader_reset();
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_font(global.fontMain);
}

void oGamma::on_room_end() {
  rt::application_surface_draw_enable(true);
}

void oGamma::on_clean_up() {
  // Without the pass nobody would present the picture.
  rt::application_surface_draw_enable(true);
}

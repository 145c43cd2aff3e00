#include "world/transitions/oFadeWhite.h"

#include "runtime/draw.h"
#include "runtime/room.h"

namespace {

constexpr double kAlphaPerFrame = 0.02;

void draw_white(double a) {
  rt::draw_set_alpha(a);
  rt::draw_set_colour(rt::c_white);
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  rt::draw_set_alpha(1);
}

}  // namespace

// No cap on purpose: past 1 the screen is simply white, and the scenes that use it end the room.
void oFadeInWhite::on_step() {
  a += kAlphaPerFrame;
}
void oFadeInWhite::on_draw_gui() {
  draw_white(a);
}

void oFadeOutWhite::on_step() {
  a -= kAlphaPerFrame;
}
void oFadeOutWhite::on_draw_gui() {
  draw_white(a);
}

RT_DEFINE_OBJECT(oFadeInWhite)
RT_DEFINE_OBJECT(oFadeOutWhite)

#include "frontend/test_screens.h"

#include <cmath>
#include <cstdio>

#include "assets/names.h"
#include "frontend/typed_name.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/verbs.h"

RT_DEFINE_OBJECT(oMotionTest)
RT_DEFINE_OBJECT(oChineseText)
RT_DEFINE_OBJECT(oVibrationTest)
RT_DEFINE_OBJECT(oVideoTest)

namespace {

constexpr double kRedBeyond = 2;
constexpr double kBarFull = 3;  // a value of 3 fills its bar
constexpr double kBarW = 60, kBarH = 4, kBarX = 250;

struct Reading {
  const char* label;
  bool watched;  // turns red beyond +-2
};
// The main controller's motion data, then the left controller's.
constexpr Reading kReadings[12] = {
    {"(JR)_angularVelocity_X: ", true},  {"(JR)_angularVelocity_Y: ", true},
    {"(JR)_angularVelocity_Z: ", false}, {"(JR)_acceleration_x: ", false},
    {"(JR)_acceleration_y: ", false},    {"(JR)_acceleration_z: ", false},
    {"(JL)_angularVelocity_X: ", true},  {"(JL)_angularVelocity_Y: ", false},
    {"(JL)_angularVelocity_Z: ", true},  {"(JL)_acceleration_x: ", false},
    {"(JL)_acceleration_y: ", false},    {"(JL)_acceleration_z: ", false}};
constexpr double kLineY[12] = {0, 10, 20, 30, 40, 50, 80, 90, 100, 110, 120, 130};

// No motion sensors on this machine: every reading is at rest.
double reading(int /*line*/) {
  return 0;
}

bool pad_in_use() {
  return rt::input_profile() == rt::Profile::Gamepad;
}

void bar(double y, double value) {
  const double fill = std::fmin(1.0, std::fmax(0.0, value / kBarFull));
  rt::draw_rectangle(kBarX, y, kBarX + kBarW * fill, y + kBarH, false);
}

struct ChineseLine {
  rt::Font font;
  double y;
};

}  // namespace

void oMotionTest::on_create() {
  colour.fill(rt::c_white);
}

void oMotionTest::on_step() {
  if (pad_in_use()) y += reading(4);
  for (int k = 0; k < 12; ++k)
    colour[static_cast<size_t>(k)] =
        kReadings[k].watched && std::fabs(reading(k)) > kRedBeyond ? rt::c_red : rt::c_white;
}

void oMotionTest::on_draw_gui() {
  rt::draw_set_font(fntMain);
  rt::draw_set_halign(rt::HAlign::Left);
  rt::draw_set_valign(rt::VAlign::Top);
  if (pad_in_use()) {
    rt::draw_set_colour(rt::c_white);
    // Angular velocity about y and x of the main controller, about z and x of the left one; a bar
    // per sign.
    const int barred[4] = {1, 0, 8, 6};
    for (int b = 0; b < 4; ++b) {
      const double v = reading(barred[b]);
      bar(b * 2 * (kBarH + 2), v);
      bar(b * 2 * (kBarH + 2) + kBarH + 2, -v);
    }
  }
  for (int k = 0; k < 12; ++k) {
    char value[32];
    std::snprintf(value, sizeof value, "%g", reading(k));
    rt::draw_set_colour(colour[static_cast<size_t>(k)]);
    rt::draw_text(0, kLineY[k], std::string(kReadings[k].label) + value);
  }
  rt::draw_set_colour(rt::c_white);
}

void oChineseText::on_step() {
  if (rt::keyboard_check_pressed(rt::Key::A)) frontend::KeyboardShow();
}

void oChineseText::on_draw_gui() {
  const ChineseLine lines[4] = {
      {fntMain_CH, 90}, {fntBattle_CH, 105}, {fntBattle1_CH, 115}, {fntFight_CH, 135}};
  rt::draw_set_halign(rt::HAlign::Center);
  rt::draw_set_valign(rt::VAlign::Top);
  rt::draw_set_colour(rt::c_white);
  for (const ChineseLine& l : lines) {
    rt::draw_set_font(l.font);
    rt::draw_text(160, l.y, text);
  }
  rt::draw_set_halign(rt::HAlign::Left);
}

void oVideoTest::on_create() {
  // Nothing here plays video; the screen says so instead of opening a file it could not close.
  rt::log_once("oVideoTest: no video playback in this build; test.mp4 is not opened");
}

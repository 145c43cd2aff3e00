/*
 * Draws curves, pies, ring gauges and outlined text, and computes an elastic ease. The wheel
 * functions all end in draw_wheel_ext, which puts the caller's alpha back; draw_pie instead leaves
 * its colour set and alpha at 1.
 */
#include "world/shared/draw_helpers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/draw.h"
#include "runtime/math.h"

namespace {
constexpr double kBezierStep = 0.05;
constexpr int kPieSections = 60;
constexpr double kPieSectionDeg = 6;
}  // namespace

void draw_bezier(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
  rt::draw_primitive_begin(rt::PrimitiveKind::LineStrip);
  rt::draw_vertex(x1, y1);
  // The step is accumulated as the game always has, which stops at 0.95 (20 points).
  for (double t = 0; t <= 1; t += kBezierStep) {
    // De Casteljau's construction: three points along the control lines, two between those, and
    // the curve point between the last two.
    const double ax = rt::lerp(x1, x2, t), ay = rt::lerp(y1, y2, t);
    const double bx = rt::lerp(x2, x3, t), by = rt::lerp(y2, y3, t);
    const double cx = rt::lerp(x3, x4, t), cy = rt::lerp(y3, y4, t);
    const double dx = rt::lerp(ax, bx, t), dy = rt::lerp(ay, by, t);
    const double ex = rt::lerp(bx, cx, t), ey = rt::lerp(by, cy, t);
    rt::draw_vertex(rt::lerp(dx, ex, t), rt::lerp(dy, ey, t));
  }
  // The loop ends before t = 1, so the curve's end is added here.
  rt::draw_vertex(x4, y4);
  rt::draw_primitive_end();
}

void draw_pie(double x, double y, double value, double maximum, rt::Colour colour, double radius,
              double alpha) {
  if (value <= 0) return;
  const double v = value / maximum * kPieSections;
  rt::draw_set_colour(colour);
  rt::draw_set_alpha(alpha);
  rt::draw_primitive_begin(rt::PrimitiveKind::TriangleFan);
  rt::draw_vertex(x, y);
  // Only whole sections are drawn: 25 of 100 gives v = 15 and rim points from 90 to 180 degrees, a
  // quarter.
  for (int i = 0; i <= v; ++i) {
    const double a = 90 + kPieSectionDeg * i;
    rt::draw_vertex(x + rt::lengthdir_x(radius, a), y + rt::lengthdir_y(radius, a));
  }
  rt::draw_primitive_end();
  rt::draw_set_alpha(1);
}

void draw_text_outline(double x, double y, std::string_view text, double dist, rt::Colour colour,
                       int n) {
  std::string lines(text);
  std::replace(lines.begin(), lines.end(), '#', '\n');
  rt::draw_text_outlined(x, y, lines, dist, colour, n);
}

void draw_wheel_ext(double xx, double yy, double r, double roff, rt::Colour color, double val,
                    double maxval, double line_width, double ang, bool cwise, double alpha) {
  // The clockwise loop negates `ang`, so this half turn mirrors the start left to right: 0 starts
  // at 180, on the left, while 90 still starts at the top.
  if (cwise) ang += 180;
  while (ang < 0) ang += 360;
  while (ang >= 360) ang -= 360;
  // 25 of 100 gives 90 spokes. More than a full turn is cut to 360, and a maxval of 0 draws
  // nothing.
  const double deg = maxval != 0 ? std::min(360.0, 360 * val / maxval) : 0;
  const double saved = rt::draw_get_alpha();
  rt::draw_set_alpha(alpha);
  const auto spoke = [&](double a) {
    rt::draw_line_width_colour(xx + rt::lengthdir_x(roff, a), yy + rt::lengthdir_y(roff, a),
                               xx + rt::lengthdir_x(r, a), yy + rt::lengthdir_y(r, a), line_width,
                               color, color);
  };
  if (!cwise) {
    for (double i = ang; i < ang + deg; i += 1) spoke(i);
  } else {
    for (double i = -ang; i > -(ang + deg); i -= 1) spoke(i);
  }
  rt::draw_set_alpha(saved);
}

void draw_wheel_part(double x, double y, double r, double roff, rt::Colour color, double line_width,
                     double ang, double arc, double alpha) {
  // With a maximum of 360, `arc` passes through as plain degrees.
  draw_wheel_ext(x, y, r, roff, color, arc, 360, line_width, ang, false, alpha);
}

void draw_wheel(double x, double y, double r, double roff, rt::Colour color, double line_width,
                double alpha) {
  draw_wheel_ext(x, y, r, roff, color, 1, 1, line_width, 0, false, alpha);
}

double scr_ease_out_elastic(double t, double b, double c, double d) {
  if (t == 0 || c == 0) return b;
  t /= d;
  // The wave has not quite died out at the end, so the exact target is returned here.
  if (t == 1) return b + c;
  const double p = d * 0.4;
  const double a = c;
  // With d = 10, p is 4 and s is 1: the sine is zero at time 1, where the target is first reached,
  // and again at 5, after the overshoot.
  const double s = p / 4;
  return a * std::pow(2, -10 * t) * std::sin((t * d - s) * rt::kPi / p) + c + b;
}

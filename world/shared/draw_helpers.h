// Drawing helpers the game's draw handlers share. They draw with the caller's draw state (colour,
// alpha, font, alignment); angles are degrees counter-clockwise with y growing downward.
#pragma once

#include <string_view>

#include "runtime/types.h"

/// A cubic Bézier line strip through the four control points (twenty curve points and the ends).
void draw_bezier(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4);
/// A pie filled from 12 o'clock counter-clockwise in sections of 6 degrees; nothing at value <= 0.
void draw_pie(double x, double y, double value, double maximum, rt::Colour colour, double radius,
              double alpha);
/// Text with n outline copies `dist` pixels around it in `colour`; "#" breaks lines.
void draw_text_outline(double x, double y, std::string_view text, double dist, rt::Colour colour,
                       int n);
/// A ring gauge of one radial line per degree, from `ang`, `val` / `maxval` of the way round.
void draw_wheel_ext(double xx, double yy, double r, double roff, rt::Colour color, double val,
                    double maxval, double line_width, double ang, bool cwise, double alpha);
/// An arc of the ring: `arc` degrees counter-clockwise from `ang`.
void draw_wheel_part(double x, double y, double r, double roff, rt::Colour color, double line_width,
                     double ang, double arc, double alpha);
/// A full ring.
void draw_wheel(double x, double y, double r, double roff, rt::Colour color, double line_width,
                double alpha);
/// Elastic ease-out: from b by c over d, at time t; overshoots once and settles.
double scr_ease_out_elastic(double t, double b, double c, double d);

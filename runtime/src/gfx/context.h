// Internal seam between the frame loop and the rasteriser.
#pragma once

#include "runtime/surface.h"
#include "runtime/view.h"

namespace rt::gfx {

/// Maps drawing coordinates to target pixels: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void apply(double x, double y, double& ox, double& oy) const {
    ox = a * x + c * y + tx;
    oy = b * x + d * y + ty;
  }
};
/// The transform that maps room coordinates through a view onto a port of port_w x port_h.
Affine view_transform(const View& v, int port_w, int port_h);

/// Creates the application surface (320x180) and the surface table.
void init();
/// Frees every surface and font cache.
void shutdown();

/// Makes img the drawing target with the given transform until pop_target. Targets nest;
/// surface_set_target pushes too.
void push_target(Image* img, const Affine& transform);
void pop_target();
/// Number of targets pushed (0 outside any pass).
int target_depth();

/// The application surface's pixels.
Image& application_image();

/// Draws ASCII text with the built-in 5x7 font straight into an image (placeholders, debug).
void draw_builtin_text(Image& img, int x, int y, const char* text, Pixel colour);
/// Width in pixels of text in the built-in font.
int builtin_text_width(const char* text);

}  // namespace rt::gfx

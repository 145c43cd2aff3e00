// Reading the game's own picture of a frame: colours, boxes of the room on the screen, counts of
// pixels that pass a test, and the sprites the frame drew with their boxes on the screen.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/src/gfx/raster.h"
#include "runtime/surface.h"
#include "runtime/view.h"

namespace test {

struct Rgb {
  int r, g, b;
};

inline Rgb rgb(rt::Pixel p) {
  const rt::Colour c = rt::pixel_colour(p);
  return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF)};
}

/// A box of screen pixels, x1 and y1 excluded.
struct Box {
  int x0, y0, x1, y1;
};

inline int Area(const Box& b) {
  return std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0);
}

/// A box of the room (x, y, width, height) on the screen, under the current view.
inline Box OnScreen(const rt::Image& img, double x, double y, double w, double h) {
  const double sx = img.width / rt::view_w(), sy = img.height / rt::view_h();
  auto cx = [&](double v) { return std::clamp(static_cast<int>(std::floor((v - rt::view_x()) * sx)), 0, img.width); };
  auto cy = [&](double v) { return std::clamp(static_cast<int>(std::floor((v - rt::view_y()) * sy)), 0, img.height); };
  return {cx(x), cy(y), cx(x + w), cy(y + h)};
}

/// A box given over the screen (the GUI's 320 x 180), as pixels of the screen image.
inline Box OverScreen(const rt::Image& img, double x, double y, double w, double h) {
  const double sx = img.width / 320.0, sy = img.height / 180.0;
  auto cx = [&](double v) { return std::clamp(static_cast<int>(std::floor(v * sx)), 0, img.width); };
  auto cy = [&](double v) { return std::clamp(static_cast<int>(std::floor(v * sy)), 0, img.height); };
  return {cx(x), cy(y), cx(x + w), cy(y + h)};
}

template <class Pred>
int Count(const rt::Image& img, const Box& b, Pred pred) {
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) n += pred(rgb(img.at(x, y)));
  return n;
}

/// The white of a caption's letters.
inline bool Ink(Rgb c) {
  return c.r > 215 && c.g > 215 && c.b > 215;
}

inline auto Near(Rgb want, int tolerance = 36) {
  return [=](Rgb c) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
  };
}

/// The pixels of a box, row by row.
inline std::vector<rt::Pixel> Pixels(const rt::Image& img, const Box& b) {
  std::vector<rt::Pixel> out;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) out.push_back(img.at(x, y));
  return out;
}

/// A sprite the frame drew on the screen, with its box there.
struct Drawn {
  std::string name;
  int frame;
  bool placeholder;
  Box box;
};

/// Runs one frame of `step` and lists the sprites it drew on the screen `screen` (what went onto
/// other surfaces is left out).
template <class StepFn>
std::vector<Drawn> DrawnInFrame(const rt::Image& screen, StepFn&& step) {
  rt::gfx::sprites_drawn_watch(true);
  step();
  std::vector<Drawn> out;
  const rt::Image& app = rt::gfx::application_image();
  for (const rt::gfx::DrawnSprite& d : rt::gfx::sprites_drawn()) {
    double sx = 1, sy = 1;
    if (d.target == &app) {
      sx = static_cast<double>(screen.width) / app.width;
      sy = static_cast<double>(screen.height) / app.height;
    } else if (d.target != &screen) {
      continue;
    }
    Box b{static_cast<int>(std::floor(d.x0 * sx)), static_cast<int>(std::floor(d.y0 * sy)),
          static_cast<int>(std::ceil(d.x1 * sx)), static_cast<int>(std::ceil(d.y1 * sy))};
    b = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, screen.width), std::min(b.y1, screen.height)};
    if (Area(b) > 0) out.push_back({d.name, d.frame, d.placeholder, b});
  }
  rt::gfx::sprites_drawn_watch(false);
  return out;
}

inline const Drawn* FindDrawn(const std::vector<Drawn>& drawn, const std::string& name) {
  for (const Drawn& d : drawn)
    if (d.name == name) return &d;
  return nullptr;
}

}  // namespace test

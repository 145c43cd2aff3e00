// Shared set-up for the rasteriser tests: a fresh draw state, a canvas pushed as the target, and
// small helpers to find what was drawn.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/src/gfx/context.h"
#include "runtime/surface.h"
#include "support/harness.h"

namespace test {

/// Pixels [x0, x1] x [y0, y1], inclusive; empty when x1 < x0.
struct Box {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool empty() const { return x1 < x0 || y1 < y0; }
  int width() const { return empty() ? 0 : x1 - x0 + 1; }
  int height() const { return empty() ? 0 : y1 - y0 + 1; }
  friend bool operator==(const Box& a, const Box& b) {
    return (a.empty() && b.empty()) ||
           (a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1);
  }
  friend std::ostream& operator<<(std::ostream& os, const Box& b) {
    if (b.empty()) return os << "(empty)";
    return os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
  }
};

/// The bounding box of the pixels for which keep(pixel) holds.
inline Box box_where(const rt::Image& img, const std::function<bool(rt::Pixel)>& keep) {
  Box b{img.width, img.height, -1, -1};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (keep(img.at(x, y))) {
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
      }
  if (b.x1 < 0) return Box{};
  return b;
}

/// The bounding box of every pixel that is not `background`.
inline Box ink_box(const rt::Image& img, rt::Pixel background = 0) {
  return box_where(img, [background](rt::Pixel p) { return p != background; });
}

inline int count_where(const rt::Image& img, const std::function<bool(rt::Pixel)>& keep) {
  return static_cast<int>(std::count_if(img.pixels.begin(), img.pixels.end(), keep));
}

inline rt::Pixel rgba(int r, int g, int b, int a) {
  return rt::make_pixel(rt::make_colour_rgb(r, g, b), a);
}

/// A fresh rasteriser with a canvas as the only target.
class RasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::gfx::init();
    rt::log_clear();
  }
  void TearDown() override {
    while (rt::gfx::target_depth() > 0) rt::gfx::pop_target();
    rt::gfx::shutdown();
  }
  /// Makes a w x h canvas filled with `fill` the drawing target (identity transform).
  rt::Image& canvas(int w, int h, rt::Pixel fill = 0) {
    canvas_ = rt::Image(w, h, fill);
    rt::gfx::push_target(&canvas_, rt::gfx::Affine{});
    return canvas_;
  }
  /// Adds a sprite whose frames are exactly these images (written as a PNG strip).
  rt::Sprite sprite_from(const std::string& name, const std::vector<rt::Image>& frames,
                         int xorigin = 0, int yorigin = 0) {
    const int w = frames.at(0).width, h = frames.at(0).height;
    rt::Image strip(w * static_cast<int>(frames.size()), h);
    for (size_t f = 0; f < frames.size(); ++f)
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) strip.at(static_cast<int>(f) * w + x, y) = frames[f].at(x, y);
    const std::filesystem::path file = dir_.path() / (name + ".png");
    EXPECT_TRUE(rt::image_save_png(strip, file));
    rt::SpriteDef def;
    def.name = name;
    def.width = w;
    def.height = h;
    def.frames = static_cast<int>(frames.size());
    def.xorigin = xorigin;
    def.yorigin = yorigin;
    def.file = file.string();
    return rt::sprite_add(def);
  }
  const std::filesystem::path& temp_dir() const { return dir_.path(); }

  rt::Image canvas_;
  TempDir dir_;
};

}  // namespace test

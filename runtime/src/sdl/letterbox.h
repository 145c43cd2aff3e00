// Where the 320x180 picture sits inside a window, and how window pixels map back to it.
// Kept free of SDL so that the mapping can be checked without a display.
#pragma once

#include <algorithm>

#include "runtime/view.h"

namespace rt::sdl {

/// The destination rectangle of the picture inside a window of out_w x out_h pixels.
struct Letterbox {
  int x = 0, y = 0, w = kScreenWidth, h = kScreenHeight;
};

/// Largest whole-number scale when at least 1x fits (pixels stay square and even), else the
/// largest aspect-correct fractional scale; the rest of the window is black bars, centred.
inline Letterbox letterbox_for(int out_w, int out_h) {
  Letterbox box;
  if (out_w <= 0 || out_h <= 0) return box;
  const int whole = std::min(out_w / kScreenWidth, out_h / kScreenHeight);
  if (whole >= 1) {
    box.w = kScreenWidth * whole;
    box.h = kScreenHeight * whole;
  } else {
    const double s = std::min(static_cast<double>(out_w) / kScreenWidth,
                              static_cast<double>(out_h) / kScreenHeight);
    box.w = std::max(1, static_cast<int>(kScreenWidth * s));
    box.h = std::max(1, static_cast<int>(kScreenHeight * s));
  }
  box.x = (out_w - box.w) / 2;
  box.y = (out_h - box.h) / 2;
  return box;
}

/// Converts a window position (pixels) to the 320x180 screen space through the letterbox.
/// Points over the bars map outside 0..320 / 0..180, as a pointer past the picture's edge should.
inline void window_to_screen(const Letterbox& box, double wx, double wy, double& sx, double& sy) {
  sx = (wx - box.x) * kScreenWidth / box.w;
  sy = (wy - box.y) * kScreenHeight / box.h;
}

/// Converts a point of the 320x180 screen space to window pixels (the inverse of the above).
inline void screen_to_window(const Letterbox& box, double sx, double sy, double& wx, double& wy) {
  wx = box.x + sx * box.w / kScreenWidth;
  wy = box.y + sy * box.h / kScreenHeight;
}

}  // namespace rt::sdl

// Pixel buffers: 32-bit RGBA, byte order R, G, B, A in memory (so a pixel read as a little-endian
// uint32 is 0xAABBGGRR and its low 24 bits are the game's colour number).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/types.h"

namespace rt {

using Pixel = std::uint32_t;

constexpr Pixel make_pixel(Colour c, int alpha255) {
  return (c & 0xFFFFFFu) | (static_cast<Pixel>(alpha255 & 255) << 24);
}
constexpr Colour pixel_colour(Pixel p) { return p & 0xFFFFFFu; }
constexpr int pixel_alpha(Pixel p) { return static_cast<int>(p >> 24); }

/// A width x height picture in memory.
struct Image {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;
  Image() = default;
  Image(int w, int h, Pixel fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
  Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  bool empty() const { return pixels.empty(); }
};

/// Writes a PNG; false (and a log line) on failure.
bool image_save_png(const Image& img, const std::filesystem::path& file);
/// Reads a PNG; false (and a log line naming the file and the problem) on failure.
bool image_load_png(const std::filesystem::path& file, Image& out);

}  // namespace rt

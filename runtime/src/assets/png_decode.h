// Reading PNG files for sprites: the size from the header alone, and the pixels.
//
// Sprites are decoded when first drawn, in the middle of a frame, so decoding must be quick: a
// full-screen strip of ten frames is over two megabytes of pixels. The common kinds (8-bit
// grey, RGB, palette, with or without alpha, not interlaced) go through libdeflate and our own
// row filters; the rest (16-bit channels, interlacing) through stb_image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/surface.h"

namespace rt::assets {

/// Width and height from the PNG's header; false and the problem (for the log line) when the
/// bytes do not start like a PNG.
bool png_read_size(const unsigned char* data, std::size_t size, int& width, int& height,
                   std::string& problem);

/// Where decoded rows go, so that a strip can be cut into frames as it is decoded.
class PngSink {
 public:
  virtual ~PngSink() = default;
  /// The picture's size, before any row; false (with the problem) declines the picture.
  virtual bool begin(int width, int height, std::string& problem) = 0;
  /// One row of RGBA pixels (width * 4 bytes), top to bottom; valid during the call.
  virtual void row(int y, const std::uint8_t* rgba) = 0;
};

/// Decodes a whole PNG into the sink; false and the problem when the file is not a whole,
/// readable PNG (or the sink declined it). Rows may have reached the sink before a failure.
bool png_decode(const unsigned char* data, std::size_t size, PngSink& sink, std::string& problem);

/// Decodes a whole PNG to RGBA pixels (pixels is resized, its memory reused).
bool png_decode(const unsigned char* data, std::size_t size, int& width, int& height,
                std::vector<Pixel>& pixels, std::string& problem);

}  // namespace rt::assets

// A reader for X11 PCF bitmap fonts (optionally gzip'd): the metrics, bitmaps, encodings and
// accelerator tables, with glyphs decoded one at a time as text asks for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/assets.h"

namespace rt::gfx {

class PcfFont {
 public:
  /// Reads and checks a font file; false with the problem in words.
  bool load(const std::filesystem::path& file, std::string& problem);
  /// Parses a font already in memory; false with the problem in words.
  bool parse(std::vector<std::uint8_t> bytes, std::string& problem);
  /// Decodes the glyph of a code point; false when the font has none.
  bool glyph(char32_t cp, Glyph& out) const;
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }

 private:
  struct Table {
    std::uint32_t format = 0;
    size_t offset = 0, size = 0;
  };
  std::vector<std::uint8_t> data_;
  Table metrics_, bitmaps_, encodings_;
  bool compressed_metrics_ = false;
  size_t metrics_count_ = 0, metrics_start_ = 0;
  size_t bitmap_count_ = 0, bitmap_offsets_ = 0, bitmap_data_ = 0, bitmap_data_size_ = 0;
  int min2_ = 0, max2_ = -1, min1_ = 0, max1_ = -1;
  size_t index_start_ = 0;
  int ascent_ = 0, descent_ = 0;
};

}  // namespace rt::gfx

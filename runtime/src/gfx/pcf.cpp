// PCF: a table of contents, then tables each led by its own format word, whose bits give the
// byte order of the table's numbers and, for bitmaps, the row padding, bit order and scan unit.
#include "gfx/pcf.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rt::gfx {

namespace {

// These single-bit table types are matched by equality against the type field of a table of
// contents entry. kBdfAccelerators and kCompressedMetrics are both 0x100 but never meet: one is
// compared with a table type, the other with a format word.
constexpr std::uint32_t kAccelerators = 1u << 1;
constexpr std::uint32_t kMetrics = 1u << 2;
constexpr std::uint32_t kBitmaps = 1u << 3;
constexpr std::uint32_t kEncodings = 1u << 5;
constexpr std::uint32_t kBdfAccelerators = 1u << 8;
constexpr std::uint32_t kCompressedMetrics = 0x100;
// Drops the low eight bits, which hold padding and ordering, so that only the layout of the
// records is compared.
constexpr std::uint32_t kFormatMask = 0xFFFFFF00u;
constexpr std::uint32_t kDefaultFormat = 0;
constexpr std::uint16_t kNoGlyph = 0xFFFF;
// Applies to the unpacked size and is tested after each chunk, so the buffer can pass it by at
// most one chunk before loading stops.
constexpr size_t kMaxFileBytes = 64u << 20;

// Bounds-checked reads; any read past the end clears ok and returns 0.
struct Reader {
  // Borrowed, not owned. Read positions count from here, so a Reader set on a table takes offsets
  // relative to that table.
  const std::uint8_t* p;
  size_t size;
  bool msb = false;
  // Stays false once cleared, so callers can make several reads and test it once afterwards.
  bool ok = true;

  std::uint32_t u32(size_t at) {
    // The second test catches at + 4 wrapping round to a small number.
    if (at + 4 > size || at + 4 < at) return fail();
    const std::uint8_t* b = p + at;
    return msb ? (std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 |
                  b[3])
               : (std::uint32_t(b[3]) << 24 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[1]) << 8 |
                  b[0]);
  }
  std::int32_t i32(size_t at) { return static_cast<std::int32_t>(u32(at)); }
  std::uint16_t u16(size_t at) {
    if (at + 2 > size || at + 2 < at) return static_cast<std::uint16_t>(fail());
    const std::uint8_t* b = p + at;
    // Bytes 01 02 give 0x0102 (258) with msb set and 0x0201 (513) without.
    return static_cast<std::uint16_t>(msb ? (b[0] << 8 | b[1]) : (b[1] << 8 | b[0]));
  }
  std::int16_t i16(size_t at) { return static_cast<std::int16_t>(u16(at)); }
  std::uint8_t u8(size_t at) {
    if (at >= size) return static_cast<std::uint8_t>(fail());
    return p[at];
  }
  std::uint32_t fail() {
    ok = false;
    return 0;
  }
};

bool byte_msb(std::uint32_t format) {
  return (format & 4u) != 0;
}
bool bit_msb(std::uint32_t format) {
  return (format & 8u) != 0;
}
// Rows are padded to a multiple of this many bytes: 1, 2, 4 or 8.
int glyph_pad(std::uint32_t format) {
  return 1 << (format & 3u);
}
int scan_unit(std::uint32_t format) {
  return 1 << ((format >> 4) & 3u);
}

// Ink spans lsb to rsb across and ascent + descent down, while width is the advance, so a glyph
// can have an advance but no ink.
struct Metric {
  int lsb = 0, rsb = 0, width = 0, ascent = 0, descent = 0;
};

}  // namespace

// On failure, problem receives a phrase with no subject, such as "is truncated (metrics)", for the
// caller to put after a name.
bool PcfFont::load(const std::filesystem::path& file, std::string& problem) {
  // Cleared first so that a failure which leaves errno alone reads as "unknown error" and not as
  // some earlier error.
  errno = 0;
  gzFile gz = gzopen(file.string().c_str(), "rb");
  if (!gz) {
    problem = std::string("cannot open (") + (errno ? std::strerror(errno) : "unknown error") + ")";
    return false;
  }
  // gzread passes plain files through, so an unpacked .pcf loads the same way.
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[1 << 16];
  for (;;) {
    const int n = gzread(gz, chunk, sizeof chunk);
    if (n < 0) {
      int err = 0;
      const char* msg = gzerror(gz, &err);
      // The text belongs to the gz handle, so it is copied before gzclose.
      problem = std::string("cannot decompress (") + (msg ? msg : "zlib error") + ")";
      gzclose(gz);
      return false;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
    if (bytes.size() > kMaxFileBytes) {
      problem = "is larger than any font should be";
      gzclose(gz);
      return false;
    }
  }
  gzclose(gz);
  return parse(std::move(bytes), problem);
}

bool PcfFont::parse(std::vector<std::uint8_t> bytes, std::string& problem) {
  data_ = std::move(bytes);
  // Built after the move because it points into data_.
  Reader toc{data_.data(), data_.size()};
  if (data_.size() < 8 || std::memcmp(data_.data(), "\1fcp", 4) != 0) {
    problem = "is not a PCF font (bad header)";
    return false;
  }
  const std::uint32_t count = toc.u32(4);
  if (count == 0 || count > 64 || 8 + size_t(count) * 16 > data_.size()) {
    problem = "is not a PCF font (bad table of contents)";
    return false;
  }
  Table accel;
  bool have_metrics = false, have_bitmaps = false, have_encodings = false, have_accel = false;
  for (std::uint32_t i = 0; i < count; ++i) {
    const size_t at = 8 + size_t(i) * 16;
    const std::uint32_t type = toc.u32(at);
    // Size comes before offset in the file, hence the reads at 4, 12, 8.
    Table t{toc.u32(at + 4), toc.u32(at + 12),
            toc.u32(at + 8)};  // entries: type, format, size, offset
    // Must precede the clamp below, whose subtraction would otherwise wrap.
    if (t.offset >= data_.size()) {
      problem = "is truncated (a table starts past the end)";
      return false;
    }
    // Real files overstate the size of their last table; what matters is what each read needs.
    t.size = std::min(t.size, data_.size() - t.offset);
    // If a type is listed twice, the later entry wins.
    if (type == kMetrics) metrics_ = t, have_metrics = true;
    if (type == kBitmaps) bitmaps_ = t, have_bitmaps = true;
    if (type == kEncodings) encodings_ = t, have_encodings = true;
    // The BDF accelerators are the more accurate of the two when both exist.
    if (type == kBdfAccelerators || (type == kAccelerators && !have_accel))
      accel = t, have_accel = true;
  }
  if (!have_metrics || !have_bitmaps || !have_encodings) {
    problem = std::string("lacks the ") +
              (!have_metrics   ? "metrics"
               : !have_bitmaps ? "bitmaps"
                               : "encodings") +
              " table";
    return false;
  }

  // Every table repeats its format word (always least significant byte first).
  auto table_reader = [&](const Table& t, std::uint32_t& format) {
    Reader r{data_.data() + t.offset, t.size};
    format = r.u32(0);
    r.msb = byte_msb(format);
    return r;
  };

  std::uint32_t fmt = 0;
  Reader m = table_reader(metrics_, fmt);
  // The table's own format word replaces the one from the table of contents, and glyph() later
  // decodes with it.
  metrics_.format = fmt;
  compressed_metrics_ = (fmt & kFormatMask) == kCompressedMetrics;
  if (!compressed_metrics_ && (fmt & kFormatMask) != kDefaultFormat) {
    problem = "has an unknown metrics format";
    return false;
  }
  // The compressed layout has a 16-bit count, so its records begin at 6 instead of 8. The unsigned
  // cast keeps counts above 32767 from turning negative.
  metrics_count_ = compressed_metrics_ ? size_t(std::uint16_t(m.i16(4))) : size_t(m.u32(4));
  metrics_start_ = compressed_metrics_ ? 6 : 8;
  const size_t metric_size = compressed_metrics_ ? 5 : 12;
  if (!m.ok || metrics_start_ + metrics_count_ * metric_size > metrics_.size) {
    problem = "is truncated (metrics)";
    return false;
  }

  Reader b = table_reader(bitmaps_, fmt);
  bitmaps_.format = fmt;
  bitmap_count_ = b.u32(4);
  bitmap_offsets_ = 8;
  // Comparing with size / 4 first bounds the count before it is multiplied. The 16 bytes after the
  // offsets are four data sizes, one per padding choice.
  if (!b.ok || bitmap_count_ > bitmaps_.size / 4 || 8 + bitmap_count_ * 4 + 16 > bitmaps_.size) {
    problem = "is truncated (bitmaps)";
    return false;
  }
  // With 100 glyphs and padding bits of 2, the size is read at 8 + 400 + 8 = 416 and the bitmap
  // data starts at 424.
  bitmap_data_size_ = b.u32(8 + bitmap_count_ * 4 + 4 * (fmt & 3u));
  bitmap_data_ = 8 + bitmap_count_ * 4 + 16;
  if (bitmap_data_size_ > bitmaps_.size - bitmap_data_) {
    problem = "is truncated (bitmap data)";
    return false;
  }

  Reader e = table_reader(encodings_, fmt);
  encodings_.format = fmt;
  min2_ = e.i16(4);
  max2_ = e.i16(6);
  min1_ = e.i16(8);
  max1_ = e.i16(10);
  index_start_ = 14;
  // An inverted range gives 0 cells and is rejected below. One row covering 0 to 255 gives 256
  // cells and needs 14 + 512 = 526 bytes.
  const long cells =
      (max2_ >= min2_ && max1_ >= min1_) ? long(max2_ - min2_ + 1) * long(max1_ - min1_ + 1) : 0;
  if (!e.ok || min2_ < 0 || min1_ < 0 || max2_ > 255 || max1_ > 255 || cells <= 0 ||
      index_start_ + size_t(cells) * 2 > encodings_.size) {
    problem = "has a malformed encodings table";
    return false;
  }

  if (have_accel) {
    Reader a = table_reader(accel, fmt);
    ascent_ = a.i32(12);
    descent_ = a.i32(16);
    // A table too short for both values counts as absent, which is why the fallback is a separate
    // if and not an else.
    if (!a.ok) have_accel = false;
  }
  if (!have_accel) {
    // No accelerators: take the tallest glyph's extent.
    ascent_ = descent_ = 0;
    for (size_t i = 0; i < metrics_count_; ++i) {
      Reader r{data_.data() + metrics_.offset, metrics_.size, byte_msb(metrics_.format)};
      if (compressed_metrics_) {
        const size_t at = metrics_start_ + i * 5;
        // Compressed values are stored with 0x80 added: 0x8A means 10.
        ascent_ = std::max(ascent_, int(r.u8(at + 3)) - 0x80);
        descent_ = std::max(descent_, int(r.u8(at + 4)) - 0x80);
      } else {
        const size_t at = metrics_start_ + i * 12;
        ascent_ = std::max(ascent_, int(r.i16(at + 6)));
        descent_ = std::max(descent_, int(r.i16(at + 8)));
      }
    }
  }
  if (ascent_ < 0 || descent_ < 0 || ascent_ + descent_ <= 0 || ascent_ + descent_ > 512) {
    problem = "has implausible ascent/descent (" + std::to_string(ascent_) + "/" +
              std::to_string(descent_) + ")";
    return false;
  }
  return true;
}

// Looks the code point up directly as a high byte (row) and low byte (column), with no charset
// conversion. Returns false when there is no usable glyph; out may already be partly filled by
// then, so use it only on true.
bool PcfFont::glyph(char32_t cp, Glyph& out) const {
  if (data_.empty() || cp > 0xFFFF) return false;
  const int b1 = int(cp >> 8), b2 = int(cp & 0xFF);
  if (b1 < min1_ || b1 > max1_ || b2 < min2_ || b2 > max2_) return false;
  Reader e{data_.data() + encodings_.offset, encodings_.size, byte_msb(encodings_.format)};
  // With columns 32 to 126 and first row 0, U+0041 gives cell 65 - 32 = 33, read at 14 + 66 = 80.
  const size_t cell = size_t(b1 - min1_) * size_t(max2_ - min2_ + 1) + size_t(b2 - min2_);
  const std::uint16_t index = e.u16(index_start_ + cell * 2);
  // The same index selects both the metrics and the bitmap, so it must be within both counts.
  if (!e.ok || index == kNoGlyph || index >= metrics_count_ || index >= bitmap_count_) return false;

  Reader m{data_.data() + metrics_.offset, metrics_.size, byte_msb(metrics_.format)};
  Metric mt;
  if (compressed_metrics_) {
    const size_t at = metrics_start_ + size_t(index) * 5;
    mt.lsb = int(m.u8(at)) - 0x80;
    mt.rsb = int(m.u8(at + 1)) - 0x80;
    mt.width = int(m.u8(at + 2)) - 0x80;
    mt.ascent = int(m.u8(at + 3)) - 0x80;
    mt.descent = int(m.u8(at + 4)) - 0x80;
  } else {
    const size_t at = metrics_start_ + size_t(index) * 12;
    mt.lsb = m.i16(at);
    mt.rsb = m.i16(at + 2);
    mt.width = m.i16(at + 4);
    mt.ascent = m.i16(at + 6);
    mt.descent = m.i16(at + 8);
  }
  if (!m.ok) return false;
  const int w = mt.rsb - mt.lsb, h = mt.ascent + mt.descent;
  out = Glyph{};
  out.advance = mt.width;
  out.xoff = mt.lsb;
  // Distance from the top of the line to the top of the ink: font ascent 12 and glyph ascent 9
  // give 3. It is negative for a glyph taller than the font ascent.
  out.yoff = ascent_ - mt.ascent;
  if (w <= 0 || h <= 0) return true;  // a space: an advance and no ink
  if (w > 512 || h > 512) return false;

  Reader b{data_.data() + bitmaps_.offset, bitmaps_.size, byte_msb(bitmaps_.format)};
  const std::uint32_t fmt = bitmaps_.format;
  const size_t start = b.u32(bitmap_offsets_ + size_t(index) * 4);
  const int pad = glyph_pad(fmt), unit = scan_unit(fmt);
  // Bytes per row, rounded up to the padding: w = 10 needs 2 bytes, and with pad 4 the stride is
  // 4.
  const size_t stride = size_t((w + 7) / 8 + pad - 1) / size_t(pad) * size_t(pad);
  // start is tested first so that the subtraction cannot wrap.
  if (!b.ok || start > bitmap_data_size_ || stride * size_t(h) > bitmap_data_size_ - start)
    return false;
  const std::uint8_t* bits = data_.data() + bitmaps_.offset + bitmap_data_ + start;
  // When byte and bit order differ, the bytes within each scan unit are stored in reverse of pixel
  // order.
  const bool swap = unit > 1 && byte_msb(fmt) != bit_msb(fmt);
  const bool msb_bits = bit_msb(fmt);
  out.bitmap = Image(w, h, make_pixel(c_white, 0));
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = bits + size_t(y) * stride;
    for (int x = 0; x < w; ++x) {
      size_t byte = size_t(x / 8);
      // Mirrors the byte inside its unit: with unit 4, byte 1 becomes 2 and byte 4 becomes 7.
      if (swap) byte = byte / size_t(unit) * size_t(unit) + size_t(unit - 1) - byte % size_t(unit);
      // A unit wider than the row can send the mirrored index past its end; that pixel stays
      // transparent.
      if (byte >= stride) continue;
      const int bit = x & 7;
      // For x = 3 the mask is 0x10 when the leftmost pixel is the high bit, otherwise 0x08.
      const bool on = msb_bits ? (row[byte] & (0x80 >> bit)) : (row[byte] & (1 << bit));
      if (on) out.bitmap.at(x, y) = make_pixel(c_white, 255);
    }
  }
  return true;
}

}  // namespace rt::gfx

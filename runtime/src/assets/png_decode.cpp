/*
 * Reads a PNG held in memory and hands it, as 8-bit RGBA rows from top to bottom, to a sink or
 * into a vector of pixels. The header is checked first, then a walk over the chunks gathers
 * palette, transparency and compressed data, which is inflated in one go. After that each row is
 * unfiltered in place against the row above it, converted to RGBA if needed and passed on. 16-bit
 * and interlaced pictures take another path through stb_image once the chunk walk has accepted
 * them. Failures return false with a phrase in problem that reads on from a file's name, such as
 * "is empty". Work buffers are kept per thread, so a sink must not decode another PNG on the same
 * thread while it is being fed.
 */
#include "assets/png_decode.h"

#include <emmintrin.h>
#include <libdeflate.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace rt::assets {
namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Far above any art of a 320x180 game, low enough that a forged header cannot ask for gigabytes.
constexpr int kMaxSide = 65535;  // a strip of two hundred frames of 320 still fits
// 2^25 pixels is 128 MiB as RGBA. Both limits apply: 65535x512 passes with 33553920 pixels,
// 65535x513 does not.
constexpr std::size_t kMaxPixels = std::size_t{1} << 25;

// Big-endian, as PNG stores its numbers: 00 00 01 40 gives 320. The caller makes sure four bytes
// are there. Each byte is widened before the shift, because a byte of 0x80 or more moved up 24
// bits would not fit a signed int.
std::uint32_t be32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

struct Header {
  int width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
};

// Samples per pixel. The 0 for an unknown colour type is not reached from png_decode, since
// read_header has refused such a type through depth_allowed by then.
int channels_of(int colour) {
  switch (colour) {
    case 0:
      return 1;  // grey
    case 2:
      return 3;  // RGB
    case 3:
      return 1;  // palette index
    case 4:
      return 2;  // grey and alpha
    case 6:
      return 4;  // RGBA
    default:
      return 0;
  }
}

// The pairs of colour type and bit depth that PNG permits. convert_row relies on this: its
// division by the sample mask and its bit shifts hold only for depths of 1, 2, 4 and 8.
bool depth_allowed(int colour, int depth) {
  switch (colour) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

// The signature and the IHDR chunk, which must come first.
bool read_header(const unsigned char* d, std::size_t n, Header& h, std::string& problem) {
  if (n == 0) {
    problem = "is empty";
    return false;
  }
  if (n < 8 || std::memcmp(d, kSignature, 8) != 0) {
    problem = "is not a PNG (no PNG signature)";
    return false;
  }
  // 29 bytes reach the last header field read below, d[28]: 8 of signature, 8 of chunk length and
  // type, 13 of body. The chunk's checksum is not looked at here; png_decode's chunk walk does
  // that.
  if (n < 8 + 8 + 13 || std::memcmp(d + 12, "IHDR", 4) != 0 || be32(d + 8) != 13) {
    problem = n < 8 + 8 + 13 ? "is truncated: its header is cut short"
                             : "is damaged: it does not start with an IHDR chunk";
    return false;
  }
  const std::uint32_t w = be32(d + 16), ht = be32(d + 20);
  h.depth = d[24];
  h.colour = d[25];
  h.interlace = d[28];
  if (w == 0 || ht == 0 || w > kMaxSide || ht > kMaxSide ||
      static_cast<std::size_t>(w) * ht > kMaxPixels) {
    problem = "has an unusable size of " + std::to_string(w) + "x" + std::to_string(ht);
    return false;
  }
  // Bytes 26 and 27 are the compression and filter methods, for which PNG defines only 0.
  // Interlace may be 0 (none) or 1 (Adam7).
  if (!depth_allowed(h.colour, h.depth) || d[26] != 0 || d[27] != 0 || h.interlace > 1) {
    problem = "has an unknown pixel format (colour type " + std::to_string(h.colour) + ", " +
              std::to_string(h.depth) + " bits)";
    return false;
  }
  h.width = static_cast<int>(w);
  h.height = static_cast<int>(ht);
  return true;
}

// Predicts a byte from its left (a), upper (b) and upper-left (c) neighbours by taking the one
// nearest to a + b - c. With a = 50, b = 60, c = 52 the estimate is 58, the distances are 8, 2 and
// 6, and b wins. The order of the comparisons settles ties and must match the encoder's, or the
// error spreads through the rest of the picture. The estimate can run from -255 to 510, hence int.
std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// RGBA rows, the bulk of all art, four bytes at a time (as libpng does with SSE2): the byte
// loops below carry a dependency from each pixel to the next that keeps them slow.
std::uint32_t load4(const std::uint8_t* p) {
  // Copied rather than read through a cast pointer: rows start one byte after their filter byte,
  // so pixels need not be aligned to four.
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void store4(std::uint8_t* p, __m128i v) {
  // The pack saturates instead of wrapping, so callers mask each lane to 0..255 first.
  const std::uint32_t x = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
  std::memcpy(p, &x, 4);
}
__m128i widen4(const std::uint8_t* p) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(load4(p))), _mm_setzero_si128());
}

// Handles the three filters that look at the pixel to the left; "up" has no such dependency and
// stays in the plain loop of unfilter. Each step decodes one whole pixel, then keeps it in a as
// the left neighbour of the next. Starting a and c at zero stands for the pixels before the row's
// edge.
bool unfilter_rgba(int type, std::uint8_t* cur, const std::uint8_t* prev, std::size_t len) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero, c = zero;  // the pixel to the left, and above-left, widened to 16 bits
  switch (type) {
    case 1:
      for (std::size_t i = 0; i + 4 <= len; i += 4) {
        // A byte-wise add wraps modulo 256 as PNG's filters require, and no carry leaks into the
        // upper half of the lane.
        a = _mm_add_epi8(widen4(cur + i), a);
        a = _mm_and_si128(a, _mm_set1_epi16(0xFF));
        store4(cur + i, a);
      }
      return true;
    case 3:
      for (std::size_t i = 0; i + 4 <= len; i += 4) {
        const __m128i b = widen4(prev + i);
        // The sum needs the 16-bit lanes: 200 + 101 = 301 halves to 150, where eight bits would
        // have lost the carry before the shift.
        const __m128i avg = _mm_srli_epi16(_mm_add_epi16(a, b), 1);
        a = _mm_and_si128(_mm_add_epi8(widen4(cur + i), avg), _mm_set1_epi16(0xFF));
        store4(cur + i, a);
      }
      return true;
    case 4:
      for (std::size_t i = 0; i + 4 <= len; i += 4) {
        const __m128i b = widen4(prev + i);
        __m128i pa = _mm_sub_epi16(b, c);  // p - a, with p = a + b - c
        __m128i pb = _mm_sub_epi16(a, c);  // p - b
        __m128i pc = _mm_add_epi16(pa, pb);
        // The larger of x and -x is the absolute value; SSE2 has no instruction for it on 16-bit
        // lanes.
        pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
        pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
        pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
        const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
        // Ties go to a, then b, then c.
        const __m128i is_a = _mm_cmpeq_epi16(smallest, pa);
        const __m128i is_b = _mm_cmpeq_epi16(smallest, pb);
        // SSE2 has no blend, so the choice is made with masks, per channel. Choosing between b and
        // c first and letting a override that afterwards gives the same tie order as paeth.
        const __m128i b_or_c = _mm_or_si128(_mm_and_si128(is_b, b), _mm_andnot_si128(is_b, c));
        const __m128i nearest =
            _mm_or_si128(_mm_and_si128(is_a, a), _mm_andnot_si128(is_a, b_or_c));
        a = _mm_and_si128(_mm_add_epi8(widen4(cur + i), nearest), _mm_set1_epi16(0xFF));
        store4(cur + i, a);
        // This pixel's upper neighbour is the next one's upper-left. It may change only after c
        // has been used above.
        c = b;
      }
      return true;
    default:
      return false;
  }
}

// Undoes one row's filter in place; prev is the row above, already unfiltered (zeros for the
// first).
bool unfilter(int type, std::uint8_t* cur, const std::uint8_t* prev, std::size_t len, int bpp) {
  // Filters work on bytes, not samples: "left" means bpp bytes back. The first b bytes have no
  // left neighbour and count it as 0, which is why types 3 and 4 have a separate first loop and
  // type 1 starts at b. Sums wrap: 200 + 100 is stored as 44.
  const std::size_t b = static_cast<std::size_t>(bpp);
  if (bpp == 4 && (type == 1 || type == 3 || type == 4)) return unfilter_rgba(type, cur, prev, len);
  switch (type) {
    case 0:
      return true;
    case 1:
      for (std::size_t i = b; i < len; ++i) cur[i] = static_cast<std::uint8_t>(cur[i] + cur[i - b]);
      return true;
    case 2:
      for (std::size_t i = 0; i < len; ++i) cur[i] = static_cast<std::uint8_t>(cur[i] + prev[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < b && i < len; ++i)
        cur[i] = static_cast<std::uint8_t>(cur[i] + (prev[i] >> 1));
      for (std::size_t i = b; i < len; ++i)
        cur[i] = static_cast<std::uint8_t>(cur[i] + ((cur[i - b] + prev[i]) >> 1));
      return true;
    case 4:
      for (std::size_t i = 0; i < b && i < len; ++i)
        cur[i] = static_cast<std::uint8_t>(cur[i] + prev[i]);  // a and c are 0: Paeth picks b
      for (std::size_t i = b; i < len; ++i)
        cur[i] = static_cast<std::uint8_t>(cur[i] + paeth(cur[i - b], prev[i], prev[i - b]));
      return true;
    default:
      return false;
  }
}

// Entries hold the bytes R, G, B, A in memory order, so they are filled and copied out bytewise.
// Only the first size entries are set; convert_row checks the index before reading one.
struct Palette {
  std::uint32_t rgba[256];
  int size = 0;
};

// One unfiltered row of samples to RGBA pixels.
void convert_row(const Header& h, const std::uint8_t* src, std::uint8_t* dst, const Palette& pal,
                 int key_grey, int key_r, int key_g, int key_b) {
  // Only non-interlaced rows of up to 8 bits per sample come here. Keys of -1 mean no transparent
  // colour, as no sample can equal them.
  const int w = h.width;
  switch (h.colour) {
    case 6:
      std::memcpy(dst, src, static_cast<std::size_t>(w) * 4);
      return;
    case 2:
      for (int x = 0; x < w; ++x) {
        const std::uint8_t r = src[3 * x], g = src[3 * x + 1], b = src[3 * x + 2];
        dst[4 * x] = r;
        dst[4 * x + 1] = g;
        dst[4 * x + 2] = b;
        // Transparency by key is all or nothing: only an exact match of all three channels becomes
        // clear, and the pixel keeps its colour values.
        dst[4 * x + 3] = (r == key_r && g == key_g && b == key_b) ? 0 : 255;
      }
      return;
    case 4:
      for (int x = 0; x < w; ++x) {
        dst[4 * x] = dst[4 * x + 1] = dst[4 * x + 2] = src[2 * x];
        dst[4 * x + 3] = src[2 * x + 1];
      }
      return;
    default: {
      // Grey or palette, 1 to 8 bits per sample, packed from the high bit.
      const int depth = h.depth;
      const int mask = (1 << depth) - 1;
      // Stretches grey to the full range: 2-bit samples have mask 3 and scale 85, so 0, 1, 2, 3
      // become 0, 85, 170, 255. Palette indices are used unscaled.
      const int scale = 255 / mask;
      for (int x = 0; x < w; ++x) {
        const int bit = x * depth;
        // For x = 5 at 2 bits, bit is 10: byte 1, offset 2 within it, so a shift by 8 - 2 - 2 = 4
        // brings the sample down to the mask.
        const int v = (src[bit >> 3] >> (8 - depth - (bit & 7))) & mask;
        if (h.colour == 3) {
          // An index past the palette reads as opaque black, as other readers do.
          const std::uint32_t p = v < pal.size ? pal.rgba[v] : 0xFF000000u;
          std::memcpy(dst + 4 * x, &p, 4);
        } else {
          // The key is compared with the raw sample v, not the scaled g, because tRNS gives it at
          // the file's own depth.
          const std::uint8_t g = static_cast<std::uint8_t>(v * scale);
          dst[4 * x] = dst[4 * x + 1] = dst[4 * x + 2] = g;
          dst[4 * x + 3] = v == key_grey ? 0 : 255;
        }
      }
    }
  }
}

// 16-bit channels and interlaced files are rare in pixel art: stb_image reads them.
bool decode_with_stb(const unsigned char* data, std::size_t size, PngSink& sink,
                     std::string& problem) {
  int w = 0, h = 0, ch = 0;
  // The last argument asks for four channels whatever the file holds, so the rows are RGBA with 8
  // bits per channel. The cast of size is covered by png_decode's INT32_MAX check.
  stbi_uc* p = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &ch, 4);
  if (!p) {
    const char* why = stbi_failure_reason();
    problem = std::string("is damaged (") + (why ? why : "unreadable") + ")";
    return false;
  }
  // A sink that refuses the size gets no rows, but the picture is still freed below.
  const bool ok = sink.begin(w, h, problem);
  for (int y = 0; ok && y < h; ++y) sink.row(y, p + static_cast<std::size_t>(y) * w * 4);
  stbi_image_free(p);
  return ok;
}

// Collects rows into the caller's vector, which it only refers to and which must outlive it. The
// row copy needs Pixel to be exactly four bytes in R, G, B, A order.
class PixelsSink : public PngSink {
 public:
  explicit PixelsSink(std::vector<Pixel>& px) : px_(px) {}
  bool begin(int w, int h, std::string&) override {
    w_ = w;
    h_ = h;
    px_.resize(static_cast<std::size_t>(w) * h);
    return true;
  }
  void row(int y, const std::uint8_t* rgba) override {
    std::memcpy(px_.data() + static_cast<std::size_t>(y) * w_, rgba,
                static_cast<std::size_t>(w_) * 4);
  }
  int w_ = 0, h_ = 0;

 private:
  std::vector<Pixel>& px_;
};

struct DecompressorFree {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

// Looks at the header alone, so success does not mean the picture will decode. On failure width
// and height are left as they were.
bool png_read_size(const unsigned char* data, std::size_t size, int& width, int& height,
                   std::string& problem) {
  Header h;
  if (!read_header(data, size, h, problem)) return false;
  width = h.width;
  height = h.height;
  return true;
}

// On failure width and height stay untouched, but pixels may already have been resized and partly
// filled.
bool png_decode(const unsigned char* data, std::size_t size, int& width, int& height,
                std::vector<Pixel>& pixels, std::string& problem) {
  PixelsSink sink(pixels);
  if (!png_decode(data, size, sink, problem)) return false;
  width = sink.w_;
  height = sink.h_;
  return true;
}

// The sink's begin comes after the data has been inflated, yet a bad filter byte can still stop
// the work midway. A sink must therefore expect a false result after it has received some rows.
bool png_decode(const unsigned char* data, std::size_t size, PngSink& sink, std::string& problem) {
  Header h;
  if (!read_header(data, size, h, problem)) return false;
  if (size > static_cast<std::size_t>(INT32_MAX)) {
    problem = "is too large";
    return false;
  }

  // Walk the chunks: whole, with good checksums on the ones that matter, up to IEND.
  Palette pal;
  int key_grey = -1, key_r = -1, key_g = -1, key_b = -1;
  std::vector<std::uint8_t> trns;
  const unsigned char* idat = nullptr;
  std::size_t idat_size = 0;
  std::vector<unsigned char> idat_joined;  // only when the data is split over several chunks
  int idat_chunks = 0;
  bool ended = false;
  // Starts right after the signature, so the walk meets IHDR again and checks its checksum this
  // time.
  std::size_t at = 8;
  while (at < size && !ended) {
    // A chunk takes at least 12 bytes: length, type and checksum. Testing this first keeps the
    // subtraction in the next length check from wrapping below zero.
    if (size - at < 12) {
      problem = "is truncated: the chunk at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    const std::uint32_t len = be32(data + at);
    const unsigned char* type = data + at + 4;
    if (len > size - at - 12) {
      problem = "is truncated: its '" + std::string(reinterpret_cast<const char*>(type), 4) +
                "' chunk at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    const unsigned char* body = type + 4;
    // Bit 5 of the first letter is its lower-case bit: IDAT is critical, tRNS is not. Checksums
    // are verified for critical chunks only, and unknown chunks are skipped only if they are not
    // critical.
    const bool critical = (type[0] & 0x20) == 0;
    // The checksum covers the four type bytes and the body, but not the length.
    if (critical && libdeflate_crc32(0, type, len + 4) != be32(body + len)) {
      problem = "is damaged: the checksum of its '" +
                std::string(reinterpret_cast<const char*>(type), 4) + "' chunk is wrong";
      return false;
    }
    if (std::memcmp(type, "PLTE", 4) == 0) {
      pal.size = static_cast<int>(std::min<std::uint32_t>(len / 3, 256));
      for (int i = 0; i < pal.size; ++i) {
        const std::uint8_t px[4] = {body[3 * i], body[3 * i + 1], body[3 * i + 2], 255};
        std::memcpy(&pal.rgba[i], px, 4);
      }
    } else if (std::memcmp(type, "tRNS", 4) == 0) {
      trns.assign(body, body + len);
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      if (idat_chunks++ == 0) {
        idat = body;
        idat_size = len;
      } else {
        // A single chunk is used where it lies in the caller's data. The second one triggers the
        // copy of the first, and from then on everything is appended; the pointer to the joined
        // data is taken after the walk, since appending can move it.
        if (idat_chunks == 2) idat_joined.assign(idat, idat + idat_size);
        idat_joined.insert(idat_joined.end(), body, body + len);
      }
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (critical && std::memcmp(type, "IHDR", 4) != 0) {
      problem = "uses an unknown critical chunk '" +
                std::string(reinterpret_cast<const char*>(type), 4) + "'";
      return false;
    }
    at += 12 + static_cast<std::size_t>(len);
  }
  if (idat_chunks == 0) {
    problem = "has no image data";
    return false;
  }
  if (!ended) {
    problem = "is truncated: it has no IEND chunk";
    return false;
  }
  if (h.colour == 3 && pal.size == 0) {
    problem = "has a palette format but no palette";
    return false;
  }
  if (h.depth == 16 || h.interlace) return decode_with_stb(data, size, sink, problem);
  if (idat_chunks > 1) {
    idat = idat_joined.data();
    idat_size = idat_joined.size();
  }
  // Transparency is applied after the walk, because reading PLTE sets each alpha to 255. Palette
  // entries beyond the end of tRNS stay opaque.
  if (h.colour == 3) {
    for (std::size_t i = 0; i < trns.size() && i < static_cast<std::size_t>(pal.size); ++i)
      reinterpret_cast<std::uint8_t*>(&pal.rgba[i])[3] = trns[i];
  } else if (h.colour == 0 && trns.size() >= 2) {
    key_grey = (trns[0] << 8) | trns[1];
  } else if (h.colour == 2 && trns.size() >= 6) {
    key_r = (trns[0] << 8) | trns[1];
    key_g = (trns[2] << 8) | trns[3];
    key_b = (trns[4] << 8) | trns[5];
  }

  const int channels = channels_of(h.colour);
  // Rows are padded to whole bytes: ten pixels of 2 bits are 20 bits, so 3 bytes. In the inflated
  // data each row also has one filter byte in front.
  const std::size_t row_bytes = (static_cast<std::size_t>(h.width) * channels * h.depth + 7) / 8;
  const std::size_t raw_size = static_cast<std::size_t>(h.height) * (row_bytes + 1);
  // The inflated rows are scratch; keeping the buffer saves faulting in fresh pages each time.
  thread_local std::vector<std::uint8_t> raw;
  thread_local std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater;
  if (!inflater) inflater.reset(libdeflate_alloc_decompressor());
  if (!inflater) {
    problem = "could not be decoded (out of memory)";
    return false;
  }
  // The zlib wrapper: two bytes of header, four of Adler-32 at the end. The checksum is left
  // unchecked: the chunks' CRCs already cover these bytes, and summing two megabytes of output
  // again is a tenth of a large strip's decoding.
  if (idat_size < 6 || (idat[0] & 0x0F) != 8 || (idat[1] & 0x20) != 0 ||
      ((idat[0] << 8) | idat[1]) % 31 != 0) {
    problem = "is damaged: its image data has no valid zlib header";
    return false;
  }
  raw.resize(raw_size + 1);  // one spare byte tells "too much data" from "just enough"
  std::size_t got = 0;
  const libdeflate_result r = libdeflate_deflate_decompress(inflater.get(), idat + 2, idat_size - 6,
                                                            raw.data(), raw.size(), &got);
  if (r != LIBDEFLATE_SUCCESS && r != LIBDEFLATE_INSUFFICIENT_SPACE) {
    problem = r == LIBDEFLATE_SHORT_OUTPUT ? "is truncated: its image data ends early"
                                           : "is damaged: its image data cannot be inflated";
    return false;
  }
  if (r == LIBDEFLATE_SUCCESS && got < raw_size) {
    problem = "is truncated: its image data holds " + std::to_string(got) + " of " +
              std::to_string(raw_size) + " bytes";
    return false;
  }

  if (!sink.begin(h.width, h.height, problem)) return false;

  // Below 8 bits per pixel the division gives 0, but the filters then look back one whole byte.
  const int bpp = std::max(1, channels * h.depth / 8);
  const std::vector<std::uint8_t> zero_row(row_bytes, 0);
  thread_local std::vector<std::uint8_t> converted;
  if (h.colour != 6) converted.resize(static_cast<std::size_t>(h.width) * 4);
  const std::uint8_t* prev = zero_row.data();
  for (int y = 0; y < h.height; ++y) {
    std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * (row_bytes + 1);
    if (!unfilter(row[0], row + 1, prev, row_bytes, bpp)) {
      problem = "is damaged: row " + std::to_string(y) + " has an unknown filter " +
                std::to_string(row[0]);
      return false;
    }
    if (h.colour == 6) {
      sink.row(y, row + 1);  // already RGBA
    } else {
      convert_row(h, row + 1, converted.data(), pal, key_grey, key_r, key_g, key_b);
      sink.row(y, converted.data());
    }
    // The next row's filter needs this row unfiltered but not converted, so prev points into raw,
    // never at converted.
    prev = row + 1;
  }
  return true;
}

}  // namespace rt::assets

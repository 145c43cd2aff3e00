#include "audio/stream.h"

#include <algorithm>
#include <array>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rt::audio {
namespace {

// Forward gaps up to this are decoded through rather than sought: a seek costs a search of pages.
constexpr std::int64_t kDecodeThroughFrames = 4 * Stream::kWindowFrames;

// What the end of the file says. A whole file ends with a whole Ogg page that closes the stream;
// a file cut short ends mid-page or on a page that is not the last, and its length is then the
// position of the last whole page there is.
struct Tail {
  bool whole = false;
  std::int64_t last_granule = -1;  // of the last whole page with a position
};

Tail read_tail(std::FILE* f) {
  Tail t;
  constexpr long kTail = 65536 + 27 + 255;  // the largest page there can be
  if (std::fseek(f, 0, SEEK_END) != 0) return t;
  const long size = std::ftell(f);
  if (size < 27) return t;
  const long from = std::max(0L, size - kTail);
  std::vector<unsigned char> tail(static_cast<std::size_t>(size - from));
  const bool read = std::fseek(f, from, SEEK_SET) == 0 &&
                    std::fread(tail.data(), 1, tail.size(), f) == tail.size();
  std::rewind(f);
  if (!read) return t;
  const std::size_t n = tail.size();
  bool last_page_seen = false;
  for (std::size_t i = n - 27 + 1; i-- > 0;) {
    if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
    const std::size_t segments = tail[i + 26];
    if (i + 27 + segments > n) continue;
    std::size_t body = 0;
    for (std::size_t k = 0; k < segments; ++k) body += tail[i + 27 + k];
    const std::size_t end = i + 27 + segments + body;
    if (end > n) continue;
    if (!last_page_seen) {
      last_page_seen = true;
      t.whole = end == n && (tail[i + 5] & 0x04) != 0;
    }
    std::uint64_t granule = 0;
    for (int k = 7; k >= 0; --k)
      granule = (granule << 8) | tail[i + 6 + static_cast<std::size_t>(k)];
    if (granule != ~std::uint64_t{0} && granule > 0 && granule < (std::uint64_t{1} << 40)) {
      t.last_granule = static_cast<std::int64_t>(granule);
      break;
    }
  }
  return t;
}

std::uint32_t ogg_crc(const unsigned char* p, std::size_t n) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
  return crc;
}

// The pages that carry the three Vorbis headers must be whole and undamaged before stb_vorbis
// reads them: it does not check their checksums, and a header cut short or garbled can make it
// read out of bounds. Empty when they are fine, else the problem.
}  // namespace

std::string ogg_header_problem(std::FILE* f) {
  int packets = 0;
  std::vector<unsigned char> page;
  for (int pages = 0; packets < 3; ++pages) {
    if (pages == 64) return "is damaged: its headers run on for more than 64 pages";
    unsigned char head[27];
    if (std::fread(head, 1, 27, f) != 27) return "is truncated: its headers are cut short";
    if (std::memcmp(head, "OggS", 4) != 0) return "is damaged: its headers are not in Ogg pages";
    unsigned char lacing[255];
    const std::size_t segments = head[26];
    if (std::fread(lacing, 1, segments, f) != segments)
      return "is truncated: its headers are cut short";
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) {
      body += lacing[i];
      if (lacing[i] < 255) ++packets;  // a lacing value under 255 ends a packet
    }
    page.assign(head, head + 27);
    page.insert(page.end(), lacing, lacing + segments);
    page.resize(27 + segments + body);
    if (std::fread(page.data() + 27 + segments, 1, body, f) != body)
      return "is truncated: its headers are cut short";
    const std::uint32_t stored =
        static_cast<std::uint32_t>(page[22]) | (static_cast<std::uint32_t>(page[23]) << 8) |
        (static_cast<std::uint32_t>(page[24]) << 16) | (static_cast<std::uint32_t>(page[25]) << 24);
    page[22] = page[23] = page[24] = page[25] = 0;
    if (ogg_crc(page.data(), page.size()) != stored)
      return "is damaged: the checksum of a header page is wrong";
    if ((head[5] & 0x04) && packets < 3)
      return "is not an Ogg Vorbis stream (it ends before its three headers)";
  }
  return {};
}

std::unique_ptr<Stream> Stream::open(std::FILE* file, std::string& problem) {
  if (!file) {
    problem = "cannot be read";
    return nullptr;
  }
  unsigned char magic[4] = {};
  const std::size_t got = std::fread(magic, 1, 4, file);
  if (got < 4 || std::memcmp(magic, "OggS", 4) != 0) {
    problem = got == 0 ? "is empty" : "is not an Ogg file (no OggS page at its start)";
    std::fclose(file);
    return nullptr;
  }
  std::rewind(file);
  problem = ogg_header_problem(file);
  if (!problem.empty()) {
    std::fclose(file);
    return nullptr;
  }
  const Tail tail = read_tail(file);
  // The decoder works in memory of the stream's own: stb_vorbis leaks some of its allocations
  // when it gives up on a damaged file, and a fixed arena also keeps the audio thread off the
  // allocator. Most files need a few hundred kilobytes; a larger arena is tried when not enough.
  std::unique_ptr<Stream> s(new Stream);
  stb_vorbis* v = nullptr;
  int error = 0;
  for (std::size_t bytes = 256 * 1024; bytes <= 8 * 1024 * 1024 && !v; bytes *= 4) {
    s->arena_.assign(bytes, 0);
    const stb_vorbis_alloc arena{s->arena_.data(), static_cast<int>(bytes)};
    std::rewind(file);
    v = stb_vorbis_open_file(file, 0, &error, &arena);
    if (error != VORBIS_outofmem) break;
  }
  if (!v) {
    problem = "is not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")";
    std::fclose(file);
    return nullptr;
  }
  s->vorbis_ = v;
  s->file_ = file;
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  s->channels_ = std::clamp(info.channels, 1, 2);  // the game mixes in stereo
  s->rate_ = static_cast<int>(info.sample_rate);
  // stb_vorbis finds no length in a file cut short; its last whole page still tells how far it
  // goes.
  std::int64_t length = stb_vorbis_stream_length_in_samples(v);
  if (length == 0 && !tail.whole && tail.last_granule > 0) length = tail.last_granule;
  s->frames_ = length;
  if (info.channels < 1 || s->rate_ < 1000 || s->rate_ > 384000) {
    problem = "has an unusable format (" + std::to_string(info.channels) + " channels at " +
              std::to_string(info.sample_rate) + " Hz)";
    return nullptr;
  }
  if (length == 0) {
    problem = "has no samples (or no readable last page)";
    return nullptr;
  }
  s->buf_.resize(static_cast<std::size_t>(kWindowFrames * s->channels_));
  s->cut_ = !tail.whole;
  return s;
}

std::unique_ptr<Stream> Stream::open(const std::string& path, std::string& problem) {
  return open(std::fopen(path.c_str(), "rb"), problem);
}

Stream::~Stream() {
  if (vorbis_) stb_vorbis_close(vorbis_);
  if (file_) std::fclose(file_);
}

void Stream::mark_broken(std::int64_t at) {
  std::int64_t none = -1;
  broken_at_.compare_exchange_strong(none, at, std::memory_order_release);
}

bool Stream::seek(std::int64_t frame) {
  win_start_ = frame;
  win_len_ = 0;
  at_end_ = false;
  const bool ok = frame == 0 ? stb_vorbis_seek_start(vorbis_) != 0
                             : stb_vorbis_seek(vorbis_, static_cast<unsigned int>(frame)) != 0;
  decoded_to_ = frame;
  if (!ok) {
    at_end_ = true;
    mark_broken(frame);
  }
  return ok;
}

std::int64_t Stream::fetch(std::int64_t first, std::int64_t want) {
  if (first < 0 || first >= frames_ || broken_at() >= 0) return 0;
  want = std::clamp<std::int64_t>(want, 1, std::min(kWindowFrames, frames_ - first));
  const std::int64_t end = window_end();
  if (first >= win_start_ && first + want <= end) return end - first;
  if (first < win_start_ || first > end + kDecodeThroughFrames) {
    if (!seek(first)) return 0;
  }
  const int ch = channels_;
  while (window_end() < first + want && !at_end_) {
    // Keep from `first` on (or nothing, when first is still ahead); room for the rest.
    const std::int64_t keep_from = std::clamp(first, win_start_, window_end());
    const std::int64_t drop = keep_from - win_start_;
    if (drop > 0) {
      std::memmove(buf_.data(), buf_.data() + drop * ch,
                   static_cast<std::size_t>((win_len_ - drop) * ch) * sizeof(std::int16_t));
      win_start_ += drop;
      win_len_ -= drop;
    }
    if (win_len_ == kWindowFrames) break;
    const int room = static_cast<int>(kWindowFrames - win_len_);
    const int n = stb_vorbis_get_samples_short_interleaved(vorbis_, ch, buf_.data() + win_len_ * ch,
                                                           room * ch);
    if (n <= 0) {
      at_end_ = true;
      // Short of the length the last page promised, or at the end of a file that was cut: what
      // should follow is missing, and a loop must not go round on it.
      if (decoded_to_ < frames_ || cut_) mark_broken(decoded_to_);
      break;
    }
    decoded_to_ += n;
    win_len_ += n;
    if (win_start_ + win_len_ <= first) {
      // Still decoding up to `first`: nothing before it is needed.
      win_start_ += win_len_;
      win_len_ = 0;
    }
  }
  // A cut file's last samples play out of this window; nothing comes after them.
  if (cut_ && decoded_to_ >= frames_) mark_broken(decoded_to_);
  return first >= win_start_ ? std::max<std::int64_t>(0, window_end() - first) : 0;
}

}  // namespace rt::audio

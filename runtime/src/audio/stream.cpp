#include "audio/stream.h"

#include <algorithm>
#include <array>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS  // ours are below
#include <vorbis/vorbisfile.h>

#include <cmath>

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

// The pages that carry the three Vorbis headers are checked before the decoder reads them, so a
// header cut short or garbled is told apart from a stream that is not Vorbis at all.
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

namespace {

// libvorbisfile reads the file through these; the stream closes the file itself.
std::size_t read_cb(void* to, std::size_t size, std::size_t n, void* file) {
  return std::fread(to, size, n, static_cast<std::FILE*>(file));
}
int seek_cb(void* file, ogg_int64_t offset, int whence) {
  return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}
long tell_cb(void* file) {
  return static_cast<long>(ftello(static_cast<std::FILE*>(file)));
}
constexpr ov_callbacks kFileCallbacks{read_cb, seek_cb, nullptr, tell_cb};

// A run of holes (pages missing or garbled between good ones) this long ends the stream.
constexpr int kMaxHolesInARow = 64;

std::int16_t to_s16(float v) {
  const float s = std::nearbyint(v * 32767.0f);
  return static_cast<std::int16_t>(std::clamp(s, -32768.0f, 32767.0f));
}

// Which of a file's channels feed our left and right: Vorbis puts the centre second in 3, 5, 6,
// 7 and 8 channels, so the right front is the third there.
int right_channel(int channels) {
  if (channels == 1) return 0;
  return channels == 2 || channels == 4 ? 1 : 2;
}

std::string vorbis_error(int code) {
  switch (code) {
    case OV_ENOTVORBIS:
      return "is not an Ogg Vorbis stream";
    case OV_EVERSION:
      return "is of an unknown Vorbis version";
    case OV_EBADHEADER:
      return "is damaged: its Vorbis headers are invalid";
    case OV_EREAD:
      return "cannot be read";
    default:
      return "is damaged: its Vorbis stream cannot be opened (error " + std::to_string(code) + ")";
  }
}

}  // namespace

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
  std::rewind(file);
  std::unique_ptr<Stream> s(new Stream);
  s->file_ = file;  // closed by the destructor from here on
  s->vorbis_ = new OggVorbis_File{};
  const int error = ov_open_callbacks(file, s->vorbis_, nullptr, 0, kFileCallbacks);
  if (error != 0) {
    ov_clear(s->vorbis_);  // a failed open clears it too, except on some damaged headers
    delete s->vorbis_;
    s->vorbis_ = nullptr;
    problem = vorbis_error(error);
    return nullptr;
  }
  const vorbis_info* info = ov_info(s->vorbis_, -1);
  if (!info || info->channels < 1 || info->rate < 1000 || info->rate > 384000) {
    problem = "has an unusable format (" + std::to_string(info ? info->channels : 0) +
              " channels at " + std::to_string(info ? info->rate : 0) + " Hz)";
    return nullptr;
  }
  // A chained file whose links differ would change format mid-stream.
  for (int link = 1; link < ov_streams(s->vorbis_); ++link) {
    const vorbis_info* other = ov_info(s->vorbis_, link);
    if (!other || other->channels != info->channels || other->rate != info->rate) {
      problem = "chains streams of different formats";
      return nullptr;
    }
  }
  s->source_channels_ = info->channels;
  s->channels_ = std::min(info->channels, 2);  // the game mixes in stereo
  s->rate_ = static_cast<int>(info->rate);
  // The length is the last whole page's position; a file cut short still has one.
  std::int64_t length = ov_pcm_total(s->vorbis_, -1);
  if (length <= 0 && !tail.whole && tail.last_granule > 0) length = tail.last_granule;
  s->frames_ = std::max<std::int64_t>(0, length);
  if (s->frames_ == 0) {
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
  if (vorbis_) {
    ov_clear(vorbis_);
    delete vorbis_;
  }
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
  const bool ok = ov_pcm_seek(vorbis_, static_cast<ogg_int64_t>(frame)) == 0;
  decoded_to_ = frame;
  if (!ok) {
    at_end_ = true;
    mark_broken(frame);
  }
  return ok;
}

int Stream::decode_into(std::int16_t* to, int room) {
  for (int holes = 0; holes < kMaxHolesInARow;) {
    float** pcm = nullptr;
    int link = 0;
    const long n = ov_read_float(vorbis_, &pcm, room, &link);
    if (n == OV_HOLE) {
      ++holes;
      continue;
    }
    if (n <= 0) return 0;
    const int right = right_channel(source_channels_);
    for (long i = 0; i < n; ++i) {
      to[i * channels_] = to_s16(pcm[0][i]);
      if (channels_ == 2) to[i * 2 + 1] = to_s16(pcm[right][i]);
    }
    return static_cast<int>(n);
  }
  return 0;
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
    const int n = decode_into(buf_.data() + win_len_ * ch, room);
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

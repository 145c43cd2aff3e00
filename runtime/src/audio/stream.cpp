#include "audio/stream.h"

#include <algorithm>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace rt::audio {
namespace {

// Forward gaps up to this are decoded through rather than sought: a seek costs a search of pages.
constexpr std::int64_t kDecodeThroughFrames = 4 * Stream::kWindowFrames;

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
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_file(file, 0, &error, nullptr);
  if (!v) {
    problem = "is not an Ogg Vorbis stream (stb_vorbis error " + std::to_string(error) + ")";
    std::fclose(file);
    return nullptr;
  }
  std::unique_ptr<Stream> s(new Stream);
  s->vorbis_ = v;
  s->file_ = file;
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  s->channels_ = std::clamp(info.channels, 1, 2);  // the game mixes in stereo
  s->rate_ = static_cast<int>(info.sample_rate);
  const unsigned int length = stb_vorbis_stream_length_in_samples(v);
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
    const int n = stb_vorbis_get_samples_short_interleaved(
        vorbis_, ch, buf_.data() + win_len_ * ch, room * ch);
    if (n <= 0) {
      at_end_ = true;
      // Short of the length the last page promised: the file was cut or damaged.
      if (decoded_to_ < frames_) mark_broken(decoded_to_);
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
  return first >= win_start_ ? std::max<std::int64_t>(0, window_end() - first) : 0;
}

}  // namespace rt::audio

// Music and long loops played straight from their Ogg Vorbis files.
//
// Three minutes of stereo music decoded whole is 30 MB; streamed, it is the compressed file and a
// window of a few thousand samples. The stream is opened on the game thread when a voice starts
// (so a bad file is known before anything plays) and from then on belongs to the mixer, which
// pulls samples from libvorbisfile as it reaches them and seeks when the voice jumps: a loop going
// back to its start, a new track position.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace rt::audio {

/// Reads the pages that carry the three Vorbis headers from the file's current position: empty
/// when they are whole and their checksums match, else the problem.
std::string ogg_header_problem(std::FILE* f);

class Stream {
 public:
  /// Opens a stream over an open file (taking it over); null and the reason when it is not
  /// a usable Ogg Vorbis stream.
  static std::unique_ptr<Stream> open(std::FILE* file, std::string& problem);
  /// Opens the file at path.
  static std::unique_ptr<Stream> open(const std::string& path, std::string& problem);
  ~Stream();
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  int channels() const { return channels_; }
  int rate() const { return rate_; }
  /// Length in samples, as the stream's last page gives it.
  std::int64_t frames() const { return frames_; }

  // --- The mixer's side (one thread at a time) ---

  /// Makes samples first, first + 1, ... readable, up to `want` of them; returns how many
  /// from first are readable now (0: the stream has nothing at first, it ended or broke).
  std::int64_t fetch(std::int64_t first, std::int64_t want);
  /// The samples from window_start() on (interleaved); valid until the next fetch.
  const std::int16_t* window() const { return buf_.data(); }
  std::int64_t window_start() const { return win_start_; }
  std::int64_t window_end() const { return win_start_ + win_len_; }

  // --- Anyone ---

  /// Where decoding stopped short of the stream's length, or -1 while it has not.
  std::int64_t broken_at() const { return broken_at_.load(std::memory_order_acquire); }

  /// Samples held in the window at most.
  static constexpr std::int64_t kWindowFrames = 8192;

 private:
  Stream() = default;
  bool seek(std::int64_t frame);
  void mark_broken(std::int64_t at);
  /// Decodes up to room samples at `to` (interleaved, channels_ wide); 0 at the end or on an
  /// error the decoder cannot go past.
  int decode_into(std::int16_t* to, int room);

  OggVorbis_File* vorbis_ = nullptr;
  std::FILE* file_ = nullptr;
  int source_channels_ = 1;  // the file's own; channels_ are the ones we keep
  int channels_ = 1, rate_ = 0;
  std::int64_t frames_ = 0;
  std::vector<std::int16_t> buf_;  // kWindowFrames samples
  std::int64_t win_start_ = 0, win_len_ = 0;
  std::int64_t decoded_to_ = 0;  // the next sample the decoder gives
  bool at_end_ = false;
  bool cut_ = false;  // the file does not end with the stream's last page
  std::atomic<std::int64_t> broken_at_{-1};
};

}  // namespace rt::audio

// libFuzzer entry for the asset decoders: PNG strips, WAV and Ogg Vorbis decoded whole, and Ogg
// Vorbis streamed. The first byte picks the decoder, the rest is the file.
// Beyond "never crashes", each case checks what a caller relies on: a decoded picture or sound
// has the size it reports, and a stream never hands out samples past its window or its length.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/png_decode.h"
#include "audio/sound_data.h"
#include "audio/stream.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

class CountingSink : public rt::assets::PngSink {
 public:
  bool begin(int w, int h, std::string&) override {
    check(w > 0 && h > 0 && !begun_);
    begun_ = true;
    w_ = w;
    h_ = h;
    return true;
  }
  void row(int y, const std::uint8_t* rgba) override {
    check(begun_ && y == rows_ && y < h_);
    for (int x = 0; x < w_ * 4; x += 97) sum_ += rgba[x];  // reads the whole row's extent
    ++rows_;
  }
  bool begun_ = false;
  int w_ = 0, h_ = 0, rows_ = 0;
  unsigned sum_ = 0;
};

void fuzz_png(const unsigned char* d, std::size_t n) {
  int w = 0, h = 0;
  std::string problem;
  const bool sized = rt::assets::png_read_size(d, n, w, h, problem);
  CountingSink sink;
  if (rt::assets::png_decode(d, n, sink, problem)) {
    check(sized && sink.w_ == w && sink.h_ == h && sink.rows_ == h);
  } else {
    check(!problem.empty());
  }
}

void fuzz_whole(const unsigned char* d, std::size_t n, bool ogg) {
  const std::vector<unsigned char> bytes(d, d + n);
  rt::audio::Pcm pcm;
  std::string problem;
  const bool ok =
      ogg ? rt::audio::decode_ogg(bytes, pcm, problem) : rt::audio::decode_wav(bytes, pcm, problem);
  if (ok) {
    check(pcm.frames > 0 && (pcm.channels == 1 || pcm.channels == 2));
    check(pcm.samples.size() == static_cast<std::size_t>(pcm.frames * pcm.channels));
  } else {
    check(!problem.empty());
  }
}

void fuzz_stream(const unsigned char* d, std::size_t n) {
  std::FILE* f = fmemopen(const_cast<unsigned char*>(d), n, "rb");
  if (!f) return;
  std::string problem;
  auto s = rt::audio::Stream::open(f, problem);
  if (!s) return;
  // Straight through, then the jumps a loop and a seek make.
  const std::int64_t len = s->frames();
  std::int64_t at = 0;
  for (int i = 0; i < 64 && at < len; ++i) {
    const std::int64_t got = s->fetch(at, 1000);
    if (got == 0) break;
    check(got <= rt::audio::Stream::kWindowFrames && s->window_start() <= at &&
          at + got <= s->window_end() &&
          s->window_end() - s->window_start() <= rt::audio::Stream::kWindowFrames);
    at += got;
  }
  for (std::int64_t to : {len / 2, std::int64_t{0}, len - 1, len / 3}) {
    const std::int64_t got = s->fetch(to, 64);
    check(got == 0 || (s->window_start() <= to && to + got <= s->window_end()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned char* d = data + 1;
  const std::size_t n = size - 1;
  switch (data[0] % 4) {
    case 0:
      fuzz_png(d, n);
      break;
    case 1:
      fuzz_whole(d, n, false);
      break;
    case 2:
      fuzz_whole(d, n, true);
      break;
    default:
      fuzz_stream(d, n);
      break;
  }
  return 0;
}

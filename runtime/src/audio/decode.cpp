// Sound file decoding: WAV (our own reader) and Ogg Vorbis (libvorbisfile, through the stream reader), both to 16-bit samples.
//
// A file that is cut short must not play as a shorter sound: the sound would end early or loop at
// the wrong place and nobody would notice. So both readers check that the file is whole (the WAV
// data chunk fits, the Ogg stream reaches its end-of-stream page) and report it otherwise.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "audio/sound_data.h"
#include "audio/stream.h"


namespace rt::audio {
namespace {

// Vorbis at its lowest rates packs a few dozen frames into a byte; silence packs more, but those
// grow the buffer as they decode rather than up front.
constexpr std::int64_t kMostFramesPerByte = 64;

std::uint32_t le16(const unsigned char* p) {
  return p[0] | (p[1] << 8);
}
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::int16_t to_s16(double v) {
  const double s = std::round(v * 32767.0);
  return static_cast<std::int16_t>(std::clamp(s, -32768.0, 32767.0));
}

// One sample of the data chunk as -1..1.
double read_sample(const unsigned char* p, int format, int bits) {
  if (format == 3) {
    if (bits == 32) {
      float f;
      std::memcpy(&f, p, 4);
      return std::isfinite(f) ? f : 0.0;
    }
    double d;
    std::memcpy(&d, p, 8);
    return std::isfinite(d) ? d : 0.0;
  }
  switch (bits) {
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0;  // 8-bit WAV is unsigned
    case 16:
      return static_cast<std::int16_t>(le16(p)) / 32768.0;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      if (v & 0x800000) v -= 0x1000000;
      return v / 8388608.0;
    }
    default:
      return static_cast<std::int32_t>(le32(p)) / 2147483648.0;
  }
}

}  // namespace

bool decode_wav(const std::vector<unsigned char>& bytes, Pcm& out, std::string& problem) {
  const size_t size = bytes.size();
  const unsigned char* b = bytes.data();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    problem = "is not a WAV file (no RIFF/WAVE header)";
    return false;
  }
  int format = 0, channels = 0, bits = 0, block = 0;
  std::uint32_t rate = 0;
  bool have_fmt = false;
  size_t at = 12;
  while (at + 8 <= size) {
    const unsigned char* chunk = b + at;
    const std::uint32_t len = le32(chunk + 4);
    const size_t body = at + 8;
    if (len > size - body) {
      problem = "is truncated: its '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                "' chunk declares " + std::to_string(len) + " bytes but the file holds " +
                std::to_string(size - body);
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (len < 16) {
        problem = "has a format chunk of " + std::to_string(len) + " bytes (16 at least)";
        return false;
      }
      const unsigned char* f = b + body;
      format = static_cast<int>(le16(f));
      channels = static_cast<int>(le16(f + 2));
      rate = le32(f + 4);
      block = static_cast<int>(le16(f + 12));
      bits = static_cast<int>(le16(f + 14));
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its sub-format.
      if (format == 0xFFFE && len >= 26) format = static_cast<int>(le16(f + 24));
      have_fmt = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!have_fmt) {
        problem = "has its data before its format chunk";
        return false;
      }
      const bool pcm_ok = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
      const bool float_ok = format == 3 && (bits == 32 || bits == 64);
      if (!pcm_ok && !float_ok) {
        problem = "has an unsupported sample format (format tag " + std::to_string(format) + ", " +
                  std::to_string(bits) + " bits)";
        return false;
      }
      if (channels < 1 || channels > 8 || block != channels * bits / 8) {
        problem = "has an inconsistent format (" + std::to_string(channels) + " channels, block " +
                  std::to_string(block) + " bytes)";
        return false;
      }
      if (rate < 1000 || rate > 384000) {
        problem = "has an unusable sample rate of " + std::to_string(rate) + " Hz";
        return false;
      }
      const std::int64_t frames = len / static_cast<std::uint32_t>(block);
      if (frames == 0) {
        problem = "has no samples";
        return false;
      }
      // Beyond two channels only the front pair is kept: the game mixes in stereo.
      out.channels = std::min(channels, 2);
      out.rate = static_cast<int>(rate);
      out.frames = frames;
      out.period = 0;
      out.samples.resize(static_cast<size_t>(frames * out.channels));
      const int bytes_per = bits / 8;
      for (std::int64_t i = 0; i < frames; ++i) {
        const unsigned char* frame = b + body + static_cast<size_t>(i) * block;
        for (int c = 0; c < out.channels; ++c)
          out.samples[static_cast<size_t>(i * out.channels + c)] =
              to_s16(read_sample(frame + c * bytes_per, format, bits));
      }
      return true;
    }
    at = body + len + (len & 1);  // chunks are padded to an even size
  }
  problem = have_fmt ? "is truncated: it has no data chunk" : "has no format chunk";
  return false;
}

bool decode_ogg(const std::vector<unsigned char>& bytes, Pcm& out, std::string& problem) {
  const size_t size = bytes.size();
  const unsigned char* b = bytes.data();
  if (size < 4 || std::memcmp(b, "OggS", 4) != 0) {
    problem = "is not an Ogg file (no OggS page at its start)";
    return false;
  }
  // Walk the pages: each must be whole, and the last one must close the stream.
  size_t at = 0;
  bool ended = false;
  while (at < size) {
    if (size - at < 27) {
      problem = "is truncated: the page at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    if (std::memcmp(b + at, "OggS", 4) != 0) {
      problem = "is damaged: no Ogg page at byte " + std::to_string(at);
      return false;
    }
    const int segments = b[at + 26];
    if (size - at < 27u + segments) {
      problem = "is truncated: the page at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    size_t body = 0;
    for (int i = 0; i < segments; ++i) body += b[at + 27 + i];
    const size_t page = 27u + segments + body;
    if (size - at < page) {
      problem = "is truncated: the page at byte " + std::to_string(at) + " is cut short";
      return false;
    }
    ended = (b[at + 5] & 0x04) != 0;
    at += page;
  }
  if (!ended) {
    problem = "is truncated: its stream has no end-of-stream page";
    return false;
  }

  // Decoded through the stream reader over the bytes: one decoder, one set of checks.
  std::FILE* f = fmemopen(const_cast<unsigned char*>(b), size, "rb");
  if (!f) {
    problem = "cannot be read";
    return false;
  }
  const std::unique_ptr<Stream> stream = Stream::open(f, problem);
  if (!stream) return false;
  const std::int64_t expected = stream->frames();
  out.channels = stream->channels();
  out.rate = stream->rate();
  out.period = 0;
  out.samples.clear();
  // The length is only what the last page claims: a damaged page can claim years of sound. The
  // room reserved up front is capped by what the file's bytes could hold; past the cap the
  // samples grow as they really decode.
  const std::int64_t plausible =
      static_cast<std::int64_t>(size) * kMostFramesPerByte / std::max(out.channels, 1);
  out.samples.reserve(
      static_cast<size_t>(std::clamp<std::int64_t>(expected, 0, plausible) * out.channels));
  std::int64_t frames = 0;
  for (;;) {
    const std::int64_t n = stream->fetch(frames, Stream::kWindowFrames);
    if (n <= 0) break;
    const std::int16_t* from = stream->window() + (frames - stream->window_start()) * out.channels;
    out.samples.insert(out.samples.end(), from, from + n * out.channels);
    frames += n;
  }
  out.frames = frames;
  if (frames == 0) {
    problem = "has no samples";
    return false;
  }
  // The length comes from the last page's position; a gap of more than a block means the audio
  // packets themselves were damaged.
  if (frames + 4096 < expected) {
    problem = "is damaged: decoding stopped at sample " + std::to_string(frames) + " of " +
              std::to_string(expected);
    return false;
  }
  return true;
}

}  // namespace rt::audio

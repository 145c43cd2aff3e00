// Decoded sounds as the mixer reads them, and the sound table's internal view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio.h"

namespace rt::audio {

class Stream;

/// Samples of one sound: 16-bit, interleaved, one or two channels, at the sound's own rate.
/// Immutable once made: voices on the audio thread share it with the table.
struct Pcm {
  std::vector<std::int16_t> samples;
  int channels = 1;
  int rate = 24000;
  std::int64_t frames = 0;
  /// Samples in the repeating unit of a placeholder (a music phrase, or the whole loop), 0 for
  /// decoded files. A placeholder is exactly periodic over it and its repeat section is snapped to
  /// whole periods (see loop_span), so any section repeats without a click.
  std::int64_t period = 0;
  /// A streamed sound holds no samples, only its format and length: each voice plays the file
  /// at this path through a Stream of its own.
  std::string stream_path;
  bool streamed() const { return !stream_path.empty(); }
};

struct SoundEntry {
  SoundDef def;
  /// The samples while they are in the cache (a streamed sound's format, always); null until
  /// first needed and after the cache let them go.
  std::shared_ptr<const Pcm> pcm;
  bool placeholder = false;
  // The file has been looked at: pcm, placeholder and length are known.
  bool resolved = false;
  bool file_failed = false;  // tried and unusable: the placeholder from then on, logged once
  double length = 0;         // seconds, once resolved
  std::size_t bytes = 0;     // of samples held in the cache
  std::uint64_t last_use = 0;
  std::uint64_t roots_version = 0;  // of the asset folders the verdict was made in
};

/// The table entry of a sound, or null for an id outside the table.
const SoundEntry* sound_entry(Sound s);

/// What a new voice plays: the samples (or a streamed sound's format) and, for a streamed
/// sound, the voice's own open stream.
struct Playable {
  std::shared_ptr<const Pcm> pcm;
  std::shared_ptr<Stream> stream;
};
/// Makes the sound ready to play now (decoding it into the cache, or opening its stream), marks
/// it used; a file that turns out unusable is logged once and the placeholder plays instead.
/// Null pcm for an id outside the table.
Playable sound_acquire(Sound s);

/// A repeat section in samples of the sound: [start, end), never empty.
struct LoopSpan {
  std::int64_t start = 0, end = 0;
  std::int64_t length() const { return end - start; }
};

/// The section the seconds describe, clamped into the sound (an end of 0 or less, or an end not
/// after the start, means the whole sound); for a placeholder, a whole number of its periods.
LoopSpan loop_span(const Pcm& pcm, double start_seconds, double end_seconds);

/// Decoders: false and the reason (for the log line) when the bytes are not a usable sound.
bool decode_wav(const std::vector<unsigned char>& bytes, Pcm& out, std::string& problem);
bool decode_ogg(const std::vector<unsigned char>& bytes, Pcm& out, std::string& problem);

}  // namespace rt::audio

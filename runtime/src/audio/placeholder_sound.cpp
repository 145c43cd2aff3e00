// Placeholder sounds: what a player hears for every sound whose file is not made yet.
//
// They play for hours before the real sounds arrive, so each one sounds like its kind instead of
// a beep: music is a quiet phrase over a soft pad in a key and tempo taken from the name, the
// ambience loops are moving filtered noise, effects are short shaped sounds whose family can be
// heard, and voice clips babble syllables at the speaker's pitch.
//
// Three rules hold for every kind:
// - The same name gives the same samples on every machine (golden tests listen to them): the
//   randomness is the name's own generator and the sine comes from a table (placeholder_kit.h).
// - No click: a sound starts and ends at rest, and a looping one is exactly periodic over its
//   `period` (a music phrase, or the whole loop), so any repeat section of whole periods wraps
//   smoothly. Noise loops are made by running their filters round the loop twice.
// - Cheap: made on first play, a few milliseconds for a ten-second loop; a long piece of music
//   is one phrase made once and repeated.
#include "audio/placeholder_sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/placeholder_kit.h"
#include "audio/sound_data.h"
#include "runtime/log.h"

namespace rt::audio {
namespace {

using placeholder::Rng;
using placeholder::sine_turns;

constexpr int kRate = 24000;  // plenty for these sounds, half the memory of 48 kHz
constexpr std::int64_t kSilentFrames = kRate / 2;  // what a placeholder too long to make becomes
constexpr double kTwoPi = 6.283185307179586;

// 2^(k/12): the semitones of one octave, written out so no pow() is involved.
constexpr std::array<double, 12> kSemitone = {
    1.0,           1.0594630943592953, 1.122462048309373,  1.189207115002721,
    1.2599210498948732, 1.3348398541700344, 1.4142135623730951, 1.4983070768766815,
    1.5874010519681994, 1.681792830507429,  1.7817974362806785, 1.8877486253633868};

double semitones(double hz, int s) {
  while (s < 0) {
    s += 12;
    hz *= 0.5;
  }
  while (s >= 12) {
    s -= 12;
    hz *= 2.0;
  }
  return hz * kSemitone[static_cast<size_t>(s)];
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool has_any(const std::string& lowered, std::initializer_list<const char*> tokens) {
  for (const char* t : tokens)
    if (lowered.find(t) != std::string::npos) return true;
  return false;
}

double default_length(const SoundDef& d) {
  if (d.loop || d.group == AudioGroup::Music) return 10.0;
  return d.group == AudioGroup::Voices ? 1.5 : 0.5;
}

// --- Small building blocks -----------------------------------------------------------------------

// A rise and fall over [0, 1] that is 0 with a flat slope at both ends.
double bell(double u) {
  if (u <= 0 || u >= 1) return 0;
  const double s = sine_turns(0.5 * u);
  return s * s;
}

// A struck sound's envelope over its own length d (samples): a short attack, then a fall that
// reaches 0 at d with a flat slope.
double pluck(double t, double attack, double d, double power = 2.0) {
  if (t < 0 || t >= d) return 0;
  if (t < attack) return t / attack;
  const double r = 1.0 - (t - attack) / (d - attack);
  return power == 2.0 ? r * r : power == 3.0 ? r * r * r : r * r * r * r;
}

// A soft tone with a few overtones, phase in turns.
double voice_tone(double ph, double bright) {
  return sine_turns(ph) + bright * 0.3 * sine_turns(2 * ph) + bright * 0.1 * sine_turns(3 * ph);
}

// Adds a note of hz, starting at `start`, `d` samples long, into y (wrapping round the buffer
// when `wrap`, so a loop stays periodic).
void add_note(std::vector<double>& y, std::int64_t start, std::int64_t d, double hz, double gain,
              double attack_s, double bright, bool wrap, double power = 2.0) {
  const auto n = static_cast<std::int64_t>(y.size());
  const double attack = std::max(1.0, attack_s * kRate);
  for (std::int64_t t = 0; t < d; ++t) {
    std::int64_t i = start + t;
    if (i >= n) {
      if (!wrap) break;
      i %= n;
    }
    const double env = pluck(static_cast<double>(t), attack, static_cast<double>(d), power);
    y[static_cast<size_t>(i)] += gain * env * voice_tone(hz * static_cast<double>(t) / kRate, bright);
  }
}

// A low thump: a sine falling in pitch, as a drum or a blow sounds.
void add_thump(std::vector<double>& y, std::int64_t start, std::int64_t d, double hz_top,
               double hz_bottom, double gain, bool wrap) {
  const auto n = static_cast<std::int64_t>(y.size());
  double ph = 0;
  for (std::int64_t t = 0; t < d; ++t) {
    std::int64_t i = start + t;
    if (i >= n) {
      if (!wrap) break;
      i %= n;
    }
    const double u = static_cast<double>(t) / static_cast<double>(d);
    const double r = 1.0 - u;
    ph += (hz_bottom + (hz_top - hz_bottom) * r * r * r) / kRate;
    y[static_cast<size_t>(i)] += gain * pluck(static_cast<double>(t), 0.003 * kRate, static_cast<double>(d), 3.0) * sine_turns(ph);
  }
}

// A burst of noise, high-passed by taking away its own smoothed self.
void add_noise_burst(std::vector<double>& y, Rng& rng, std::int64_t start, std::int64_t d,
                     double gain, double smooth, bool wrap, double power = 4.0) {
  const auto n = static_cast<std::int64_t>(y.size());
  double lp = 0;
  for (std::int64_t t = 0; t < d; ++t) {
    std::int64_t i = start + t;
    if (i >= n) {
      if (!wrap) break;
      i %= n;
    }
    const double x = rng.signed_unit();
    lp += smooth * (x - lp);
    y[static_cast<size_t>(i)] +=
        gain * pluck(static_cast<double>(t), 0.001 * kRate, static_cast<double>(d), power) * (x - lp);
  }
}

// A sine of whole cycles over the loop of n samples: exactly periodic, 0 at sample 0.
double loop_sine(std::int64_t cycles, std::int64_t i, std::int64_t n) {
  return sine_turns(static_cast<double>((cycles * i) % n) / static_cast<double>(n));
}

// The same, stepped one sample at a time without a division: for the tones of a pad or a hum,
// which run on every sample.
class LoopOsc {
 public:
  LoopOsc(std::int64_t cycles, std::int64_t n) : step_(cycles % n), n_(n), inv_(1.0 / static_cast<double>(n)) {}
  double next() {
    const double v = sine_turns(static_cast<double>(acc_) * inv_);
    acc_ += step_;
    if (acc_ >= n_) acc_ -= n_;
    return v;
  }

 private:
  std::int64_t step_, n_, acc_ = 0;
  double inv_;
};

std::int64_t cycles_in(double hz, std::int64_t n) {
  return std::max<std::int64_t>(1, std::llround(hz * static_cast<double>(n) / kRate));
}

// One-pole low-pass coefficient for a cut-off in Hz.
double lowpass_coefficient(double hz) {
  return std::clamp(kTwoPi * hz / kRate, 0.0005, 0.95);
}

void scale_to_peak(std::vector<double>& y, double peak) {
  double m = 0;
  for (double v : y) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  const double k = peak / m;
  for (double& v : y) v *= k;
}

// --- Music ---------------------------------------------------------------------------------------

struct Mood {
  std::array<int, 7> scale;
  int scale_size;
  double root_low_hz;  // the lowest root; the name moves it up to an octave
  int bpm_low, bpm_high;
  int beats;            // beats in a phrase
  double note_beats;    // a melody note every this many beats
  double rest_chance;
  int melody_octave;    // semitones above the root
  double pad, melody, bass, pulse, hat;  // gains of the layers
  double bass_beats;                     // a bass note every this many beats (0: none)
  double attack_s;                       // of the melody notes
};

const Mood& mood_of(PlaceholderKind k) {
  static const Mood menu{{0, 2, 4, 7, 9, 0, 0}, 5, 130.8, 64, 80, 8, 2, 0.3, 12,
                         0.5, 0.45, 0.0, 0.0, 0.0, 0, 0.04};
  static const Mood garden{{0, 2, 4, 5, 7, 9, 11}, 7, 174.6, 88, 108, 16, 1, 0.25, 12,
                           0.35, 0.5, 0.3, 0.0, 0.0, 2, 0.01};
  static const Mood fight{{0, 2, 3, 5, 7, 9, 10}, 7, 98.0, 104, 124, 16, 2, 0.35, 12,
                          0.25, 0.35, 0.45, 0.7, 0.12, 1, 0.005};
  static const Mood chase{{0, 2, 3, 5, 7, 8, 10}, 7, 73.4, 136, 156, 16, 2, 0.4, 12,
                          0.25, 0.3, 0.5, 0.5, 0.1, 0.5, 0.005};
  static const Mood horror{{0, 1, 3, 5, 6, 8, 10}, 7, 55.0, 50, 64, 8, 2, 0.5, 24,
                           0.6, 0.3, 0.0, 0.0, 0.0, 0, 0.25};
  switch (k) {
    case PlaceholderKind::MusicGarden: return garden;
    case PlaceholderKind::MusicFight: return fight;
    case PlaceholderKind::MusicChase: return chase;
    case PlaceholderKind::MusicHorror: return horror;
    default: return menu;
  }
}

// One phrase of `n` samples, exactly periodic: the pad is made of whole cycles per phrase and
// every note ends inside the phrase (or wraps round it).
std::vector<double> music_phrase(const Mood& m, bool horror, double root, std::int64_t n,
                                 Rng& rng) {
  std::vector<double> y(static_cast<size_t>(n), 0.0);
  const double beat = static_cast<double>(n) / m.beats;

  // The pad: two chords that cross-fade slowly (the first at the phrase's start, the second at
  // its middle).
  const int third = m.scale[2];
  const int fourth = m.scale_size == 7 ? m.scale[3] : 5;
  const int pad_a[3] = {0, 7, 12 + third};
  const int pad_b[3] = {horror ? 1 : fourth, horror ? 6 : fourth + 7, horror ? 13 : fourth + 12};
  std::vector<LoopOsc> tones_a, tones_b;
  for (int j = 0; j < 3; ++j) {
    const std::int64_t ca = cycles_in(semitones(root, 12 + pad_a[j]), n);
    const std::int64_t cb = cycles_in(semitones(root, 12 + pad_b[j]), n);
    tones_a.emplace_back(ca, n);
    tones_b.emplace_back(cb, n);
  }
  // The roots doubled one cycle per phrase apart, which makes the pad breathe.
  LoopOsc breath_a(cycles_in(semitones(root, 12 + pad_a[0]), n) + 1, n);
  LoopOsc breath_b(cycles_in(semitones(root, 12 + pad_b[0]), n) + 1, n);
  LoopOsc swell(horror ? 3 : 1, n), fade(1, n), grind(2, n);
  LoopOsc drone(cycles_in(root, n), n), second(cycles_in(semitones(root, 1), n), n);
  for (int k = 0; k < n / 4; ++k) fade.next();  // a quarter turn on: the cosine
  for (std::int64_t i = 0; i < n; ++i) {
    const double wa = 0.5 + 0.5 * fade.next();
    double a = 0.8 * breath_a.next(), b = 0.8 * breath_b.next();
    for (size_t j = 0; j < tones_a.size(); ++j) {
      a += tones_a[j].next();
      b += tones_b[j].next();
    }
    const double sw = swell.next();
    double level = 0.8 + 0.2 * sw;
    if (horror) {
      // The drone: the root far below, and a grinding second that comes and goes.
      const double g = grind.next();
      a += 1.5 * drone.next() + g * g * second.next();
      level = 0.7 + 0.3 * sw;
    }
    y[static_cast<size_t>(i)] = m.pad * level * (wa * a + (1.0 - wa) * b) / 3.8;
  }

  // The melody: a walk over the scale, a note every few beats, some rests.
  const int slots = static_cast<int>(m.beats / m.note_beats);
  const double slot = beat * m.note_beats;
  int degree = rng.below(m.scale_size);
  for (int s = 0; s < slots; ++s) {
    if (s > 0 && rng.chance(m.rest_chance)) continue;
    degree = std::clamp(degree + rng.below(5) - 2, 0, 2 * m.scale_size - 1);
    const int semis = m.melody_octave + 12 * (degree / m.scale_size) +
                      m.scale[static_cast<size_t>(degree % m.scale_size)];
    const double len = slot * (s + 1 < slots && rng.chance(0.3) ? 2.0 : 1.0) * 0.95;
    const auto start = static_cast<std::int64_t>(std::llround(s * slot));
    const auto d = std::min<std::int64_t>(std::llround(len), n - start);
    add_note(y, start, d, semitones(root, semis), m.melody, m.attack_s, horror ? 0.3 : 1.0, false);
  }

  // Bass on the beats, the root and its fifth.
  if (m.bass > 0 && m.bass_beats > 0) {
    const int count = static_cast<int>(m.beats / m.bass_beats);
    const double step = beat * m.bass_beats;
    for (int s = 0; s < count; ++s) {
      const int semis = (s / 4) % 2 ? 7 : 0;
      const auto start = static_cast<std::int64_t>(std::llround(s * step));
      add_note(y, start, std::llround(step * 0.9), semitones(root, semis), m.bass, 0.005, 0.6,
               true, 3.0);
    }
  }
  // The pulse: a thump on every beat and a hiss between.
  if (m.pulse > 0) {
    for (int b = 0; b < m.beats; ++b) {
      const auto start = static_cast<std::int64_t>(std::llround(b * beat));
      add_thump(y, start, std::min<std::int64_t>(std::llround(0.14 * kRate), std::llround(beat * 0.9)),
                130, 48, m.pulse, true);
      if (m.hat > 0)
        add_noise_burst(y, rng, start + std::llround(beat / 2), std::llround(0.03 * kRate), m.hat,
                        0.5, true);
    }
  }
  return y;
}

std::vector<double> make_music(PlaceholderKind kind, const SoundDef& d, std::int64_t& frames,
                               std::int64_t& period) {
  const Mood& m = mood_of(kind);
  Rng rng = placeholder::rng_for(d.name, 1);
  const std::uint32_t h = placeholder::name_hash(d.name);
  const double root = semitones(m.root_low_hz, static_cast<int>(h % 12u));
  const int bpm = m.bpm_low + static_cast<int>((h >> 8) % static_cast<unsigned>(m.bpm_high - m.bpm_low + 1));
  const double phrase_seconds = m.beats * 60.0 / bpm;
  // A whole number of phrases fills the sound; the tempo gives a little so they fit exactly.
  const double seconds = static_cast<double>(frames) / kRate;
  const auto phrases = std::max<std::int64_t>(1, std::llround(seconds / phrase_seconds));
  period = std::max<std::int64_t>(1, std::llround(static_cast<double>(frames) / static_cast<double>(phrases)));
  frames = period * phrases;

  std::vector<double> phrase = music_phrase(m, kind == PlaceholderKind::MusicHorror, root, period, rng);
  std::vector<double> y(static_cast<size_t>(frames));
  for (std::int64_t i = 0; i < frames; ++i) y[static_cast<size_t>(i)] = phrase[static_cast<size_t>(i % period)];
  return y;
}

// --- Loops of noise ------------------------------------------------------------------------------

// Noise through two low-pass stages whose cut-off drifts; the filters run round the loop twice so
// their state at the end meets their state at the start.
std::vector<double> moving_noise(std::int64_t n, Rng& rng, double hz, double depth,
                                 std::int64_t drift_a, std::int64_t drift_b, bool bright) {
  std::vector<double> white(static_cast<size_t>(n));
  for (double& v : white) v = rng.signed_unit();
  std::vector<double> y(static_cast<size_t>(n));
  double lp1 = 0, lp2 = 0;
  for (int pass = 0; pass < 2; ++pass) {
    LoopOsc slow(drift_a, n), faster(drift_b, n);
    for (std::int64_t i = 0; i < n; ++i) {
      const double drift = 0.7 * slow.next() + 0.3 * faster.next();
      const double a = lowpass_coefficient(hz * (1.0 + depth * drift));
      const double x = white[static_cast<size_t>(i)];
      lp1 += a * (x - lp1);
      lp2 += a * (lp1 - lp2);
      if (pass == 1) y[static_cast<size_t>(i)] = bright ? x - lp2 : lp2;
    }
  }
  return y;
}

void normalise_rms(std::vector<double>& y) {
  double sum = 0;
  for (double v : y) sum += v * v;
  const double rms = std::sqrt(sum / static_cast<double>(std::max<size_t>(1, y.size())));
  if (rms > 0)
    for (double& v : y) v /= rms;
}

std::vector<double> make_loop(PlaceholderKind kind, const SoundDef& d, std::int64_t n) {
  Rng rng = placeholder::rng_for(d.name, 2);
  const std::string name = lower(d.name);
  const double secs = static_cast<double>(n) / kRate;
  const auto per_loop = [&](double every_seconds) {
    return std::max<std::int64_t>(1, std::llround(secs / every_seconds));
  };
  const double dark = has_any(name, {"underwater", "scary", "low", "labyrinth", "thunder"}) ? 0.5 : 1.0;
  std::vector<double> y;
  switch (kind) {
    case PlaceholderKind::Rain: {
      y = moving_noise(n, rng, 1200, 0.3, per_loop(5.0), per_loop(2.1), true);
      normalise_rms(y);
      for (double& v : y) v *= 0.5;
      const auto drops = static_cast<int>(secs * 9);
      for (int k = 0; k < drops; ++k)
        add_note(y, rng.below(static_cast<int>(n)), std::llround(0.012 * kRate),
                 1800 + 2200 * rng.unit(), 0.8 + rng.unit(), 0.0005, 0.0, true, 4.0);
      break;
    }
    case PlaceholderKind::Night: {
      y = moving_noise(n, rng, 260, 0.5, per_loop(6.0), per_loop(2.7), false);
      normalise_rms(y);
      for (double& v : y) v *= 0.6;
      // Far chirps: a few quick pulses now and then.
      const double chirp_hz = 3600 + 900 * rng.unit();
      for (double at = 0.4 * rng.unit(); at < secs - 0.3; at += 0.9 + 1.2 * rng.unit())
        for (int p = 0; p < 3; ++p)
          add_note(y, std::llround((at + p * 0.06) * kRate), std::llround(0.035 * kRate),
                   chirp_hz, 0.35, 0.005, 0.0, true, 2.0);
      break;
    }
    case PlaceholderKind::Hum: {
      y = moving_noise(n, rng, 500, 0.4, per_loop(4.0), per_loop(1.3), false);
      normalise_rms(y);
      const double hz = 55 + 65 * rng.unit();
      const std::int64_t c = cycles_in(hz, n);
      LoopOsc h1(c, n), h2(2 * c, n), h3(3 * c, n), wobble(per_loop(3.0), n);
      for (std::int64_t i = 0; i < n; ++i) {
        const double hum = h1.next() + 0.5 * h2.next() + 0.25 * h3.next();
        y[static_cast<size_t>(i)] = 0.35 * y[static_cast<size_t>(i)] + (0.8 + 0.2 * wobble.next()) * hum;
      }
      break;
    }
    case PlaceholderKind::Texture: {
      const bool breath = has_any(name, {"breath"});
      y = moving_noise(n, rng, breath ? 900 : 700, 0.5, per_loop(3.5), per_loop(1.1), breath);
      normalise_rms(y);
      if (breath) {
        // In and out: silent between breaths, so the loop also starts at rest.
        const std::int64_t breaths = per_loop(3.2);
        for (std::int64_t i = 0; i < n; ++i) {
          const double s = loop_sine(breaths, i, 2 * n);
          y[static_cast<size_t>(i)] *= s * s;
        }
      } else {
        for (double& v : y) v *= 0.5;
        // Soft taps, as a drip, a rustle or a counter gives them.
        const double tap_hz = 600 + 1400 * rng.unit();
        const auto taps = static_cast<int>(secs * 3);
        for (int k = 0; k < taps; ++k)
          add_note(y, rng.below(static_cast<int>(n)), std::llround(0.05 * kRate), tap_hz, 0.9,
                   0.002, 0.5, true, 3.0);
      }
      break;
    }
    default: {  // Ambience: wind
      y = moving_noise(n, rng, 320 * dark, 0.65, per_loop(5.0), per_loop(1.7), false);
      normalise_rms(y);
      const std::int64_t gust = per_loop(4.5);
      for (std::int64_t i = 0; i < n; ++i)
        y[static_cast<size_t>(i)] *= 0.75 + 0.25 * loop_sine(gust, i, n);
      break;
    }
  }
  return y;
}

// A loop turned to start where it crosses zero: the same loop, without a step at its first sample.
void start_at_rest(std::vector<double>& y) {
  const auto n = static_cast<std::int64_t>(y.size());
  if (n < 2) return;
  std::int64_t best = 0;
  double best_abs = std::fabs(y[0]);
  const std::int64_t look = std::min<std::int64_t>(n, kRate);
  for (std::int64_t i = 1; i < look; ++i) {
    const double v = y[static_cast<size_t>(i)];
    if (y[static_cast<size_t>(i - 1)] <= 0 && v >= 0 && std::fabs(v) < best_abs) {
      best_abs = std::fabs(v);
      best = i;
    }
  }
  std::rotate(y.begin(), y.begin() + best, y.end());
}

// --- Effects -------------------------------------------------------------------------------------

std::vector<double> make_effect(PlaceholderKind kind, const SoundDef& d, std::int64_t n) {
  Rng rng = placeholder::rng_for(d.name, 3);
  const std::uint32_t h = placeholder::name_hash(d.name);
  std::vector<double> y(static_cast<size_t>(n), 0.0);
  const auto ms = [](double v) { return static_cast<std::int64_t>(std::llround(v * kRate / 1000.0)); };
  switch (kind) {
    case PlaceholderKind::Hit: {
      const std::int64_t len = std::min<std::int64_t>(n, ms(320));
      add_thump(y, 0, len, 150 + (h % 60), 42 + (h >> 8) % 20, 1.0, false);
      add_noise_burst(y, rng, 0, std::min<std::int64_t>(n, ms(90)), 0.5, 0.2, false);
      break;
    }
    case PlaceholderKind::Whoosh: {
      double lo = 0, hi = 0;
      for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double b = bell(u);
        const double hz = 250 + 2600 * b;
        const double x = rng.signed_unit();
        hi += lowpass_coefficient(hz) * (x - hi);
        lo += lowpass_coefficient(hz * 0.25) * (x - lo);
        y[static_cast<size_t>(i)] = b * (hi - lo);
      }
      break;
    }
    case PlaceholderKind::Tick: {
      const std::int64_t len = std::min<std::int64_t>(n, ms(35));
      add_note(y, 0, len, 1700 + (h % 1400), 1.0, 0.0008, 0.4, false, 4.0);
      add_noise_burst(y, rng, 0, std::min<std::int64_t>(n, ms(6)), 0.6, 0.3, false);
      break;
    }
    case PlaceholderKind::Jingle: {
      static constexpr int kArp[5] = {0, 4, 7, 12, 16};
      const int notes = 3 + static_cast<int>(h % 3u);
      const double root = semitones(440.0, static_cast<int>((h >> 4) % 8u));
      const std::int64_t gap = std::min<std::int64_t>(ms(90), n * 6 / 10 / notes);
      for (int k = 0; k < notes; ++k) {
        const std::int64_t start = k * gap;
        // Each note rings until the sound ends, but not much longer than half a second.
        const std::int64_t len = std::min<std::int64_t>(n - start, ms(500));
        add_note(y, start, len, semitones(root, kArp[k]), 0.7, 0.004, 0.6, false);
      }
      break;
    }
    case PlaceholderKind::Jumpscare: {
      // A cluster of clashing tones and noise, hitting at once and dying away.
      static constexpr double kCluster[5] = {1.0, 1.0594630943592953, 1.4142135623730951, 2.12,
                                             2.93};
      const double base = 170 + (h % 90);
      double lp = 0;
      std::array<double, 5> ph{};
      for (std::int64_t i = 0; i < n; ++i) {
        const double u = static_cast<double>(i) / static_cast<double>(n);
        const double env = pluck(static_cast<double>(i), 0.004 * kRate, static_cast<double>(n), 2.0);
        const double sag = 1.0 - 0.15 * u;
        double v = 0;
        for (size_t k = 0; k < 5; ++k) {
          ph[k] += base * kCluster[k] * sag / kRate;
          v += sine_turns(ph[k]);
        }
        const double x = rng.signed_unit();
        lp += 0.3 * (x - lp);
        y[static_cast<size_t>(i)] = env * (v / 5.0 + 0.6 * lp);
      }
      break;
    }
    default: {  // Blip: two soft notes
      const double root = semitones(520.0, static_cast<int>(h % 12u));
      const int second = (h >> 4) % 2 ? 5 : -3;
      const std::int64_t half = n * 4 / 10;
      add_note(y, 0, std::min<std::int64_t>(n, half + ms(40)), root, 0.8, 0.006, 0.5, false);
      add_note(y, half, n - half, semitones(root, second), 0.8, 0.006, 0.5, false);
      break;
    }
  }
  return y;
}

// --- Voices --------------------------------------------------------------------------------------

// The speaker of a clip: "aVO_TextGardenRida2_0" is GardenRida's, "aVO_DudadazHit4" Dudadaz's.
std::string speaker_of(std::string_view name) {
  if (name.starts_with("aVO_"))
    name.remove_prefix(4);
  else if (name.starts_with("a"))
    name.remove_prefix(1);
  if (name.starts_with("Text") || name.starts_with("text")) name.remove_prefix(4);
  static constexpr const char* kSpeakers[] = {"GardenRida", "Gardener", "Rida",   "Dudadaz",
                                              "Boxers",     "Ziz",      "Watcher", "Dazoro",
                                              "Handpal",    "Labyrinth"};
  for (const char* s : kSpeakers)
    if (name.starts_with(s)) return s;
  size_t k = 0;
  while (k < name.size() && ((name[k] >= 'a' && name[k] <= 'z') || (name[k] >= 'A' && name[k] <= 'Z'))) ++k;
  return std::string(name.substr(0, k));
}

std::vector<double> make_voice(const SoundDef& d, std::int64_t n) {
  Rng rng = placeholder::rng_for(d.name, 4);
  const std::uint32_t sh = placeholder::name_hash(speaker_of(d.name));
  const double f0 = 100 + static_cast<double>(sh % 150u);  // the speaker's own pitch
  struct Vowel {
    double f1, f2;
  };
  static constexpr Vowel kVowels[5] = {{730, 1090}, {530, 1840}, {290, 2250}, {570, 840}, {320, 900}};
  constexpr int kHarmonics = 10;
  std::vector<double> y(static_cast<size_t>(n), 0.0);
  const auto gap_end = static_cast<std::int64_t>(0.04 * kRate);
  std::int64_t t = std::llround((0.02 + 0.04 * rng.unit()) * kRate);
  while (t < n - gap_end) {
    const auto len = std::min<std::int64_t>(std::llround((0.09 + 0.12 * rng.unit()) * kRate), n - gap_end - t);
    if (len < static_cast<std::int64_t>(0.03 * kRate)) break;
    const Vowel v = kVowels[rng.below(5)];
    std::array<double, kHarmonics> w{};
    const double pitch = f0 * (0.92 + 0.16 * rng.unit());
    for (int k = 1; k <= kHarmonics; ++k) {
      const double f = pitch * k;
      const double r1 = (f - v.f1) / 150.0, r2 = (f - v.f2) / 220.0;
      w[static_cast<size_t>(k) - 1] = (1.0 / (1.0 + r1 * r1) + 0.6 / (1.0 + r2 * r2)) / k;
    }
    double ph = 0;
    for (std::int64_t i = 0; i < len; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(len);
      ph += pitch * (1.05 - 0.12 * u) / kRate;
      double s = 0;
      for (int k = 0; k < kHarmonics; ++k) s += w[static_cast<size_t>(k)] * sine_turns((k + 1) * ph);
      y[static_cast<size_t>(t + i)] += bell(u) * s;
    }
    if (rng.chance(0.5))  // a consonant before some syllables
      add_noise_burst(y, rng, t, std::llround(0.018 * kRate), 0.25, 0.4, false);
    t += len + std::llround((0.025 + 0.06 * rng.unit()) * kRate);
  }
  if (t < static_cast<std::int64_t>(0.1 * kRate)) {
    // A clip too short for a syllable with air round it is one soft syllable end to end.
    const std::int64_t len = n - 2;
    double ph = 0;
    for (std::int64_t i = 0; i < len; ++i) {
      ph += f0 / kRate;
      y[static_cast<size_t>(i + 1)] = bell(static_cast<double>(i) / static_cast<double>(len)) *
                                      (sine_turns(ph) + 0.3 * sine_turns(2 * ph));
    }
  }
  return y;
}

}  // namespace

PlaceholderKind placeholder_kind(const SoundDef& d) {
  const std::string n = lower(d.name);
  if (d.group == AudioGroup::Voices || d.name.starts_with("aVO_")) return PlaceholderKind::Voice;
  if (d.group == AudioGroup::Music) {
    if (has_any(n, {"fight", "boxer", "training", "claps"})) return PlaceholderKind::MusicFight;
    if (has_any(n, {"chase", "hideseek", "escape", "run", "hunt"})) return PlaceholderKind::MusicChase;
    if (has_any(n, {"tension", "horror", "scary", "spooky", "reverse", "sad", "dazoro", "dark"}))
      return PlaceholderKind::MusicHorror;
    if (has_any(n, {"garden", "fish", "walk", "quest", "entrance"})) return PlaceholderKind::MusicGarden;
    return PlaceholderKind::MusicMenu;
  }
  if (d.loop) {
    if (has_any(n, {"rain"})) return PlaceholderKind::Rain;
    if (has_any(n, {"night", "cricket"})) return PlaceholderKind::Night;
    if (has_any(n, {"ambience", "wind", "underwater", "thunder", "woods"})) return PlaceholderKind::Ambience;
    if (has_any(n, {"pc", "elevator", "vent", "fan", "lamppost", "flashlight", "loading", "machine", "hum"}))
      return PlaceholderKind::Hum;
    return PlaceholderKind::Texture;
  }
  if (has_any(n, {"jumpscare", "scare", "horror", "scream", "explode", "growl"})) return PlaceholderKind::Jumpscare;
  if (has_any(n, {"click", "scroll", "text", "tick", "pop", "pause", "page", "pong", "count", "crank",
                  "switch", "select", "stamina"}))
    return PlaceholderKind::Tick;
  if (has_any(n, {"hit", "punch", "slap", "block", "thump", "knock", "land", "bang", "body", "crash",
                  "step", "dirt", "pat", "shovel", "lock", "close", "trunk", "break", "catch", "door",
                  "drop", "strike", "shutdown", "stop"}))
    return PlaceholderKind::Hit;
  if (has_any(n, {"woosh", "whoosh", "swim", "dodge", "whip", "slash", "wind", "zoom", "fly", "flies",
                  "slide", "swing", "pour", "fall", "reverse"}))
    return PlaceholderKind::Whoosh;
  if (has_any(n, {"jingle", "shine", "collect", "goodjob", "start", "coin", "bunbun", "confetti",
                  "applause", "chest", "capsule", "open", "portal", "transform", "title", "whistle",
                  "cowbell", "8bit"}))
    return PlaceholderKind::Jingle;
  return PlaceholderKind::Blip;
}

const char* placeholder_kind_name(PlaceholderKind k) {
  switch (k) {
    case PlaceholderKind::MusicMenu: return "MusicMenu";
    case PlaceholderKind::MusicGarden: return "MusicGarden";
    case PlaceholderKind::MusicFight: return "MusicFight";
    case PlaceholderKind::MusicChase: return "MusicChase";
    case PlaceholderKind::MusicHorror: return "MusicHorror";
    case PlaceholderKind::Ambience: return "Ambience";
    case PlaceholderKind::Rain: return "Rain";
    case PlaceholderKind::Night: return "Night";
    case PlaceholderKind::Hum: return "Hum";
    case PlaceholderKind::Texture: return "Texture";
    case PlaceholderKind::Hit: return "Hit";
    case PlaceholderKind::Whoosh: return "Whoosh";
    case PlaceholderKind::Tick: return "Tick";
    case PlaceholderKind::Jingle: return "Jingle";
    case PlaceholderKind::Jumpscare: return "Jumpscare";
    case PlaceholderKind::Blip: return "Blip";
    case PlaceholderKind::Voice: return "Voice";
  }
  return "?";
}

bool placeholder_kind_is_loop(PlaceholderKind k) {
  return k <= PlaceholderKind::Texture;
}

double placeholder_peak(PlaceholderKind k) {
  switch (k) {
    case PlaceholderKind::MusicMenu:
    case PlaceholderKind::MusicGarden:
    case PlaceholderKind::MusicHorror: return 0.16;
    case PlaceholderKind::MusicFight:
    case PlaceholderKind::MusicChase: return 0.18;
    case PlaceholderKind::Ambience:
    case PlaceholderKind::Night:
    case PlaceholderKind::Texture: return 0.16;
    case PlaceholderKind::Rain:
    case PlaceholderKind::Hum: return 0.18;
    case PlaceholderKind::Tick: return 0.3;
    case PlaceholderKind::Jumpscare: return 0.6;
    case PlaceholderKind::Voice: return 0.28;
    default: return 0.4;
  }
}

std::shared_ptr<const Pcm> make_placeholder(const SoundDef& d) {
  double seconds = d.length > 0 ? d.length : default_length(d);
  if (d.loop_end > seconds) seconds = d.loop_end;
  std::int64_t frames = std::max<std::int64_t>(2, std::llround(seconds * kRate));
  // A placeholder is made whole (in doubles first): one longer than the sound cache could ever
  // hold is a slip in the manifest, not a piece of music, and is made as a moment of silence.
  if (static_cast<double>(frames) * sizeof(std::int16_t) >
      static_cast<double>(kSoundCacheDefaultBytes)) {
    log("placeholder sound " + d.name + ": " + std::to_string(std::llround(seconds)) +
        " s is more than the sound cache holds; silent instead");
    auto silent = std::make_shared<Pcm>();
    silent->channels = 1;
    silent->rate = kRate;
    silent->frames = kSilentFrames;
    silent->period = kSilentFrames;
    silent->samples.assign(static_cast<size_t>(kSilentFrames), 0);
    return silent;
  }
  const PlaceholderKind kind = placeholder_kind(d);
  std::int64_t period = frames;
  std::vector<double> y;
  if (kind <= PlaceholderKind::MusicHorror) {
    y = make_music(kind, d, frames, period);
    if (!d.loop) {
      // A piece that does not loop fades out at its end, and repeats (if asked to) as a whole.
      period = frames;
      const auto fade = std::min<std::int64_t>(std::llround(1.5 * kRate), frames * 3 / 10);
      for (std::int64_t i = 0; i < fade; ++i) {
        const double u = static_cast<double>(i + 1) / static_cast<double>(fade);
        y[static_cast<size_t>(frames - fade + i)] *= (1.0 - u) * (1.0 - u);
      }
    }
  } else if (kind <= PlaceholderKind::Texture) {
    y = make_loop(kind, d, frames);
    start_at_rest(y);
  } else if (kind == PlaceholderKind::Voice) {
    y = make_voice(d, frames);
  } else {
    y = make_effect(kind, d, frames);
  }
  scale_to_peak(y, placeholder_peak(kind));

  auto pcm = std::make_shared<Pcm>();
  pcm->channels = 1;
  pcm->rate = kRate;
  pcm->frames = frames;
  pcm->period = period;
  pcm->samples.resize(static_cast<size_t>(frames));
  for (std::int64_t i = 0; i < frames; ++i)
    pcm->samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(
        std::clamp<long>(std::lround(32767.0 * y[static_cast<size_t>(i)]), -32767, 32767));
  return pcm;
}

}  // namespace rt::audio

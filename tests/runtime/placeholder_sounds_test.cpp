// Every sound of the game's manifest, as its placeholder: heard, not too loud, without clicks at
// its ends and loop points, and for music and ambience never one steady tone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/src/audio/placeholder_sound.h"
#include "runtime/src/audio/sound_data.h"
#include "runtime/audio.h"

namespace {

using rt::audio::PlaceholderKind;

// Loudness ranges by group, as fractions of full scale: a peak and an RMS over the part that
// sounds (effects are short, so their RMS is taken where they are not silent).
struct Range {
  double peak_low, peak_high, rms_low;
};
constexpr Range kMusic{0.05, 0.22, 0.02};
constexpr Range kLoop{0.05, 0.25, 0.015};
constexpr Range kEffect{0.2, 0.7, 0.03};
constexpr Range kVoice{0.1, 0.4, 0.03};
// The largest step between neighbouring samples allowed where a sound starts, ends or wraps.
constexpr double kSeamStep = 0.01;

nlohmann::json manifest() {
  std::ifstream in(std::filesystem::path(GAME_ASSET_DIR) / "sounds.json");
  return nlohmann::json::parse(in, nullptr, false);
}

// The rows: every sound of the manifest without a file of its own. Read from the file alone, as
// the rows are made before any test runs.
std::vector<std::string> names() {
  std::vector<std::string> n;
  const nlohmann::json doc = manifest();
  if (!doc.is_object()) return {"manifest_unreadable"};
  for (const auto& [name, entry] : doc.items())
    if (!entry.contains("file")) n.push_back(name);
  return n;
}

// The rows that loop or are music, whose spectrum must move.
std::vector<std::string> moving_names() {
  std::vector<std::string> n;
  const nlohmann::json doc = manifest();
  if (!doc.is_object()) return {"manifest_unreadable"};
  for (const auto& [name, entry] : doc.items())
    if (!entry.contains("file") && (entry.value("group", "") == "music" || entry.value("loop", false)))
      n.push_back(name);
  return n;
}

// The definitions as the game reads them, loaded on first use.
const std::map<std::string, rt::SoundDef>& defs() {
  static const std::map<std::string, rt::SoundDef> d = [] {
    std::map<std::string, rt::SoundDef> out;
    rt::sound_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sounds.json");
    for (const std::string& name : names())
      if (const rt::SoundDef* def = rt::sound_get_def(rt::sound_find(name))) out[name] = *def;
    return out;
  }();
  return d;
}

double sample(const rt::audio::Pcm& p, std::int64_t i) {
  return p.samples[static_cast<size_t>(i)] / 32767.0;
}

// Magnitudes at a ladder of frequencies over one window, normalised to sum 1 (Goertzel).
std::vector<double> spectrum(const rt::audio::Pcm& p, std::int64_t begin, int len) {
  std::vector<double> mags;
  double total = 0;
  for (double hz = 40; hz < 8000; hz *= 1.25) {
    const double w = 2 * std::cos(2 * 3.141592653589793 * hz / p.rate);
    double s1 = 0, s2 = 0;
    for (int i = 0; i < len; ++i) {
      const double s0 = sample(p, begin + i) + w * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    const double m = std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - w * s1 * s2));
    mags.push_back(m);
    total += m;
  }
  for (double& m : mags) m = total > 0 ? m / total : 0;
  return mags;
}

class PlaceholderSound : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override { ASSERT_TRUE(defs().contains(GetParam())) << "not in the manifest"; }
  const rt::SoundDef& def() const { return defs().at(GetParam()); }
};

TEST_P(PlaceholderSound, IsHeardQuietEnoughAndClickless) {
  const rt::SoundDef& d = def();
  const PlaceholderKind kind = rt::audio::placeholder_kind(d);
  SCOPED_TRACE(rt::audio::placeholder_kind_name(kind));
  const auto pcm = rt::audio::make_placeholder(d);
  ASSERT_GT(pcm->frames, 100);
  ASSERT_EQ(pcm->channels, 1);

  // Its declared length (a loop end past it stretches it).
  const double want = std::max(d.length > 0 ? d.length
                                            : (d.loop || d.group == rt::AudioGroup::Music ? 10.0
                                               : d.group == rt::AudioGroup::Voices       ? 1.5
                                                                                          : 0.5),
                               d.loop_end);
  EXPECT_NEAR(static_cast<double>(pcm->frames) / pcm->rate, want, 0.002 * want + 0.001);

  const bool loop = d.loop;
  const Range r = d.group == rt::AudioGroup::Music   ? kMusic
                  : d.group == rt::AudioGroup::Voices ? kVoice
                  : loop                              ? kLoop
                                                      : kEffect;
  EXPECT_EQ(rt::audio::placeholder_kind_is_loop(kind), loop || d.group == rt::AudioGroup::Music);
  double peak = 0, sum = 0;
  std::int64_t sounding = 0;
  for (std::int64_t i = 0; i < pcm->frames; ++i) {
    const double v = std::fabs(sample(*pcm, i));
    peak = std::max(peak, v);
    if (v > 0.002) {
      sum += v * v;
      ++sounding;
    }
  }
  EXPECT_GE(peak, r.peak_low) << "too quiet";
  EXPECT_LE(peak, r.peak_high) << "too loud";
  ASSERT_GT(sounding, 0) << "silent";
  EXPECT_GE(std::sqrt(sum / static_cast<double>(sounding)), r.rms_low);

  // It starts at rest, and a sound that does not loop ends at rest.
  EXPECT_LE(std::fabs(sample(*pcm, 0)), kSeamStep) << "clicks as it starts";
  const double last = sample(*pcm, pcm->frames - 1);
  if (!loop) {
    EXPECT_LE(std::fabs(last), kSeamStep) << "clicks as it ends";
  }

  // Where it wraps (the whole sound, or a section the mixer snaps to its period), the step is
  // no larger than the steepest step inside it: a click would stand out above all of them.
  double steepest = 0;
  for (std::int64_t i = 1; i < pcm->frames; ++i)
    steepest = std::max(steepest, std::fabs(sample(*pcm, i) - sample(*pcm, i - 1)));
  const double bound = std::max(kSeamStep, 1.05 * steepest);
  EXPECT_LE(std::fabs(sample(*pcm, 0) - last), bound) << "clicks where it loops";
  for (double start : {0.0, 0.37 * want}) {
    const rt::audio::LoopSpan span = rt::audio::loop_span(*pcm, start, start + 0.45 * want);
    ASSERT_GT(span.length(), 0);
    const double before = sample(*pcm, span.end - 1);
    const double after = sample(*pcm, span.start);
    EXPECT_LE(std::fabs(after - before), bound)
        << "clicks looping from " << span.end << " back to " << span.start;
  }
  // And a loop is exactly periodic, so the step there is one of its own steps.
  if (loop) {
    ASSERT_GT(pcm->period, 0);
    std::int64_t off = 0;
    for (std::int64_t i = pcm->period; i < pcm->frames; ++i)
      off += pcm->samples[static_cast<size_t>(i)] !=
             pcm->samples[static_cast<size_t>(i - pcm->period)];
    EXPECT_EQ(off, 0) << "samples that differ one period apart";
    EXPECT_EQ(pcm->frames % pcm->period, 0);
  }
}

TEST_P(PlaceholderSound, IsTheSameEveryTime) {
  EXPECT_EQ(rt::audio::make_placeholder(def())->samples,
            rt::audio::make_placeholder(def())->samples);
}

INSTANTIATE_TEST_SUITE_P(Manifest, PlaceholderSound, ::testing::ValuesIn(names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// Music and the loops: their spectrum moves, as a phrase or a wind does.
class PlaceholderLoop : public PlaceholderSound {};

TEST_P(PlaceholderLoop, IsNeverOneSteadyTone) {
  const rt::SoundDef& d = def();
  ASSERT_TRUE(rt::audio::placeholder_kind_is_loop(rt::audio::placeholder_kind(d)));
  const auto pcm = rt::audio::make_placeholder(d);
  // Spectra of short windows across the sound: a steady tone gives the same one every time.
  constexpr int kWindow = 2048;
  const std::int64_t windows = std::min<std::int64_t>(12, pcm->frames / kWindow);
  ASSERT_GE(windows, 3);
  const std::vector<double> first = spectrum(*pcm, 0, kWindow);
  double most = 0;
  for (std::int64_t w = 1; w < windows; ++w) {
    const std::vector<double> s =
        spectrum(*pcm, w * (pcm->frames - kWindow) / (windows - 1), kWindow);
    double dist = 0;
    for (size_t k = 0; k < s.size(); ++k) dist += std::fabs(s[k] - first[k]);
    most = std::max(most, dist);
  }
  EXPECT_GT(most, 0.15) << "its spectrum hardly changes over time";
}

INSTANTIATE_TEST_SUITE_P(Manifest, PlaceholderLoop, ::testing::ValuesIn(moving_names()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST(PlaceholderSounds, CoverEveryKindAndMusicIsQuieterThanEffects) {
  std::map<PlaceholderKind, int> seen;
  double loudest_music = 0, quietest_effect = 1;
  for (const auto& [name, d] : defs()) {
    const PlaceholderKind k = rt::audio::placeholder_kind(d);
    ++seen[k];
    const auto pcm = rt::audio::make_placeholder(d);
    double peak = 0;
    for (std::int16_t s : pcm->samples) peak = std::max(peak, std::fabs(s / 32767.0));
    if (d.group == rt::AudioGroup::Music) loudest_music = std::max(loudest_music, peak);
    if (d.group == rt::AudioGroup::Effects && !rt::audio::placeholder_kind_is_loop(k))
      quietest_effect = std::min(quietest_effect, peak);
  }
  EXPECT_LT(loudest_music, quietest_effect);
  // The manifest's names reach every family, so none of them is dead code.
  for (PlaceholderKind k :
       {PlaceholderKind::MusicMenu, PlaceholderKind::MusicGarden, PlaceholderKind::MusicFight,
        PlaceholderKind::MusicHorror, PlaceholderKind::Ambience, PlaceholderKind::Rain,
        PlaceholderKind::Night, PlaceholderKind::Hum, PlaceholderKind::Hit,
        PlaceholderKind::Whoosh, PlaceholderKind::Tick, PlaceholderKind::Jingle,
        PlaceholderKind::Jumpscare, PlaceholderKind::Voice})
    EXPECT_GT(seen[k], 0) << rt::audio::placeholder_kind_name(k);
}

struct KindCase {
  const char* name;
  rt::AudioGroup group;
  bool loop;
  PlaceholderKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaceholderKindOf : public ::testing::TestWithParam<KindCase> {};

TEST_P(PlaceholderKindOf, ComesFromTheGroupTheLoopAndTheName) {
  rt::SoundDef d;
  d.name = GetParam().name;
  d.group = GetParam().group;
  d.loop = GetParam().loop;
  EXPECT_EQ(rt::audio::placeholder_kind_name(rt::audio::placeholder_kind(d)),
            std::string(rt::audio::placeholder_kind_name(GetParam().kind)));
}

using G = rt::AudioGroup;
INSTANTIATE_TEST_SUITE_P(
    Names, PlaceholderKindOf,
    ::testing::Values(KindCase{"aMenu", G::Music, true, PlaceholderKind::MusicMenu},
                      KindCase{"aGarden", G::Music, true, PlaceholderKind::MusicGarden},
                      KindCase{"aFight2", G::Music, true, PlaceholderKind::MusicFight},
                      KindCase{"aChaseWoods", G::Music, true, PlaceholderKind::MusicChase},
                      KindCase{"aTension", G::Music, true, PlaceholderKind::MusicHorror},
                      KindCase{"aAmbienceWoods", G::Effects, true, PlaceholderKind::Ambience},
                      KindCase{"aWind", G::Effects, true, PlaceholderKind::Ambience},
                      KindCase{"aRainInside", G::Effects, true, PlaceholderKind::Rain},
                      KindCase{"aNight", G::Effects, true, PlaceholderKind::Night},
                      KindCase{"aVentFan", G::Effects, true, PlaceholderKind::Hum},
                      KindCase{"aBreathL", G::Effects, true, PlaceholderKind::Texture},
                      KindCase{"aPunch2", G::Effects, false, PlaceholderKind::Hit},
                      KindCase{"aWoosh1", G::Effects, false, PlaceholderKind::Whoosh},
                      KindCase{"aClick", G::Effects, false, PlaceholderKind::Tick},
                      KindCase{"aScrollDown", G::Effects, false, PlaceholderKind::Tick},
                      KindCase{"aJingleFast", G::Effects, false, PlaceholderKind::Jingle},
                      KindCase{"aJumpscareLow2", G::Effects, false, PlaceholderKind::Jumpscare},
                      KindCase{"aTooBad", G::Effects, false, PlaceholderKind::Blip},
                      KindCase{"aVO_TextGardenRida1_0", G::Voices, false, PlaceholderKind::Voice}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

struct ShortCase {
  const char* name;
  rt::AudioGroup group;
  bool loop;
  double seconds;
};

void PrintTo(const ShortCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaceholderShort : public ::testing::TestWithParam<ShortCase> {};

// Lengths far below the manifest's: still heard, still at rest where they start, still loops.
TEST_P(PlaceholderShort, IsHeardAndStartsAtRest) {
  rt::SoundDef d;
  d.name = GetParam().name;
  d.group = GetParam().group;
  d.loop = GetParam().loop;
  d.length = GetParam().seconds;
  const auto pcm = rt::audio::make_placeholder(d);
  EXPECT_NEAR(static_cast<double>(pcm->frames) / pcm->rate, d.length, 0.002);
  double peak = 0;
  for (std::int16_t v : pcm->samples) peak = std::max(peak, std::fabs(v / 32767.0));
  EXPECT_GT(peak, 0.05);
  EXPECT_LE(std::fabs(sample(*pcm, 0)), kSeamStep);
  if (!d.loop) {
    EXPECT_LE(std::fabs(sample(*pcm, pcm->frames - 1)), kSeamStep);
  }
  EXPECT_EQ(pcm->frames % pcm->period, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PlaceholderShort,
    ::testing::Values(ShortCase{"aVO_TextGardenRidaShort", rt::AudioGroup::Voices, false, 0.12},
                      ShortCase{"aMenuShort", rt::AudioGroup::Music, true, 0.6},
                      ShortCase{"aFightShort", rt::AudioGroup::Music, true, 0.6},
                      ShortCase{"aWindShort", rt::AudioGroup::Effects, true, 0.25},
                      ShortCase{"aClickShort", rt::AudioGroup::Effects, false, 0.05},
                      ShortCase{"aJingleShort", rt::AudioGroup::Effects, false, 0.08}),
    [](const ::testing::TestParamInfo<ShortCase>& i) { return std::string(i.param.name); });

TEST(PlaceholderVoices, TheSpeakerSetsThePitch) {
  // The pitch of the loudest syllable, by autocorrelation: two clips of one speaker are close,
  // another speaker's is not.
  auto pitch = [](const char* name) {
    rt::SoundDef d;
    d.name = name;
    d.group = rt::AudioGroup::Voices;
    const auto pcm = rt::audio::make_placeholder(d);
    std::int64_t loudest = 0;
    for (std::int64_t i = 0; i < pcm->frames; ++i)
      if (std::abs(pcm->samples[static_cast<size_t>(i)]) >
          std::abs(pcm->samples[static_cast<size_t>(loudest)]))
        loudest = i;
    const std::int64_t from = std::clamp<std::int64_t>(loudest - 600, 0, pcm->frames - 1500);
    int best_lag = 0;
    double best = -1;
    for (int lag = pcm->rate / 300; lag <= pcm->rate / 80; ++lag) {
      double c = 0;
      for (int i = 0; i < 900; ++i) c += sample(*pcm, from + i) * sample(*pcm, from + i + lag);
      if (c > best) {
        best = c;
        best_lag = lag;
      }
    }
    return static_cast<double>(pcm->rate) / best_lag;
  };
  const double rida_a = pitch("aVO_TextGardenRida1_0");
  const double rida_b = pitch("aVO_TextGardenRida3_7");
  const double other = pitch("aVO_DudadazHit1");
  EXPECT_NEAR(rida_a, rida_b, 0.2 * rida_a);
  EXPECT_GT(std::fabs(other - rida_a), 0.2 * rida_a) << rida_a << " Hz and " << other << " Hz";
}

}  // namespace

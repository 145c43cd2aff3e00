// The sound table: definitions, decoded samples, placeholders and the manifest.
//
// Sound files arrive late, so every name plays something from the start: a sound without a
// usable file gets a generated tone of its declared length, and the game never checks whether a
// sound is real. The tones are quiet, start and end without a click and repeat seamlessly.
#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

#include "assets/manifest.h"
#include "audio/sound_data.h"
#include "runtime/assets.h"
#include "runtime/log.h"

namespace rt {
namespace audio {
namespace {

constexpr int kPlaceholderRate = 24000;  // plenty for tones below 1 kHz, half the memory
constexpr double kToneAmplitude = 0.2;   // -14 dBFS: audible, never startling
constexpr double kLoopAmplitude = 0.12;  // steady tones tire the ear sooner
constexpr double kAttackSeconds = 0.01;
constexpr double kReleaseSeconds = 0.06;

// A deque keeps entries in place while sounds are added.
std::deque<SoundEntry>& sounds() {
  static std::deque<SoundEntry> table;
  return table;
}

std::map<std::string, int, std::less<>>& index_by_name() {
  static std::map<std::string, int, std::less<>> index;
  return index;
}

// FNV-1a: a placeholder must sound the same on every run and machine.
std::uint32_t name_hash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

double default_length(const SoundDef& d) {
  if (d.loop || d.group == AudioGroup::Music) return 10.0;
  return d.group == AudioGroup::Voices ? 1.5 : 0.5;
}

bool read_file(const std::filesystem::path& p, std::vector<unsigned char>& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool has_extension(const std::string& file, const char* ext) {
  std::string e = std::filesystem::path(file).extension().string();
  std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
  return e == ext;
}

// Decodes the sound's file; false with the reason when it has to fall back to a placeholder.
bool load_file(const SoundDef& d, Pcm& pcm, std::string& where, std::string& problem) {
  const std::filesystem::path path = asset_path(d.file);
  where = d.file;
  if (path.empty()) {
    problem = "is not in any asset root";
    return false;
  }
  where = path.string();
  std::vector<unsigned char> bytes;
  if (!read_file(path, bytes)) {
    problem = "cannot be read";
    return false;
  }
  const bool ogg_magic = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
  const bool riff_magic = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF");
  // The extension decides, so a damaged .ogg is reported as a damaged Ogg file; files named
  // otherwise are told apart by their first bytes.
  if (has_extension(d.file, ".ogg") || has_extension(d.file, ".oga") ||
      (!has_extension(d.file, ".wav") && ogg_magic))
    return decode_ogg(bytes, pcm, problem);
  if (has_extension(d.file, ".wav") || riff_magic) return decode_wav(bytes, pcm, problem);
  problem = "is neither Ogg Vorbis nor WAV";
  return false;
}

}  // namespace

const SoundEntry* sound_entry(Sound s) {
  if (s.index < 0 || s.index >= static_cast<int>(sounds().size())) return nullptr;
  return &sounds()[static_cast<size_t>(s.index)];
}

LoopSpan loop_span(const Pcm& pcm, double start_seconds, double end_seconds) {
  const std::int64_t n = pcm.frames;
  auto to_sample = [&](double s) {
    const double v = std::round(s * pcm.rate);
    return static_cast<std::int64_t>(std::clamp(v, 0.0, static_cast<double>(n)));
  };
  LoopSpan span{to_sample(start_seconds), end_seconds > 0 ? to_sample(end_seconds) : n};
  if (span.end <= span.start) span = {0, n};
  if (pcm.period > 0 && pcm.period <= n) {
    // Whole tone cycles, nearest to the asked length, but never past the end of the samples.
    const std::int64_t p = pcm.period;
    std::int64_t cycles = std::max<std::int64_t>(1, (span.length() + p / 2) / p);
    while (cycles > 1 && span.start + cycles * p > n) --cycles;
    if (span.start + cycles * p > n) span.start = std::max<std::int64_t>(0, n - p);
    span.end = span.start + cycles * p;
  }
  return span;
}

std::shared_ptr<const Pcm> make_placeholder(const SoundDef& d) {
  const std::uint32_t h = name_hash(d.name);
  const bool steady = d.loop || d.group == AudioGroup::Music;
  // Twelve semitones above a base per kind: music low, voices in the middle, effects high.
  const double base = steady ? 220.0 : d.group == AudioGroup::Voices ? 330.0 : 440.0;
  const double hz = base * std::pow(2.0, static_cast<double>(h % 12u) / 12.0);
  // A whole number of samples per cycle keeps the tone exactly periodic in samples.
  const std::int64_t period = std::max<std::int64_t>(2, std::llround(kPlaceholderRate / hz));
  double seconds = d.length > 0 ? d.length : default_length(d);
  if (d.loop_end > seconds) seconds = d.loop_end;

  auto pcm = std::make_shared<Pcm>();
  pcm->channels = 1;
  pcm->rate = kPlaceholderRate;
  pcm->period = period;
  std::int64_t frames = std::max<std::int64_t>(1, std::llround(seconds * kPlaceholderRate));
  // A steady tone ends on a whole cycle, so looping the whole sound is seamless too.
  if (steady) frames = std::max<std::int64_t>(period, (frames + period / 2) / period * period);
  pcm->frames = frames;
  pcm->samples.resize(static_cast<size_t>(frames));

  // One cycle, repeated: a game start makes hundreds of these.
  std::vector<double> cycle(static_cast<size_t>(period));
  for (std::int64_t i = 0; i < period; ++i)
    cycle[static_cast<size_t>(i)] =
        std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(period));
  const double attack = kAttackSeconds * kPlaceholderRate;
  const double release =
      std::min(kReleaseSeconds * kPlaceholderRate, 0.3 * static_cast<double>(frames));
  for (std::int64_t i = 0; i < frames; ++i) {
    double amp = steady ? kLoopAmplitude : kToneAmplitude;
    if (!steady) {
      // A blip rises from and falls back to silence, so it never clicks, looped or not.
      const double from_end = static_cast<double>(frames - i);
      amp *= std::min({1.0, static_cast<double>(i) / attack, from_end / release});
    }
    pcm->samples[static_cast<size_t>(i)] = static_cast<std::int16_t>(
        std::lround(32767.0 * amp * cycle[static_cast<size_t>(i % period)]));
  }
  return pcm;
}

}  // namespace audio

using audio::SoundEntry;

Sound sound_add(const SoundDef& def) {
  SoundEntry e;
  e.def = def;
  if (!def.file.empty()) {
    auto pcm = std::make_shared<audio::Pcm>();
    std::string where, problem;
    if (audio::load_file(def, *pcm, where, problem))
      e.pcm = std::move(pcm);
    else
      log("sound " + def.name + ": " + where + " " + problem + "; using a placeholder");
  }
  if (!e.pcm) {
    e.pcm = audio::make_placeholder(def);
    e.placeholder = true;
    log_once("placeholder sound " + def.name);
  }
  // A sound added again under its name replaces the old one and keeps its id, so reloading a
  // manifest does not shift the ids the generated names refer to.
  auto& index = audio::index_by_name();
  if (auto it = index.find(def.name); it != index.end() && !def.name.empty()) {
    audio::sounds()[static_cast<size_t>(it->second)] = std::move(e);
    return Sound{it->second};
  }
  const int id = static_cast<int>(audio::sounds().size());
  if (!def.name.empty()) index.emplace(def.name, id);
  audio::sounds().push_back(std::move(e));
  return Sound{id};
}

Sound sound_find(std::string_view name) {
  auto& index = audio::index_by_name();
  auto it = index.find(name);
  return it == index.end() ? Sound{} : Sound{it->second};
}

const std::string& sound_get_name(Sound s) {
  static const std::string none = "<undefined>";
  const SoundEntry* e = audio::sound_entry(s);
  return e ? e->def.name : none;
}

int sound_count() {
  return static_cast<int>(audio::sounds().size());
}

const SoundDef* sound_get_def(Sound s) {
  const SoundEntry* e = audio::sound_entry(s);
  return e ? &e->def : nullptr;
}

bool audio_sound_is_placeholder(Sound s) {
  const SoundEntry* e = audio::sound_entry(s);
  return e && e->placeholder;
}

double audio_sound_length(Sound s) {
  const SoundEntry* e = audio::sound_entry(s);
  return e ? static_cast<double>(e->pcm->frames) / e->pcm->rate : 0.0;
}

AudioGroup audio_sound_get_group(Sound s) {
  const SoundEntry* e = audio::sound_entry(s);
  return e ? e->def.group : AudioGroup::Effects;
}

// --- The manifest --------------------------------------------------------------------------------

namespace {

// Reads one manifest entry; every problem is logged and the field keeps its default.
SoundDef parse_entry(const std::string& file, const std::string& name, const nlohmann::json& e) {
  SoundDef d;
  d.name = name;
  const std::string where = file + ": sound " + name + ": ";
  if (!e.is_object()) {
    log(where + "entry is not an object; using defaults");
    return d;
  }
  auto read_seconds = [&](const char* key, double& out) {
    auto it = e.find(key);
    if (it == e.end()) return;
    if (it->is_number() && it->get<double>() >= 0)
      out = it->get<double>();
    else
      log(where + "\"" + key + "\" should be a number of seconds, 0 or more, got " + it->dump());
  };
  if (auto it = e.find("file"); it != e.end()) {
    if (it->is_string())
      d.file = it->get<std::string>();
    else
      log(where + "\"file\" should be a string, got " + it->dump());
  }
  if (auto it = e.find("group"); it != e.end()) {
    const std::string g = it->is_string() ? it->get<std::string>() : std::string();
    if (g == "music")
      d.group = AudioGroup::Music;
    else if (g == "effects")
      d.group = AudioGroup::Effects;
    else if (g == "voices")
      d.group = AudioGroup::Voices;
    else
      log(where + "\"group\" should be \"music\", \"effects\" or \"voices\", got " + it->dump());
  }
  read_seconds("length", d.length);
  read_seconds("loop_start", d.loop_start);
  read_seconds("loop_end", d.loop_end);
  if (auto it = e.find("loop"); it != e.end()) {
    if (it->is_boolean())
      d.loop = it->get<bool>();
    else
      log(where + "\"loop\" should be true or false, got " + it->dump());
  }
  if (d.loop_end > 0 && d.loop_end <= d.loop_start)
    log(where + "\"loop_end\" " + std::to_string(d.loop_end) + " is not after \"loop_start\" " +
        std::to_string(d.loop_start) + "; the whole sound repeats");
  manifest_warn_unknown_keys(where, e,
                             {"file", "group", "length", "loop_start", "loop_end", "loop"});
  return d;
}

}  // namespace

bool sound_manifest_load(const std::filesystem::path& file) {
  const std::string fname = file.string();
  const std::optional<nlohmann::json> read = manifest_read(file, "sound");
  if (!read) return false;
  const nlohmann::json& doc = *read;
  // nlohmann's object is a std::map, so this walk is in name order: the order assetgen numbers.
  for (const auto& [name, entry] : doc.items()) sound_add(parse_entry(fname, name, entry));
  return true;
}

}  // namespace rt

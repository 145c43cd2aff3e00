// The sound table: definitions, decoded samples, placeholders and the manifest.
//
// Sound files arrive late, so every name plays something from the start: a sound without a
// usable file gets a generated stand-in of its declared length that sounds like its kind
// (audio/placeholder_sound.cpp), and the game never checks whether a sound is real.
//
// Nothing is decoded when the manifest loads: a sound's file is looked at on its first play (or
// the first question that needs it, such as its length), decoded into a cache with a budget, or,
// for music and long loops, streamed.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>

#include "asker.h"
#include "assets/manifest.h"
#include "audio/placeholder_sound.h"
#include "audio/sound_data.h"
#include "audio/stream.h"
#include "runtime/assets.h"
#include "runtime/async.h"
#include "runtime/log.h"

namespace rt {
namespace audio {
namespace {

// A deque keeps entries in place while sounds are added.
std::deque<SoundEntry>& sounds() {
  static std::deque<SoundEntry> table;
  return table;
}

std::map<std::string, int, std::less<>>& index_by_name() {
  static std::map<std::string, int, std::less<>> index;
  return index;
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

// Reads the file's kind from its name, then its first bytes: the extension decides, so a
// damaged .ogg is reported as a damaged Ogg file.
bool is_ogg_file(const std::filesystem::path& path) {
  const std::string file = path.string();
  if (has_extension(file, ".ogg") || has_extension(file, ".oga")) return true;
  if (has_extension(file, ".wav")) return false;
  char magic[4] = {};
  std::ifstream in(path, std::ios::binary);
  in.read(magic, 4);
  return in.gcount() == 4 && std::equal(magic, magic + 4, "OggS");
}

// Music, and loops long enough that decoding them whole would cost more than a few hundred
// kilobytes, stream from their files; everything else is decoded whole on first play.
constexpr std::uintmax_t kStreamLoopMinBytes = 512 * 1024;

bool should_stream(const SoundDef& d, const std::filesystem::path& path) {
  if (!is_ogg_file(path)) return false;
  if (d.group == AudioGroup::Music) return true;
  std::error_code ec;
  return d.loop && std::filesystem::file_size(path, ec) >= kStreamLoopMinBytes && !ec;
}

// Decodes the sound's file; false with the reason when it has to fall back to a placeholder.
bool decode_file(const std::filesystem::path& path, Pcm& pcm, std::string& problem) {
  std::vector<unsigned char> bytes;
  if (!read_file(path, bytes)) {
    problem = "cannot be read";
    return false;
  }
  const bool riff_magic = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF");
  if (is_ogg_file(path)) return decode_ogg(bytes, pcm, problem);
  if (has_extension(path.string(), ".wav") || riff_magic) return decode_wav(bytes, pcm, problem);
  problem = "is neither Ogg Vorbis nor WAV";
  return false;
}

// A streamed sound's format and length, from its headers and last page; the stream is closed
// again (each voice opens its own).
bool probe_stream(const std::filesystem::path& path, Pcm& pcm, std::string& problem) {
  const std::unique_ptr<Stream> st = Stream::open(path.string(), problem);
  if (!st) return false;
  pcm.channels = st->channels();
  pcm.rate = st->rate();
  pcm.frames = st->frames();
  pcm.period = 0;
  pcm.stream_path = path.string();
  return true;
}

// --- The sample cache ----------------------------------------------------------------------------
//
// Decoded samples stay while they fit the budget; past it the sound played longest ago lets its
// samples go (voices still playing them keep theirs) and decodes again on its next play.

struct Cache {
  std::vector<int> held;  // ids whose samples count against the budget
  std::size_t bytes = 0;
  std::size_t budget = kSoundCacheDefaultBytes;
  std::uint64_t clock = 0;
  std::array<bool, kAudioGroupCount> group_loaded{};
};

Cache& cache() {
  static Cache c;
  return c;
}

void release(int id) {
  Cache& c = cache();
  SoundEntry& e = sounds()[static_cast<size_t>(id)];
  if (e.bytes == 0) return;
  c.bytes -= e.bytes;
  e.bytes = 0;
  e.pcm.reset();
  std::erase(c.held, id);
}

void evict_over_budget(int keep) {
  Cache& c = cache();
  while (c.bytes > c.budget) {
    int victim = -1;
    std::uint64_t oldest = UINT64_MAX;
    for (int id : c.held) {
      const SoundEntry& e = sounds()[static_cast<size_t>(id)];
      if (id != keep && e.last_use < oldest) {
        oldest = e.last_use;
        victim = id;
      }
    }
    if (victim < 0) return;
    release(victim);
  }
}

// Makes the entry's samples (or a streamed sound's format) and settles what it plays.
void load(int id) {
  SoundEntry& e = sounds()[static_cast<size_t>(id)];
  if (e.roots_version != asset_roots_version()) {
    // New asset folders: the file may be found, or be another, there.
    e.file_failed = false;
    e.roots_version = asset_roots_version();
  }
  release(id);
  e.pcm.reset();
  e.placeholder = true;
  // A sound the manifest gives no file is still found by its name, as sprites are.
  const std::filesystem::path path =
      e.def.file.empty() ? asset_path_by_name(e.def.name, {".ogg", ".wav"}, "sounds")
                         : asset_path(e.def.file);
  if ((!e.def.file.empty() || !path.empty()) && !e.file_failed) {
    auto pcm = std::make_shared<Pcm>();
    std::string problem;
    bool ok = false;
    if (path.empty())
      problem = "is not in any asset root";
    else if (should_stream(e.def, path))
      ok = probe_stream(path, *pcm, problem);
    else
      ok = decode_file(path, *pcm, problem);
    if (ok) {
      e.pcm = std::move(pcm);
      e.placeholder = false;
    } else {
      const std::string line = "sound " + e.def.name + ": " +
                               (path.empty() ? e.def.file : path.string()) + " " + problem +
                               "; using a placeholder";
      // A file that is not there is a sound still to come; one that is there and fails is damaged.
      if (path.empty())
        log(line);
      else
        asset_file_damaged(path, line);
      e.file_failed = true;
    }
  }
  if (e.placeholder) {
    e.pcm = make_placeholder(e.def);
    log_once("placeholder sound " + e.def.name);
  }
  e.resolved = true;
  e.length = static_cast<double>(e.pcm->frames) / e.pcm->rate;
  e.bytes = e.pcm->samples.size() * sizeof(std::int16_t);
  Cache& c = cache();
  if (e.bytes > 0) {
    c.bytes += e.bytes;
    c.held.push_back(id);
    evict_over_budget(id);
  }
}

SoundEntry* entry_of(Sound s) {
  if (s.index < 0 || s.index >= static_cast<int>(sounds().size())) return nullptr;
  return &sounds()[static_cast<size_t>(s.index)];
}

// The entry with its verdict made (placeholder or not, length), loading it if it never was.
SoundEntry* resolved(Sound s) {
  SoundEntry* e = entry_of(s);
  if (e && (!e->resolved || e->roots_version != asset_roots_version())) load(s.index);
  return e;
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
    // Whole periods (of a placeholder's phrase or loop), nearest to the asked length, but never
    // past the end of the samples.
    const std::int64_t p = pcm.period;
    std::int64_t cycles = std::max<std::int64_t>(1, (span.length() + p / 2) / p);
    while (cycles > 1 && span.start + cycles * p > n) --cycles;
    if (span.start + cycles * p > n) span.start = std::max<std::int64_t>(0, n - p);
    span.end = span.start + cycles * p;
  }
  return span;
}

Playable sound_acquire(Sound s) {
  SoundEntry* e = entry_of(s);
  if (!e) return {};
  e->last_use = ++cache().clock;
  if (!e->pcm || e->roots_version != asset_roots_version()) load(s.index);
  Playable p{e->pcm, nullptr};
  if (e->pcm->streamed()) {
    std::string problem;
    std::unique_ptr<Stream> st = Stream::open(e->pcm->stream_path, problem);
    if (st && st->channels() == e->pcm->channels && st->rate() == e->pcm->rate) {
      p.stream = std::move(st);
    } else {
      // The file changed or went since it was first looked at.
      log("sound " + e->def.name + ": " + e->pcm->stream_path + " " +
          (st ? "changed while the game ran" : problem) + "; using a placeholder");
      e->file_failed = true;
      load(s.index);
      p.pcm = e->pcm;
    }
  }
  return p;
}

}  // namespace audio

using audio::SoundEntry;

Sound sound_add(const SoundDef& def) {
  SoundEntry e;
  e.def = def;
  // A sound added again under its name replaces the old one and keeps its id, so reloading a
  // manifest does not shift the ids the generated names refer to.
  auto& index = audio::index_by_name();
  if (auto it = index.find(def.name); it != index.end() && !def.name.empty()) {
    audio::release(it->second);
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
  if (it != index.end()) return Sound{it->second};
  detail::warn_missing_asset("sound", name);
  return Sound{};
}

bool sound_exists(std::string_view name) {
  auto& index = audio::index_by_name();
  return !name.empty() && index.find(name) != index.end();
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
  const SoundEntry* e = audio::resolved(s);
  return e && e->placeholder;
}

bool audio_sound_is_streamed(Sound s) {
  const SoundEntry* e = audio::resolved(s);
  return e && e->pcm && e->pcm->streamed();
}

bool audio_sound_is_loaded(Sound s) {
  const SoundEntry* e = audio::sound_entry(s);
  return e && e->pcm && !e->pcm->streamed();
}

double audio_sound_length(Sound s) {
  const SoundEntry* e = audio::resolved(s);
  return e ? e->length : 0.0;
}

void audio_cache_set_budget(std::size_t bytes) {
  audio::cache().budget = bytes;
  audio::evict_over_budget(-1);
}
std::size_t audio_cache_budget() {
  return audio::cache().budget;
}
std::size_t audio_cache_bytes() {
  return audio::cache().bytes;
}
int audio_cache_count() {
  return static_cast<int>(audio::cache().held.size());
}

void audio_group_load(AudioGroup g) {
  audio::Cache& c = audio::cache();
  const auto gi = static_cast<size_t>(g);
  if (gi >= c.group_loaded.size()) return;
  // As much of the group as the budget holds, in table order; the rest decodes on first play.
  // Streamed sounds have nothing to decode ahead.
  for (int id = 0; id < sound_count(); ++id) {
    SoundEntry& e = audio::sounds()[static_cast<size_t>(id)];
    if (e.def.group != g || e.pcm) continue;
    audio::load(id);
    e.last_use = ++c.clock;
    if (c.bytes >= c.budget) break;
  }
  c.group_loaded[gi] = true;
  async_broadcast({"save_load", {{"group", static_cast<int>(g)}, {"loaded", true}}});
}

bool audio_group_is_loaded(AudioGroup g) {
  const auto gi = static_cast<size_t>(g);
  return gi < audio::cache().group_loaded.size() && audio::cache().group_loaded[gi];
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
    if (it->is_number() && it->get<double>() >= 0 && it->get<double>() <= kSoundLongestSeconds)
      out = it->get<double>();
    else if (it->is_number() && it->get<double>() > kSoundLongestSeconds)
      log(where + "\"" + key + "\" " + it->dump() + " is longer than any sound (" +
          std::to_string(static_cast<int>(kSoundLongestSeconds)) + " s at most); refused");
    else
      log(where + "\"" + key + "\" should be a number of seconds, 0 or more, got " + it->dump());
  };
  if (auto it = e.find("file"); it != e.end()) {
    if (!it->is_string())
      log(where + "\"file\" should be a string, got " + it->dump());
    else if (manifest_file_allowed(where, it->get<std::string>()))
      d.file = it->get<std::string>();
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

#include "core/save_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/languages.h"
#include "core/oSettings.h"
#include "core/save_startup.h"
#include "core/save_system.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/log.h"

namespace {

// The cursor speed screen offers 0.5 to 7 pixels per frame.
constexpr double kSensitivityMin = 0.5, kSensitivityMax = 7;
constexpr int kActMax = 8;
constexpr int kFallbackWindowWidth = 960, kFallbackWindowHeight = 540;

std::string two_digits(const char* prefix, int n, const char* suffix = "") {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%s%02d%s", prefix, n, suffix);
  return buf;
}

// --- Type checks: a member of the wrong type leaves the field as it is ---------------------------

void load_flag(const nlohmann::json& m, bool& field) {
  if (m.is_boolean())
    field = m.get<bool>();
  else if (m.is_number())
    field = m.get<double>() != 0;
}
void load_flag(const nlohmann::json& m, int& field) {
  if (m.is_boolean())
    field = m.get<bool>() ? 1 : 0;
  else if (m.is_number())
    field = m.get<double>() != 0 ? 1 : 0;
}
// A whole number (an integral real counts), clamped to [lo, hi]. False when the member was not
// taken as it stands (not a whole number, or out of range), for the load's log line.
bool load_int(const nlohmann::json& m, int& field, long long lo, long long hi) {
  if (!m.is_number()) return false;
  const double v = m.get<double>();
  if (!std::isfinite(v) || v != std::floor(v)) return false;
  const double in_range = std::clamp<double>(v, static_cast<double>(lo), static_cast<double>(hi));
  field = static_cast<int>(in_range);
  return in_range == v;
}
bool load_real(const nlohmann::json& m, double& field, double lo, double hi) {
  if (!m.is_number()) return false;
  const double v = m.get<double>();
  if (!std::isfinite(v)) return false;
  field = std::clamp(v, lo, hi);
  return field == v;
}
void load_text(const nlohmann::json& m, std::string& field) {
  if (m.is_string()) field = m.get<std::string>();
}
constexpr long long kIntMax = 2147483647LL;

// The member when present and not null.
const nlohmann::json* member(const nlohmann::json& obj, const std::string& key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return nullptr;
  return &*it;
}

}  // namespace

nlohmann::ordered_json SettingsToJson(const oSettings& s) {
  nlohmann::ordered_json o;
  o["chapter"] = kSettingsVersion;
  o["startGame"] = s.startGame;
  o["fullscreen"] = s.fullscreen;
  o["windowWidth"] = s.windowWidth;
  o["windowHeight"] = s.windowHeight;
  o["vibration"] = s.vibration;
  o["sensitivity"] = s.sensitivity;
  o["beatChapter1"] = s.beatChapter1;
  o["kLeft"] = s.kLeft;
  o["kRight"] = s.kRight;
  o["kUp"] = s.kUp;
  o["kDown"] = s.kDown;
  o["interact"] = s.interact;
  o["action"] = s.action;
  o["run"] = s.run;
  o["gInteract"] = s.gInteract;
  o["gAction"] = s.gAction;
  o["gRun"] = s.gRun;
  for (int i = 0; i < kClueFlags; ++i) o[two_digits("c", i)] = s.c[static_cast<size_t>(i)];
  for (int i = 0; i < kFigurines; ++i) o[two_digits("f", i)] = s.f[static_cast<size_t>(i)];
  for (int i = 0; i < kAchievementFlags; ++i) o[two_digits("a", i)] = s.ach[static_cast<size_t>(i)];
  for (int i = 0; i < kAchievementFlags; ++i)
    o[two_digits("a", i, "_claim")] = s.achClaim[static_cast<size_t>(i)];
  o["musicVol"] = s.musicVol;
  o["bgmVol"] = s.bgmVol;
  o["sfxVol"] = s.sfxVol;
  o["voicesVol"] = s.voicesVol;
  o["windowX"] = s.windowX;
  o["windowY"] = s.windowY;
  o["language"] = s.language;
  o["gamma"] = global.gamma;
  o["viewStrapGuide"] = s.viewStrapGuide;
  o["coins"] = s.coins;
  o["currentAct"] = s.currentAct;
  o["playtimeHours"] = s.playtimeHours;
  o["playtimeMinutes"] = s.playtimeMinutes;
  o["playtimeSeconds"] = s.playtimeSeconds;
  o["playtimeMiliseconds"] = s.playtimeMiliseconds;
  o["fightControls"] = s.fightControls;
  return o;
}

void LoadSettings_oSettings(oSettings& s, const nlohmann::json& obj) {
  const nlohmann::json* m = nullptr;
  // Members put back in range (or left as they were), named in one line at the end.
  std::vector<std::string> fixed;
  auto whole = [&](const std::string& key, int& field, long long lo, long long hi) {
    if ((m = member(obj, key)) && !load_int(*m, field, lo, hi)) fixed.push_back(key);
  };
  auto real = [&](const std::string& key, double& field, double lo, double hi) {
    if ((m = member(obj, key)) && !load_real(*m, field, lo, hi)) fixed.push_back(key);
  };
  if ((m = member(obj, "chapter"))) load_text(*m, s.chapter);
  if ((m = member(obj, "startGame"))) load_flag(*m, s.startGame);
  if ((m = member(obj, "fullscreen"))) load_flag(*m, s.fullscreen);
  // A window size that is not a positive whole number gets the small fallback window.
  if ((m = member(obj, "windowWidth"))) {
    int w = 0;
    if (!load_int(*m, w, 0, kIntMax) || w <= 0) fixed.push_back("windowWidth");
    s.windowWidth = w > 0 ? w : kFallbackWindowWidth;
  }
  if ((m = member(obj, "windowHeight"))) {
    int h = 0;
    if (!load_int(*m, h, 0, kIntMax) || h <= 0) fixed.push_back("windowHeight");
    s.windowHeight = h > 0 ? h : kFallbackWindowHeight;
  }
  WindowSizeClamp(s.windowWidth, s.windowHeight);
  if ((m = member(obj, "vibration"))) load_flag(*m, s.vibration);
  global.vibration = s.vibration;
  real("sensitivity", s.sensitivity, kSensitivityMin, kSensitivityMax);
  if ((m = member(obj, "beatChapter1"))) load_flag(*m, s.beatChapter1);
  const std::pair<const char*, std::string*> names[] = {
      {"kLeft", &s.kLeft}, {"kRight", &s.kRight},       {"kUp", &s.kUp},
      {"kDown", &s.kDown}, {"interact", &s.interact},   {"action", &s.action},
      {"run", &s.run},     {"gInteract", &s.gInteract}, {"gAction", &s.gAction},
      {"gRun", &s.gRun}};
  for (const auto& [key, field] : names)
    if ((m = member(obj, key))) load_text(*m, *field);
  for (int i = 0; i < kClueFlags; ++i)
    if ((m = member(obj, two_digits("c", i)))) load_flag(*m, s.c[static_cast<size_t>(i)]);
  for (int i = 0; i < kFigurines; ++i)
    whole(two_digits("f", i), s.f[static_cast<size_t>(i)], 0, kIntMax);
  for (int i = 0; i < kAchievementFlags; ++i) {
    if ((m = member(obj, two_digits("a", i)))) load_flag(*m, s.ach[static_cast<size_t>(i)]);
    if ((m = member(obj, two_digits("a", i, "_claim"))))
      load_flag(*m, s.achClaim[static_cast<size_t>(i)]);
  }
  real("musicVol", s.musicVol, 0, 1);
  real("bgmVol", s.bgmVol, 0, 1);
  real("sfxVol", s.sfxVol, 0, 1);
  real("voicesVol", s.voicesVol, 0, 1);
  whole("windowX", s.windowX, -kIntMax, kIntMax);
  whole("windowY", s.windowY, -kIntMax, kIntMax);
  if ((m = member(obj, "language")); m && m->is_string() && LanguageFind(m->get<std::string>()))
    s.language = m->get<std::string>();
  real("gamma", global.gamma, global.gammaMin, global.gammaMax);
  s.viewStrapGuide = 0;  // a console flag: never taken from the file
  whole("coins", s.coins, 0, kIntMax);
  whole("currentAct", s.currentAct, 0, kActMax);
  whole("playtimeHours", s.playtimeHours, 0, kIntMax);
  whole("playtimeMinutes", s.playtimeMinutes, 0, 59);
  whole("playtimeSeconds", s.playtimeSeconds, 0, 59);
  whole("playtimeMiliseconds", s.playtimeMiliseconds, 0, 59);
  whole("fightControls", s.fightControls, -1, 1);
  if (!fixed.empty()) {
    std::string names;
    for (const std::string& k : fixed) names += (names.empty() ? "" : ", ") + k;
    rt::log("settings.txt: put back in range: " + names);
  }
}

bool SaveSettings() {
  oSettings* s = Controller();
  if (!s) return false;
  if (SaveHoldUntilLoaded(*s, false)) return true;
  if (SaveFileKeptUnwritten(kSettingsFile)) {
    rt::log("Failed to save \"settings.txt\"; the unreadable file is kept");
    return false;
  }
  const std::string text =
      SettingsToJson(*s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!rt::file_text_write_all(kSettingsFile, rt::base64_encode(text))) {
    rt::log("Failed to save \"settings.txt\"; the old file is kept");
    return false;
  }
  rt::log("Saved \"settings.txt\" locally");
  return true;
}

namespace {

// The member names in writing order, from the writer itself.
const std::vector<std::string>& settings_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    const oSettings probe;
    const nlohmann::ordered_json written = SettingsToJson(probe);
    for (const auto& member : written.items()) k.push_back(member.key());
    return k;
  }();
  return keys;
}

// One member's value at the start of `span` (after its colon), if it reads whole: a string up to
// its closing quote, anything else up to the comma or brace after it. Lists and objects are no
// member's type, so they are not looked for.
std::optional<nlohmann::json> value_at(std::string_view span) {
  size_t i = span.find_first_not_of(" \t\r\n");
  if (i == std::string_view::npos) return std::nullopt;
  size_t end = i;
  if (span[i] == '"') {
    for (end = i + 1; end < span.size() && span[end] != '"'; ++end)
      if (span[end] == '\\') ++end;
    if (end >= span.size()) return std::nullopt;
    ++end;
  } else {
    while (end < span.size() && span[end] != ',' && span[end] != '}' && span[end] != ' ' &&
           span[end] != '\r' && span[end] != '\n' && span[end] != '\t')
      ++end;
  }
  rt::JsonResult v = rt::json_parse(span.substr(i, end - i));
  if (!v || v.value->is_structured()) return std::nullopt;
  return std::move(v.value);
}

}  // namespace

nlohmann::json SettingsSalvage(std::string_view raw) {
  const std::string text = rt::base64_decode_lenient(raw);
  const std::vector<std::string>& keys = settings_keys();
  // Every place a known member's name stands followed by a colon, in the order of the text.
  struct Found {
    size_t at;     // the name's opening quote
    size_t value;  // just past the colon
    size_t key;    // index in writing order
  };
  static const std::unordered_map<std::string_view, size_t> index = [&] {
    std::unordered_map<std::string_view, size_t> m;
    for (size_t k = 0; k < keys.size(); ++k) m.emplace(keys[k], k);
    return m;
  }();
  static const size_t longest = [&] {
    size_t n = 0;
    for (const std::string& k : keys) n = std::max(n, k.size());
    return n;
  }();
  // Every quote may open a name: a damaged one elsewhere cannot hide the names after it.
  std::vector<Found> found;
  for (size_t at = text.find('"'); at != std::string::npos; at = text.find('"', at + 1)) {
    const size_t close = text.find('"', at + 1);
    if (close == std::string::npos) break;
    if (close - at - 1 > longest) continue;
    const auto k = index.find(std::string_view(text).substr(at + 1, close - at - 1));
    if (k == index.end()) continue;
    const size_t colon = text.find_first_not_of(" \t\r\n", close + 1);
    if (colon != std::string::npos && text[colon] == ':') found.push_back({at, colon + 1, k->second});
  }
  // A name found twice is a damaged name that became another: the one that stands between its
  // neighbours in writing order is the real one; when that cannot be told, neither is taken.
  std::vector<std::vector<size_t>> places(keys.size());
  for (size_t j = 0; j < found.size(); ++j) places[found[j].key].push_back(j);
  auto in_place = [&](size_t j) {
    const size_t k = found[j].key;
    return (j > 0 && k > 0 && found[j - 1].key == k - 1) ||
           (j + 1 < found.size() && found[j + 1].key == k + 1);
  };
  nlohmann::json kept = nlohmann::json::object();
  for (size_t k = 0; k < keys.size(); ++k) {
    std::optional<size_t> pick;
    if (places[k].size() == 1) {
      pick = places[k][0];
    } else {
      int placed = 0;
      for (size_t j : places[k])
        if (in_place(j)) {
          pick = j;
          ++placed;
        }
      if (placed != 1) pick.reset();
    }
    if (!pick) continue;
    // A member ends where the next one found begins, so a damaged quote or comma cannot carry
    // one member's value into the next.
    const size_t from = found[*pick].value;
    const size_t to = *pick + 1 < found.size() ? found[*pick + 1].at : text.size();
    if (std::optional<nlohmann::json> v = value_at(std::string_view(text).substr(from, to - from)))
      kept[keys[k]] = std::move(*v);
  }
  return kept;
}

void LoadSettings() {
  oSettings* s = Controller();
  if (!s) return;
  std::string raw, why;
  switch (rt::file_text_read_checked(kSettingsFile, raw, &why)) {
    case rt::FileReadStatus::Missing:
      rt::log("An error occurred - or settings.txt hasn't been found");
      return;
    case rt::FileReadStatus::Unreadable:
      SaveFileUnreadable(kSettingsFile, why, "playing with the default settings");
      return;
    case rt::FileReadStatus::Read:
      break;
  }
  // An editor's closing line break is not damage.
  std::string_view text(raw);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  const std::optional<std::string> decoded = rt::base64_decode(text);
  const rt::JsonResult json = decoded ? rt::json_parse(*decoded) : rt::JsonResult{};
  if (json && json.value->is_object()) {
    LoadSettings_oSettings(*s, *json.value);
    rt::log("loaded settings.txt");
    return;
  }
  // The file holds the whole collection: what still reads of it is kept, and the file itself
  // goes aside before the next save could replace it.
  const nlohmann::json kept = SettingsSalvage(raw);
  LoadSettings_oSettings(*s, kept);
  const std::string problem = !decoded ? "not Base64"
                              : !json  ? "not JSON"
                                       : "not a JSON object";
  SaveFileDamaged(kSettingsFile, problem,
                  "what could be read of it is kept (" + std::to_string(kept.size()) + " of " +
                      std::to_string(kSettingsMembers) + " members)",
                  "noticeSettingsDamaged");
}

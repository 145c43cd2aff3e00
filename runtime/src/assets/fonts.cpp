// The font table. A manifest names each font's file (an X11 PCF, usually gzip'd); the file is
// read the first time the font is used, and glyphs are decoded one by one as text needs them, so
// start-up does not pay for the thousands of glyphs a Unicode font carries.
//
// A font may name fallback fonts ("fallback": ["fntUnifont"]): a code point it lacks is taken from
// the first of them that has it, moved so that the baselines meet. The efont cells cover Latin
// with diacritics, Cyrillic, kana, kanji and Hangul; GNU Unifont fills in whatever they miss.
//
// The game's fonts follow one naming scheme: a role (fntMain, fntMenu, fntMenu1, fntBattle,
// fntBattle1, fntMonospace, fntHandwriting) is the font of the Latin-script languages, and a
// language that needs other cells gets the role with its suffix: JP (taller cells for kanji), KR,
// PL, RU (fntMainJP, fntMenuKR, fntMenuPL, fntMenu1RU, fntHandwritingRU). The language table
// picks a role's variant by name; a language without a variant uses the plain role.
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "gfx/pcf.h"
#include "gfx/raster.h"
#include "assets/manifest.h"
#include "runtime/assets.h"
#include "runtime/log.h"

namespace rt {

namespace {

// Code points below this get a direct lookup table (Latin, Greek, Cyrillic).
constexpr char32_t kDirectGlyphs = 0x800;

struct FontEntry {
  FontData data;
  std::string file;      // as the manifest gives it; empty for fonts built in code
  std::string manifest;  // where the entry came from, for messages
  bool tried = false;    // the file has been read (or failed)
  std::unique_ptr<gfx::PcfFont> pcf;
  // Decoded glyphs; a null entry remembers that the font lacks that code point.
  std::unordered_map<char32_t, std::unique_ptr<Glyph>> decoded;
  std::vector<const Glyph*> direct;
  std::vector<bool> direct_known;
  // Glyphs taken from the fallback fonts, moved onto this font's baseline; null: none has it.
  std::unordered_map<char32_t, std::unique_ptr<Glyph>> borrowed;
};

// A font naming itself through its fallbacks must not send a lookup round for ever.
constexpr int kMaxFallbackDepth = 4;

// A deque keeps FontData addresses stable as fonts are added.
std::deque<FontEntry>& fonts() {
  static std::deque<FontEntry> table;
  return table;
}

std::map<std::string, int, std::less<>>& font_index() {
  static std::map<std::string, int, std::less<>> index;
  return index;
}

FontEntry* entry(Font f) {
  if (f.index < 0 || f.index >= static_cast<int>(fonts().size())) return nullptr;
  return &fonts()[static_cast<size_t>(f.index)];
}

void use_builtin(FontEntry& e) {
  const FontData& b = gfx::builtin_font();
  e.data.line_height = b.line_height;
  e.data.ascent = b.ascent;
  e.data.glyphs = b.glyphs;
}

void load(FontEntry& e) {
  e.tried = true;
  if (e.file.empty()) return;
  std::filesystem::path path = asset_path(e.file);
  std::string problem;
  if (path.empty()) {
    problem =
        std::filesystem::path(e.file).is_absolute() ? "not found" : "not found in the asset roots";
  } else {
    auto pcf = std::make_unique<gfx::PcfFont>();
    if (pcf->load(path, problem)) {
      e.data.ascent = pcf->ascent();
      e.data.line_height = pcf->ascent() + pcf->descent();
      e.data.glyphs.clear();
      e.pcf = std::move(pcf);
      return;
    }
  }
  const std::string line =
      "font " + e.data.name + ": " + e.file + ": " + problem + "; using the built-in font";
  if (path.empty())
    log(line);
  else
    asset_file_damaged(path, line);
  use_builtin(e);
}

const Glyph* lazy_glyph(const FontEntry& ce, char32_t cp) {
  FontEntry& e = const_cast<FontEntry&>(ce);
  if (!e.pcf) return nullptr;
  if (cp < kDirectGlyphs) {
    if (e.direct.empty()) {
      e.direct.assign(kDirectGlyphs, nullptr);
      e.direct_known.assign(kDirectGlyphs, false);
    }
    if (e.direct_known[cp]) return e.direct[cp];
  }
  const Glyph* found = nullptr;
  if (auto it = e.decoded.find(cp); it != e.decoded.end()) {
    found = it->second.get();
  } else {
    auto g = std::make_unique<Glyph>();
    if (!e.pcf->glyph(cp, *g)) g.reset();
    found = g.get();
    e.decoded.emplace(cp, std::move(g));
  }
  if (cp < kDirectGlyphs) {
    e.direct[cp] = found;
    e.direct_known[cp] = true;
  }
  return found;
}

unsigned& generation() {
  static unsigned g = 0;
  return g;
}

int put(FontEntry&& e) {
  ++generation();
  auto& index = font_index();
  // Adding a font again under its name replaces it and keeps its id, as for sprites.
  if (auto it = index.find(e.data.name); it != index.end() && !e.data.name.empty()) {
    fonts()[static_cast<size_t>(it->second)] = std::move(e);
    return it->second;
  }
  const int id = static_cast<int>(fonts().size());
  if (!e.data.name.empty()) index.emplace(e.data.name, id);
  fonts().push_back(std::move(e));
  return id;
}

const Glyph* own_glyph(const FontData& f, char32_t cp, const FontEntry** owner) {
  auto it =
      std::lower_bound(f.glyphs.begin(), f.glyphs.end(), cp,
                       [](const std::pair<char32_t, Glyph>& g, char32_t c) { return g.first < c; });
  if (it != f.glyphs.end() && it->first == cp) return &it->second;
  for (const FontEntry& e : fonts())
    if (&e.data == &f) {
      *owner = &e;
      return lazy_glyph(e, cp);
    }
  return nullptr;
}

const Glyph* glyph_with_fallback(const FontData& f, char32_t cp, int depth) {
  const FontEntry* owner = nullptr;
  if (const Glyph* g = own_glyph(f, cp, &owner)) return g;
  if (f.fallback.empty() || depth >= kMaxFallbackDepth) return nullptr;
  FontEntry* e = const_cast<FontEntry*>(owner);
  if (e) {
    if (auto it = e->borrowed.find(cp); it != e->borrowed.end()) return it->second.get();
  }
  std::unique_ptr<Glyph> copy;
  for (const std::string& name : f.fallback) {
    const FontData* fb = font_data(font_find(name));
    if (!fb || fb == &f) continue;
    if (const Glyph* g = glyph_with_fallback(*fb, cp, depth + 1)) {
      copy = std::make_unique<Glyph>(*g);
      copy->yoff += f.ascent - fb->ascent;
      break;
    }
  }
  // A font that is not in the table (a copy held by the caller) cannot cache; it gets nothing
  // rather than a pointer that would not outlive this call.
  if (!e) return nullptr;
  return e->borrowed.emplace(cp, std::move(copy)).first->second.get();
}

}  // namespace

const Glyph* FontData::glyph(char32_t cp) const {
  return glyph_with_fallback(*this, cp, 0);
}

bool font_manifest_load(const std::filesystem::path& file) {
  const std::string fname = file.string();
  const std::optional<nlohmann::json> read = manifest_read(file, "font");
  if (!read) return false;
  const nlohmann::json& doc = *read;
  // nlohmann's object is a std::map: name order, the order the generated constants use.
  for (const auto& [name, value] : doc.items()) {
    FontEntry e;
    e.data.name = name;
    e.manifest = fname;
    const std::string where = fname + ": font " + name + ": ";
    if (value.is_object()) {
      if (auto it = value.find("file"); it != value.end() && it->is_string())
        e.file = it->get<std::string>();
      else
        log(where + "needs a \"file\" string; using the built-in font");
      if (auto it = value.find("fallback"); it != value.end()) {
        // One name or a list of names; anything else is reported and left out.
        const nlohmann::json names = it->is_string() ? nlohmann::json::array({*it}) : *it;
        bool ok = names.is_array();
        if (ok)
          for (const auto& n : names) {
            if (n.is_string())
              e.data.fallback.push_back(n.get<std::string>());
            else
              ok = false;
          }
        if (!ok) log(where + "\"fallback\" should be a font name or a list of them");
      }
      manifest_warn_unknown_keys(where, value, {"file", "comment", "fallback"});
    } else {
      log(where + "entry is not an object; using the built-in font");
    }
    if (e.file.empty()) {
      e.tried = true;
      use_builtin(e);
    }
    put(std::move(e));
  }
  return true;
}

Font font_find(std::string_view name) {
  auto& index = font_index();
  auto it = index.find(name);
  return it == index.end() ? Font{} : Font{it->second};
}

const FontData* font_data(Font f) {
  FontEntry* e = entry(f);
  if (!e) return nullptr;
  if (!e->tried) load(*e);
  return &e->data;
}

const std::string& font_get_name(Font f) {
  static const std::string none = "<undefined>";
  const FontEntry* e = entry(f);
  return e ? e->data.name : none;
}

int font_count() {
  return static_cast<int>(fonts().size());
}

Font font_add(FontData data) {
  FontEntry e;
  std::stable_sort(data.glyphs.begin(), data.glyphs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  e.data = std::move(data);
  e.tried = true;
  return Font{put(std::move(e))};
}

namespace gfx {

unsigned font_generation() {
  return generation();
}

void font_cache_clear() {
  ++generation();
  for (FontEntry& e : fonts()) {
    if (e.file.empty()) continue;
    e.tried = false;
    e.pcf.reset();
    e.decoded.clear();
    e.direct.clear();
    e.direct_known.clear();
    e.data.glyphs.clear();
  }
  // Borrowed glyphs are copies, but from fonts that now load again.
  for (FontEntry& e : fonts()) e.borrowed.clear();
}

}  // namespace gfx

}  // namespace rt

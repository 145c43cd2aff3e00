// The sprite table and the asset roots.
//
// Art arrives late and piecemeal, so any sprite without a usable PNG strip still gets pixels: a
// placeholder drawn as what its name says it is (assets/placeholder_art.cpp), its name written
// beside it on the screen with --labels. A screenshot of an unfinished room then reads as a scene, and the game never
// has to check whether a sprite has art.
//
// The table holds what the manifest says (sizes, origins, masks, frame counts) from the start;
// pixels, whether from a strip or a placeholder, are made on first use and kept in a cache (see
// "The pixel cache"), so a game of a thousand sprites starts without decoding any.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "asker.h"
#include "assets/manifest.h"
#include "assets/placeholder_art.h"
#include "assets/png_decode.h"
#include "assets/sprite_cache.h"
#include "gfx/context.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/surface.h"
#include "runtime/types.h"

namespace rt {
namespace {

// A deque keeps SpriteData addresses stable while sprites are added (sprite_data hands out
// pointers that draw calls hold on to within a frame).
std::deque<SpriteData>& sprites() {
  static std::deque<SpriteData> table;
  return table;
}

std::map<std::string, int, std::less<>>& sprite_index_by_name() {
  static std::map<std::string, int, std::less<>> index;
  return index;
}

std::vector<std::filesystem::path>& roots() {
  static std::vector<std::filesystem::path> r;
  return r;
}

const SpriteData* get(Sprite s) {
  if (s.index < 0 || s.index >= static_cast<int>(sprites().size())) return nullptr;
  return &sprites()[static_cast<size_t>(s.index)];
}

// Placeholders are named on the screen only when a developer asks for it (--labels).
bool& labels_shown() {
  static bool on = false;
  return on;
}

// The game's translations for captions written "@key" (see sprite_caption_lookup_set).
struct CaptionLookup {
  std::function<std::string(std::string_view)> text;
  std::function<int()> version;
};
CaptionLookup& caption_lookup() {
  static CaptionLookup l;
  return l;
}
int caption_version() {
  const CaptionLookup& l = caption_lookup();
  return l.version ? l.version() : 0;
}
bool has_looked_up_caption(const SpriteDef& d) {
  auto looked_up = [](const std::string& c) { return c.size() > 1 && c[0] == '@'; };
  return std::any_of(d.captions.begin(), d.captions.end(), looked_up) ||
         std::any_of(d.buttons.begin(), d.buttons.end(),
                     [&](const SpriteDef::Button& b) { return looked_up(b.caption); }) ||
         std::any_of(d.labels.begin(), d.labels.end(),
                     [&](const SpriteDef::Label& b) { return looked_up(b.caption); });
}

std::size_t bytes_allowed();

double frame_bytes(const SpriteDef& d) {
  return static_cast<double>(std::max(d.width, 1)) * std::max(d.height, 1) * sizeof(Pixel);
}

// A frame's runs of texels that are not clear are kept when it is this big, clear over at least
// a quarter of its texels, in rows of a few runs each: then blending only the runs saves more
// than stepping through them costs.
constexpr int kRunsMinTexels = 64 * 64;
constexpr int kRunsMaxPerRow = 8;

SpriteData::FrameFacts frame_facts(const Image& img) {
  SpriteData::FrameFacts f;
  if (img.empty()) return f;
  const Pixel first = img.pixels.front();
  std::uint32_t all = 0xFFFFFFFFu, differ = 0;
  std::size_t clear = 0;
  for (const Pixel p : img.pixels) all &= p, differ |= p ^ first, clear += (p >> 24) == 0;
  f.solid = (all >> 24) == 255;
  f.uniform = differ == 0;
  const std::size_t texels = img.pixels.size();
  if (texels < static_cast<std::size_t>(kRunsMinTexels) || clear * 4 < texels || img.width > 65535)
    return f;
  f.first.reserve(static_cast<std::size_t>(img.height) + 1);
  for (int y = 0; y < img.height; ++y) {
    f.first.push_back(static_cast<std::uint32_t>(f.runs.size()));
    const Pixel* row = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
    for (int x = 0; x < img.width;) {
      if ((row[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const int x0 = x;
      while (x < img.width && (row[x] >> 24) != 0) ++x;
      f.runs.emplace_back(static_cast<std::uint16_t>(x0), static_cast<std::uint16_t>(x));
    }
  }
  f.first.push_back(static_cast<std::uint32_t>(f.runs.size()));
  if (f.runs.size() > static_cast<std::size_t>(img.height) * kRunsMaxPerRow) {
    f.first.clear();
    f.runs.clear();
  }
  return f;
}

void make_placeholder(SpriteData& sd) {
  sd.frames.clear();
  sd.placeholder = true;
  if (frame_bytes(sd.def) * sd.def.frames > static_cast<double>(bytes_allowed())) {
    // Sizes are bounded when sprites are added; a budget lowered since is no reason to stop.
    log_once("placeholder sprite " + sd.def.name + ": too large for the sprite cache; 1x1");
    for (int f = 0; f < sd.def.frames; ++f) sd.frames.emplace_back(1, 1, 0);
    return;
  }
  for (int f = 0; f < sd.def.frames; ++f)
    sd.frames.push_back(placeholder::make_sprite_frame(sd.def, f));
}

// --- The pixel cache -----------------------------------------------------------------------------
//
// Pixels are made when a sprite is first drawn (or asked for them) and kept while they fit the
// budget; past it the sprite used longest ago gives its pixels up. A sprite used in the current
// frame is never dropped, so a pointer handed out by sprite_data holds to the end of the frame;
// nor one used in the frame before, so what is on screen stays made from frame to frame. When
// the screen alone needs more than the budget (a film's long full-screen strip beside the rest),
// the cache holds it over the budget, says so once in the log, and gives the excess up as soon
// as those sprites leave the screen: remaking a strip every frame would stall every frame.

// Blocks of dropped sprites kept for reuse (see take_buffer), beside the budget: at most this,
// or half the budget, and only blocks large enough that the allocator would map them afresh.
constexpr std::size_t kPoolMaxBytes = std::size_t{12} << 20;
constexpr std::size_t kPoolMinBytes = std::size_t{128} << 10;  // glibc's mmap threshold

struct Slot {
  std::size_t bytes = 0;       // pixels held now (0: not loaded)
  std::uint64_t last_use = 0;  // a tick of the cache's clock
  std::int64_t last_frame = -1;
  bool loaded = false;
  // The file was tried and could not be used: the placeholder stands in from then on, and the
  // problem is not logged again each time the sprite comes back into the cache.
  bool file_failed = false;
  // The language its looked-up captions were written in (see caption_version).
  int caption_version = 0;
};

struct Cache {
  std::vector<Slot> slots;  // parallel to the sprite table
  std::vector<int> loaded;  // ids with pixels, in no order
  std::size_t bytes = 0;
  std::size_t budget = kSpriteCacheDefaultBytes;
  std::uint64_t clock = 0;
  std::int64_t frame = 0;                // counted by sprite_cache_end_frame
  std::vector<std::vector<Pixel>> pool;  // see take_buffer
  std::size_t pool_bytes = 0;
};

Cache& cache() {
  static Cache c;
  return c;
}

void give_frames(SpriteData& sd);

void drop_pixels(int id) {
  Cache& c = cache();
  Slot& slot = c.slots[static_cast<size_t>(id)];
  if (!slot.loaded) return;
  SpriteData& sd = sprites()[static_cast<size_t>(id)];
  give_frames(sd);
  sd.frames.shrink_to_fit();
  c.bytes -= slot.bytes;
  slot.bytes = 0;
  slot.loaded = false;
  std::erase(c.loaded, id);
}

// Least recently used first, never `keep` nor a sprite used in this frame or the one before.
void evict_over_budget(int keep) {
  Cache& c = cache();
  const std::int64_t on_screen_since = c.frame - 1;
  while (c.bytes > c.budget) {
    int victim = -1;
    std::uint64_t oldest = UINT64_MAX;
    for (int id : c.loaded) {
      const Slot& s = c.slots[static_cast<size_t>(id)];
      if (id == keep || s.last_frame >= on_screen_since) continue;
      if (s.last_use < oldest) {
        oldest = s.last_use;
        victim = id;
      }
    }
    if (victim < 0) return;
    drop_pixels(victim);
  }
}

bool read_whole_file(const std::filesystem::path& p, std::vector<unsigned char>& out) {
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return false;
  out.clear();
  unsigned char buf[65536];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

void prefault(void* p, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto from = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
  // Best effort: on an older kernel this fails and the pages fault in as they are written.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)bytes;
#endif
}

// Pixel buffers of dropped sprites, kept for the next ones: fresh memory costs a page fault
// every 4 KB on first touch, which is most of a large strip's first draw.
std::vector<Pixel> take_buffer(std::size_t n) {
  Cache& c = cache();
  auto best = c.pool.end();
  // A close fit only: a small frame in a large block would hold memory the budget never sees.
  for (auto it = c.pool.begin(); it != c.pool.end(); ++it)
    if (it->capacity() >= n && it->capacity() <= n + n / 4 &&
        (best == c.pool.end() || it->capacity() < best->capacity()))
      best = it;
  std::vector<Pixel> v;
  if (best != c.pool.end()) {
    v = std::move(*best);
    c.pool_bytes -= v.capacity() * sizeof(Pixel);
    c.pool.erase(best);
  } else if (n * sizeof(Pixel) >= kPoolMinBytes) {
    // A new large block: have the kernel map all its pages in one call instead of one fault per
    // page as the pixels are first written (several times faster on this kind of machine).
    v.reserve(n);
    prefault(v.data(), n * sizeof(Pixel));
  }
  v.resize(n);
  return v;
}

void give_buffer(std::vector<Pixel>&& v) {
  Cache& c = cache();
  const std::size_t bytes = v.capacity() * sizeof(Pixel);
  // Smaller blocks come from the allocator's own free lists without fresh pages anyway.
  if (bytes < kPoolMinBytes) return;
  c.pool_bytes += bytes;
  c.pool.push_back(std::move(v));
  // Over the cap, the smallest go first: the large strips are the ones worth keeping for.
  const std::size_t cap = std::min(kPoolMaxBytes, c.budget / 2);
  while (c.pool_bytes > cap) {
    auto smallest =
        std::min_element(c.pool.begin(), c.pool.end(),
                         [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    c.pool_bytes -= smallest->capacity() * sizeof(Pixel);
    c.pool.erase(smallest);
  }
}

void give_frames(SpriteData& sd) {
  for (Image& img : sd.frames) give_buffer(std::move(img.pixels));
  sd.frames.clear();
  sd.facts.clear();
}

// Cuts the strip into frames row by row as it is decoded, after checking its size.
class FramesSink : public assets::PngSink {
 public:
  explicit FramesSink(SpriteData& sd) : sd_(sd) {}
  bool begin(int w, int h, std::string& problem) override {
    const SpriteDef& d = sd_.def;
    if (w != d.width * d.frames || h != d.height) {
      problem = "is " + std::to_string(w) + "x" + std::to_string(h) + ", expected " +
                std::to_string(d.frames) + " frames of " + std::to_string(d.width) + "x" +
                std::to_string(d.height) + " side by side (" + std::to_string(d.width * d.frames) +
                "x" + std::to_string(d.height) + ")";
      return false;
    }
    sd_.frames.resize(static_cast<size_t>(d.frames));
    for (Image& img : sd_.frames) {
      img.width = d.width;
      img.height = d.height;
      img.pixels = take_buffer(static_cast<size_t>(d.width) * d.height);
    }
    return true;
  }
  void row(int y, const std::uint8_t* rgba) override {
    const size_t w = static_cast<size_t>(sd_.def.width);
    for (size_t f = 0; f < sd_.frames.size(); ++f)
      std::memcpy(sd_.frames[f].pixels.data() + static_cast<size_t>(y) * w, rgba + f * w * 4,
                  w * sizeof(Pixel));
  }

 private:
  SpriteData& sd_;
};

// Decodes the strip into frames; false with the reason when it cannot be used.
bool load_strip(SpriteData& sd, const std::filesystem::path& file, std::string& where,
                std::string& problem) {
  where = sd.def.file;
  if (file.empty()) {
    problem = "is not in the asset folders";
    return false;
  }
  where = file.string();
  thread_local std::vector<unsigned char> bytes;
  if (!read_whole_file(file, bytes)) {
    problem = "cannot be read";
    return false;
  }
  FramesSink sink(sd);
  if (assets::png_decode(bytes.data(), bytes.size(), sink, problem)) return true;
  give_frames(sd);
  return false;
}

void make_pixels(int id) {
  Cache& c = cache();
  SpriteData& sd = sprites()[static_cast<size_t>(id)];
  Slot& slot = c.slots[static_cast<size_t>(id)];
  sd.placeholder = true;
  // A sprite the manifest gives no file is still found by its name: art dropped into a folder
  // shows without touching the manifest.
  const std::filesystem::path named = sd.def.file.empty()
                                          ? asset_path_by_name(sd.def.name, {".png"}, "sprites")
                                          : std::filesystem::path{};
  if ((!sd.def.file.empty() || !named.empty()) && !slot.file_failed) {
    std::string where, problem;
    const std::filesystem::path file = named.empty() ? asset_path(sd.def.file) : named;
    if (load_strip(sd, file, where, problem)) {
      sd.placeholder = false;
    } else {
      const std::string line =
          "sprite " + sd.def.name + ": " + where + " " + problem + "; using a placeholder";
      // A file that is not there is art still to come; one that is there and fails is damaged.
      if (file.empty())
        log(line);
      else
        asset_file_damaged(file, line);
      slot.file_failed = true;
    }
  }
  if (sd.placeholder) {
    make_placeholder(sd);
    slot.caption_version = caption_version();
    log_once("placeholder sprite " + sd.def.name);
  }
  sd.facts.clear();
  for (const Image& img : sd.frames) sd.facts.push_back(frame_facts(img));
  slot.bytes = 0;
  for (const Image& img : sd.frames) slot.bytes += img.pixels.capacity() * sizeof(Pixel);
  slot.loaded = true;
  c.bytes += slot.bytes;
  c.loaded.push_back(id);
  evict_over_budget(id);
  if (c.bytes > c.budget) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "sprite cache: %s (%.1f MB) and the rest on screen need more than the budget "
                  "of %.1f MB; kept while they are drawn",
                  sd.def.name.c_str(), static_cast<double>(slot.bytes) / 1048576.0,
                  static_cast<double>(c.budget) / 1048576.0);
    log_once(line);
  }
}

// The sprite's pixels, made now if they are not in the cache; marks it used.
SpriteData* with_pixels(Sprite s) {
  if (s.index < 0 || s.index >= static_cast<int>(sprites().size())) return nullptr;
  Cache& c = cache();
  Slot& slot = c.slots[static_cast<size_t>(s.index)];
  // Captions in another language than the one now chosen are written again, unless this frame
  // drew the sprite already (its frames must hold to the frame's end).
  const SpriteData& sd = sprites()[static_cast<size_t>(s.index)];
  if (slot.loaded && sd.placeholder && slot.last_frame != c.frame &&
      slot.caption_version != caption_version() && has_looked_up_caption(sd.def))
    drop_pixels(s.index);
  slot.last_use = ++c.clock;
  slot.last_frame = c.frame;
  if (!slot.loaded) make_pixels(s.index);
  return &sprites()[static_cast<size_t>(s.index)];
}

// The size of a strip whose definition leaves it to the art, from the PNG header alone.
void size_from_header(SpriteDef& d, bool& failed) {
  std::string problem;
  const std::filesystem::path file = asset_path(d.file);
  int w = 0, h = 0;
  if (file.empty()) {
    problem = "is not in the asset folders";
  } else {
    unsigned char head[64] = {};
    std::size_t n = 0;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
      n = std::fread(head, 1, sizeof head, f);
      std::fclose(f);
      if (assets::png_read_size(head, n, w, h, problem)) {
        if (d.width <= 0) d.width = w / std::max(1, d.frames);
        if (d.height <= 0) d.height = h;
        if (d.width > 0 && d.height > 0) return;
        problem = "is " + std::to_string(w) + "x" + std::to_string(h) + ", too narrow for " +
                  std::to_string(d.frames) + " frames";
      }
    } else {
      problem = "cannot be read";
    }
  }
  const std::string line = "sprite " + d.name + ": " + (file.empty() ? d.file : file.string()) +
                           " " + problem + "; using a placeholder";
  if (file.empty())
    log(line);
  else
    asset_file_damaged(file, line);
  failed = true;
  d.width = d.width > 0 ? d.width : 16;
  d.height = d.height > 0 ? d.height : 16;
}

// The most pixels one sprite may ask for: what the cache may hold (never less than its default,
// so a small budget set for a test refuses nothing a game's data holds).
std::size_t bytes_allowed() {
  return std::max(cache().budget, kSpriteCacheDefaultBytes);
}

// A sprite no cache could hold is a slip in the data (a width of 100000, a billion frames), and
// making it would take all the memory there is: the size goes back to 16x16, then the frames to 1,
// each with one line that starts with `where`.
void bound_to_cache(SpriteDef& d, const std::string& where) {
  const double allowed = static_cast<double>(bytes_allowed());
  const std::string budget = std::to_string(bytes_allowed() >> 20) + " MB";
  if (frame_bytes(d) > allowed) {
    log(where + "size " + std::to_string(d.width) + "x" + std::to_string(d.height) +
        " is more than the sprite cache's budget of " + budget + "; refused, using 16x16");
    d.width = d.height = 16;
    d.bbox_right = d.bbox_bottom = -1;
  }
  if (frame_bytes(d) * d.frames > allowed) {
    log(where + std::to_string(d.frames) + " frames of " + std::to_string(d.width) + "x" +
        std::to_string(d.height) + " are more than the sprite cache's budget of " + budget +
        "; refused, using 1 frame");
    d.frames = 1;
  }
}

// Makes a definition usable: sizes at least 1 and a collision box (whole frame by default).
void settle(SpriteDef& d) {
  if (d.width <= 0 || d.height <= 0) {
    log("sprite " + d.name + ": size " + std::to_string(d.width) + "x" + std::to_string(d.height) +
        " is not positive, using 16x16");
    d.width = d.width > 0 ? d.width : 16;
    d.height = d.height > 0 ? d.height : 16;
  }
  if (d.bbox_right < 0) d.bbox_right = d.width - 1;
  if (d.bbox_bottom < 0) d.bbox_bottom = d.height - 1;
}

}  // namespace

Sprite sprite_add(const SpriteDef& def) {
  SpriteData sd;
  sd.def = def;
  sd.placeholder = def.file.empty();
  bool failed = false;
  if (sd.def.frames < 1) {
    log("sprite " + def.name + ": frames " + std::to_string(def.frames) +
        " is not positive, using 1");
    sd.def.frames = 1;
  }
  if (!def.file.empty() && (def.width <= 0 || def.height <= 0)) size_from_header(sd.def, failed);
  bound_to_cache(sd.def, "sprite " + def.name + ": ");
  settle(sd.def);

  // A sprite added again under its name replaces the old one and keeps its id, so reloading a
  // manifest does not shift the ids the generated names refer to.
  Cache& c = cache();
  auto& index = sprite_index_by_name();
  int id = -1;
  if (auto it = index.find(sd.def.name); it != index.end() && !sd.def.name.empty()) {
    id = it->second;
    drop_pixels(id);
    sprites()[static_cast<size_t>(id)] = std::move(sd);
  } else {
    id = static_cast<int>(sprites().size());
    if (!sd.def.name.empty()) index.emplace(sd.def.name, id);
    sprites().push_back(std::move(sd));
    c.slots.emplace_back();
  }
  c.slots[static_cast<size_t>(id)] = Slot{};
  c.slots[static_cast<size_t>(id)].file_failed = failed;
  return Sprite{id};
}

Sprite sprite_find(std::string_view name) {
  auto& index = sprite_index_by_name();
  auto it = index.find(name);
  if (it != index.end()) return Sprite{it->second};
  detail::warn_missing_asset("sprite", name);
  return Sprite{};
}

bool sprite_exists(std::string_view name) {
  auto& index = sprite_index_by_name();
  return !name.empty() && index.find(name) != index.end();
}

const SpriteData* sprite_data(Sprite s) {
  return with_pixels(s);
}

const SpriteDef* sprite_get_def(Sprite s) {
  const SpriteData* d = get(s);
  return d ? &d->def : nullptr;
}

bool sprite_is_loaded(Sprite s) {
  if (s.index < 0 || s.index >= static_cast<int>(sprites().size())) return false;
  return cache().slots[static_cast<size_t>(s.index)].loaded;
}

void sprite_cache_set_budget(std::size_t bytes) {
  cache().budget = bytes;
  evict_over_budget(-1);
}

std::size_t sprite_cache_budget() {
  return cache().budget;
}

std::size_t sprite_cache_bytes() {
  return cache().bytes;
}

int sprite_cache_count() {
  return static_cast<int>(cache().loaded.size());
}

void sprite_cache_end_frame() {
  // The frame is over: what it used may go now, back within the budget.
  ++cache().frame;
  evict_over_budget(-1);
}

void sprite_placeholder_labels_set(bool on) {
  // The names go on the screen beside the sprites (gfx/placeholder_labels.cpp), so the pixels
  // made already stay as they are.
  labels_shown() = on;
}

bool sprite_placeholder_labels() {
  return labels_shown();
}

void sprite_caption_lookup_set(std::function<std::string(std::string_view)> text,
                               std::function<int()> version) {
  caption_lookup() = {std::move(text), std::move(version)};
}

std::string sprite_caption_text(const std::string& caption) {
  if (caption.size() < 2 || caption[0] != '@') return caption;
  const CaptionLookup& l = caption_lookup();
  return l.text ? l.text(std::string_view(caption).substr(1)) : caption.substr(1);
}

void sprite_cache_release() {
  Cache& c = cache();
  while (!c.loaded.empty()) drop_pixels(c.loaded.back());
  c.pool.clear();
  c.pool_bytes = 0;
}

const std::string& sprite_get_name(Sprite s) {
  static const std::string none = "<undefined>";
  const SpriteData* d = get(s);
  return d ? d->def.name : none;
}

int sprite_get_number(Sprite s) {
  const SpriteData* d = get(s);
  return d ? d->def.frames : 0;
}
int sprite_get_width(Sprite s) {
  const SpriteData* d = get(s);
  return d ? d->def.width : 0;
}
int sprite_get_height(Sprite s) {
  const SpriteData* d = get(s);
  return d ? d->def.height : 0;
}
int sprite_get_xoffset(Sprite s) {
  const SpriteData* d = get(s);
  return d ? d->def.xorigin : 0;
}
int sprite_get_yoffset(Sprite s) {
  const SpriteData* d = get(s);
  return d ? d->def.yorigin : 0;
}
int sprite_count() {
  return static_cast<int>(sprites().size());
}

// --- The manifest --------------------------------------------------------------------------------

namespace {

// Reads one manifest entry; every problem is logged and the field keeps its default.
// "#rrggbb" as 0xRRGGBB, "rainbow" as -1; nullopt for anything else.
std::optional<int> colour_of(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string t = v.get<std::string>();
  if (t == "rainbow") return -1;
  if (t.size() != 7 || t[0] != '#') return std::nullopt;
  int c = 0;
  for (size_t i = 1; i < 7; ++i) {
    const char ch = t[i];
    const int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                      : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                      : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                               : -1;
    if (digit < 0) return std::nullopt;
    c = c * 16 + digit;
  }
  return c;
}

// What the placeholder draws the sprite as: its kind and the words, colours and signs it shows.
// A value of the wrong shape is logged and left out, and the sprite keeps its family's look.
void read_placeholder_kind(const std::string& where, const nlohmann::json& e, SpriteDef& d) {
  auto text = [&](const char* key, std::string& out) {
    auto it = e.find(key);
    if (it == e.end()) return;
    if (it->is_string())
      out = it->get<std::string>();
    else
      log(where + "\"" + key + "\" should be a text, got " + it->dump());
  };
  text("kind", d.kind);
  if (!d.kind.empty() && !placeholder::kind_known(d.kind)) {
    log(where + "\"kind\" \"" + d.kind + "\" is no placeholder kind; drawn by its name");
    d.kind.clear();
  }
  text("who", d.who);
  text("pattern", d.pattern);
  if (!d.pattern.empty() && !placeholder::pattern_known(d.pattern)) {
    log(where + "\"pattern\" \"" + d.pattern + "\" is no ground the placeholders draw; left out");
    d.pattern.clear();
  }
  std::string caption;
  text("caption", caption);
  if (!caption.empty() && d.captions.empty()) d.captions.assign(static_cast<size_t>(d.frames), caption);
  // "colours", "signs" and "pose": one per frame, or one for every frame.
  auto per_frame = [&](const char* key, auto convert, auto& out) {
    auto it = e.find(key);
    if (it == e.end()) return;
    const nlohmann::json list = it->is_array() ? *it : nlohmann::json::array({*it});
    bool ok = !list.empty() && list.size() <= static_cast<size_t>(d.frames);
    for (const auto& v : ok ? list : nlohmann::json::array()) {
      auto c = convert(v);
      ok = ok && c.has_value();
      if (!ok) break;
      out.push_back(*c);
    }
    if (!ok) {
      out.clear();
      log(where + "\"" + key + "\" should be one value or one per frame, got " + it->dump());
    } else if (list.size() == 1) {
      out.assign(static_cast<size_t>(d.frames), out.front());
    }
  };
  per_frame("colours", colour_of, d.colours);
  per_frame("signs",
            [](const nlohmann::json& v) -> std::optional<std::string> {
              // "" leaves a frame without a sign.
              if (v.is_string() && (v.get<std::string>().empty() || placeholder::sign_known(v.get<std::string>())))
                return v.get<std::string>();
              return std::nullopt;
            },
            d.signs);
  per_frame("pose",
            [](const nlohmann::json& v) -> std::optional<std::string> {
              if (v.is_string() && placeholder::pose_known(v.get<std::string>()))
                return v.get<std::string>();
              return std::nullopt;
            },
            d.poses);
  if (auto it = e.find("mark"); it != e.end()) {
    if (it->is_number())
      d.mark = it->get<double>();
    else
      log(where + "\"mark\" should be a frame number, got " + it->dump());
  }
  if (auto it = e.find("glitch"); it != e.end()) {
    if (it->is_boolean())
      d.glitch = it->get<bool>();
    else
      log(where + "\"glitch\" should be true or false, got " + it->dump());
  }
  if (auto it = e.find("see_through"); it != e.end()) {
    if (it->is_boolean())
      d.see_through = it->get<bool>();
    else
      log(where + "\"see_through\" should be true or false, got " + it->dump());
  }
  if (auto it = e.find("buttons"); it != e.end()) {
    bool ok = it->is_array();
    for (const auto& b : ok ? *it : nlohmann::json::array()) {
      ok = ok && b.is_array() && b.size() >= 5 && b.size() <= 7;
      for (size_t i = 0; ok && i < 4; ++i) ok = b[i].is_number_integer();
      ok = ok && b[4].is_string() && (b.size() < 6 || b[5].is_number_integer());
      ok = ok && (b.size() < 7 || (b[6].is_string() && placeholder::sign_known(b[6].get<std::string>())));
      if (!ok) break;
      d.buttons.push_back({b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>(),
                           b[4].get<std::string>(), b.size() >= 6 ? b[5].get<int>() : -1,
                           b.size() == 7 ? b[6].get<std::string>() : std::string()});
    }
    if (!ok) {
      d.buttons.clear();
      log(where + "\"buttons\" should be a list of [x, y, width, height, caption, pressed frame, sign] "
          "(the last two may be left out), got " + it->dump());
    }
  }
  if (auto it = e.find("labels"); it != e.end()) {
    bool ok = it->is_array();
    for (const auto& b : ok ? *it : nlohmann::json::array()) {
      ok = ok && b.is_array() && b.size() == 5;
      for (size_t i = 0; ok && i < 4; ++i) ok = b[i].is_number_integer();
      ok = ok && b[4].is_string();
      if (!ok) break;
      d.labels.push_back({b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>(),
                          b[4].get<std::string>()});
    }
    if (!ok) {
      d.labels.clear();
      log(where + "\"labels\" should be a list of [x, y, width, height, caption], got " + it->dump());
    }
  }
}

SpriteDef parse_entry(const std::string& file, const std::string& name, const nlohmann::json& e) {
  SpriteDef d;
  d.name = name;
  const std::string where = file + ": sprite " + name + ": ";
  if (!e.is_object()) {
    log(where + "entry is not an object; using defaults");
    return d;
  }
  auto read_int = [&](const char* key, int& out) {
    auto it = e.find(key);
    if (it == e.end()) return false;
    if (it->is_number_integer()) {
      out = it->get<int>();
      return true;
    }
    log(where + "\"" + key + "\" should be an integer, got " + it->dump());
    return false;
  };
  const bool width_given = read_int("w", d.width);
  const bool height_given = read_int("h", d.height);
  if (read_int("frames", d.frames) && d.frames < 1) {
    log(where + "\"frames\" should be at least 1, got " + std::to_string(d.frames));
    d.frames = 1;
  }
  if (width_given && d.width < 1) {
    log(where + "\"w\" should be at least 1, got " + std::to_string(d.width));
    d.width = 16;
  }
  if (height_given && d.height < 1) {
    log(where + "\"h\" should be at least 1, got " + std::to_string(d.height));
    d.height = 16;
  }
  // Before anything counts the frames ("over" lists every one).
  bound_to_cache(d, where);
  read_int("xorig", d.xorigin);
  read_int("yorig", d.yorigin);
  if (auto it = e.find("mask"); it != e.end()) {
    const std::string m = it->is_string() ? it->get<std::string>() : std::string();
    if (m == "box")
      d.mask = MaskKind::Box;
    else if (m == "ellipse")
      d.mask = MaskKind::Ellipse;
    else if (m == "precise")
      d.mask = MaskKind::Precise;
    else
      log(where + "\"mask\" should be \"box\", \"ellipse\" or \"precise\", got " + it->dump());
  }
  if (auto it = e.find("bbox"); it != e.end()) {
    bool ok = it->is_array() && it->size() == 4;
    if (ok)
      for (const auto& v : *it) ok = ok && v.is_number();
    if (ok) {
      d.bbox_left = static_cast<int>((*it)[0].get<double>());
      d.bbox_top = static_cast<int>((*it)[1].get<double>());
      d.bbox_right = static_cast<int>((*it)[2].get<double>());
      d.bbox_bottom = static_cast<int>((*it)[3].get<double>());
    } else {
      log(where + "\"bbox\" should be [left, top, right, bottom], got " + it->dump());
    }
  }
  if (auto it = e.find("speed"); it != e.end()) {
    if (it->is_number())
      d.speed = it->get<double>();
    else
      log(where + "\"speed\" should be a number, got " + it->dump());
  }
  if (auto it = e.find("file"); it != e.end()) {
    if (!it->is_string())
      log(where + "\"file\" should be a string, got " + it->dump());
    else if (manifest_file_allowed(where, it->get<std::string>()))
      d.file = it->get<std::string>();
  }
  if (auto it = e.find("fields"); it != e.end()) {
    bool ok = it->is_array();
    for (const auto& f : ok ? *it : nlohmann::json::array()) {
      ok = ok && f.is_array() && f.size() == 4;
      for (const auto& v : ok ? f : nlohmann::json::array()) ok = ok && v.is_number_integer();
      if (!ok) break;
      d.fields.push_back({f[0].get<int>(), f[1].get<int>(), f[2].get<int>(), f[3].get<int>()});
    }
    if (!ok) {
      d.fields.clear();
      log(where + "\"fields\" should be a list of [x, y, width, height], got " + it->dump());
    }
  }
  // "over": true for every frame, or a list of frame numbers.
  if (auto it = e.find("over"); it != e.end()) {
    bool ok = it->is_boolean() || it->is_array();
    if (it->is_boolean() && it->get<bool>())
      for (int f = 0; f < d.frames; ++f) d.over_frames.push_back(f);
    for (const auto& f : it->is_array() ? *it : nlohmann::json::array()) {
      ok = ok && f.is_number_integer() && f.get<int>() >= 0 && f.get<int>() < d.frames;
      if (!ok) break;
      d.over_frames.push_back(f.get<int>());
    }
    if (!ok) {
      d.over_frames.clear();
      log(where + "\"over\" should be true or a list of frame numbers, got " + it->dump());
    }
  }
  if (auto it = e.find("captions"); it != e.end()) {
    bool ok = it->is_array() && it->size() <= static_cast<size_t>(d.frames);
    for (const auto& c : ok ? *it : nlohmann::json::array()) {
      ok = ok && c.is_string();
      if (!ok) break;
      d.captions.push_back(c.get<std::string>());
    }
    if (!ok) {
      d.captions.clear();
      log(where + "\"captions\" should be a list of at most one text per frame, got " +
          it->dump());
    }
  }
  read_placeholder_kind(where, e, d);
  manifest_warn_unknown_keys(where, e,
                             {"w", "h", "frames", "xorig", "yorig", "mask", "bbox", "speed", "file",
                              "fields", "over", "captions", "kind", "caption", "who", "colours",
                               "signs", "pose", "pattern", "mark", "glitch", "see_through", "buttons",
                               "labels"});
  // With art but no size, the strip decides (see load_strip).
  if (!d.file.empty()) {
    if (!width_given) d.width = 0;
    if (!height_given) d.height = 0;
  }
  return d;
}

}  // namespace

bool SpriteDef::frame_is_over(int frame) const {
  return std::find(over_frames.begin(), over_frames.end(), frame) != over_frames.end();
}

bool sprite_manifest_load(const std::filesystem::path& file) {
  const std::string fname = file.string();
  const std::optional<nlohmann::json> read = manifest_read(file, "sprite");
  if (!read) return false;
  const nlohmann::json& doc = *read;
  // nlohmann's object is a std::map, so this walk is in name order: the order assetgen numbers.
  for (const auto& [name, entry] : doc.items()) sprite_add(parse_entry(fname, name, entry));
  return true;
}

// --- Asset roots ---------------------------------------------------------------------------------

namespace {

std::uint64_t& roots_version() {
  static std::uint64_t v = 0;
  return v;
}

}  // namespace

// Pixels and verdicts on files came from the old folders: they are made again from the new ones.
void asset_roots_set(std::vector<std::filesystem::path> r) {
  roots() = std::move(r);
  ++roots_version();
  sprite_cache_release();
  for (Slot& slot : cache().slots) slot.file_failed = false;
}

std::uint64_t asset_roots_version() {
  return roots_version();
}

std::filesystem::path asset_path_by_name(std::string_view name,
                                         std::initializer_list<const char*> extensions,
                                         const char* folder) {
  if (name.empty()) return {};
  std::error_code ec;
  for (const auto& root : roots()) {
    for (const std::filesystem::path& dir : {root / folder, root}) {
      for (const char* ext : extensions) {
        std::filesystem::path p = dir / (std::string(name) + ext);
        if (std::filesystem::is_regular_file(p, ec)) return p;
      }
    }
  }
  return {};
}

const std::vector<std::filesystem::path>& asset_roots() {
  return roots();
}

std::filesystem::path asset_path(std::string_view relative) {
  if (relative.empty()) return {};
  const std::filesystem::path rel{std::string(relative)};
  std::error_code ec;
  if (rel.is_absolute() || roots().empty())
    return std::filesystem::is_regular_file(rel, ec) ? rel : std::filesystem::path{};
  for (const auto& root : roots()) {
    std::filesystem::path p = root / rel;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

}  // namespace rt

// The developer's --labels: each placeholder sprite on the screen gets its name (and frame number)
// written beside it, on the finished screen.
//
// The names used to be written into the placeholder's own pixels, where a small sprite cut them to
// a few letters and a scaled or rotated one bent them. Here the draw calls only note where each
// placeholder frame landed; once the screen pass is over the names are set in the built-in font on
// a dark backing, above the sprite's box (below it, or inside its top edge, where the screen has
// no room above), never over a name already set.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/raster.h"

namespace rt::gfx {

namespace {

struct Box {
  int x0, y0, x1, y1;  // x1, y1 past the end
  bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// A run drawing outside frames (a test, a tool) never clears the list: this bounds it.
constexpr size_t kMaxNoted = 4096;
constexpr int kGlyphHeightPx = 7;
constexpr int kPadPx = 1;
constexpr int kBackingAlpha = 190;
// Where above and below are taken, the name may climb this many rows further up.
constexpr int kExtraRows = 3;

std::vector<LabelNote>& noted() {
  static std::vector<LabelNote> list;
  return list;
}

void backing(Image& img, const Box& b) {
  for (int y = std::max(0, b.y0); y < std::min(img.height, b.y1); ++y)
    for (int x = std::max(0, b.x0); x < std::min(img.width, b.x1); ++x) {
      Pixel& p = img.at(x, y);
      const auto dark = [](std::uint32_t c) {
        return static_cast<int>(c * (255 - kBackingAlpha) / 255 + 12 * kBackingAlpha / 255);
      };
      p = make_pixel(make_colour_rgb(dark(p & 255u), dark((p >> 8) & 255u), dark((p >> 16) & 255u)),
                     255);
    }
}

}  // namespace

void label_note(const std::string& name, int frame, int frames, const ImageDraw& d) {
  const Target* t = current_target();
  if (!t || !t->image || noted().size() >= kMaxNoted) return;
  const Affine m = compose(current_transform(), d.place);
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto [u, v] : {std::pair{0, 0}, {d.sw, 0}, {0, d.sh}, {d.sw, d.sh}}) {
    double px = 0, py = 0;
    m.apply(u, v, px, py);
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
  }
  if (!(x1 > x0) || !(y1 > y0)) return;
  std::string text = name;
  if (frames > 1) text += " " + std::to_string(frame);
  noted().push_back({std::move(text), t->image, x0, y0, x1, y1});
}

namespace {
struct DrawnWatch {
  bool on = false;
  std::vector<DrawnSprite> list;
};
DrawnWatch& drawn_watch() {
  static DrawnWatch w;
  return w;
}
}  // namespace

void sprites_drawn_watch(bool on) {
  drawn_watch().on = on;
  drawn_watch().list.clear();
}

const std::vector<DrawnSprite>& sprites_drawn() {
  return drawn_watch().list;
}

void sprites_drawn_clear() {
  drawn_watch().list.clear();
}

void sprite_drawn_note(const std::string& name, int frame, bool placeholder, const ImageDraw& d) {
  DrawnWatch& w = drawn_watch();
  const Target* t = current_target();
  if (!w.on || !t || !t->image || w.list.size() >= kMaxNoted) return;
  const Affine m = compose(current_transform(), d.place);
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& [u, v] : {std::pair{0, 0}, {d.sw, 0}, {0, d.sh}, {d.sw, d.sh}}) {
    double px = 0, py = 0;
    m.apply(u, v, px, py);
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
  }
  w.list.push_back({name, frame, placeholder, t->image, x0, y0, x1, y1});
}

void labels_clear() {
  noted().clear();
}

size_t labels_noted() {
  return noted().size();
}

const std::vector<LabelNote>& labels_list() { return noted(); }

void labels_draw(Image& screen, const Image& app) {
  if (noted().empty() || screen.width <= 0 || screen.height <= 0) return;
  // What went onto the application surface reaches the screen scaled to it.
  const double ax = app.width > 0 ? static_cast<double>(screen.width) / app.width : 1;
  const double ay = app.height > 0 ? static_cast<double>(screen.height) / app.height : 1;
  const Box whole{0, 0, screen.width, screen.height};
  struct OnScreen {
    const std::string* text;
    Box box;
  };
  std::vector<OnScreen> shown;
  for (const LabelNote& n : noted()) {
    double sx = 1, sy = 1;
    if (n.target == &app) {
      sx = ax;
      sy = ay;
    } else if (n.target != &screen) {
      continue;  // an offscreen surface: where it reaches the screen is not known here
    }
    const Box box{static_cast<int>(std::floor(n.x0 * sx)), static_cast<int>(std::floor(n.y0 * sy)),
                  static_cast<int>(std::ceil(n.x1 * sx)), static_cast<int>(std::ceil(n.y1 * sy))};
    if (!box.meets(whole)) continue;
    // One name for a sprite drawn twice in one place (a tint pass over itself).
    bool repeat = false;
    for (const OnScreen& o : shown)
      repeat = repeat || (*o.text == n.text && o.box.x0 == box.x0 && o.box.y0 == box.y0 &&
                          o.box.x1 == box.x1 && o.box.y1 == box.y1);
    if (!repeat) shown.push_back({&n.text, box});
  }
  // A name is best kept off the other small things on the screen (a shadow's name over the Hand
  // hides the Hand); backdrops and overlays cover everything, so they don't count.
  auto small = [&](const Box& b) {
    return b.x1 - b.x0 < screen.width / 2 && b.y1 - b.y0 < screen.height / 2;
  };
  std::vector<Box> placed;
  for (const OnScreen& o : shown) {
    const std::string& text = *o.text;
    const Box& sprite = o.box;

    const int w = builtin_text_width(text.c_str()) + 2 * kPadPx;
    const int h = kGlyphHeightPx + 2 * kPadPx;
    const int cx = (sprite.x0 + sprite.x1) / 2;
    auto at = [&](int x, int y) {
      x = std::clamp(x, 0, std::max(0, screen.width - w));
      y = std::clamp(y, 0, std::max(0, screen.height - h));
      return Box{x, y, x + w, y + h};
    };
    const int cy = (sprite.y0 + sprite.y1) / 2 - h / 2;
    std::vector<Box> tries;
    if (sprite.y0 - h >= 0) tries.push_back(at(cx - w / 2, sprite.y0 - h));
    if (sprite.y1 + h <= screen.height) tries.push_back(at(cx - w / 2, sprite.y1));
    if (sprite.x1 + w <= screen.width) tries.push_back(at(sprite.x1 + 1, cy));
    if (sprite.x0 - w >= 0) tries.push_back(at(sprite.x0 - w - 1, cy));
    tries.push_back(at(sprite.x0, sprite.y0));
    for (int k = 1; k <= kExtraRows; ++k) tries.push_back(at(cx - w / 2, sprite.y0 - h * (k + 1)));
    auto clear_of = [&](const Box& b, bool of_sprites) {
      for (const Box& p : placed)
        if (b.meets(p)) return false;
      if (of_sprites)
        for (const OnScreen& other : shown)
          if (&other != &o && small(other.box) && b.meets(other.box)) return false;
      return true;
    };
    const Box* chosen = nullptr;
    for (const bool of_sprites : {true, false})
      for (const Box& b : tries)
        if (!chosen && clear_of(b, of_sprites)) chosen = &b;
    if (!chosen) continue;  // every place is taken by other names: none is better than a smudge
    placed.push_back(*chosen);
    backing(screen, *chosen);
    draw_builtin_text(screen, chosen->x0 + kPadPx, chosen->y0 + kPadPx, text.c_str(),
                      make_pixel(c_white, 255));
  }
}

}  // namespace rt::gfx

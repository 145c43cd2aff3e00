// Placeholder sprites: what a player sees for every sprite whose art is not drawn yet.
//
// A screenshot of an unfinished room should read as a scene, so each sprite is drawn as what its
// name says: the Hand as a small hand facing its way, characters as figures with eyes in their
// own colours, props as silhouettes, the interface's boxes as bordered boxes text sits inside,
// and room-sized pictures as soft gradients. Frames differ, so animations visibly play.
//
// Shapes are painted into a map of materials first, then coloured with a dark outline round
// them, which keeps every silhouette legible on any ground. Everything comes from the name's hash
// and the name's own generator, in arithmetic that is the same on every machine (the golden
// images depend on it); angles go through the shared sine table.
#include "assets/placeholder_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "assets/placeholder_kit.h"
#include "gfx/context.h"
#include "runtime/assets.h"
#include "utf8.h"

namespace rt::placeholder {
namespace {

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

double cos_turns(double t) {
  return sine_turns(t + 0.25);
}

// --- Colours -------------------------------------------------------------------------------------

struct Rgb {
  int r, g, b;
};

Rgb mix(Rgb a, Rgb b, int t256) {
  return {a.r + (b.r - a.r) * t256 / 256, a.g + (b.g - a.g) * t256 / 256,
          a.b + (b.b - a.b) * t256 / 256};
}
Rgb shade(Rgb c, int percent) {
  return {std::clamp(c.r * percent / 100, 0, 255), std::clamp(c.g * percent / 100, 0, 255),
          std::clamp(c.b * percent / 100, 0, 255)};
}
Pixel px(Rgb c, int alpha = 255) {
  return make_pixel(make_colour_rgb(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255),
                                    std::clamp(c.b, 0, 255)),
                    alpha);
}

// A muted colour of the name's hue (integer HSV with the hue on 0..359).
Rgb hue_colour(std::uint32_t h, int sat, int val) {
  const int hue = static_cast<int>(h % 360u);
  const int sector = hue / 60, f = (hue % 60) * 255 / 60;
  const int p = val * (255 - sat) / 255;
  const int q = val * (255 - sat * f / 255) / 255;
  const int t = val * (255 - sat * (255 - f) / 255) / 255;
  switch (sector) {
    case 0: return {val, t, p};
    case 1: return {q, val, p};
    case 2: return {p, val, t};
    case 3: return {p, q, val};
    case 4: return {t, p, val};
    default: return {val, p, q};
  }
}

constexpr Rgb kOutline{24, 20, 28};
constexpr Rgb kWhite{245, 245, 240};
constexpr Rgb kSkin{236, 214, 190};

// The characters' own colours, so each is known at a glance.
Rgb character_colour(const std::string& l, std::uint32_t h) {
  struct Row {
    const char* token;
    Rgb colour;
  };
  static constexpr Row kRows[] = {
      {"gold", {222, 180, 60}},      {"watcher", {196, 196, 210}}, {"gardener", {86, 150, 80}},
      {"rida", {226, 110, 160}},     {"boxer", {232, 140, 50}},    {"fighter1", {214, 80, 60}},
      {"fighter2", {70, 120, 210}},  {"fighter3", {150, 90, 190}}, {"ziz", {140, 90, 200}},
      {"handpal", {150, 200, 236}},  {"dazoro", {150, 40, 50}},    {"dummy", {190, 160, 110}},
      {"fingertaker", {90, 90, 100}}, {"handthing", {120, 140, 90}}, {"ghab", {110, 100, 140}},
      {"dudadaz", {200, 180, 70}},   {"ruvidu", {170, 50, 120}},
  };
  for (const Row& r : kRows)
    if (l.find(r.token) != std::string::npos) return r.colour;
  return hue_colour(h, 120, 200);
}

// --- A canvas of materials -----------------------------------------------------------------------

// Each pixel holds a material (0: empty); colouring and the outline come after the shapes.
struct Canvas {
  int w, h;
  std::vector<std::uint8_t> m;
  Canvas(int w_, int h_) : w(w_), h(h_), m(static_cast<size_t>(w_) * h_, 0) {}

  void set(int x, int y, std::uint8_t id) {
    if (x >= 0 && y >= 0 && x < w && y < h) m[static_cast<size_t>(y) * w + x] = id;
  }
  std::uint8_t get(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h ? m[static_cast<size_t>(y) * w + x] : 0;
  }
  // Pixel centres inside the ellipse.
  void ellipse(double cx, double cy, double rx, double ry, std::uint8_t id) {
    if (rx <= 0 || ry <= 0) return;
    const int x0 = std::max(0, static_cast<int>(cx - rx) - 1), x1 = std::min(w - 1, static_cast<int>(cx + rx) + 1);
    const int y0 = std::max(0, static_cast<int>(cy - ry) - 1), y1 = std::min(h - 1, static_cast<int>(cy + ry) + 1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        if (dx * dx + dy * dy <= 1.0) set(x, y, id);
      }
  }
  void disc(double cx, double cy, double r, std::uint8_t id) { ellipse(cx, cy, r, r, id); }
  // A line with round ends, r wide on each side.
  void capsule(double ax, double ay, double bx, double by, double r, std::uint8_t id) {
    const int x0 = std::max(0, static_cast<int>(std::min(ax, bx) - r) - 1);
    const int x1 = std::min(w - 1, static_cast<int>(std::max(ax, bx) + r) + 1);
    const int y0 = std::max(0, static_cast<int>(std::min(ay, by) - r) - 1);
    const int y1 = std::min(h - 1, static_cast<int>(std::max(ay, by) + r) + 1);
    const double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const double px_ = x + 0.5 - ax, py_ = y + 0.5 - ay;
        const double t = len2 > 0 ? std::clamp((px_ * vx + py_ * vy) / len2, 0.0, 1.0) : 0.0;
        const double dx = px_ - t * vx, dy = py_ - t * vy;
        if (dx * dx + dy * dy <= r * r) set(x, y, id);
      }
  }
  void rect(double x0, double y0, double x1, double y1, std::uint8_t id) {
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(h, static_cast<int>(y1 + 0.999)); ++y)
      for (int x = std::max(0, static_cast<int>(x0)); x < std::min(w, static_cast<int>(x1 + 0.999)); ++x)
        set(x, y, id);
  }
};

// Colours the canvas into img: each material its colour (a little darker at its lower right
// edge, for shape), and a dark outline on empty pixels next to any material.
void paint(const Canvas& c, Image& img, const std::array<Rgb, 8>& colours, bool outline = true,
           int alpha = 255) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const std::uint8_t id = c.get(x, y);
      if (id) {
        Rgb col = colours[id];
        if (c.get(x + 1, y + 1) != id) col = shade(col, 78);
        img.at(x, y) = px(col, alpha);
      } else if (outline && (c.get(x - 1, y) || c.get(x + 1, y) || c.get(x, y - 1) || c.get(x, y + 1))) {
        img.at(x, y) = px(kOutline, 255);
      }
    }
}

// --- The families --------------------------------------------------------------------------------

enum Mat : std::uint8_t { kNone, kBody, kDark, kLight, kEyeWhite, kPupil, kAccent, kExtra };

void draw_hand(const SpriteDef& d, int frame, Image& img) {
  const std::string l = lower(d.name);
  // The way it faces, from the name: up is -y. Longest names first, so "UpLeft" is not "Up".
  double dx = 0, dy = 1;
  struct Way {
    const char* token;
    double x, y;
  };
  static constexpr Way kWays[] = {{"upleft", -0.7071, -0.7071},   {"upright", 0.7071, -0.7071},
                                  {"downleft", -0.7071, 0.7071},  {"downright", 0.7071, 0.7071},
                                  {"up", 0, -1},                  {"down", 0, 1},
                                  {"left", -1, 0},                {"right", 1, 0}};
  for (const Way& w : kWays)
    if (l.find(w.token, 5) != std::string::npos) {
      dx = w.x;
      dy = w.y;
      break;
    }
  const double s = std::min(d.width, d.height) / 16.0;
  const double cx = d.width / 2.0, cy = d.height / 2.0;
  Canvas c(d.width, d.height);
  const double px_ = -dy, py_ = dx;  // across the hand
  // Swimming: water under the hand, which the hand is drawn over.
  if (l.find("swim") != std::string::npos) c.rect(0, d.height - 3 * s, d.width, d.height, kExtra);
  // Fingers: four, reaching the way it faces; a step cycle moves them in turn.
  // Across the hand they sit two pixels apart (at 16 px), so the outline shows between them.
  for (int k = 0; k < 4; ++k) {
    const double across = (k - 1.5) * 2.0 * s + 0.5;
    const int phase = (frame + k) % 4;
    const double reach = (3.2 + (phase == 0 ? 1.0 : phase == 2 ? -0.6 : 0.2)) * s;
    const double bx = cx + px_ * across + dx * 1.5 * s, by = cy + py_ * across + dy * 1.5 * s;
    c.capsule(bx, by, bx + dx * reach, by + dy * reach, 0.62 * s, kBody);
  }
  // The palm, and the thumb out to one side.
  c.ellipse(cx - dx * 0.8 * s, cy - dy * 0.8 * s, 3.6 * s, 3.6 * s, kBody);
  const double tx = cx - px_ * 3.4 * s, ty = cy - py_ * 3.4 * s;
  c.capsule(cx - px_ * 2.0 * s, cy - py_ * 2.0 * s, tx + dx * 1.2 * s, ty + dy * 1.2 * s, 0.85 * s, kBody);
  if (l.find("lantern") != std::string::npos) c.disc(cx + dx * 5.5 * s, cy + dy * 5.5 * s, 1.8 * s, kAccent);
  if (l.find("shovel") != std::string::npos)
    c.capsule(cx - px_ * 5 * s, cy - py_ * 5 * s, cx + px_ * 5 * s, cy + py_ * 5 * s, 0.6 * s, kDark);
  std::array<Rgb, 8> col{};
  col[kBody] = kSkin;
  col[kDark] = {120, 120, 130};
  col[kAccent] = {250, 210, 90};
  col[kExtra] = {90, 150, 220};
  paint(c, img, col);
}

void draw_figure(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const std::string l = lower(d.name);
  const Rgb body = character_colour(d.who.empty() ? l : lower(d.who), h);
  // A talking head ("sZizTalk_...", "sWatcherTalk"), but not a stalker ("sWatcherStalk").
  const size_t talk = l.find("talk");
  const bool portrait = d.width >= 48 && (d.kind == "speaker" || (talk != std::string::npos && talk > 0 &&
                                                                  l[talk - 1] != 's'));
  const double w = d.width, hh = d.height, s = std::min(w, hh);
  // A gentle bob over the frames, and a blink on one frame in six.
  const double bob = (frame % 2) * std::max(1.0, s / 32.0);
  const bool blink = d.frames >= 4 && frame % 6 == 3;
  Canvas c(d.width, d.height);
  double head_x = w / 2, head_y, head_r;
  if (portrait) {
    head_r = s * 0.36;
    head_y = hh * 0.46 + bob;
    c.ellipse(w / 2, hh * 1.02, s * 0.42, s * 0.3, kBody);  // shoulders
  } else {
    head_r = s * 0.2;
    head_y = hh * 0.3 + bob;
    c.capsule(w / 2, hh * 0.52 + bob, w / 2, hh * 0.86, s * 0.2, kBody);
    // Arms swing the other way from the bob, legs below.
    const double swing = (frame % 2 ? 1 : -1) * s * 0.06;
    c.capsule(w / 2 - s * 0.18, hh * 0.55 + bob, w / 2 - s * 0.3, hh * 0.72 + swing, s * 0.06, kBody);
    c.capsule(w / 2 + s * 0.18, hh * 0.55 + bob, w / 2 + s * 0.3, hh * 0.72 - swing, s * 0.06, kBody);
  }
  c.disc(head_x, head_y, head_r, kBody);
  const double eye_dx = head_r * 0.42, eye_y = head_y - head_r * 0.1;
  const double eye_r = std::max(1.0, head_r * 0.26);
  for (int side : {-1, 1}) {
    if (blink) {
      c.rect(head_x + side * eye_dx - eye_r, eye_y, head_x + side * eye_dx + eye_r, eye_y + std::max(1.0, eye_r * 0.4), kPupil);
    } else {
      c.disc(head_x + side * eye_dx, eye_y, eye_r, kEyeWhite);
      c.disc(head_x + side * eye_dx, eye_y + eye_r * 0.2, std::max(0.6, eye_r * 0.5), kPupil);
    }
  }
  if (portrait || s >= 40) {
    // A mouth that opens and closes, as a talking head's does.
    const double open = portrait ? (frame % 3) * head_r * 0.08 : 0;
    c.ellipse(head_x, head_y + head_r * 0.5, head_r * 0.3, std::max(0.6, head_r * 0.06 + open), kDark);
  }
  std::array<Rgb, 8> col{};
  col[kBody] = body;
  col[kDark] = shade(body, 40);
  col[kEyeWhite] = kWhite;
  col[kPupil] = l.find("watcher") != std::string::npos ? Rgb{200, 30, 40} : kOutline;
  paint(c, img, col);
}

// The frame's pose ("" standing).
const std::string& pose_of(const SpriteDef& d, int frame) {
  static const std::string standing;
  return frame >= 0 && static_cast<size_t>(frame) < d.poses.size()
             ? d.poses[static_cast<size_t>(frame)]
             : standing;
}

// A figure lying in a bed seen from above: the head on the pillow at the left, the body under a
// blanket of the character's colour that rises and falls with the frames, so the picture is as
// wide as the bed and reads as someone lying down, not standing. An empty bed ("bed") keeps the
// pillow and the blanket thrown back.
void draw_figure_in_bed(const SpriteDef& d, int frame, Image& img, std::uint32_t h,
                        const std::string& pose) {
  const std::string l = lower(d.name);
  const Rgb body = character_colour(d.who.empty() ? l : lower(d.who), h);
  const double w = d.width, hh = d.height;
  const double breath = (frame % 2) * std::max(1.0, hh / 32.0);
  Canvas c(d.width, d.height);
  c.rect(w * 0.04, hh * 0.22, w * 0.96, hh * 0.82, kExtra);   // the bed's frame
  c.rect(w * 0.08, hh * 0.28, w * 0.92, hh * 0.76, kAccent);  // the sheet
  c.rect(w * 0.1, hh * 0.32, w * 0.3, hh * 0.72, kLight);     // the pillow
  if (pose == "bed") {
    c.rect(w * 0.7, hh * 0.3, w * 0.9, hh * 0.74, kDark);  // the blanket, thrown back
  } else {
    const double head_x = w * 0.22, head_y = hh * 0.52, head_r = std::max(2.0, hh * 0.14);
    c.rect(w * 0.32, hh * 0.3 - breath, w * 0.9, hh * 0.76, kBody);
    c.rect(w * 0.32, hh * 0.3 - breath, w * 0.36, hh * 0.76, kDark);  // the blanket's turned edge
    c.disc(head_x, head_y, head_r, kBody);
    // Eyes across the face, as the head lies: shut lines asleep, open dots awake.
    const double eye_dx = head_r * 0.35, eye_dy = head_r * 0.42,
                 eye_r = std::max(1.0, head_r * 0.24);
    for (int side : {-1, 1}) {
      const double ex = head_x + eye_dx, ey = head_y + side * eye_dy;
      if (pose == "asleep")
        c.rect(ex - std::max(1.0, eye_r * 0.4), ey - eye_r, ex + std::max(1.0, eye_r * 0.4),
               ey + eye_r, kPupil);
      else
        c.disc(ex, ey, eye_r, kPupil);
    }
  }
  std::array<Rgb, 8> col{};
  col[kBody] = body;
  // Nobody's colour stays on an empty bed.
  col[kDark] = pose == "bed" ? Rgb{150, 160, 190} : shade(body, 70);
  col[kExtra] = {120, 84, 56};
  col[kAccent] = {206, 210, 222};
  col[kLight] = kWhite;
  col[kPupil] = kOutline;
  paint(c, img, col);
}

void draw_tree(const SpriteDef& d, int frame, Image& img, Rng& rng) {
  const std::string l = lower(d.name);
  const double w = d.width, h = d.height;
  const bool crown_only = l.find("top") != std::string::npos;
  const bool trunk_only = l.find("trunk") != std::string::npos;
  // The crown leans a little with the frames, as in wind.
  const double sway = d.frames > 1 ? cos_turns(static_cast<double>(frame) / d.frames) * w * 0.04 : 0;
  Canvas c(d.width, d.height);
  if (!crown_only) {
    const double tw = std::max(2.0, w * (trunk_only ? 0.5 : 0.16));
    c.rect(w / 2 - tw / 2, trunk_only ? h * 0.2 : h * 0.5, w / 2 + tw / 2, h, kDark);
  }
  if (!trunk_only) {
    const double top = crown_only ? 0.0 : 0.0, bottom = crown_only ? h : h * 0.62;
    const double cy = (top + bottom) / 2, ry = (bottom - top) / 2;
    const int blobs = 4 + rng.below(3);
    for (int k = 0; k < blobs; ++k) {
      const double a = static_cast<double>(k) / blobs;
      const double bx = w / 2 + sway + cos_turns(a) * w * 0.2, by = cy + sine_turns(a) * ry * 0.35;
      c.disc(bx, by, std::min(w * 0.3, ry * 0.7), kBody);
    }
    c.disc(w / 2 + sway, cy, std::min(w * 0.32, ry * 0.8), kBody);
    c.disc(w / 2 + sway - w * 0.1, cy - ry * 0.3, std::min(w * 0.1, ry * 0.25), kLight);
  }
  std::array<Rgb, 8> col{};
  col[kBody] = l.find("woods") != std::string::npos ? Rgb{50, 100, 70} : Rgb{70, 140, 70};
  col[kLight] = {110, 180, 100};
  col[kDark] = {110, 78, 50};
  paint(c, img, col);
}

void draw_post(const SpriteDef& d, int frame, Image& img) {
  const double w = d.width, h = d.height;
  Canvas c(d.width, d.height);
  const double pw = std::max(2.0, w * 0.18);
  c.rect(w / 2 - pw / 2, h * 0.16, w / 2 + pw / 2, h, kDark);
  c.rect(w / 2 - pw, h - std::max(2.0, h * 0.05), w / 2 + pw, h, kDark);
  const std::string l = lower(d.name);
  const bool lamp = l.find("lamp") != std::string::npos;
  if (lamp) c.ellipse(w / 2, h * 0.12, w * 0.3, std::max(2.0, h * 0.07), frame % 2 ? kLight : kAccent);
  else c.rect(w / 2 - pw, h * 0.12, w / 2 + pw, h * 0.2, kDark);
  std::array<Rgb, 8> col{};
  col[kDark] = {90, 94, 104};
  col[kAccent] = {250, 220, 120};
  col[kLight] = {180, 170, 130};
  paint(c, img, col);
}

void draw_sign(const SpriteDef& d, Image& img) {
  const double w = d.width, h = d.height;
  Canvas c(d.width, d.height);
  c.rect(w / 2 - std::max(1.0, w * 0.07), h * 0.5, w / 2 + std::max(1.0, w * 0.07), h, kDark);
  c.rect(w * 0.1, h * 0.12, w * 0.9, h * 0.58, kBody);
  // Lines of writing on the board.
  for (double y = h * 0.24; y < h * 0.5; y += std::max(3.0, h * 0.12))
    c.rect(w * 0.22, y, w * 0.78, y + std::max(1.0, h * 0.04), kDark);
  std::array<Rgb, 8> col{};
  col[kBody] = {200, 160, 100};
  col[kDark] = {110, 78, 50};
  paint(c, img, col);
}

void draw_door(const SpriteDef& d, int frame, Image& img) {
  const double w = d.width, h = d.height;
  Canvas c(d.width, d.height);
  c.rect(w * 0.1, h * 0.08, w * 0.9, h, kDark);
  // Open a little more with each frame.
  const double open = d.frames > 1 ? static_cast<double>(frame) / (d.frames - 1) : 0;
  const double right = w * 0.2 + (w * 0.6) * (1.0 - 0.85 * open);
  c.rect(w * 0.2, h * 0.16, right, h, kBody);
  c.disc(right - w * 0.08, h * 0.6, std::max(1.0, w * 0.04), kAccent);
  std::array<Rgb, 8> col{};
  col[kBody] = {150, 100, 60};
  col[kDark] = {60, 44, 36};
  col[kAccent] = {230, 200, 90};
  paint(c, img, col);
}

void draw_grass(const SpriteDef& d, int frame, Image& img, Rng& rng) {
  const std::string l = lower(d.name);
  const double w = d.width, h = d.height;
  const bool flower = l.find("flower") != std::string::npos;
  const double sway = d.frames > 1 ? cos_turns(static_cast<double>(frame) / d.frames) * w * 0.08 : 0;
  Canvas c(d.width, d.height);
  const int blades = flower ? 1 : 3 + rng.below(3);
  for (int k = 0; k < blades; ++k) {
    const double bx = flower ? w / 2 : w * (0.15 + 0.7 * (k + 0.5) / blades);
    const double top = flower ? h * 0.35 : h * (0.1 + 0.3 * rng.unit());
    c.capsule(bx, h - 0.5, bx + sway * (0.6 + 0.4 * (k % 2)), top, std::max(0.5, w * 0.05), kBody);
  }
  if (flower) c.disc(w / 2 + sway, h * 0.3, std::max(1.5, w * 0.2), kAccent);
  std::array<Rgb, 8> col{};
  col[kBody] = l.find("woods") != std::string::npos ? Rgb{60, 120, 70} : Rgb{90, 170, 80};
  col[kAccent] = hue_colour(placeholder::name_hash(d.name), 150, 240);
  paint(c, img, col, !flower || w >= 12);
}

void draw_page(const SpriteDef& d, Image& img) {
  const int w = d.width, h = d.height;
  const Rgb paper{236, 228, 206}, ink{120, 110, 100}, edge{160, 150, 130};
  const int m = std::max(1, std::min(w, h) / 12);
  for (int y = m; y < h - m; ++y)
    for (int x = m; x < w - m; ++x) {
      const bool border = x == m || y == m || x == w - m - 1 || y == h - m - 1;
      img.at(x, y) = px(border ? edge : paper);
    }
  // Lines of writing, where there is room for them.
  const int step = std::max(3, h / 10);
  for (int y = m + step; y < h - m - step / 2; y += step)
    for (int x = m + std::max(2, w / 8); x < w - m - std::max(2, w / 8); ++x) img.at(x, y) = px(ink);
}

void draw_coin(const SpriteDef& d, int frame, Image& img) {
  const double w = d.width, h = d.height;
  const double turn = d.frames > 1 ? static_cast<double>(frame) / d.frames : 0;
  const double squash = std::max(0.2, std::fabs(cos_turns(turn * 0.5)));
  Canvas c(d.width, d.height);
  const double r = std::min(w, h) * 0.42;
  c.ellipse(w / 2, h / 2, r * squash, r, kBody);
  c.ellipse(w / 2 - r * 0.3 * squash, h / 2 - r * 0.3, r * 0.25 * squash, r * 0.25, kLight);
  std::array<Rgb, 8> col{};
  col[kBody] = {232, 188, 60};
  col[kLight] = {255, 240, 170};
  paint(c, img, col);
}

void draw_drop(const SpriteDef& d, int frame, Image& img) {
  const double w = d.width, h = d.height;
  Canvas c(d.width, d.height);
  const double grow = d.frames > 1 ? 0.8 + 0.2 * frame / (d.frames - 1.0) : 1.0;
  if (h > 2 * w) {  // a streak of rain, lighter at its head
    const double x0 = std::floor(w / 2.0), x1 = x0 + std::max(1.0, w / 3.0);
    c.rect(x0, h * 0.1, x1, h * 0.9, kBody);
    c.rect(x0, h * 0.75, x1, h * 0.9, kLight);
  } else {
    c.ellipse(w / 2, h / 2, w * 0.42 * grow, h * 0.4 * grow, kBody);
    c.ellipse(w * 0.4, h * 0.4, w * 0.12, h * 0.12, kLight);
  }
  const std::string l = lower(d.name);
  std::array<Rgb, 8> col{};
  col[kBody] = has_any(l, {"dust", "smoke", "puff"}) ? Rgb{200, 190, 170} : Rgb{150, 190, 235};
  col[kLight] = mix(col[kBody], kWhite, 160);
  paint(c, img, col, false, 200);
}

void draw_shadow(const SpriteDef& d, Image& img) {
  Canvas c(d.width, d.height);
  c.ellipse(d.width / 2.0, d.height / 2.0, d.width / 2.0, d.height / 2.0, kBody);
  std::array<Rgb, 8> col{};
  col[kBody] = {0, 0, 0};
  paint(c, img, col, false, 110);
}

void draw_prop(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const double w = d.width, hh = d.height;
  Canvas c(d.width, d.height);
  // Frames of a prop are often different things (a sheet of items): each its own tint and tilt.
  const double tilt = d.frames > 1 ? cos_turns(static_cast<double>(frame) / d.frames) * 0.06 : 0;
  c.ellipse(w / 2, hh * (0.55 + tilt), w * 0.4, hh * 0.38, kBody);
  c.ellipse(w * 0.4, hh * (0.42 + tilt), w * 0.12, hh * 0.1, kLight);
  std::array<Rgb, 8> col{};
  col[kBody] = hue_colour(h + static_cast<std::uint32_t>(frame) * 47u, 110, 190);
  col[kLight] = mix(col[kBody], kWhite, 150);
  paint(c, img, col);
}

// A bordered box: a light frame, a darker inside that text reads on, a highlight line.
void draw_panel(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const int w = d.width, hh = d.height;
  // A screen-sized frame keeps its middle clear: the scene shows through it.
  const int band = w >= 240 && hh >= 150 ? std::max(4, hh / 24) : w + hh;
  const Rgb base = hue_colour(h, 90, 90);
  // Frames step the border's brightness, so a button's states and an animation show.
  const Rgb border = shade(mix(base, kWhite, 170), 100 - 6 * (frame % 4));
  const Rgb inner_top = shade(base, 90), inner_bottom = shade(base, 60);
  for (int y = 0; y < hh; ++y) {
    const Rgb fill = mix(inner_top, inner_bottom, hh > 1 ? y * 256 / (hh - 1) : 0);
    for (int x = 0; x < w; ++x) {
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == hh - 1;
      const bool highlight = !edge && (y == 1 || x == 1) && w > 4 && hh > 4;
      const bool clear = x >= band && y >= band && x < w - band && y < hh - band;
      const bool inner_edge = x >= band - 1 && y >= band - 1 && x <= w - band && y <= hh - band;
      if (clear) continue;
      img.at(x, y) = edge || inner_edge ? px(border)
                     : highlight        ? px(mix(fill, kWhite, 60), 235)
                                        : px(fill, 225);
    }
  }
}

// A soft gradient with a little noise: a ground to stand on, never a flat colour.
void draw_backdrop(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const int w = d.width, hh = d.height;
  const Rgb top = hue_colour(h, 80, 120), bottom = hue_colour(h + 40, 90, 60);
  const std::uint32_t seed = h ^ (static_cast<std::uint32_t>(frame) * 0x9E3779B9u);
  for (int y = 0; y < hh; ++y) {
    const Rgb row = mix(top, bottom, hh > 1 ? y * 256 / (hh - 1) : 0);
    for (int x = 0; x < w; ++x) {
      // Noise in blocks of two pixels, from an integer hash of the place.
      std::uint32_t n = seed ^ (static_cast<std::uint32_t>(x / 2) * 0x85EBCA6Bu) ^
                        (static_cast<std::uint32_t>(y / 2) * 0xC2B2AE35u);
      n ^= n >> 15;
      n *= 0x2C1B3C6Du;
      n ^= n >> 12;
      const int k = static_cast<int>(n % 13u) - 6;
      img.at(x, y) = px({row.r + k, row.g + k, row.b + k});
    }
  }
}

void draw_overlay(const SpriteDef& d, int frame, Image& img) {
  const std::string l = lower(d.name);
  const int w = d.width, h = d.height;
  const double t = d.frames > 1 ? static_cast<double>(frame) / (d.frames - 1) : 1.0;
  if (l.find("vignette") != std::string::npos) {
    // Dark towards the edges, clear in the middle.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
        const double r = std::sqrt(dx * dx + dy * dy);
        const int a = static_cast<int>(std::clamp((r - 0.7) / 0.6, 0.0, 1.0) * 200);
        img.at(x, y) = px({0, 0, 0}, a);
      }
    return;
  }
  if (l.find("blackborder") != std::string::npos) {
    const int bar = std::max(1, h / 8);
    for (int y = 0; y < h; ++y)
      if (y < bar || y >= h - bar)
        for (int x = 0; x < w; ++x) img.at(x, y) = px({0, 0, 0});
    return;
  }
  // Flashes fade from white; fades and transitions darken frame by frame; the rest is a tint.
  const bool flash = l.find("flash") != std::string::npos;
  const bool fade = has_any(l, {"fade", "transition", "clash"});
  const Rgb col = flash ? kWhite : Rgb{0, 0, 0};
  const int a = flash ? static_cast<int>(220 * (1.0 - t)) : fade ? static_cast<int>(255 * t) : 90;
  for (Pixel& p : img.pixels) p = px(col, a);
}

// A picture drawn over the screen's content: a thin frame round its edge and, for frame n, n round
// marks along its bottom (a count of knock-downs, a layer's number), from the right for a
// right-hand picture. Everything else is left clear, so what lies under it shows.
void draw_over(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const int w = d.width, hh = d.height;
  const Rgb edge = mix(hue_colour(h, 90, 90), kWhite, 170);
  const int band = std::clamp(std::min(w, hh) / 20, 1, 3);
  for (int y = 0; y < hh; ++y)
    for (int x = 0; x < w; ++x)
      if (x < band || y < band || x >= w - band || y >= hh - band) img.at(x, y) = px(edge, 230);
  const std::string l = lower(d.name);
  const bool from_right = l.find("markr") != std::string::npos;
  constexpr int kMark = 6, kPitch = 10;
  const int my = hh - band - 2 - kMark;
  for (int m = 0; m < frame && my >= 0; ++m) {
    const int mx = from_right ? w - band - 4 - kMark - m * kPitch : band + 4 + m * kPitch;
    for (int y = 0; y < kMark; ++y)
      for (int x = 0; x < kMark; ++x) {
        const int dx = 2 * x + 1 - kMark, dy = 2 * y + 1 - kMark;
        if (dx * dx + dy * dy <= kMark * kMark && mx + x >= 0 && mx + x < w)
          img.at(mx + x, my + y) = px(dx * dx + dy * dy > (kMark - 2) * (kMark - 2) ? Rgb{20, 20, 24}
                                                                                     : Rgb{220, 40, 40});
      }
  }
}

// Which of its frames an interface box shows, for boxes whose frames are states the game picks (a
// volume bar's level, the highlighted side of a choice, a pressed arrow): a strip of cells along
// the bottom, one per frame, the frames before this one half lit and this one bright, so each
// frame reads apart from its neighbours and a later frame reads as "further along". With too many
// frames for cells of two pixels (a sheet of small icons) the cells spell the frame's number in
// binary instead, which still tells every frame from the next.
void draw_frame_strip(const SpriteDef& d, int frame, Image& img) {
  const int w = d.width, h = d.height, n = d.frames;
  if (n < 2 || w < 6 || h < 4) return;
  constexpr int kMaxCellPx = 8;
  constexpr Rgb kLit{255, 214, 72}, kPassed{150, 128, 70}, kUnlit{30, 28, 34};
  const int margin = w >= 12 && h >= 8 ? 2 : 1;
  const int strip_h = std::clamp(h / 4, 1, 3);
  const int y0 = h - margin - strip_h;
  const int avail = w - 2 * margin;
  const int cell = std::min(kMaxCellPx, avail / n);
  if (cell >= 2) {
    const int x0 = margin + (avail - cell * n) / 2;
    const int gap = cell >= 4 ? 1 : 0;
    for (int k = 0; k < n; ++k) {
      const Rgb col = k == frame ? kLit : k < frame ? kPassed : kUnlit;
      for (int y = y0; y < y0 + strip_h; ++y)
        for (int x = x0 + k * cell; x < x0 + (k + 1) * cell - gap; ++x) img.at(x, y) = px(col);
    }
    return;
  }
  int bits = 1;
  while ((1 << bits) < n) ++bits;
  const int bit_cell = std::min(kMaxCellPx, avail / bits);
  if (bit_cell < 1) return;
  const int x0 = margin + (avail - bit_cell * bits) / 2;
  for (int k = 0; k < bits; ++k) {
    // The highest bit on the left, as a number is read.
    const Rgb col = (frame >> (bits - 1 - k)) & 1 ? kLit : kUnlit;
    for (int y = y0; y < y0 + strip_h; ++y)
      for (int x = x0 + k * bit_cell; x < x0 + (k + 1) * bit_cell; ++x) img.at(x, y) = px(col);
  }
}

// A caption in small letters with a dark shadow, inside the frame.
constexpr int kGlyphHeight = 7;

void draw_clipped_text(Image& img, int x, int y, const std::string& text, int x0, int y0, int x1,
                       int y1) {
  const int tw = gfx::builtin_text_width(text.c_str());
  if (tw <= 0) return;
  Image scratch(tw, kGlyphHeight + 2);
  gfx::draw_builtin_text(scratch, 0, 0, text.c_str(), make_pixel(c_white, 255));
  for (int pass = 0; pass < 2; ++pass) {
    const int off = pass == 0 ? 1 : 0;  // the shadow first
    const Pixel ink = pass == 0 ? px(kOutline) : make_pixel(c_white, 255);
    for (int sy = 0; sy < scratch.height; ++sy) {
      const int dy = y + sy + off;
      if (dy < y0 || dy >= y1) continue;
      for (int sx = 0; sx < scratch.width; ++sx) {
        const int dx = x + sx + off;
        if (dx < x0 || dx >= x1) continue;
        if (pixel_alpha(scratch.at(sx, sy)) > 0) img.at(dx, dy) = ink;
      }
    }
  }
}

// Several characters in one picture ("who": "boxer+boxer"): side by side, each in its own colour,
// the later ones a little darker so they read apart.
void draw_figures(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  std::vector<std::string> who;
  for (size_t at = 0; at <= d.who.size();) {
    const size_t plus = std::min(d.who.find('+', at), d.who.size());
    who.push_back(d.who.substr(at, plus - at));
    at = plus + 1;
  }
  const int n = static_cast<int>(who.size()), cell = std::max(1, d.width / n);
  for (int k = 0; k < n; ++k) {
    SpriteDef one = d;
    one.who = who[static_cast<size_t>(k)];
    one.width = cell;
    one.kind = d.width / n >= 48 ? d.kind : "";
    Image part(cell, d.height, 0);
    draw_figure(one, frame + k, part, h);
    for (int y = 0; y < d.height; ++y)
      for (int x = 0; x < cell; ++x) {
        Pixel p = part.at(x, y);
        if (pixel_alpha(p) == 0) continue;
        if (k > 0) {
          const Rgb c{static_cast<int>(p & 255u), static_cast<int>((p >> 8) & 255u), static_cast<int>((p >> 16) & 255u)};
          p = px(shade(c, 100 - 12 * k), pixel_alpha(p));
        }
        img.at(k * cell + x, y) = p;
      }
  }
}

// --- Drawn by kind ---------------------------------------------------------------------------------
//
// A sprite the manifest gives a "kind" is drawn as what a player must read it as: a button as a
// button, a key as a keycap with its letter, a ring closing on its mark, a swatch in its colour.
// The words, colours and signs come from the entry too, so a new sprite needs no code here.

struct Box {
  int x, y, w, h;
};

// Text in the built-in small font when it is plain ASCII, else in the game's main font (which
// falls back to a font with every script), so a caption reads in every language.
bool ascii(const std::string& t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 128; });
}

const FontData* caption_font() {
  const Font f = font_find("fntMain");
  return f.valid() ? font_data(f) : nullptr;
}

int text_width_any(const std::string& t) {
  if (ascii(t)) return gfx::builtin_text_width(t.c_str());
  const FontData* f = caption_font();
  if (!f) return gfx::builtin_text_width(t.c_str());
  int w = 0;
  for (const char *p = t.data(), *end = t.data() + t.size(); p < end;) {
    const Glyph* g = f->glyph(utf8_decode(p, end));
    if (g) w += g->advance;
  }
  return w;
}

int text_height_any(const std::string& t) {
  if (ascii(t)) return kGlyphHeight;
  const FontData* f = caption_font();
  return f ? f->line_height : kGlyphHeight;
}

// Writes white text with a dark shadow at (x, y), inside the clip box.
void draw_text_any(Image& img, int x, int y, const std::string& t, const Box& clip) {
  if (ascii(t) || !caption_font()) {
    draw_clipped_text(img, x, y, t, clip.x, clip.y, clip.x + clip.w, clip.y + clip.h);
    return;
  }
  const FontData* f = caption_font();
  const int tw = std::max(1, text_width_any(t)), th = std::max(1, f->line_height);
  Image scratch(tw + 2, th + 2);
  int pen = 0;
  for (const char *p = t.data(), *end = t.data() + t.size(); p < end;) {
    const Glyph* g = f->glyph(utf8_decode(p, end));
    if (!g) continue;
    for (int gy = 0; gy < g->bitmap.height; ++gy)
      for (int gx = 0; gx < g->bitmap.width; ++gx) {
        const int sx = pen + g->xoff + gx, sy = g->yoff + gy;
        if (sx >= 0 && sy >= 0 && sx < scratch.width && sy < scratch.height &&
            pixel_alpha(g->bitmap.at(gx, gy)) > 127)
          scratch.at(sx, sy) = make_pixel(c_white, 255);
      }
    pen += g->advance;
  }
  for (int pass = 0; pass < 2; ++pass) {
    const int off = pass == 0 ? 1 : 0;
    const Pixel ink = pass == 0 ? px(kOutline) : make_pixel(c_white, 255);
    for (int sy = 0; sy < scratch.height; ++sy)
      for (int sx = 0; sx < scratch.width; ++sx) {
        const int dx = x + sx + off, dy = y + sy + off;
        if (dx < clip.x || dy < clip.y || dx >= clip.x + clip.w || dy >= clip.y + clip.h) continue;
        if (pixel_alpha(scratch.at(sx, sy)) > 0) img.at(dx, dy) = ink;
      }
  }
}

void draw_text_centred(Image& img, const std::string& t, int x, int y, int w, int h) {
  const int tw = text_width_any(t), th = text_height_any(t);
  draw_text_any(img, x + std::max(0, (w - tw) / 2), y + std::max(0, (h - th) / 2), t, {x, y, w, h});
}

std::string caption_of(const SpriteDef& d, int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= d.captions.size()) return {};
  return sprite_caption_text(d.captions[static_cast<size_t>(frame)]);
}

std::string sign_of(const SpriteDef& d, int frame) {
  if (frame < 0 || static_cast<size_t>(frame) >= d.signs.size()) return {};
  return d.signs[static_cast<size_t>(frame)];
}

// A box with its corners cut, so buttons and keycaps read as objects, not the screen's frame.
void fill_rounded(Image& img, const Box& b, Rgb c, int cut = 1) {
  for (int y = std::max(0, b.y); y < std::min(img.height, b.y + b.h); ++y)
    for (int x = std::max(0, b.x); x < std::min(img.width, b.x + b.w); ++x) {
      const int dx = std::min(x - b.x, b.x + b.w - 1 - x), dy = std::min(y - b.y, b.y + b.h - 1 - y);
      if (dx + dy < cut) continue;
      img.at(x, y) = px(c);
    }
}

// --- Signs: small pictures of what a choice, an icon or a prop is -----------------------------

struct SignPaint {
  const char* name;
  Rgb body, light, dark, accent;
};

constexpr SignPaint kSigns[] = {
    {"rock", {150, 140, 130}, {200, 192, 180}, {90, 84, 80}, {0, 0, 0}},
    {"paper", {240, 236, 222}, {255, 255, 250}, {120, 130, 160}, {0, 0, 0}},
    {"scissors", {200, 204, 214}, {250, 250, 255}, {80, 84, 96}, {220, 70, 60}},
    {"brush", {170, 120, 70}, {210, 170, 120}, {60, 50, 40}, {230, 60, 60}},
    {"bigbrush", {170, 120, 70}, {210, 170, 120}, {60, 50, 40}, {230, 60, 60}},
    {"eraser", {240, 150, 170}, {255, 220, 230}, {90, 110, 200}, {0, 0, 0}},
    {"bin", {170, 176, 186}, {220, 224, 230}, {90, 94, 104}, {0, 0, 0}},
    {"close", {230, 70, 60}, {255, 150, 140}, {120, 30, 30}, {0, 0, 0}},
    {"back", {240, 240, 235}, {255, 255, 255}, {80, 80, 90}, {0, 0, 0}},
    {"globe", {70, 140, 220}, {150, 200, 250}, {40, 90, 60}, {90, 180, 90}},
    {"heart", {220, 50, 70}, {250, 140, 150}, {120, 20, 30}, {250, 250, 250}},
    {"bunny", {236, 232, 236}, {255, 255, 255}, {40, 30, 40}, {240, 150, 170}},
    {"power", {230, 80, 60}, {255, 160, 140}, {110, 30, 20}, {0, 0, 0}},
    {"photo", {236, 228, 206}, {140, 200, 240}, {70, 120, 70}, {250, 210, 80}},
    {"up", {250, 214, 72}, {255, 240, 170}, {120, 90, 20}, {0, 0, 0}},
    {"down", {250, 214, 72}, {255, 240, 170}, {120, 90, 20}, {0, 0, 0}},
    {"plus", {110, 200, 110}, {190, 240, 190}, {30, 90, 30}, {0, 0, 0}},
    {"minus", {230, 150, 60}, {250, 210, 150}, {110, 60, 20}, {0, 0, 0}},
    {"plushie", {196, 140, 90}, {236, 200, 160}, {60, 40, 30}, {240, 150, 170}},
    {"window", {150, 120, 90}, {40, 60, 100}, {70, 56, 44}, {150, 190, 235}},
    {"books", {180, 60, 60}, {70, 120, 190}, {60, 40, 30}, {90, 160, 90}},
    {"device", {70, 74, 86}, {120, 200, 210}, {30, 30, 36}, {220, 80, 70}},
};

const SignPaint* sign_paint(std::string_view name) {
  for (const SignPaint& s : kSigns)
    if (name == s.name) return &s;
  return nullptr;
}

// The sign in a square of side r * 2 round (cx, cy), on the canvas in materials.
void sign_shape(Canvas& c, std::string_view sign, double cx, double cy, double r) {
  const double u = r / 8.0;  // the sign drawn on a grid of 16 x 16 units
  auto X = [&](double v) { return cx + v * u; };
  auto Y = [&](double v) { return cy + v * u; };
  if (sign == "rock") {
    c.ellipse(X(0), Y(1), 7 * u, 6 * u, kBody);
    for (int k = -1; k <= 2; ++k) c.disc(X(k * 3.0 - 1.5), Y(-4), 2.2 * u, kBody);
    c.capsule(X(-4), Y(2), X(3), Y(2), 0.6 * u, kDark);
    c.ellipse(X(-3), Y(-1), 2 * u, 1.5 * u, kLight);
  } else if (sign == "paper") {
    c.rect(X(-6), Y(-7), X(6), Y(7), kBody);
    for (int k = -4; k <= 4; k += 3) c.rect(X(-4), Y(k), X(4), Y(k + 0.9), kDark);
  } else if (sign == "scissors") {
    c.capsule(X(-1), Y(2), X(5), Y(-7), 1.1 * u, kBody);
    c.capsule(X(1), Y(2), X(-5), Y(-7), 1.1 * u, kLight);
    for (int side : {-1, 1}) {
      c.disc(X(side * 3.5), Y(5), 2.6 * u, kAccent);
      c.disc(X(side * 3.5), Y(5), 1.3 * u, kNone);
    }
  } else if (sign == "brush" || sign == "bigbrush") {
    const double tip = sign == "bigbrush" ? 3.4 : 2.0;
    c.capsule(X(5), Y(-6), X(-1), Y(2), 1.0 * u, kBody);
    c.rect(X(-2.5), Y(1), X(0.5), Y(3), kDark);
    c.ellipse(X(-3), Y(4.5), tip * u, tip * 1.2 * u, kAccent);
  } else if (sign == "eraser") {
    c.rect(X(-6), Y(-3), X(6), Y(4), kBody);
    c.rect(X(-6), Y(-3), X(-1), Y(4), kDark);
  } else if (sign == "bin") {
    c.rect(X(-5), Y(-3), X(5), Y(7), kBody);
    c.rect(X(-7), Y(-6), X(7), Y(-4), kDark);
    c.rect(X(-2), Y(-8), X(2), Y(-6), kDark);
    for (int k = -2; k <= 2; k += 2) c.rect(X(k - 0.5), Y(-1), X(k + 0.5), Y(5), kLight);
  } else if (sign == "close") {
    c.capsule(X(-5), Y(-5), X(5), Y(5), 1.4 * u, kBody);
    c.capsule(X(5), Y(-5), X(-5), Y(5), 1.4 * u, kBody);
  } else if (sign == "back") {
    c.capsule(X(-6), Y(0), X(6), Y(0), 1.3 * u, kBody);
    c.capsule(X(-6), Y(0), X(-1), Y(-5), 1.3 * u, kBody);
    c.capsule(X(-6), Y(0), X(-1), Y(5), 1.3 * u, kBody);
  } else if (sign == "globe") {
    c.disc(X(0), Y(0), 7 * u, kBody);
    c.ellipse(X(-2), Y(-2), 3 * u, 2 * u, kAccent);
    c.ellipse(X(3), Y(3), 2 * u, 2.5 * u, kAccent);
    c.rect(X(-7), Y(-0.4), X(7), Y(0.4), kLight);
    c.ellipse(X(0), Y(0), 0.8 * u, 7 * u, kLight);
  } else if (sign == "heart") {
    c.disc(X(-3.2), Y(-2), 3.8 * u, kBody);
    c.disc(X(3.2), Y(-2), 3.8 * u, kBody);
    for (int k = 0; k < 8; ++k) c.rect(X(-6.8 + k * 0.85), Y(-1 + k), X(6.8 - k * 0.85), Y(k), kBody);
    // The beat across it.
    c.capsule(X(-7), Y(0), X(-2), Y(0), 0.5 * u, kAccent);
    c.capsule(X(-2), Y(0), X(0), Y(-4), 0.5 * u, kAccent);
    c.capsule(X(0), Y(-4), X(2), Y(3), 0.5 * u, kAccent);
    c.capsule(X(2), Y(3), X(3.5), Y(0), 0.5 * u, kAccent);
    c.capsule(X(3.5), Y(0), X(7), Y(0), 0.5 * u, kAccent);
  } else if (sign == "bunny") {
    c.ellipse(X(-2.5), Y(-4.5), 1.6 * u, 4 * u, kBody);
    c.ellipse(X(2.5), Y(-4.5), 1.6 * u, 4 * u, kBody);
    c.ellipse(X(-2.5), Y(-4.5), 0.7 * u, 2.8 * u, kAccent);
    c.ellipse(X(2.5), Y(-4.5), 0.7 * u, 2.8 * u, kAccent);
    c.disc(X(0), Y(3), 5 * u, kBody);
    c.disc(X(-2), Y(2), 1 * u, kDark);
    c.disc(X(2), Y(2), 1 * u, kDark);
    c.disc(X(0), Y(4.5), 0.8 * u, kAccent);
  } else if (sign == "power") {
    c.disc(X(0), Y(1), 6.5 * u, kBody);
    c.disc(X(0), Y(1), 4.3 * u, kNone);
    c.rect(X(-2.5), Y(-7), X(2.5), Y(0), kNone);
    c.capsule(X(0), Y(-6.5), X(0), Y(0), 1.1 * u, kBody);
  } else if (sign == "photo") {
    c.rect(X(-7), Y(-6), X(7), Y(6), kBody);
    c.rect(X(-5.5), Y(-4.5), X(5.5), Y(4.5), kLight);
    for (int k = 0; k < 6; ++k) c.rect(X(-4 + k * 0.8), Y(4.5 - k), X(4 - k * 0.5), Y(4.5), kDark);
    c.disc(X(3), Y(-2), 1.4 * u, kAccent);
  } else if (sign == "up" || sign == "down") {
    const double s = sign == "up" ? 1 : -1;
    c.capsule(X(0), Y(6 * s), X(0), Y(-5 * s), 1.4 * u, kBody);
    c.capsule(X(0), Y(-6 * s), X(-5), Y(-1 * s), 1.4 * u, kBody);
    c.capsule(X(0), Y(-6 * s), X(5), Y(-1 * s), 1.4 * u, kBody);
  } else if (sign == "plus" || sign == "minus") {
    c.capsule(X(-5), Y(0), X(5), Y(0), 1.5 * u, kBody);
    if (sign == "plus") c.capsule(X(0), Y(-5), X(0), Y(5), 1.5 * u, kBody);
  } else if (sign == "plushie") {
    c.disc(X(-4), Y(-5), 2.2 * u, kBody);
    c.disc(X(4), Y(-5), 2.2 * u, kBody);
    c.disc(X(0), Y(-2), 4.5 * u, kBody);
    c.ellipse(X(0), Y(5), 5 * u, 3.5 * u, kBody);
    c.disc(X(-1.8), Y(-2.5), 0.8 * u, kDark);
    c.disc(X(1.8), Y(-2.5), 0.8 * u, kDark);
    c.ellipse(X(0), Y(-0.2), 1.6 * u, 1.1 * u, kLight);
    c.disc(X(0), Y(5), 1.4 * u, kAccent);
  } else if (sign == "window") {
    c.rect(X(-7), Y(-7), X(7), Y(7), kBody);
    c.rect(X(-5.5), Y(-5.5), X(-0.7), Y(-0.7), kLight);
    c.rect(X(0.7), Y(-5.5), X(5.5), Y(-0.7), kLight);
    c.rect(X(-5.5), Y(0.7), X(-0.7), Y(5.5), kLight);
    c.rect(X(0.7), Y(0.7), X(5.5), Y(5.5), kLight);
    for (int k = 0; k < 4; ++k) {
      const double rx = -4.5 + k * 2.8, ry = -5 + (k % 2) * 4;
      c.capsule(X(rx), Y(ry), X(rx - 0.6), Y(ry + 2.5), 0.3 * u, kAccent);
    }
  } else if (sign == "books") {
    c.rect(X(-7), Y(-5), X(-3), Y(7), kBody);
    c.rect(X(-2.5), Y(-7), X(1.5), Y(7), kLight);
    c.rect(X(2), Y(-4), X(6.5), Y(7), kAccent);
    for (double bx : {-5.0, -0.5, 4.2}) c.rect(X(bx - 0.5), Y(-2), X(bx + 0.5), Y(3), kDark);
  } else if (sign == "device") {
    c.rect(X(-5), Y(-7), X(5), Y(7), kBody);
    c.rect(X(-3.5), Y(-5.5), X(3.5), Y(1), kLight);
    c.disc(X(-2), Y(4), 1.2 * u, kAccent);
    c.disc(X(2), Y(4), 1.2 * u, kDark);
  }
}

// Paints a sign into the image inside the box, with the dark outline round it.
void draw_sign(Image& img, std::string_view sign, const Box& b) {
  const SignPaint* sp = sign_paint(sign);
  if (!sp || b.w < 3 || b.h < 3) return;
  Canvas c(img.width, img.height);
  const double r = std::min(b.w, b.h) / 2.0 - 1;
  sign_shape(c, sign, b.x + b.w / 2.0, b.y + b.h / 2.0, r);
  std::array<Rgb, 8> col{};
  col[kBody] = sp->body;
  col[kLight] = sp->light;
  col[kDark] = sp->dark;
  col[kAccent] = sp->accent;
  paint(c, img, col);
}

// --- The kinds ------------------------------------------------------------------------------------

// A raised button: a dark rim, a lit face with a darker foot; pressed, the face sinks a pixel.
void draw_button(Image& img, const Box& b, const std::string& caption, const std::string& sign,
                 bool pressed, std::uint32_t h) {
  if (b.w < 3 || b.h < 3) return;
  const Rgb face = pressed ? Rgb{70, 104, 170} : Rgb{96, 140, 214};
  const int sink = pressed ? 1 : 0, foot = b.h >= 10 && !pressed ? 2 : 1;
  fill_rounded(img, b, kOutline);
  fill_rounded(img, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}, shade(face, 60));
  fill_rounded(img, {b.x + 1, b.y + 1 + sink, b.w - 2, b.h - 2 - foot - sink}, face, 1);
  for (int x = b.x + 2; x < b.x + b.w - 2; ++x)
    if (b.y + 1 + sink < img.height && x < img.width) img.at(x, b.y + 1 + sink) = px(mix(face, kWhite, 140));
  const Box inner{b.x + 1, b.y + 1 + sink, b.w - 2, b.h - 2 - foot - sink};
  if (!sign.empty()) draw_sign(img, sign, {inner.x + 1, inner.y + 1, inner.w - 2, inner.h - 2});
  if (!caption.empty()) draw_text_centred(img, caption, inner.x, inner.y, inner.w, inner.h);
  (void)h;
}

// A keycap: a dark rim, grey sides, a lighter top face with the key's letter; pressed, it sinks.
void draw_key(Image& img, const Box& b, const std::string& caption, bool pressed,
              const std::string& sign = {}) {
  if (b.w < 4 || b.h < 4) return;
  const int side = std::clamp(b.h / 8, 1, 3);
  fill_rounded(img, b, kOutline, 2);
  fill_rounded(img, {b.x + 1, b.y + 1, b.w - 2, b.h - 2}, {58, 62, 74}, 2);
  const int sink = pressed ? side : 0;
  const Box top{b.x + 2, b.y + 1 + sink, b.w - 4, b.h - 3 - side};
  fill_rounded(img, top, pressed ? Rgb{92, 98, 114} : Rgb{118, 124, 142}, 1);
  for (int x = top.x + 1; x < top.x + top.w - 1; ++x) img.at(x, top.y) = px({160, 166, 184});
  if (!sign.empty())
    draw_sign(img, sign, {top.x + 1, top.y + 1, top.w - 2, top.h - 2});
  else if (!caption.empty())
    draw_text_centred(img, caption, top.x, top.y, top.w, top.h);
}

// A card with its sign above and its caption below.
void draw_choice(const SpriteDef& d, int frame, Image& img) {
  const int w = d.width, h = d.height;
  fill_rounded(img, {0, 0, w, h}, kOutline, 2);
  fill_rounded(img, {1, 1, w - 2, h - 2}, {70, 64, 90}, 2);
  const std::string caption = caption_of(d, frame);
  const int foot = caption.empty() ? 0 : std::min(h / 3, text_height_any(caption) + 2);
  draw_sign(img, sign_of(d, frame), {2, 2, w - 4, h - 4 - foot});
  if (!caption.empty()) draw_text_centred(img, caption, 1, h - 1 - foot, w - 2, foot);
}

void ring_at(Image& img, double cx, double cy, double r, double thick, Rgb c, int alpha) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double dist = std::sqrt(dx * dx + dy * dy);
      if (std::fabs(dist - r) <= thick / 2) img.at(x, y) = px(c, alpha);
      else if (std::fabs(dist - r) <= thick / 2 + 1 && pixel_alpha(img.at(x, y)) == 0)
        img.at(x, y) = px(kOutline, alpha);
    }
}

// Rings round a bull's eye, red and white.
void draw_target(const SpriteDef& d, Image& img) {
  const double cx = d.width / 2.0, cy = d.height / 2.0, r = std::min(d.width, d.height) / 2.0 - 1;
  Canvas c(d.width, d.height);
  for (int k = 0; k < 4; ++k) c.disc(cx, cy, r * (4 - k) / 4.0, k % 2 == 0 ? kBody : kLight);
  std::array<Rgb, 8> col{};
  col[kBody] = {220, 50, 50};
  col[kLight] = {245, 245, 240};
  paint(c, img, col);
}

// The mark (a gold circle) and the ring closing on it round a keycap: on the frame `mark` the
// ring lies on the mark, which is when the key is to be pressed. A ring with no mark bursts out
// from the mark in white (the hit).
void draw_ring(const SpriteDef& d, int frame, Image& img) {
  const double cx = d.width / 2.0, cy = d.height / 2.0, s = std::min(d.width, d.height);
  const double mark_r = s * 0.3, far_r = s * 0.48;
  constexpr Rgb kGold{255, 214, 72};
  if (d.mark < 0) {
    const double t = d.frames > 1 ? static_cast<double>(frame) / (d.frames - 1) : 0;
    ring_at(img, cx, cy, mark_r + (far_r - mark_r) * t, 3, kWhite, static_cast<int>(255 - 120 * t));
    ring_at(img, cx, cy, mark_r * (1 - 0.5 * t), 2, kGold, 255);
    return;
  }
  ring_at(img, cx, cy, mark_r, 2, kGold, 255);
  const double r = mark_r + (far_r - mark_r) * (1 - frame / std::max(0.5, d.mark));
  if (r > 2) ring_at(img, cx, cy, r, 2, kWhite, 255);
  const int k = static_cast<int>(s * 0.36);
  draw_key(img, {static_cast<int>(cx) - k / 2, static_cast<int>(cy) - k / 2, k, k}, caption_of(d, frame),
           false, sign_of(d, frame));
}

// A board with its square, a rim and a net hanging from it.
void draw_hoop(const SpriteDef& d, Image& img) {
  const double w = d.width, h = d.height;
  Canvas c(d.width, d.height);
  c.rect(w * 0.1, 0, w * 0.9, h * 0.45, kLight);
  c.rect(w * 0.32, h * 0.18, w * 0.68, h * 0.2 + std::max(1.0, h * 0.04), kAccent);
  c.rect(w * 0.32, h * 0.18, w * 0.32 + std::max(1.0, w * 0.04), h * 0.42, kAccent);
  c.rect(w * 0.68 - std::max(1.0, w * 0.04), h * 0.18, w * 0.68, h * 0.42, kAccent);
  const double rim_y = h * 0.5, rim_w = w * 0.36;
  for (int k = 0; k <= 4; ++k) {
    const double top_x = w / 2 - rim_w + k * rim_w / 2, bottom_x = w / 2 - rim_w * 0.5 + k * rim_w / 4;
    c.capsule(top_x, rim_y, bottom_x, h * 0.95, std::max(0.4, w / 60), kBody);
  }
  c.capsule(w / 2 - rim_w * 0.75, h * 0.72, w / 2 + rim_w * 0.75, h * 0.72, std::max(0.4, w / 60), kBody);
  c.capsule(w / 2 - rim_w, rim_y, w / 2 + rim_w, rim_y, std::max(1.0, h * 0.05), kDark);
  std::array<Rgb, 8> col{};
  col[kLight] = {240, 240, 236};
  col[kAccent] = {220, 60, 50};
  col[kBody] = {230, 230, 230};
  col[kDark] = {240, 120, 30};
  paint(c, img, col);
}

Rgb rgb_of(int c) {
  return {(c >> 16) & 255, (c >> 8) & 255, c & 255};
}

// A room's ground, drawn so that it tiles without a seam: every shape that runs over an edge goes
// on at the opposite edge. The joints and marks stand well apart from the face (about a third of
// its brightness either way), so a dim room still shows its floor as the art would, whatever
// colour the manifest gives it.
void draw_floor(const SpriteDef& d, int frame, Image& img) {
  constexpr Rgb kDefaultGround{64, 64, 72};
  const int w = d.width, h = d.height;
  const Rgb base = frame >= 0 && static_cast<size_t>(frame) < d.colours.size() &&
                           d.colours[static_cast<size_t>(frame)] >= 0
                       ? rgb_of(d.colours[static_cast<size_t>(frame)])
                       : kDefaultGround;
  const Rgb joint = shade(base, 55), lit = shade(base, 135);
  Rng rng = rng_for(d.name, 11);
  auto put = [&](int x, int y, Rgb c) { img.at(((x % w) + w) % w, ((y % h) + h) % h) = px(c); };
  for (Pixel& p : img.pixels) p = px(base);
  if (d.pattern == "stones" || d.pattern == "planks") {
    // Stones in courses with their joints offset by half a stone; planks in long boards whose
    // ends fall at different places row by row, with a faint grain along them.
    const bool planks = d.pattern == "planks";
    const int rows = std::max(1, h / (planks ? 10 : 16));
    const int row_h = h / rows;
    const int pieces = planks ? 1 : std::max(1, w / 24);
    const int piece_w = w / pieces;
    for (int r = 0; r < rows; ++r) {
      // The last course or piece takes what the division leaves over, so the tile closes.
      const int y0 = r * row_h, y1 = r == rows - 1 ? h : y0 + row_h;
      const int offset = planks ? rng.below(w) : (r % 2) * piece_w / 2;
      for (int k = 0; k < pieces; ++k) {
        const int x0 = offset + k * piece_w, x1 = k == pieces - 1 ? offset + w : x0 + piece_w;
        // Each piece a little lighter or darker than the next.
        const Rgb face = shade(base, 88 + rng.below(25));
        for (int y = y0 + 1; y < y1; ++y)
          for (int x = x0 + 1; x < x1; ++x) put(x, y, face);
        for (int x = x0 + 1; x < x1 - 1; ++x) put(x, y0 + 1, lit);  // its lit top edge
        for (int x = x0; x < x1; ++x) put(x, y0, joint);
        for (int y = y0; y < y1; ++y) put(x0, y, joint);
        if (planks)
          for (int g = 0; g < 2; ++g) {
            const int gy = y0 + 3 + rng.below(std::max(1, y1 - y0 - 4));
            const int gx = x0 + rng.below(w), len = w / 4 + rng.below(w / 3 + 1);
            for (int x = gx; x < gx + len; ++x) put(x, gy, shade(face, 80));
          }
      }
    }
  } else {
    // Earth: clods and fallen leaves; grass: tufts of short blades. Both scattered over the tile.
    const bool grass = d.pattern == "grass";
    const int marks = std::max(4, w * h / (grass ? 40 : 90));
    for (int m = 0; m < marks; ++m) {
      const int x = rng.below(w), y = rng.below(h);
      if (grass) {
        const int len = 3 + rng.below(3);
        const int lean = rng.below(3) - 1;
        for (int k = 0; k < len; ++k)
          put(x + lean * k / 2, y - k, k == len - 1 ? lit : shade(base, 120));
        put(x, y + 1, joint);
      } else {
        const int r = 1 + rng.below(3);
        const Rgb c = rng.chance(0.5) ? joint : lit;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r - 1; dx <= r + 1; ++dx)
            if (dx * dx * 2 + dy * dy * 3 <= r * r * 3) put(x + dx, y + dy, c);
      }
    }
  }
}

constexpr Rgb kRainbow[] = {{230, 50, 50},  {240, 150, 40},  {240, 220, 60},
                            {70, 190, 80},  {60, 120, 230},  {150, 80, 200}};

// A cell of the frame's colour in a dark frame (the rainbow in bands); a frame without a colour
// is a button with its sign or caption (a palette's tools).
void draw_swatch(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const int w = d.width, hh = d.height;
  if (frame < 0 || static_cast<size_t>(frame) >= d.colours.size()) {
    draw_button(img, {0, 0, w, hh}, caption_of(d, frame), sign_of(d, frame), false, h);
    return;
  }
  const int c = d.colours[static_cast<size_t>(frame)];
  fill_rounded(img, {0, 0, w, hh}, kOutline);
  fill_rounded(img, {1, 1, w - 2, hh - 2}, {236, 232, 220});
  for (int y = 3; y < hh - 3; ++y)
    for (int x = 3; x < w - 3; ++x)
      img.at(x, y) = px(c < 0 ? kRainbow[static_cast<size_t>((y - 3) * 6 / std::max(1, hh - 6))] : rgb_of(c));
}

// A round blob of paint, as a brush lays it.
void draw_dab(const SpriteDef& d, int frame, Image& img) {
  const int c = frame >= 0 && static_cast<size_t>(frame) < d.colours.size() ? d.colours[static_cast<size_t>(frame)] : -1;
  const Rgb col = c < 0 ? kRainbow[static_cast<size_t>(frame) % 6] : rgb_of(c);
  const double cx = d.width / 2.0, cy = d.height / 2.0, r = std::min(d.width, d.height) / 2.0;
  for (int y = 0; y < d.height; ++y)
    for (int x = 0; x < d.width; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      const double dist = std::sqrt(dx * dx + dy * dy);
      if (dist <= r) img.at(x, y) = px(col, dist > r - 1 ? 160 : 255);
    }
}

// A bar, filled in its colour, with its owner's name on it.
void draw_meter(const SpriteDef& d, int frame, Image& img) {
  const int w = d.width, h = d.height;
  const Rgb fill = !d.colours.empty() && d.colours[0] >= 0 ? rgb_of(d.colours[0]) : Rgb{90, 200, 90};
  constexpr Rgb kEmpty{46, 44, 52};
  // A meter of several frames is a count: frame n of N fills n/(N-1) of the bar.
  const int inner = w - 2;
  const int filled = d.frames > 1 ? inner * std::clamp(frame, 0, d.frames - 1) / (d.frames - 1) : inner;
  fill_rounded(img, {0, 0, w, h}, kOutline);
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x)
      img.at(x, y) = px(x - 1 >= filled ? kEmpty : y < h / 2 ? mix(fill, kWhite, 60) : fill);
  const std::string caption = caption_of(d, frame);
  if (!caption.empty()) draw_text_centred(img, caption, 1, 0, w - 2, h);
}

// A word the game says to the player: a badge in its colour with the word on it.
void draw_word(const SpriteDef& d, int frame, Image& img) {
  const int w = d.width, h = d.height;
  const Rgb col = !d.colours.empty() && d.colours[0] >= 0 ? rgb_of(d.colours[0]) : Rgb{220, 60, 60};
  fill_rounded(img, {0, 0, w, h}, kOutline, 3);
  fill_rounded(img, {1, 1, w - 2, h - 2}, col, 3);
  for (int x = 3; x < w - 3; ++x) img.at(x, 2) = px(mix(col, kWhite, 110));
  const std::string caption = caption_of(d, frame);
  if (!caption.empty()) draw_text_centred(img, caption, 1, 1, w - 2, h - 2);
}

// The inside of the picture let faint, its rim kept: what stands behind it shows through.
void draw_see_through(Image& img) {
  constexpr int kRim = 2, kInsideAlpha = 70;
  const Image before = img;
  auto opaque = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < before.width && y < before.height && pixel_alpha(before.at(x, y)) > 0;
  };
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      if (!opaque(x, y)) continue;
      bool inside = true;
      for (int dy = -kRim; dy <= kRim && inside; ++dy)
        for (int dx = -kRim; dx <= kRim && inside; ++dx) inside = opaque(x + dx, y + dy);
      if (inside) img.at(x, y) = make_pixel(pixel_colour(before.at(x, y)), kInsideAlpha);
    }
}

// A desktop icon: a tile with its sign.
void draw_icon(const SpriteDef& d, int frame, Image& img, std::uint32_t h) {
  const int w = d.width, hh = d.height;
  const Rgb tile = frame % 2 == 1 && d.frames == 2 ? Rgb{90, 110, 160} : Rgb{56, 70, 110};
  fill_rounded(img, {0, 0, w, hh}, kOutline, 2);
  fill_rounded(img, {1, 1, w - 2, hh - 2}, tile, 2);
  for (int x = 3; x < w - 3; ++x) img.at(x, 1) = px(mix(tile, kWhite, 90));
  const std::string caption = caption_of(d, frame);
  draw_sign(img, sign_of(d, frame), {2, 2, w - 4, hh - 4});
  if (!caption.empty() && sign_of(d, frame).empty()) draw_text_centred(img, caption, 1, 1, w - 2, hh - 2);
  (void)h;
}

// A prop drawn as its sign, as large as the sprite.
void draw_sign_prop(const SpriteDef& d, int frame, Image& img) {
  draw_sign(img, sign_of(d, frame), {0, 0, d.width, d.height});
}

// A pool of light round the sprite's middle: white, strongest in the middle and fading smoothly
// to nothing at the frame's edge, so it reads as a glow (a lamp's, a spirit's), never a box.
void draw_light_pool(const SpriteDef& d, Image& img) {
  constexpr int kPeakAlpha = 230;
  const int w = d.width, h = d.height;
  const double cx = w / 2.0, cy = h / 2.0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
      const double k = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy));
      const int a = static_cast<int>(kPeakAlpha * k * k * (3 - 2 * k));
      if (a > 0) img.at(x, y) = px({255, 255, 255}, a);
    }
}

// A light whose origin is its middle is a pool round it; one whose origin is at its top or its
// bottom edge is a cone from there.
bool light_is_pool(const SpriteDef& d) {
  return d.yorigin > d.height / 4 && d.yorigin < d.height - d.height / 4;
}

// A cone of light from the sprite's origin out to its far edge, white so the game's tint gives
// it its colour, brightest near the lamp.
void draw_light(const SpriteDef& d, Image& img) {
  if (light_is_pool(d)) {
    draw_light_pool(d, img);
    return;
  }
  const int w = d.width, h = d.height;
  const bool down = d.yorigin <= h / 2;
  const double ax = d.xorigin, ay = down ? 0 : h;
  for (int y = 0; y < h; ++y) {
    const double along = std::fabs(y + 0.5 - ay) / h;  // 0 at the lamp, 1 at the far edge
    const double half = 1.5 + (w / 2.0 - 1.5) * along;
    for (int x = 0; x < w; ++x) {
      const double off = std::fabs(x + 0.5 - ax);
      if (off > half) continue;
      const double edge = std::clamp((half - off) / 3.0, 0.0, 1.0);
      const int a = static_cast<int>((200 - 110 * along) * edge);
      if (a > 0) img.at(x, y) = px({255, 255, 255}, a);
    }
  }
}

// A pointer: a white arrow with a dark edge, its tip at the sprite's origin (where it clicks).
void draw_cursor(const SpriteDef& d, int frame, Image& img) {
  Canvas c(d.width, d.height);
  const double s = std::min(d.width, d.height);
  const double tx = std::clamp<double>(d.xorigin, 1, d.width - 2), ty = std::clamp<double>(d.yorigin, 1, d.height - 2);
  // Points down-right from its tip when the tip is near the top left, else towards the middle.
  const double dx = tx < d.width / 2.0 ? 1 : -1, dy = ty < d.height / 2.0 ? 1 : -1;
  const double len = s * 0.75;
  for (int k = 0; k < static_cast<int>(len); ++k) {
    const double y = ty + dy * k, half = k * 0.45;
    c.rect(dx > 0 ? tx : tx - half, y, dx > 0 ? tx + half : tx, y + 1, kBody);
  }
  c.capsule(tx + dx * s * 0.3, ty + dy * s * 0.45, tx + dx * s * 0.5, ty + dy * s * 0.85, std::max(0.8, s * 0.08), kBody);
  std::array<Rgb, 8> col{};
  col[kBody] = frame % 2 == 1 && d.frames > 1 ? Rgb{255, 230, 120} : Rgb{255, 255, 255};
  paint(c, img, col);
}

// A picture torn into bands shifted sideways and split in its colours, differently each frame.
void draw_glitch(const SpriteDef& d, int frame, Image& img) {
  Rng rng = rng_for(d.name, 100 + static_cast<std::uint64_t>(frame));
  const Image before = img;
  const int band = std::max(2, d.height / 7);
  for (int y0 = 0; y0 < d.height; y0 += band) {
    const int shift = rng.below(7) - 3;
    for (int y = y0; y < std::min(d.height, y0 + band); ++y)
      for (int x = 0; x < d.width; ++x) {
        const int sx = x - shift;
        img.at(x, y) = sx >= 0 && sx < d.width ? before.at(sx, y) : 0;
      }
  }
  // Red and cyan fringes where the picture's edge was, and a few stuck pixels.
  const Image torn = img;
  for (int y = 0; y < d.height; ++y)
    for (int x = 1; x + 1 < d.width; ++x) {
      if (pixel_alpha(torn.at(x, y)) > 0 && pixel_alpha(torn.at(x - 1, y)) == 0)
        img.at(x - 1, y) = px({255, 0, 90});
      if (pixel_alpha(torn.at(x, y)) > 0 && pixel_alpha(torn.at(x + 1, y)) == 0)
        img.at(x + 1, y) = px({0, 230, 255});
    }
  for (int k = 0; k < d.width * d.height / 40; ++k)
    img.at(rng.below(d.width), rng.below(d.height)) = px(rng.chance(0.5) ? Rgb{0, 255, 120} : Rgb{255, 0, 200});
}

// The words the art will have on it, each centred in its box.
void draw_labels(const SpriteDef& d, Image& img) {
  for (const SpriteDef::Label& l : d.labels)
    draw_text_centred(img, sprite_caption_text(l.caption), l.x, l.y, l.w, l.h);
}

// A caption under a figure or a prop (its name, what it is), at its foot.
void draw_caption_at_foot(const SpriteDef& d, int frame, Image& img) {
  const std::string caption = caption_of(d, frame);
  if (caption.empty()) return;
  const int th = text_height_any(caption);
  draw_text_centred(img, caption, 0, std::max(0, d.height - th - 1), d.width, th + 1);
}

struct KindRow {
  const char* kind;
  SpriteLook look;
  bool player_facing;
};

// "box" is an interface box text sits inside, "scenery" what a player only looks at: both may stay
// plain. Every other kind is something a player reads or aims at.
constexpr KindRow kKinds[] = {
    {"button", SpriteLook::Button, true},  {"key", SpriteLook::Key, true},
    {"prompt", SpriteLook::Key, true},     {"choice", SpriteLook::Choice, true},
    {"target", SpriteLook::Target, true},  {"ring", SpriteLook::Ring, true},
    {"hoop", SpriteLook::Hoop, true},      {"swatch", SpriteLook::Swatch, true},
    {"dab", SpriteLook::Dab, true},        {"meter", SpriteLook::Meter, true},
    {"word", SpriteLook::Word, true},
    {"icon", SpriteLook::Icon, true},      {"light", SpriteLook::Light, true},
    {"speaker", SpriteLook::Figure, true}, {"figure", SpriteLook::Figure, true},
    {"prop", SpriteLook::Prop, true},      {"cursor", SpriteLook::Cursor, true},
    {"box", SpriteLook::Panel, false},
    {"scenery", SpriteLook::Panel, false},
};

const SpriteLook* look_of_kind(std::string_view kind) {
  // Scenery keeps its family's look: it only says it may stay plain.
  if (kind.empty() || kind == "scenery") return nullptr;
  for (const KindRow& k : kKinds)
    if (kind == k.kind) return &k.look;
  return nullptr;
}

bool look_draws_own_caption(SpriteLook look) {
  switch (look) {
    case SpriteLook::Button:
    case SpriteLook::Key:
    case SpriteLook::Choice:
    case SpriteLook::Ring:
    case SpriteLook::Swatch:
    case SpriteLook::Meter:
    case SpriteLook::Word:
    case SpriteLook::Icon: return true;
    default: return false;
  }
}

// The frame's caption (a key's letter), in the middle of the frame.
void draw_caption(const SpriteDef& def, int frame, Image& img) {
  if (frame < 0 || static_cast<size_t>(frame) >= def.captions.size()) return;
  const std::string text = sprite_caption_text(def.captions[static_cast<size_t>(frame)]);
  if (text.empty()) return;
  draw_text_centred(img, text, 0, 0, def.width, def.height);
}

}  // namespace

SpriteLook sprite_look(const SpriteDef& d) {
  if (const SpriteLook* by_kind = look_of_kind(d.kind)) return *by_kind;
  if (!d.pattern.empty()) return SpriteLook::Floor;
  const std::string l = lower(d.name);
  const bool room_sized = d.width >= 240 && d.height >= 150;
  // A flashlight's cone is light, not a flash over the screen.
  if (has_any(l, {"fade", "transition", "vignette", "flash", "blackborder"}) &&
      l.find("flashlight") == std::string::npos)
    return SpriteLook::Overlay;
  const bool interface =
      has_any(l, {"hud", "banner", "menu", "title", "count", "capsule", "machine", "card", "select",
                  "icon", "border", "textbox", "ridabox", "yesno", "stayleave", "boardchoose",
                  "tutorial"});
  if (has_any(l, {"bg", "wall", "room", "screen", "background"}) && d.width >= 64)
    return SpriteLook::Backdrop;
  if (room_sized && !interface) return SpriteLook::Backdrop;
  if (l.find("shadow") != std::string::npos) return SpriteLook::Shadow;
  if (has_any(l, {"dust", "trail", "puff", "smoke"})) return SpriteLook::Drop;
  if (d.name.starts_with("sHand") && !has_any(l, {"handpal", "handthing"})) return SpriteLook::Hand;
  if (!interface && has_any(l, {"page", "paper", "photo", "note", "clues"})) return SpriteLook::Page;
  if (!interface &&
      has_any(l, {"gardener", "rida", "boxer", "fighter", "ziz", "handpal", "watcher", "dazoro",
                  "dummy", "ghab", "fingertaker", "handthing", "figure", "dudadaz", "ruvidu", "carrot",
                  "enemies", "bird", "mousescared", "mousewalk", "cricket", "mapcharacter"}))
    return SpriteLook::Figure;
  if (interface) return SpriteLook::Panel;
  if (has_any(l, {"tree", "trunk"})) return SpriteLook::Tree;
  if (has_any(l, {"lamppost", "phonepost", "pillar", "post", "ladder"})) return SpriteLook::Post;
  if (l.find("sign") != std::string::npos) return SpriteLook::Sign;
  if (has_any(l, {"door", "cabin", "tent", "house"})) return SpriteLook::Door;
  if (has_any(l, {"grass", "flower", "leaf"})) return SpriteLook::Grass;
  if (has_any(l, {"bunbun", "coin", "seed"})) return SpriteLook::Coin;
  if (d.name.starts_with("sRain") || has_any(l, {"drop", "splash", "bubble"})) return SpriteLook::Drop;
  if (has_any(l, {"shovel", "wateringcan", "bag", "item", "hole", "key", "crowbar", "pot", "fence",
                  "well", "star"}))
    return SpriteLook::Prop;
  return SpriteLook::Panel;
}

bool kind_known(std::string_view kind) {
  return std::any_of(std::begin(kKinds), std::end(kKinds), [&](const KindRow& k) { return kind == k.kind; });
}

bool sign_known(std::string_view sign) {
  return sign_paint(sign) != nullptr;
}

bool pattern_known(std::string_view pattern) {
  return pattern == "stones" || pattern == "planks" || pattern == "earth" || pattern == "grass";
}

bool pose_known(std::string_view pose) {
  return pose.empty() || pose == "asleep" || pose == "awake" || pose == "bed";
}

bool kind_player_facing(std::string_view kind) {
  for (const KindRow& k : kKinds)
    if (kind == k.kind) return k.player_facing;
  return false;
}

const char* sprite_look_name(SpriteLook look) {
  switch (look) {
    case SpriteLook::Hand: return "Hand";
    case SpriteLook::Figure: return "Figure";
    case SpriteLook::Tree: return "Tree";
    case SpriteLook::Post: return "Post";
    case SpriteLook::Sign: return "Sign";
    case SpriteLook::Door: return "Door";
    case SpriteLook::Grass: return "Grass";
    case SpriteLook::Page: return "Page";
    case SpriteLook::Coin: return "Coin";
    case SpriteLook::Drop: return "Drop";
    case SpriteLook::Shadow: return "Shadow";
    case SpriteLook::Prop: return "Prop";
    case SpriteLook::Panel: return "Panel";
    case SpriteLook::Backdrop: return "Backdrop";
    case SpriteLook::Overlay: return "Overlay";
    case SpriteLook::Floor: return "Floor";
    case SpriteLook::Button: return "Button";
    case SpriteLook::Key: return "Key";
    case SpriteLook::Choice: return "Choice";
    case SpriteLook::Target: return "Target";
    case SpriteLook::Ring: return "Ring";
    case SpriteLook::Hoop: return "Hoop";
    case SpriteLook::Swatch: return "Swatch";
    case SpriteLook::Dab: return "Dab";
    case SpriteLook::Meter: return "Meter";
    case SpriteLook::Word: return "Word";
    case SpriteLook::Icon: return "Icon";
    case SpriteLook::Light: return "Light";
    case SpriteLook::Cursor: return "Cursor";
  }
  return "?";
}

// The fields the art will have, as light boxes with a thin dark edge: dark text sits inside.
void draw_fields(const SpriteDef& d, Image& img) {
  constexpr Rgb kField{226, 224, 214}, kEdge{70, 70, 76};
  for (const auto& [fx, fy, fw, fh] : d.fields)
    for (int y = std::max(0, fy); y < std::min(d.height, fy + fh); ++y)
      for (int x = std::max(0, fx); x < std::min(d.width, fx + fw); ++x) {
        const bool edge = x == fx || y == fy || x == fx + fw - 1 || y == fy + fh - 1;
        img.at(x, y) = px(edge ? kEdge : kField);
      }
}

Image make_sprite_frame(const SpriteDef& def, int frame) {
  Image img(def.width, def.height, 0);
  const std::uint32_t h = name_hash(def.name);
  // The shapes' own randomness is the name's, the same for every frame.
  Rng rng = rng_for(def.name, 5);
  if (def.frame_is_over(frame)) {
    draw_over(def, frame, img, h);
    draw_labels(def, img);
    return img;
  }
  switch (sprite_look(def)) {
    case SpriteLook::Hand: draw_hand(def, frame, img); break;
    case SpriteLook::Figure:
      if (const std::string& pose = pose_of(def, frame); !pose.empty())
        draw_figure_in_bed(def, frame, img, h, pose);
      else if (def.who.find('+') != std::string::npos)
        draw_figures(def, frame, img, h);
      else
        draw_figure(def, frame, img, h);
      break;
    case SpriteLook::Tree: draw_tree(def, frame, img, rng); break;
    case SpriteLook::Post: draw_post(def, frame, img); break;
    case SpriteLook::Sign: draw_sign(def, img); break;
    case SpriteLook::Door: draw_door(def, frame, img); break;
    case SpriteLook::Grass: draw_grass(def, frame, img, rng); break;
    case SpriteLook::Page: draw_page(def, img); break;
    case SpriteLook::Coin: draw_coin(def, frame, img); break;
    case SpriteLook::Drop: draw_drop(def, frame, img); break;
    case SpriteLook::Shadow: draw_shadow(def, img); break;
    case SpriteLook::Prop:
      if (sign_of(def, frame).empty())
        draw_prop(def, frame, img, h);
      else
        draw_sign_prop(def, frame, img);
      break;
    case SpriteLook::Panel:
      draw_panel(def, frame, img, h);
      if (def.buttons.empty()) draw_frame_strip(def, frame, img);
      break;
    case SpriteLook::Backdrop: draw_backdrop(def, frame, img, h); break;
    case SpriteLook::Overlay: draw_overlay(def, frame, img); break;
    case SpriteLook::Floor: draw_floor(def, frame, img); break;
    case SpriteLook::Button:
      draw_button(img, {0, 0, def.width, def.height}, caption_of(def, frame), sign_of(def, frame),
                  frame > 0, h);
      break;
    case SpriteLook::Key:
      draw_key(img, {0, 0, def.width, def.height}, caption_of(def, frame),
               def.frames > 1 && frame % 2 == 1 && def.kind == "prompt", sign_of(def, frame));
      break;
    case SpriteLook::Choice: draw_choice(def, frame, img); break;
    case SpriteLook::Target: draw_target(def, img); break;
    case SpriteLook::Ring: draw_ring(def, frame, img); break;
    case SpriteLook::Hoop: draw_hoop(def, img); break;
    case SpriteLook::Swatch: draw_swatch(def, frame, img, h); break;
    case SpriteLook::Dab: draw_dab(def, frame, img); break;
    case SpriteLook::Meter: draw_meter(def, frame, img); break;
    case SpriteLook::Word: draw_word(def, frame, img); break;
    case SpriteLook::Icon: draw_icon(def, frame, img, h); break;
    case SpriteLook::Light: draw_light(def, img); break;
    case SpriteLook::Cursor: draw_cursor(def, frame, img); break;
  }
  draw_fields(def, img);
  for (const SpriteDef::Button& b : def.buttons)
    draw_button(img, {b.x, b.y, b.w, b.h}, sprite_caption_text(b.caption), b.sign,
                frame == b.pressed_frame, h);
  draw_labels(def, img);
  const SpriteLook look = sprite_look(def);
  if (look_draws_own_caption(look)) {
    // the kind placed its words itself
  } else if (look_of_kind(def.kind) && look != SpriteLook::Panel) {
    draw_caption_at_foot(def, frame, img);
  } else {
    draw_caption(def, frame, img);
  }
  if (def.glitch) draw_glitch(def, frame, img);
  if (def.see_through) draw_see_through(img);
  return img;
}

}  // namespace rt::placeholder

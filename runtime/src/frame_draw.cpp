// Drawing a frame: layers and instances by depth through the view, then the screen pass.
#include <algorithm>
#include <array>
#include <cmath>

#include "asker.h"
#include "core.h"
#include "gfx/context.h"
#include "gfx/raster.h"
#include "runtime/assets.h"
#include "runtime/draw.h"

namespace rt {

namespace {

struct DrawItem {
  double depth;
  int layer;        // >= 0: the layer's content and its member instances
  Instance* inst;   // a lone instance (on no layer, or moved off its layer's depth)
};

struct CellRange {
  int c0, c1, r0, r1;  // inclusive
};

// Narrows the range to the cells whose tile frame (placed by the tileset's origin) overlaps the
// target's rectangle seen in the room through the current transform, a cell more all round.
// Without a usable transform or size the range stays as it is.
void narrow_to_target(const TileGrid& g, double lx, double ly, CellRange& cells) {
  const gfx::Target* target = gfx::current_target();
  const SpriteDef* def = sprite_get_def(g.tileset);
  if (!target || !target->image || !def || def->width <= 0 || def->height <= 0) return;
  gfx::Affine inv;
  if (!gfx::invert(gfx::current_transform(), inv)) return;
  const double w = target->image->width, h = target->image->height;
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& [px, py] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
    double rx = 0, ry = 0;
    inv.apply(px, py, rx, ry);
    x0 = std::min(x0, rx), y0 = std::min(y0, ry);
    x1 = std::max(x1, rx), y1 = std::max(y1, ry);
  }
  // A frame drawn for cell c covers [lx + c * tile_w - xorigin, ... + width) across.
  const double lo_c = std::floor((x0 - lx + def->xorigin - def->width) / g.tile_w) - 1;
  const double hi_c = std::ceil((x1 - lx + def->xorigin) / g.tile_w) + 1;
  const double lo_r = std::floor((y0 - ly + def->yorigin - def->height) / g.tile_h) - 1;
  const double hi_r = std::ceil((y1 - ly + def->yorigin) / g.tile_h) + 1;
  if (!(lo_c > -1e9 && hi_c < 1e9 && lo_r > -1e9 && hi_r < 1e9)) return;  // also NaN
  cells.c0 = std::max(cells.c0, static_cast<int>(lo_c));
  cells.c1 = std::min(cells.c1, static_cast<int>(hi_c));
  cells.r0 = std::max(cells.r0, static_cast<int>(lo_r));
  cells.r1 = std::min(cells.r1, static_cast<int>(hi_r));
}

void draw_layer_content(const Layer& l) {
  switch (l.kind) {
    case LayerKind::Background: {
      if (l.has_colour) {
        const Colour old = draw_get_colour();
        const double old_a = draw_get_alpha();
        draw_set_colour(l.colour);
        draw_set_alpha(l.alpha);
        const View& v = view();
        draw_rectangle(v.x - v.w, v.y - v.h, v.x + 2 * v.w, v.y + 2 * v.h, false);
        draw_set_colour(old);
        draw_set_alpha(old_a);
      }
      if (l.sprite.valid()) {
        if (l.htiled || l.vtiled)
          draw_sprite_tiled_ext(l.sprite, 0, l.x, l.y, 1, 1, c_white, l.alpha);
        else if (l.stretch)
          draw_sprite_stretched_ext(l.sprite, 0, l.x, l.y, room_width(), room_height(), c_white,
                                    l.alpha);
        else
          draw_sprite_ext(l.sprite, 0, l.x, l.y, 1, 1, 0, c_white, l.alpha);
      }
      break;
    }
    case LayerKind::Sprites:
      for (const LayerSprite& s : l.sprites)
        draw_sprite_ext(s.sprite, s.image_index, l.x + s.x, l.y + s.y, s.xscale, s.yscale, s.angle,
                        s.blend, s.alpha);
      break;
    case LayerKind::Tiles: {
      const TileGrid& g = l.tiles;
      if (!g.tileset.valid() || g.tile_w <= 0 || g.tile_h <= 0) break;
      // Only the cells the view can show (the view's bounding box when it is rotated).
      const View& v = view();
      const double reach = std::max(v.w, v.h);
      const double cx = v.x + v.w / 2 - l.x, cy = v.y + v.h / 2 - l.y;
      const int c0 = std::max(0, static_cast<int>(std::floor((cx - reach) / g.tile_w)));
      const int c1 = std::min(g.columns - 1, static_cast<int>(std::floor((cx + reach) / g.tile_w)));
      const int r0 = std::max(0, static_cast<int>(std::floor((cy - reach) / g.tile_h)));
      const int r1 = std::min(g.rows - 1, static_cast<int>(std::floor((cy + reach) / g.tile_h)));
      // Of those, the cells whose frame can reach a pixel of the target (a cell's draw outside
      // it would only clip away): the square above is most of a frame's tile draws otherwise.
      CellRange cells{c0, c1, r0, r1};
      narrow_to_target(g, l.x, l.y, cells);
      for (int r = cells.r0; r <= cells.r1; ++r)
        for (int c = cells.c0; c <= cells.c1; ++c) {
          const int cell = g.cells[static_cast<size_t>(r) * g.columns + c];
          if (cell > 0)
            draw_sprite(g.tileset, cell - 1, l.x + c * g.tile_w, l.y + r * g.tile_h);
        }
      break;
    }
    case LayerKind::Instances:
      break;
  }
}

// Rounds half away from zero, as std::lround does, for 0 <= v < 2^31: the library call per
// channel was most of a colourised layer's time. v - floor(v) is exact in doubles.
inline int round_channel(double v) {
  const int whole = static_cast<int>(v);
  return whole + (v - whole >= 0.5 ? 1 : 0);
}

// Mixes each pixel toward the tint, keeping its brightness (intensity 0: unchanged).
void colourise(Image& img, Colour tint, double intensity) {
  const double k = std::clamp(intensity, 0.0, 1.0);
  // At 0 every channel comes back as it was (a tint kept ready before it swells).
  if (k == 0) return;
  const double tr = colour_get_red(tint) / 255.0, tg = colour_get_green(tint) / 255.0,
               tb = colour_get_blue(tint) / 255.0;
  // A layer holds few distinct colours: each pixel's answer is kept in a small table by its
  // value (a clear pixel, key 0, is never looked up), so most pixels are one lookup.
  constexpr int kTableBits = 12;
  std::array<Pixel, 1u << kTableBits> keys{}, answers{};
  // The layer is drawn into a clear full-view surface, mostly left clear, and what is drawn comes
  // in runs of one colour: clear stretches are passed eight pixels at a time, and a pixel like
  // the one before takes its answer.
  Pixel* px = img.pixels.data();
  const size_t n = img.pixels.size();
  Pixel last = 0, last_answer = 0;
  for (size_t i = 0; i < n; ++i) {
    if ((i & 7) == 0 && i + 8 <= n) {
      Pixel any = 0;
      for (size_t k = 0; k < 8; ++k) any |= px[i + k];
      if ((any >> 24) == 0) {
        i += 7;
        continue;
      }
    }
    Pixel& p = px[i];
    if (pixel_alpha(p) == 0) continue;
    if (p == last) {
      p = last_answer;
      continue;
    }
    last = p;
    const size_t slot = (p * 2654435761u) >> (32 - kTableBits);
    if (keys[slot] != p) {
      const double r = p & 255, g = (p >> 8) & 255, b = (p >> 16) & 255;
      const double lum = 0.299 * r + 0.587 * g + 0.114 * b;
      // Each is between the channel and lum * tint, so within 0..255.
      const int nr = round_channel(r + (lum * tr - r) * k);
      const int ng = round_channel(g + (lum * tg - g) * k);
      const int nb = round_channel(b + (lum * tb - b) * k);
      keys[slot] = p;
      answers[slot] = make_pixel(make_colour_rgb(nr, ng, nb), pixel_alpha(p));
    }
    p = last_answer = answers[slot];
  }
}

void multiply(Image& img, Colour tint) {
  const int tr = colour_get_red(tint), tg = colour_get_green(tint), tb = colour_get_blue(tint);
  for (Pixel& p : img.pixels) {
    const int r = (p & 255) * tr / 255, g = ((p >> 8) & 255) * tg / 255,
              b = ((p >> 16) & 255) * tb / 255;
    p = make_pixel(make_colour_rgb(r, g, b), pixel_alpha(p));
  }
}

// A layer whose effect changes nothing (a tint kept ready at intensity 0, a white multiplier),
// with no instances of its own, whose content starts with an opaque colour over the whole view:
// drawn onto a clear picture and laid over the screen it gives what drawing it straight onto the
// screen gives, since that first fill replaces every pixel either way. So it is drawn straight.
bool drawn_the_same_straight(const Layer& l, const std::vector<Instance*>& members) {
  const LayerEffect& fx = l.effect;
  const bool changes_nothing =
      fx.kind == LayerEffect::Kind::Colourise ? std::clamp(fx.intensity, 0.0, 1.0) == 0
      : fx.kind == LayerEffect::Kind::Multiply ? (fx.tint & 0xFFFFFFu) == 0xFFFFFFu
                                               : false;
  return changes_nothing && members.empty() && l.kind == LayerKind::Background && l.has_colour &&
         gfx::alpha_byte(l.alpha) == 255 && gpu_get_blendmode() == BlendMode::Normal;
}

std::vector<DrawItem> g_items;
std::vector<std::vector<Instance*>> g_members;

}  // namespace

void RuntimeCore::draw_world() {
  Image& app = gfx::application_image();
  const gfx::Affine vt = gfx::view_transform(view, app.width, app.height);
  gfx::push_target(&app, vt);
  gfx::depth_reset();
  gfx::labels_clear();
  const RoomEntry* e = entry(current);
  draw_clear(e ? e->def.background : c_black);

  // The draw list: one item per layer (its content and the instances that sit at its depth),
  // one per lone instance; higher depth first, ties in layer then creation order.
  g_items.clear();
  g_members.resize(layers.size());
  for (auto& m : g_members) m.clear();
  for (size_t li = 0; li < layers.size(); ++li)
    g_items.push_back({layers[li].depth, static_cast<int>(li), nullptr});
  for (Instance* i : order) {
    if (!live(i) || !i->visible) continue;
    if (i->layer >= 0 && static_cast<size_t>(i->layer) < layers.size() &&
        layers[static_cast<size_t>(i->layer)].depth == i->depth)
      g_members[static_cast<size_t>(i->layer)].push_back(i);
    else
      g_items.push_back({i->depth, -1, i});
  }
  std::stable_sort(g_items.begin(), g_items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });

  // Begin, draw and end run as three passes over the whole list, as handlers expect.
  auto members_of = [&](const DrawItem& it) -> const std::vector<Instance*>* {
    if (it.layer < 0) return nullptr;
    if (!layers[static_cast<size_t>(it.layer)].visible) return nullptr;
    return &g_members[static_cast<size_t>(it.layer)];
  };
  auto pass = [&](auto handler) {
    for (size_t k = 0; k < g_items.size(); ++k) {
      const DrawItem& it = g_items[k];
      if (it.inst) {
        if (live(it.inst)) {
          detail::Asking asking(it.inst);
          handler(*it.inst);
        }
      } else if (const auto* m = members_of(it)) {
        for (Instance* i : *m)
          if (live(i)) {
            detail::Asking asking(i);
            handler(*i);
          }
      }
    }
  };

  pass([](Instance& i) { i.on_draw_begin(); });

  for (size_t k = 0; k < g_items.size(); ++k) {
    const DrawItem& it = g_items[k];
    if (it.inst) {
      if (live(it.inst)) {
        detail::Asking asking(it.inst);
        it.inst->on_draw();
      }
      continue;
    }
    // Copy what we need: a handler may add layers and move the vector.
    if (!layers[static_cast<size_t>(it.layer)].visible) continue;
    const LayerEffect fx = layers[static_cast<size_t>(it.layer)].effect;
    auto begin_script = layers[static_cast<size_t>(it.layer)].begin_script;
    auto end_script = layers[static_cast<size_t>(it.layer)].end_script;
    if (begin_script) begin_script();

    const bool offscreen =
        (fx.kind == LayerEffect::Kind::Colourise || fx.kind == LayerEffect::Kind::Multiply) &&
        !drawn_the_same_straight(layers[static_cast<size_t>(it.layer)],
                                 g_members[static_cast<size_t>(it.layer)]);
    Image* scratch = nullptr;
    if (offscreen) {
      if (!surface_exists(scratch_surface)) scratch_surface = surface_create(app.width, app.height);
      scratch = const_cast<Image*>(surface_image(scratch_surface));
      std::fill(scratch->pixels.begin(), scratch->pixels.end(), 0u);
      gfx::push_target(scratch, vt);
    }
    if (fx.kind == LayerEffect::Kind::Shake && fx.shake_magnitude > 0) {
      auto next = [this] {
        effect_rng ^= effect_rng << 13;
        effect_rng ^= effect_rng >> 7;
        effect_rng ^= effect_rng << 17;
        return static_cast<double>(effect_rng >> 11) / 9007199254740992.0;
      };
      const double m = fx.shake_magnitude;
      matrix_set_world_translation((next() * 2 - 1) * m, (next() * 2 - 1) * m);
    }
    draw_layer_content(layers[static_cast<size_t>(it.layer)]);
    for (Instance* i : g_members[static_cast<size_t>(it.layer)])
      if (live(i)) {
        detail::Asking asking(i);
        i->on_draw();
      }
    if (fx.kind == LayerEffect::Kind::Shake) matrix_reset_world();
    if (offscreen) {
      gfx::pop_target();
      if (fx.kind == LayerEffect::Kind::Colourise)
        colourise(*scratch, fx.tint, fx.intensity);
      else
        multiply(*scratch, fx.tint);
      gfx::push_target(&app, gfx::Affine{});
      draw_surface(scratch_surface, 0, 0);
      gfx::pop_target();
    }
    if (end_script) end_script();
  }

  pass([](Instance& i) { i.on_draw_end(); });
  gfx::pop_target();
}

void RuntimeCore::draw_screen() {
  const Image& app = gfx::application_image();
  if (application_surface_is_enabled() && app.width == screen.width && app.height == screen.height)
    screen.pixels = app.pixels;
  else
    std::fill(screen.pixels.begin(), screen.pixels.end(), make_pixel(c_black, 255));
  gfx::push_target(&screen, gfx::Affine{});
  // The screen pass follows the same depth order as the world.
  for (const DrawItem& it : g_items) {
    if (it.inst) {
      if (live(it.inst)) {
        detail::Asking asking(it.inst);
        it.inst->on_draw_gui();
      }
    } else if (static_cast<size_t>(it.layer) < layers.size() &&
               layers[static_cast<size_t>(it.layer)].visible) {
      for (Instance* i : g_members[static_cast<size_t>(it.layer)])
        if (live(i)) {
          detail::Asking asking(i);
          i->on_draw_gui();
        }
    }
  }
  gfx::pop_target();
  // Last, so no picture of the game covers a developer's names.
  if (sprite_placeholder_labels()) gfx::labels_draw(screen, app);
}

}  // namespace rt

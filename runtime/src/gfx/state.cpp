// Draw state, the target stack, transforms, clearing and shaders.
#include <algorithm>
#include <cmath>

#include "gfx/raster.h"
#include "runtime/log.h"
#include "runtime/math.h"

namespace rt::gfx {

// Keeps the one DrawState that drawing calls read, with the stack of targets they draw into and
// the affine arithmetic that places them. A push snaps its transform and stores it beside the
// image; current_transform later adds the world translation to the top entry. Pushing and popping
// end any cover first, and popping the last target lets the surfaces drop images held back for it.
// Setters write straight into the state, so a value lasts until it is set again or
// reset_draw_state runs. In a composition n acts first, then m.
Affine compose(const Affine& m, const Affine& n) {
  Affine r;
  r.a = m.a * n.a + m.c * n.b;
  r.b = m.b * n.a + m.d * n.b;
  r.c = m.a * n.c + m.c * n.d;
  r.d = m.b * n.c + m.d * n.d;
  r.tx = m.a * n.tx + m.c * n.ty + m.tx;
  r.ty = m.b * n.tx + m.d * n.ty + m.ty;
  return r;
}

// A zero or non-finite determinant gives false and leaves out untouched. out must not be m itself,
// since m is still read while out is being written.
bool invert(const Affine& m, Affine& out) {
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) return false;
  const double k = 1.0 / det;
  out.a = m.d * k;
  out.b = -m.b * k;
  out.c = -m.c * k;
  out.d = m.a * k;
  // Sends m's own translation back to the origin: for scale 2 and tx 10, out.a is 0.5 and out.tx
  // is -5, so 10 maps to 0.
  out.tx = -(out.a * m.tx + out.c * m.ty);
  out.ty = -(out.b * m.tx + out.d * m.ty);
  return true;
}

Affine translation(double x, double y) {
  Affine t;
  t.tx = x;
  t.ty = y;
  return t;
}

Affine rotate_scale(double deg, double sx, double sy) {
  Affine r;
  if (deg == 0) {
    r.a = sx;
    r.d = sy;
    return r;
  }
  const double cs = std::cos(degtorad(deg)), sn = std::sin(degtorad(deg));
  // Counter-clockwise on a screen whose y grows downward: +x turns toward -y.
  r.a = cs * sx;
  // At 90 degrees and scale 1, (1, 0) lands at about (0, -1), which is up on the screen.
  r.b = -sn * sx;
  r.c = sn * sy;
  r.d = cs * sy;
  return r;
}

// Trigonometry leaves remainders such as 6e-17 where 0 is meant; removing them lets exact tests
// against 0 and 1, like the whole-pixel test in text drawing, succeed.
Affine snapped(const Affine& m) {
  auto snap = [](double v) {
    // Round to nearest by the 1.5 * 2^52 trick: no library call on plain x86-64, and every
    // draw goes through here. Larger magnitudes are whole numbers already.
    if (!(std::fabs(v) < 4503599627370496.0)) return v;
    constexpr double k = 6755399441055744.0;
    // The addition itself rounds the fraction away, so floating-point options that simplify the
    // pair would break it. 2.9999999999 becomes 3, while 2.4 rounds to 2, is too far from it, and
    // stays 2.4.
    const double r = (v + k) - k;
    return std::fabs(v - r) < 1e-9 ? r : v;
  };
  Affine s = m;
  s.a = snap(m.a);
  s.b = snap(m.b);
  s.c = snap(m.c);
  s.d = snap(m.d);
  s.tx = snap(m.tx);
  s.ty = snap(m.ty);
  return s;
}

Affine view_transform(const View& v, int port_w, int port_h) {
  // A zero size counts as 1 for the division only; the centre below uses the stored size.
  const double vw = v.w != 0 ? v.w : 1, vh = v.h != 0 ? v.h : 1;
  const double sx = port_w / vw, sy = port_h / vh;
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  // The view rectangle is turned counter-clockwise in the room, so the room appears turned the
  // other way on screen: the inverse rotation, then the zoom to the port.
  double cs = 1, sn = 0;
  if (v.angle != 0) {
    cs = std::cos(degtorad(v.angle));
    sn = std::sin(degtorad(v.angle));
  }
  // The zoom follows the rotation, so a and c share sx; in rotate_scale, where scaling comes
  // first, a and b do.
  Affine t;
  t.a = cs * sx;
  t.c = -sn * sx;
  t.b = sn * sy;
  t.d = cs * sy;
  // Puts the view's centre at the port's centre. A 320x180 view at (100, 50) on a 640x360 port has
  // centre (260, 140) and scale 2, so tx is 320 - 520 = -200 and room x 100 lands on 0.
  t.tx = port_w / 2.0 - (t.a * cx + t.c * cy);
  t.ty = port_h / 2.0 - (t.b * cx + t.d * cy);
  return snapped(t);
}

DrawState& state() {
  static DrawState s;
  return s;
}

// The pointer reaches into the target vector, so do not hold it across a push or pop.
const Target* current_target() {
  const DrawState& s = state();
  return s.targets.empty() ? nullptr : &s.targets.back();
}

Affine current_transform() {
  const DrawState& s = state();
  if (s.targets.empty()) return {};
  const Affine& t = s.targets.back().transform;
  if (s.world_dx == 0 && s.world_dy == 0) return t;
  // The offset applies before the target's transform, in room units: a dx of 10 under a scale of 2
  // moves things 20 pixels.
  return snapped(compose(t, translation(s.world_dx, s.world_dy)));
}

// Targets hold raw image pointers, so init and shutdown empty the stack here before they free the
// surfaces.
void reset_draw_state() {
  cover_end();
  state() = DrawState{};
}

void init() {
  reset_draw_state();
  surfaces_reset();
  vertex_reset();
}

void shutdown() {
  reset_draw_state();
  surfaces_release();
  font_cache_clear();
  vertex_reset();
}

void push_target(Image* img, const Affine& transform) {
  cover_end();
  // Surface -1 marks a target that surface_reset_target refuses to pop.
  state().targets.push_back(Target{img, snapped(transform), -1});
}

void pop_target() {
  cover_end();
  DrawState& s = state();
  if (s.targets.empty()) {
    log_once("pop_target: no target to pop");
    return;
  }
  s.targets.pop_back();
  if (s.targets.empty()) surfaces_target_stack_emptied();
}

int target_depth() {
  return static_cast<int>(state().targets.size());
}

}  // namespace rt::gfx

namespace rt {

using gfx::state;

void draw_set_colour(Colour c) {
  state().colour = c & 0xFFFFFFu;
}
Colour draw_get_colour() {
  return state().colour;
}
void draw_set_alpha(double a) {
  state().alpha = a;
}
double draw_get_alpha() {
  return state().alpha;
}
void draw_set_font(Font f) {
  state().font = f;
}
Font draw_get_font() {
  return state().font;
}
void draw_set_halign(HAlign h) {
  state().halign = h;
}
void draw_set_valign(VAlign v) {
  state().valign = v;
}
void gpu_set_blendmode(BlendMode m) {
  state().blend = m;
}
BlendMode gpu_get_blendmode() {
  return state().blend;
}

// Replaces the previous offset rather than adding to it.
void matrix_set_world_translation(double dx, double dy) {
  state().world_dx = dx;
  state().world_dy = dy;
}
void matrix_reset_world() {
  matrix_set_world_translation(0, 0);
}

void shader_set(Shader s) {
  state().shader = s;
}
void shader_reset() {
  state().shader = Shader::None;
}
Shader shader_current() {
  return state().shader;
}

void shader_set_uniform_f(std::string_view name, double value) {
  gfx::DrawState& s = state();
  if (s.shader == Shader::None) {
    log_once("shader_set_uniform_f(" + std::string(name) + "): no shader is set");
    return;
  }
  // Uniforms are stored per shader, so a value goes to the shader set at the time of the call and
  // survives switching away and back.
  gfx::ShaderUniforms& u = s.uniforms[static_cast<int>(s.shader)];
  if (name == "gamma")
    u.gamma = value;
  else if (name == "intensity")
    u.intensity = value;
  else
    log_once("shader_set_uniform_f: unknown uniform \"" + std::string(name) + "\"");
}

void shader_set_uniform_colour(Colour c) {
  gfx::DrawState& s = state();
  if (s.shader == Shader::None) {
    log_once("shader_set_uniform_colour: no shader is set");
    return;
  }
  s.uniforms[static_cast<int>(s.shader)].colour = c & 0xFFFFFFu;
}

void draw_clear(Colour c) {
  draw_clear_alpha(c, 1);
}

// Overwrites every pixel whatever the blend mode or transform, so alpha 0 erases the target
// instead of leaving it as it was.
void draw_clear_alpha(Colour c, double alpha) {
  const gfx::Target* t = gfx::current_target();
  if (!t || !t->image) return;
  std::fill(t->image->pixels.begin(), t->image->pixels.end(),
            make_pixel(c, gfx::alpha_byte(alpha)));
}

}  // namespace rt

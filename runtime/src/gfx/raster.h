// The rasteriser's internals: draw state, the target stack and the pixel pipeline that every
// draw call (sprites, surfaces, glyphs, primitives) ends in.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "context.h"  // same folder, so tests can include this header too
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/surface.h"

namespace rt::gfx {

// --- Affine helpers ---------------------------------------------------------------------------

/// m * n: first n, then m.
Affine compose(const Affine& m, const Affine& n);
/// The inverse; false when the transform is singular.
bool invert(const Affine& m, Affine& out);
Affine translation(double x, double y);
/// Rotation by deg counter-clockwise as seen on screen (y down), then scale; about the origin.
Affine rotate_scale(double deg, double sx, double sy);
/// Rounds entries within a hair of an integer (cos 90 is 6e-17, not 0) so right-angle rotations
/// take the exact paths.
Affine snapped(const Affine& m);

// --- State ------------------------------------------------------------------------------------

struct Target {
  Image* image = nullptr;
  Affine transform;
  int surface = -1;  // the surface id when pushed by surface_set_target
};

struct ShaderUniforms {
  double gamma = 1;
  double intensity = 1;
  Colour colour = c_white;
};

struct DrawState {
  Colour colour = c_white;
  double alpha = 1;
  Font font;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  BlendMode blend = BlendMode::Normal;
  double world_dx = 0, world_dy = 0;
  Shader shader = Shader::None;
  ShaderUniforms uniforms[5];
  std::uint8_t gamma_lut[256];
  double gamma_lut_for = -1;
  bool gamma_lut_identity = false;  // the table maps every value to itself
  std::vector<Target> targets;
};

DrawState& state();
/// The current target, or null outside any pass.
const Target* current_target();
/// Drawing coordinates to target pixels: the target's transform after the world translation.
Affine current_transform();
/// Resets colours, alignment, blend mode, shader and world translation (init and tests).
void reset_draw_state();

inline int alpha_byte(double a) {
  if (!(a > 0)) return 0;  // also NaN
  if (a >= 1) return 255;
  return static_cast<int>(a * 255.0 + 0.5);
}

// --- The pixel pipeline -----------------------------------------------------------------------

/// What happens to each source pixel: tint (blend colour and alpha), the shader, then blending.
struct Pipe {
  BlendMode mode = BlendMode::Normal;
  bool tint = false;  // false when the tint is white and opaque
  std::uint32_t tr = 255, tg = 255, tb = 255, ta = 255;
  Shader shader = Shader::None;
  const std::uint8_t* gamma_lut = nullptr;
  std::uint32_t ur = 255, ug = 255, ub = 255;  // shader colour
  std::uint32_t intensity = 256;               // Colourise amount, 0..256
};
/// A pipe for the current blend mode and shader, tinted by colour and alpha.
Pipe make_pipe(Colour tint, double alpha);

/// True when the pipe leaves every destination pixel as it was, whatever the source: a tint of
/// alpha 0 in a mode that scales the source by its alpha (a fade's first frame, a light at 0).
bool pipe_changes_nothing(const Pipe& p);

/// A row blender for one pipe: dst[i] = blend(dst[i], cols ? src[cols[i]] : src[i]), i < n.
using SpanFn = void (*)(Pixel* dst, const Pixel* src, const int* cols, int n, const Pipe& p);
/// The row blender for a pipe (pick it once per draw, then call it per row).
SpanFn span_function(const Pipe& p, bool indexed);
/// Allows or forbids the 8-wide AVX2 loops (tests compare them with the 4-wide ones); returns
/// whether they are now in use.
bool set_wide_vectors(bool allowed);
/// Whether the 8-wide AVX2 loops are in use (the processor has them and tests allow them).
bool wide_vectors();
/// Blends n source pixels onto dst. With cols the source of pixel i is src[cols[i]], else src[i].
void blend_span(Pixel* dst, const Pixel* src, const int* cols, int n, const Pipe& p);
/// Blends one source pixel onto n destination pixels.
void fill_span(Pixel* dst, Pixel src, int n, const Pipe& p);
/// One pixel through the whole pipe.
Pixel blend_pixel(Pixel dst, Pixel src, const Pipe& p);
/// A source pixel through the pipe's tint and shader, and the pipe that then only blends it: a
/// constant fill drawn in many runs takes the first once and fills with the second.
Pixel shaded_pixel(Pixel src, const Pipe& p);
Pipe blend_only(const Pipe& p);

// --- Image draws ------------------------------------------------------------------------------

/// A rectangle of an image placed in drawing coordinates: texel (u, v) lands at place(u, v).
struct ImageDraw {
  const Image* image = nullptr;
  int sx = 0, sy = 0, sw = 0, sh = 0;  // source rectangle in texels
  Affine place;
  Colour tint = c_white;
  double alpha = 1;
  bool tiled = false;  // repeat the source rectangle over the whole target
  // What the caller knows of the source rectangle (a sprite frame is looked at once, when it is
  // made): every texel opaque, or every texel the same. A draw that needs no texel's own colour
  // (a solid frame tinted black, a frame of one colour) is drawn as fills, reading none.
  bool solid = false;
  bool uniform = false;
  // The image's runs of texels that are not clear, when the caller keeps them (see FrameFacts).
  const SpriteData::FrameFacts* runs = nullptr;
};
/// Draws onto the current target through the current transform, blend mode and shader.
void draw_image(const ImageDraw& d);
/// Draws onto an explicit image with an explicit pixel transform.
void draw_image_to(Image& dst, const Affine& to_pixels, const ImageDraw& d, const Pipe& pipe);

/// Until cover_end, rotated draws onto the current target leave out the pixels that d will
/// cover when it is drawn next: only when d's rectangle is solid throughout (d.solid), at full
/// alpha in the normal blend mode and itself rotated or sheared (else nothing is left out). The
/// caller draws d straight after cover_end, on the same target with the same transform.
void cover_begin(const ImageDraw& d);
/// As cover_begin, keeping the covers already announced: d is drawn later on the same target with
/// the same transform, with nothing in between reading the pixels it covers (up to 8 at once).
void cover_add(const ImageDraw& d);
/// Draws after this are drawn whole (also when a target is pushed or popped).
void cover_end();
/// Pixels left out because of covers since the start (tests).
long cover_pixels_left_out();
/// Allows or forbids covers (tests compare a picture drawn with them against one drawn whole).
void set_covers_allowed(bool allowed);

// --- Primitives -------------------------------------------------------------------------------

struct Vertex {
  double x, y;  // target pixels
  std::uint32_t r, g, b, a;
};
/// Fills a convex polygon given in target pixels (pixel-centre rule, top-left ties), with
/// colours interpolated from the vertices when they differ.
void fill_convex(Image& dst, const Vertex* v, int n, const Pipe& base);

// --- Surfaces ---------------------------------------------------------------------------------

/// A fresh surface table holding only the application surface, cleared (init).
void surfaces_reset();
/// Frees every surface but the application surface (shutdown).
void surfaces_release();
/// Called when the last target is popped: surfaces freed while they were targets can go now.
void surfaces_target_stack_emptied();

// --- Vertex buffers ---------------------------------------------------------------------------

/// Forgets the depth store, so the next depth-tested submit starts from the far end (world pass).
void depth_reset();
/// Drops every vertex format, buffer and texture page and resets the tests (init, shutdown).
void vertex_reset();

// --- Placeholder labels (--labels) -------------------------------------------------------------

/// A placeholder frame noted this frame: "name" or "name frame" for a sprite of several frames,
/// the image it went into and its bounds there in pixels.
struct LabelNote {
  std::string text;
  const Image* target;
  double x0, y0, x1, y1;
};
/// What was noted since the frame's drawing began (tests read where each placeholder landed).
const std::vector<LabelNote>& labels_list();
/// Notes where a frame of a placeholder sprite lands on the current target, named "name" or
/// "name frame" for a sprite of several frames.
void label_note(const std::string& name, int frame, int frames, const ImageDraw& d);
/// Forgets the frames noted (the start of each frame's drawing).
void labels_clear();
size_t labels_noted();
/// Writes the names of the frames noted on the screen or the application surface onto the
/// screen, each beside its sprite's box and clear of the others.
void labels_draw(Image& screen, const Image& app);

// --- Sprites drawn (tests) ---------------------------------------------------------------------

/// A sprite frame as it landed: its name, frame, whether it was a placeholder, and its bounds in
/// the pixels of the image it went into.
struct DrawnSprite {
  std::string name;
  int frame = 0;
  bool placeholder = false;
  const Image* target = nullptr;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
/// Starts (or stops) noting every sprite frame drawn, forgetting what was noted.
void sprites_drawn_watch(bool on);
/// What was drawn since the watch began or was last cleared (at most a few thousand are kept).
const std::vector<DrawnSprite>& sprites_drawn();
void sprites_drawn_clear();
void sprite_drawn_note(const std::string& name, int frame, bool placeholder, const ImageDraw& d);

// --- Fonts ------------------------------------------------------------------------------------

/// The built-in 5x7 font as a FontData (the fallback of the text path).
const FontData& builtin_font();
/// The font's glyph, else its '?', else the built-in font's; null only for a control character.
const Glyph* find_glyph(const FontData& f, char32_t cp);
/// Drops the fonts' lazily loaded files and glyphs; they load again on next use.
void font_cache_clear();
/// Changes whenever a font is added, replaced or its glyphs dropped, so glyph pointers kept
/// from before are stale.
unsigned font_generation();
/// Text drawn into a watched image, with the box its glyphs cover in the image's pixels (tests
/// use it to find text that leaves the screen).
struct TextBox {
  std::string text;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const Image* image = nullptr;     // the image the text went into
  std::vector<std::uint32_t> ink;   // pixels the text changed (index into the image) ...
  std::vector<Pixel> inked;         // ... what it left there ...
  std::vector<Pixel> under;         // ... and what was there before it
};
/// Starts noting every text drawn into `img` or `also` (null: stop), forgetting what was noted.
void text_boxes_watch(const Image* img, const Image* also = nullptr);
/// What was noted since the watch began (at most a few thousand boxes are kept).
const std::vector<TextBox>& text_boxes();
/// Called before a text's glyphs go into the current target: keeps what the target holds, so the
/// note after the draw knows which pixels the text inked.
void text_ink_begin();
/// The share (0 to 1) of box `i`'s inked pixels that something other than a later text has since
/// drawn over in its image: a box or a picture covering the text.
double text_box_covered_share(size_t i);
/// How far the text's ink stands out from what was under it: the mean difference in brightness
/// (0 to 255) over its inked pixels.
double text_box_contrast(const TextBox& b);
/// Notes a text whose glyphs cover the box (x0, y0)-(x1, y1) under transform `m`, when the current
/// target is the watched image.
void text_box_note(std::string_view text, double x0, double y0, double x1, double y1,
                   const Affine& m);
/// Lines laid out from scratch since the start (text laid out again from the cache isn't counted).
long text_layouts_made();
/// Outlined texts drawn afresh into a kept picture (the rest were copied from one).
long text_stamps_made();

}  // namespace rt::gfx

// Drawing: a software rasteriser into RGBA surfaces.
//
// Inside a world draw handler coordinates are room coordinates, mapped through the view onto the
// application surface. Inside on_draw_gui they are in the 320x180 screen space. While a surface is
// the target, coordinates are that surface's pixels.
#pragma once

#include <string>
#include <string_view>

#include "runtime/surface.h"
#include "runtime/types.h"

namespace rt {

// --- Draw state -------------------------------------------------------------------------------

void draw_set_colour(Colour c);
Colour draw_get_colour();
/// Alpha for primitives and text; clamped to 0..1 when drawing.
void draw_set_alpha(double a);
double draw_get_alpha();

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
void draw_set_font(Font f);
Font draw_get_font();
void draw_set_halign(HAlign h);
void draw_set_valign(VAlign v);

enum class BlendMode {
  Normal,      // source over
  Add,         // dest + src * src_alpha
  Subtract,    // dest - src * src_alpha
  Multiply,    // dest * src (factors dest colour, zero)
  Max,         // max(dest, src * src_alpha)
};
void gpu_set_blendmode(BlendMode m);
BlendMode gpu_get_blendmode();

/// Extra translation applied to world and surface drawing (a world matrix of pure translation).
void matrix_set_world_translation(double dx, double dy);
void matrix_reset_world();

// --- Shaders: per-pixel passes on the CPU -----------------------------------------------------

enum class Shader {
  None,
  Brightness,  // uniform "gamma": 1 unchanged, above 1 brighter
  Outline,     // uniform colour; draws a one-pixel outline around opaque pixels of sprites
  FlatColour,  // every opaque pixel becomes the uniform colour, alpha kept
  Colourise,   // mixes toward the uniform colour by "intensity"
};
void shader_set(Shader s);
void shader_reset();
Shader shader_current();
/// Sets a float uniform of the current shader by name ("gamma", "intensity").
void shader_set_uniform_f(std::string_view name, double value);
/// Sets the colour uniform of the current shader.
void shader_set_uniform_colour(Colour c);

// --- Clearing ---------------------------------------------------------------------------------

void draw_clear(Colour c);
void draw_clear_alpha(Colour c, double alpha);

// --- Sprites ----------------------------------------------------------------------------------

void draw_sprite(Sprite s, double frame, double x, double y);
void draw_sprite_ext(Sprite s, double frame, double x, double y, double xscale, double yscale,
                     double angle, Colour blend, double alpha);
/// Announces that this frame, drawn at this place, scale and angle at full alpha, goes on top of
/// whatever is drawn until draw_cover_end(): those draws may leave out the pixels it will cover
/// (the picture stays the same). Takes effect only for a frame solid throughout, turned or
/// sheared, in the normal blend mode; the caller draws that frame right after draw_cover_end().
void draw_cover_begin(Sprite s, double frame, double x, double y, double xscale, double yscale,
                      double angle);
/// As draw_cover_begin, keeping the covers already announced (up to 8): for a frame drawn later
/// this frame, after draw_cover_end(), on the same target with the same transform, with nothing
/// in between reading back what it covers (a ring drawn after this one, over it).
void draw_cover_add(Sprite s, double frame, double x, double y, double xscale, double yscale,
                    double angle);
/// Ends draw_cover_begin and draw_cover_add: draws are drawn whole again.
void draw_cover_end();
/// Draws the sprite scaled to exactly w x h pixels.
void draw_sprite_stretched_ext(Sprite s, double frame, double x, double y, double w, double h,
                               Colour blend, double alpha);
/// Draws the part (left, top, width, height) of a frame at (x, y), ignoring the origin.
void draw_sprite_part_ext(Sprite s, double frame, int left, int top, int width, int height,
                          double x, double y, double xscale, double yscale, Colour blend,
                          double alpha);
/// Tiles the sprite over the whole target (background layers).
void draw_sprite_tiled_ext(Sprite s, double frame, double x, double y, double xscale,
                           double yscale, Colour blend, double alpha);

/// Writes only alpha over the rectangle, with no blending: colour stays as it is. A later draw that
/// covers part of it makes that part opaque again.
void draw_rectangle_alpha_only(double x1, double y1, double x2, double y2, double alpha);
/// Draws the frame's opaque texels (alpha test at half) as the flat colour c, blended by the
/// target's own alpha: fully where the target is opaque, not at all where its alpha is 0.
void draw_sprite_flat_by_target_alpha(Sprite s, double frame, double x, double y, double xscale,
                                      double yscale, double angle, Colour c);

// --- Primitives -------------------------------------------------------------------------------

void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2,
                           Colour c3, Colour c4, bool outline);
void draw_line(double x1, double y1, double x2, double y2);
void draw_line_width(double x1, double y1, double x2, double y2, double width);
void draw_line_width_colour(double x1, double y1, double x2, double y2, double width, Colour c1,
                            Colour c2);
void draw_circle(double x, double y, double r, bool outline);
void draw_circle_colour(double x, double y, double r, Colour centre, Colour edge, bool outline);
void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);
void draw_point(double x, double y);
/// A bar filled to amount percent (0..100) from the left, back colour behind it.
void draw_healthbar(double x1, double y1, double x2, double y2, double amount, Colour back,
                    Colour min_col, Colour max_col, bool show_back);

enum class PrimitiveKind { PointList, LineList, LineStrip, TriangleList, TriangleStrip, TriangleFan };
void draw_primitive_begin(PrimitiveKind kind);
void draw_vertex(double x, double y);
void draw_vertex_colour(double x, double y, Colour c, double alpha);
void draw_primitive_end();

// --- Text -------------------------------------------------------------------------------------

/// Draws UTF-8 text; "\n" breaks lines.
void draw_text(double x, double y, std::string_view text);
void draw_text_colour(double x, double y, std::string_view text, Colour c1, Colour c2, Colour c3,
                      Colour c4, double alpha);
/// No box shows more characters than this (the whole screen in the smallest font holds fewer); a
/// longer text is cut when it is laid out, with one warning per text.
inline constexpr int kLongestTextCharacters = 4096;
/// Draws text wrapped at width pixels (-1: no wrap) with line separation sep (-1: font height).
void draw_text_ext(double x, double y, std::string_view text, double sep, double width);
void draw_text_transformed(double x, double y, std::string_view text, double xscale,
                           double yscale, double angle);
void draw_text_ext_transformed(double x, double y, std::string_view text, double sep, double width,
                               double xscale, double yscale, double angle);
/// Text in the draw colour over `n` copies of it in `outline`, `dist` pixels around it (drawn
/// first, from 45 degrees round). An opaque, whole-pixel one in a hard-edged font is kept as the
/// pixels it leaves and redrawn from them while its text, font, colours, alignment, place and
/// target size stay the same; anything else is drawn copy by copy.
void draw_text_outlined(double x, double y, std::string_view text, double dist, Colour outline,
                        int n);
double string_width(std::string_view text);
double string_height(std::string_view text);
double string_width_ext(std::string_view text, double sep, double width);
double string_height_ext(std::string_view text, double sep, double width);

// --- Surfaces ---------------------------------------------------------------------------------

/// Id of an off-screen surface; -1 is none.
struct SurfaceId {
  int index = -1;
  bool valid() const { return index >= 0; }
  friend bool operator==(SurfaceId a, SurfaceId b) { return a.index == b.index; }
};

SurfaceId surface_create(int w, int h);
/// False for a freed surface (code recreates a surface it finds gone).
bool surface_exists(SurfaceId s);
void surface_free(SurfaceId s);
int surface_get_width(SurfaceId s);
int surface_get_height(SurfaceId s);
/// Makes the surface the drawing target until surface_reset_target (targets nest).
bool surface_set_target(SurfaceId s);
void surface_reset_target();
void draw_surface(SurfaceId s, double x, double y);
void draw_surface_ext(SurfaceId s, double x, double y, double xscale, double yscale, double angle,
                      Colour blend, double alpha);
void draw_surface_stretched(SurfaceId s, double x, double y, double w, double h);
/// Pixels of a surface (tests and screenshots).
const Image* surface_image(SurfaceId s);

/// The surface the world is drawn into (the size of the view port, 320x180).
SurfaceId application_surface();
/// Whether the runtime presents the application surface itself (off: code draws it in the GUI pass).
void application_surface_draw_enable(bool enable);
bool application_surface_is_enabled();

}  // namespace rt

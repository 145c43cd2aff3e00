// Vertex buffers: lists of textured, coloured triangles built once and drawn in one call.
//
// A buffer is filled between vertex_begin and vertex_end, one vertex at a time in the order of
// its format's attributes, then usually frozen (it can no longer be written, only drawn). A submit
// draws every triangle through the current transform, blend mode and target, sampling the texture
// nearest-neighbour at the interpolated texture coordinates (0..1 across the whole texture).
//
// Depth and alpha testing apply to vertex submits only (sprites, text and primitives ignore
// them). Code that switches them on for its submit switches them off again afterwards.
#pragma once

#include <initializer_list>

#include "runtime/draw.h"
#include "runtime/types.h"

namespace rt {

struct VertexFormatTag {};
struct VertexBufferTag {};
struct TextureTag {};
using VertexFormat = AssetId<VertexFormatTag>;
using VertexBuffer = AssetId<VertexBufferTag>;
/// A picture vertices sample: every frame of a sprite laid side by side on one page.
using Texture = AssetId<TextureTag>;

enum class VertexAttribute { Position3D, Colour, TexCoord };

/// A format holding the attributes in the order given (each at most once).
VertexFormat vertex_format_create(std::initializer_list<VertexAttribute> attributes);
void vertex_format_delete(VertexFormat f);
bool vertex_format_exists(VertexFormat f);

VertexBuffer vertex_create_buffer();
void vertex_delete_buffer(VertexBuffer b);
bool vertex_buffer_exists(VertexBuffer b);
/// Empties the buffer and starts filling it with vertices of the format (refused when frozen).
void vertex_begin(VertexBuffer b, VertexFormat f);
void vertex_position_3d(VertexBuffer b, double x, double y, double z);
void vertex_colour(VertexBuffer b, Colour c, double alpha);
void vertex_texcoord(VertexBuffer b, double u, double v);
/// Ends filling; a vertex left with attributes missing takes white, alpha 1 and (0, 0).
void vertex_end(VertexBuffer b);
/// Makes the buffer read-only; later writes are refused (and logged once).
void vertex_freeze(VertexBuffer b);
bool vertex_is_frozen(VertexBuffer b);
/// Number of whole vertices in the buffer.
int vertex_get_number(VertexBuffer b);
/// Draws the buffer's vertices as primitives of the kind (triangle lists and strips; other kinds
/// are logged once and skipped) with the texture (none: the vertex colours alone).
void vertex_submit(VertexBuffer b, PrimitiveKind kind, Texture tex);

/// The texture page holding every frame of the sprite (made on first use).
Texture sprite_get_texture(Sprite s, int frame);
/// Where a frame lies on its texture page, in 0..1 texture coordinates.
struct TextureUVs {
  double left = 0, top = 0, right = 1, bottom = 1;
};
TextureUVs sprite_get_uvs(Sprite s, int frame);

// --- Depth and alpha tests (vertex submits only) -----------------------------------------------

/// A pixel is drawn only where its z is at most the z stored there; the store is cleared to the
/// far end at the start of every world pass and for every new target.
void gpu_set_ztestenable(bool on);
bool gpu_get_ztestenable();
/// Whether pixels that pass write their z (only while the depth test is on).
void gpu_set_zwriteenable(bool on);
bool gpu_get_zwriteenable();
/// Texels whose alpha (0..255, after the vertex colour) is at most ref are not drawn at all.
void gpu_set_alphatestenable(bool on);
bool gpu_get_alphatestenable();
void gpu_set_alphatestref(int ref);
int gpu_get_alphatestref();

}  // namespace rt

/*
 * Gives each tuft a random look on creation, swaps its picture for a woods one in certain rooms,
 * and sorts its depth against the walkers every step. The field works differently: it reads its
 * blade sprite on creation, lays random blades over its box at room start or in the next begin
 * step, and from then on submits the finished buffer when drawn. The buffer's existence is what
 * stops a second build, and on_clean_up frees it together with its format.
 */
#include "world/scenery/grass.h"

#include <cmath>

#include "flashlight/oPlayer.h"
#include "runtime/assets.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/in_room.h"
#include "world/shared/walker_depth.h"

RT_DEFINE_OBJECT(oTallGrass)
RT_DEFINE_OBJECT(oTallGrass1)
RT_DEFINE_OBJECT(oTallGrass2)
RT_DEFINE_OBJECT(oGrassArea)

namespace {

// The picture is read when the alarm fires, so one assigned in the frames after creation is still
// mapped to its woods form.
constexpr int kWoodsFormAfterFrames = 5;
constexpr double kBehindRida = 30, kBeforeRida = -1;
constexpr double kBehindHand = 100, kBeforeHand = -101;
constexpr double kPixelsPerBlade = 40;

void Scatter(rt::Instance& g) {
  g.image_index = rt::choose({0, 1, 2, 3, 4});
  g.image_speed = rt::random_range(0.7, 1);
  // Overwrites the horizontal scale with 1 or -1, so a stretch set before this call is lost.
  g.image_xscale = rt::choose({-1.0, 1.0});
}

}  // namespace

int GrassBladeCount(double area) {
  // For example 1030 / 40 = 25.75 gives 25 blades, and an area of 39 gives none. The max turns a
  // negative area into 0.
  return std::max(0, static_cast<int>(std::floor(area / kPixelsPerBlade)));
}

// --- Tall grass ----------------------------------------------------------------------------------

void oTallGrass::on_create() {
  // An existing picture is kept, which lets oTallGrass2 choose its own before calling this.
  if (!sprite_index.valid()) sprite_index = rt::sprite_find("sTallGrass");
  Scatter(*this);
  if (world::InRoom({"lvWoodsLake", "lvGardenLakeCabin2", "lvGardenLakeCabin", "lvWoodsLake1",
                     "lvWoodsLake2", "lvWoodsLake3"}))
    alarm[0] = kWoodsFormAfterFrames;
}

void oTallGrass1::on_create() {
  oTallGrass::on_create();
  // The second draw decides the look. It also uses up random numbers, so removing it would shift
  // what later callers of the same generator get.
  Scatter(*this);
}

void oTallGrass2::on_create() {
  // Must come before the base creation, which would otherwise fill in sTallGrass.
  if (!sprite_index.valid()) sprite_index = rt::sprite_find("sTallGrass2");
  oTallGrass::on_create();
}

void oTallGrass::on_alarm(int n) {
  if (n != 0) return;
  const std::string& name = rt::sprite_get_name(sprite_index);
  // Names are compared whole, so a picture outside these three stays as it is.
  if (name == "sTallGrass") sprite_index = rt::sprite_find("sTallGrassWoods");
  else if (name == "sTallGrass1") sprite_index = rt::sprite_find("sTallGrassWoods1");
  else if (name == "sTallGrass2") sprite_index = rt::sprite_find("sTallGrassWoods2");
}

void oTallGrass::on_step() {
  if (const oPlayer* rida = rt::instance_first<oPlayer>())
    world::SortByWalker(*this, *rida, kBehindRida, kBeforeRida);
  // The Hand's rule comes last, so it decides when both walk here.
  if (const oMousePlayer* hand = rt::instance_first<oMousePlayer>())
    world::SortByWalker(*this, *hand, kBehindHand, kBeforeHand);
}

// --- The grass field -------------------------------------------------------------------------------

void oGrassArea::on_create() {
  if (!sprite_index.valid()) sprite_index = rt::sprite_find("sGrassArea");
  visible = true;
  blade = rt::sprite_find("sGrass");
  frames = rt::sprite_get_number(blade);
  // One texture serves the whole field while Build takes coordinates from any frame, so all frames
  // of sGrass must share the texture of frame 0.
  texture = rt::sprite_get_texture(blade, 0);
  bladeWidth = rt::sprite_get_width(blade);
  bladeHeight = rt::sprite_get_height(blade);
}

void oGrassArea::on_room_start() { Build(); }
// Catches a patch whose room start did not build it; once the buffer exists the call returns at
// once.
void oGrassArea::on_begin_step() { Build(); }

void oGrassArea::Build() {
  if (rt::vertex_buffer_exists(buffer) || !blade.valid()) return;
  // A mirrored patch has a negative scale, hence the absolute value: a 100 by 50 sprite at scales
  // -2 and 1 covers 10000 pixels and gets 250 blades.
  const double area = std::fabs(rt::sprite_get_width(sprite_index) * image_xscale *
                                rt::sprite_get_height(sprite_index) * image_yscale);
  blades = GrassBladeCount(area);
  // The order of these attributes must match the order in which corner writes them.
  format = rt::vertex_format_create(
      {rt::VertexAttribute::Position3D, rt::VertexAttribute::TexCoord, rt::VertexAttribute::Colour});
  buffer = rt::vertex_create_buffer();
  rt::vertex_begin(buffer, format);
  const long left = std::lround(bbox_left()), right = std::lround(bbox_right());
  const long top = std::lround(bbox_top()), bottom = std::lround(bbox_bottom());
  for (int b = 0; b < blades; ++b) {
    // The point is the blade's top left corner, so blades near the right and bottom edges reach
    // past the box.
    const double bx = static_cast<double>(rt::irandom_range(left, right));
    const double by = static_cast<double>(rt::irandom_range(top, bottom));
    const rt::TextureUVs uv =
        rt::sprite_get_uvs(blade, static_cast<int>(rt::irandom_range(0, frames - 1)));
    const double bw = bladeWidth, bh = bladeHeight;
    auto corner = [&](double px, double py, double u, double v) {
      rt::vertex_position_3d(buffer, px, py, 0);
      rt::vertex_texcoord(buffer, u, v);
      rt::vertex_colour(buffer, colour, alpha);
    };
    // Two triangles of three corners make a blade, so 250 blades take 1500 vertices.
    corner(bx, by, uv.left, uv.top);
    corner(bx + bw, by, uv.right, uv.top);
    corner(bx, by + bh, uv.left, uv.bottom);
    corner(bx + bw, by, uv.right, uv.top);
    corner(bx + bw, by + bh, uv.right, uv.bottom);
    corner(bx, by + bh, uv.left, uv.bottom);
  }
  rt::vertex_end(buffer);
  // Colour and alpha are baked in by now; changing those fields or the patch's scale later does
  // not alter the blades.
  rt::vertex_freeze(buffer);
}

void oGrassArea::on_draw() {
  if (!rt::vertex_buffer_exists(buffer)) return;
  // The tests hold for the blades alone: left on, they would cut every translucent pixel and
  // hide sprites drawn after the field.
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_alphatestenable(true);
  rt::vertex_submit(buffer, rt::PrimitiveKind::TriangleList, texture);
  rt::gpu_set_ztestenable(false);
  rt::gpu_set_alphatestenable(false);
}

void oGrassArea::on_clean_up() {
  if (rt::vertex_buffer_exists(buffer)) rt::vertex_delete_buffer(buffer);
  if (rt::vertex_format_exists(format)) rt::vertex_format_delete(format);
  // Empty handles make a repeated clean-up harmless, but would also let Build lay the field again.
  buffer = {};
  format = {};
}

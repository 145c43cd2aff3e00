// Vertex buffers: textured triangles sampled from a sprite's frame, frozen buffers, and the depth
// and alpha tests that only submits obey.
#include "runtime/vertex.h"
#include "tests/runtime/draw_fixture.h"

namespace {

using test::rgba;

class VertexTest : public test::RasterTest {
 protected:
  void SetUp() override {
    test::RasterTest::SetUp();
    // Two 4 x 4 frames: frame 0 red with a clear left half, frame 1 solid blue.
    rt::Image red(4, 4, rgba(255, 0, 0, 255)), blue(4, 4, rgba(0, 0, 255, 255));
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 2; ++x) red.at(x, y) = rgba(255, 0, 0, 0);
    sprite = sprite_from("sQuad", {red, blue});
    format = rt::vertex_format_create({rt::VertexAttribute::Position3D,
                                       rt::VertexAttribute::TexCoord, rt::VertexAttribute::Colour});
  }

  // Two triangles covering (x, y) .. (x + s, y + s) with a frame's texture coordinates.
  void quad(rt::VertexBuffer b, double x, double y, double s, int frame, double z = 0) {
    const rt::TextureUVs uv = rt::sprite_get_uvs(sprite, frame);
    auto v = [&](double px, double py, double u, double vv) {
      rt::vertex_position_3d(b, px, py, z);
      rt::vertex_texcoord(b, u, vv);
      rt::vertex_colour(b, rt::c_white, 1);
    };
    v(x, y, uv.left, uv.top);
    v(x + s, y, uv.right, uv.top);
    v(x, y + s, uv.left, uv.bottom);
    v(x + s, y, uv.right, uv.top);
    v(x + s, y + s, uv.right, uv.bottom);
    v(x, y + s, uv.left, uv.bottom);
  }

  rt::VertexBuffer buffer_of(std::initializer_list<std::pair<double, int>> quads, bool freeze,
                             double z = 0) {
    rt::VertexBuffer b = rt::vertex_create_buffer();
    rt::vertex_begin(b, format);
    for (auto [x, frame] : quads) quad(b, x, 0, 8, frame, z);
    rt::vertex_end(b);
    if (freeze) rt::vertex_freeze(b);
    return b;
  }

  rt::Sprite sprite;
  rt::VertexFormat format;
};

TEST_F(VertexTest, ASubmitSamplesTheFrameStretchedOverItsTriangles) {
  for (bool frozen : {false, true}) {
    rt::Image& img = canvas(16, 8, rgba(0, 0, 0, 255));
    rt::VertexBuffer b = buffer_of({{0, 1}, {8, 0}}, frozen);
    EXPECT_EQ(rt::vertex_get_number(b), 12);
    rt::vertex_submit(b, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
    // Frame 1 fills the first square; frame 0's right half only the right half of the second.
    EXPECT_EQ(img.at(3, 4), rgba(0, 0, 255, 255)) << "frozen " << frozen;
    EXPECT_EQ(img.at(9, 4), rgba(0, 0, 0, 255)) << "frozen " << frozen;
    EXPECT_EQ(img.at(13, 4), rgba(255, 0, 0, 255)) << "frozen " << frozen;
    EXPECT_EQ(test::count_where(img, [](rt::Pixel p) { return p == rgba(0, 0, 255, 255); }), 64);
    rt::gfx::pop_target();
  }
}

TEST_F(VertexTest, AFrozenBufferRefusesWrites) {
  rt::VertexBuffer b = buffer_of({{0, 0}}, true);
  EXPECT_TRUE(rt::vertex_is_frozen(b));
  rt::vertex_begin(b, format);
  rt::vertex_position_3d(b, 1, 2, 3);
  EXPECT_EQ(rt::vertex_get_number(b), 6);
  EXPECT_TRUE(rt::log_contains("frozen"));
}

TEST_F(VertexTest, DepthTestKeepsTheNearerAndTheTestsStayOutOfOtherDraws) {
  rt::Image& img = canvas(8, 8, rgba(0, 0, 0, 255));
  rt::VertexBuffer near_blue = buffer_of({{0, 1}}, true, 0);
  rt::VertexBuffer far_red = buffer_of({{0, 0}}, true, 5);
  rt::gpu_set_ztestenable(true);
  rt::vertex_submit(near_blue, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
  rt::vertex_submit(far_red, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
  EXPECT_EQ(img.at(6, 4), rgba(0, 0, 255, 255));  // the farther red lost where blue stands
  rt::gpu_set_ztestenable(false);
  rt::vertex_submit(far_red, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
  EXPECT_EQ(img.at(6, 4), rgba(255, 0, 0, 255));
  // A sprite drawn with the depth test on ignores it.
  rt::gpu_set_ztestenable(true);
  rt::draw_sprite(sprite, 1, 0, 0);
  EXPECT_EQ(img.at(2, 2), rgba(0, 0, 255, 255));
  rt::gpu_set_ztestenable(false);
}

TEST_F(VertexTest, AlphaTestDropsClearTexelsBeforeTheyWriteDepth) {
  rt::Image& img = canvas(8, 8, rgba(0, 0, 0, 255));
  rt::VertexBuffer clear_half = buffer_of({{0, 0}}, true, 0);
  rt::VertexBuffer far_blue = buffer_of({{0, 1}}, true, 5);
  rt::gpu_set_ztestenable(true);
  rt::gpu_set_alphatestenable(true);
  rt::vertex_submit(clear_half, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
  rt::vertex_submit(far_blue, rt::PrimitiveKind::TriangleList, rt::sprite_get_texture(sprite, 0));
  // Where the red frame was clear no depth was written, so the farther blue shows there.
  EXPECT_EQ(img.at(1, 4), rgba(0, 0, 255, 255));
  EXPECT_EQ(img.at(6, 4), rgba(255, 0, 0, 255));
  rt::gpu_set_ztestenable(false);
  rt::gpu_set_alphatestenable(false);
}

}  // namespace

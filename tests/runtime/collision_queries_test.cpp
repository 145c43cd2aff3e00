// Collision queries over instance masks: boxes placed, scaled, mirrored and turned.
#include <cmath>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/surface.h"
#include "support/harness.h"

namespace {

// The classes here add no behaviour; what matters is how they are related. oBoxChild derives from
// oBox, so a query for oBox also finds it, while oMarker stands apart and must not be found by
// one.
class oBox : public rt::Instance {
  RT_OBJECT(oBox, rt::Instance)
};
RT_DEFINE_OBJECT(oBox)

class oBoxChild : public oBox {
  RT_OBJECT(oBoxChild, oBox)
};
RT_DEFINE_OBJECT(oBoxChild)

class oMarker : public rt::Instance {
  RT_OBJECT(oMarker, rt::Instance)
};
RT_DEFINE_OBJECT(oMarker)

rt::Sprite add_sprite(const std::string& name, int w, int h, int xo = 0, int yo = 0,
                      rt::MaskKind mask = rt::MaskKind::Box, int bl = 0, int bt = 0, int br = -1,
                      int bb = -1) {
  rt::SpriteDef d;
  d.name = name;
  d.width = w;
  d.height = h;
  d.xorigin = xo;
  d.yorigin = yo;
  d.mask = mask;
  // Box sides are inclusive pixel indices: 4 to 11 covers [4, 12), which is 8 pixels. With right
  // and bottom left at -1 the mask covers the full sprite, as the "plain" row of the bounds table
  // shows.
  d.bbox_left = bl, d.bbox_top = bt, d.bbox_right = br, d.bbox_bottom = bb;
  return rt::sprite_add(d);
}

// An aggregate, filled by position in the tables below, so the order of the fields matters. Fields
// left out keep their defaults: unit scale, no turn.
struct Pose {
  const char* sprite;  // null: no sprite at all
  double x = 0, y = 0;
  // The angle is in degrees and turns counterclockwise on screen, where y grows downward: at 90 a
  // strip that pointed right points up.
  double xscale = 1, yscale = 1, angle = 0;
};

class CollisionTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    // GoogleTest runs just the most derived SetUp, so the base one has to be called by hand, ahead
    // of the first sprite and room.
    test::RuntimeTest::SetUp();
    add_sprite("sCol16", 16, 16);
    // With its origin in the middle, this box covers [-8, 8) around the position of the instance,
    // so it turns about its own centre.
    add_sprite("sCol16c", 16, 16, 8, 8);
    add_sprite("sColWide", 32, 8);
    add_sprite("sColInner", 16, 16, 0, 0, rt::MaskKind::Box, 4, 4, 11, 11);
    add_sprite("sColEllipse", 16, 16, 0, 0, rt::MaskKind::Ellipse);
    start(make_room("rmCollision"));
  }

  template <class T = oBox>
  T* place(const Pose& p) {
    T* i = rt::instance_create_layer<T>(p.x, p.y, "Instances");
    // A null name leaves sprite_index as creation set it; the "no sprite" cases rely on that
    // meaning no mask.
    if (p.sprite) i->sprite_index = rt::sprite_find(p.sprite);
    // Set directly on the fields, with no frame run before the caller's query, so the queries have
    // to work from the current values.
    i->image_xscale = p.xscale;
    i->image_yscale = p.yscale;
    i->image_angle = p.angle;
    return i;
  }
};

TEST_F(CollisionTest, OverlapTable) {
  struct Case {
    const char* label;
    Pose a, b;
    bool overlap;
  };
  // Boxes are half-open: 16 pixels at 0 cover [0, 16), so a neighbour at 15 overlaps and one at 16
  // touches, which does not count. Scale works from the origin: 2 gives [0, 32), -1 gives [-16,
  // 0). A centred box at 19 starts at 11, inside the diamond's 11.31; at 19.5 it starts at 11.5,
  // outside. At (17, 17) its corner is (9, 9), inside the diamond's bounds but past its slanted
  // edge, as 9 + 9 > 11.31. Two diamonds meet below 22.63. Rounding in a quarter turn must not
  // make a touch an overlap.
  const Case cases[] = {
      {"same spot", {"sCol16", 0, 0}, {"sCol16", 0, 0}, true},
      {"one pixel in", {"sCol16", 0, 0}, {"sCol16", 15, 0}, true},
      {"touching right", {"sCol16", 0, 0}, {"sCol16", 16, 0}, false},
      {"touching below", {"sCol16", 0, 0}, {"sCol16", 0, 16}, false},
      {"touching left", {"sCol16", 0, 0}, {"sCol16", -16, 0}, false},
      {"half pixel diagonal", {"sCol16", 0, 0}, {"sCol16", 15.5, 15.5}, true},
      {"far away", {"sCol16", 0, 0}, {"sCol16", 100, 100}, false},
      {"scaled reaches", {"sCol16", 0, 0, 2, 1}, {"sCol16", 31, 0}, true},
      {"scaled touches", {"sCol16", 0, 0, 2, 1}, {"sCol16", 32, 0}, false},
      {"scaled down", {"sCol16", 0, 0, 0.5, 0.5}, {"sCol16", 8, 0}, false},
      {"mirrored covers left", {"sCol16", 0, 0, -1, 1}, {"sCol16", -1, 0}, true},
      {"mirrored leaves right", {"sCol16", 0, 0, -1, 1}, {"sCol16", 0, 0, 1, 1}, false},
      {"flipped covers above", {"sCol16", 0, 0, 1, -1}, {"sCol16", 0, -16}, true},
      {"centred origin in", {"sCol16c", 0, 0}, {"sCol16c", 15, 0}, true},
      {"centred origin out", {"sCol16c", 0, 0}, {"sCol16c", 16, 0}, false},
      // Turned 45 degrees the box is a diamond reaching 8*sqrt(2) = 11.31 along each axis.
      {"diamond tip in", {"sCol16c", 0, 0, 1, 1, 45}, {"sCol16c", 19, 0}, true},
      {"diamond tip out", {"sCol16c", 0, 0, 1, 1, 45}, {"sCol16c", 19.5, 0}, false},
      {"diamond corner gap", {"sCol16c", 0, 0, 1, 1, 45}, {"sCol16c", 17, 17}, false},
      {"both turned", {"sCol16c", 0, 0, 1, 1, 45}, {"sCol16c", 22, 0, 1, 1, 45}, true},
      {"both turned apart", {"sCol16c", 0, 0, 1, 1, 45}, {"sCol16c", 23, 0, 1, 1, 45}, false},
      // Turned 90 a 32x8 strip at the origin stands upward: [0, 8) x [-32, 0).
      {"upright strip in", {"sColWide", 0, 0, 1, 1, 90}, {"sCol16", 7, -16}, true},
      {"upright strip beside", {"sColWide", 0, 0, 1, 1, 90}, {"sCol16", 8, -16}, false},
      {"upright strip below", {"sColWide", 0, 0, 1, 1, 90}, {"sCol16", 0, 0}, false},
      {"upright strip top", {"sColWide", 0, 0, 1, 1, 90}, {"sCol16", 0, -47}, true},
      {"turned 270", {"sColWide", 0, 0, 1, 1, 270}, {"sCol16", -8, 31}, true},
      // Turned 180 it lies up and to the left: [-32, 0) x [-8, 0).
      {"turned 180", {"sColWide", 0, 0, 1, 1, 180}, {"sCol16", -16, -16}, true},
      {"turned 180 above", {"sColWide", 0, 0, 1, 1, 180}, {"sCol16", -16, -24}, false},
      {"inner box in", {"sColInner", 0, 0}, {"sCol16", 11, 0}, true},
      {"inner box out", {"sColInner", 0, 0}, {"sCol16", 12, 0}, false},
      {"inner box out left", {"sColInner", 0, 0}, {"sCol16", -12, 4}, false},
      {"no sprite", {nullptr, 0, 0}, {"sCol16", 0, 0}, false},
      {"zero scale", {"sCol16", 0, 0, 0, 1}, {"sCol16", 0, 0}, false},
  };
  for (const Case& c : cases) {
    oBox* a = place(c.a);
    oBox* b = place(c.b);
    EXPECT_EQ(rt::instance_overlaps(*a, *b), c.overlap) << c.label;
    // Asked both ways round, because the two shapes may differ in kind, one turned and the other
    // not, and the answer may not depend on which comes first.
    EXPECT_EQ(rt::instance_overlaps(*b, *a), c.overlap) << c.label << " (swapped)";
    // Pairs are removed case by case so that they do not pile up in the room; the query itself is
    // given just the two instances.
    rt::instance_destroy(a);
    rt::instance_destroy(b);
    step();
  }
}

TEST_F(CollisionTest, MaskIndexReplacesTheSpritesBox) {
  oBox* a = place({"sCol16", 0, 0});
  oBox* b = place({"sCol16", 12, 0});
  EXPECT_TRUE(rt::instance_overlaps(*a, *b));
  a->mask_index = rt::sprite_find("sColInner");  // [4, 12)
  // b covers [12, 28), so the smaller mask now ends exactly where b begins.
  EXPECT_FALSE(rt::instance_overlaps(*a, *b));
  // The bbox sides follow the mask, not the sprite, and the right side is the last pixel covered:
  // 12 - 1.
  EXPECT_EQ(a->bbox_right(), 11);
  // A mask without a sprite still collides.
  a->sprite_index = rt::no_sprite;
  // One pixel in from the mask's right end at 12. An overlap here has to come from the mask, since
  // the sprite is gone.
  b->x = 11;
  EXPECT_TRUE(rt::instance_overlaps(*a, *b));
}

TEST_F(CollisionTest, PointInInstance) {
  // Columns 0 to 7 are painted opaque; the rest is left as the image was made, which the "precise
  // clear" case expects to be transparent.
  rt::Image half(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) half.at(x, y) = rt::make_pixel(rt::c_white, 255);
  test::TempDir dir;
  ASSERT_TRUE(rt::image_save_png(half, dir.path() / "half.png"));
  // The sprite names its file relative to an asset root, so the root is set before the sprite is
  // added. The directory is a local of the test body and lasts through every case below.
  rt::asset_roots_set({dir.path()});
  rt::SpriteDef precise;
  precise.name = "sColPrecise";
  precise.mask = rt::MaskKind::Precise;
  precise.file = "half.png";
  rt::sprite_add(precise);

  struct Case {
    const char* label;
    Pose inst;
    double px, py;
    bool inside;
  };
  // Points are not rounded: 15.9 is inside and 16 is not. The ellipse has its centre at (8, 8) and
  // radius 8, so (1, 1), 9.9 away, is outside and (0.5, 8), 7.5 away, is inside. For a precise
  // mask the point is taken back into the image: mirrored at x = 16, 12 becomes (12 - 16) / -1 =
  // 4, an opaque column; at scale 2, 15 becomes 7.5, still in column 7.
  const Case cases[] = {
      {"top-left pixel", {"sCol16", 0, 0}, 0, 0, true},
      {"last pixel", {"sCol16", 0, 0}, 15.9, 15.9, true},
      {"right edge", {"sCol16", 0, 0}, 16, 0, false},
      {"left of it", {"sCol16", 0, 0}, -0.1, 0, false},
      {"mirrored", {"sCol16", 0, 0, -1, 1}, -3, 3, true},
      {"mirrored away", {"sCol16", 0, 0, -1, 1}, 3, 3, false},
      {"ellipse centre", {"sColEllipse", 0, 0}, 8, 8, true},
      {"ellipse corner", {"sColEllipse", 0, 0}, 1, 1, false},
      {"ellipse side", {"sColEllipse", 0, 0}, 0.5, 8, true},
      {"diamond tip", {"sCol16c", 0, 0, 1, 1, 45}, 10, 0, true},
      {"diamond corner", {"sCol16c", 0, 0, 1, 1, 45}, 7, 7, false},
      {"upright strip", {"sColWide", 0, 0, 1, 1, 90}, 4, -30, true},
      {"upright strip below", {"sColWide", 0, 0, 1, 1, 90}, 4, 2, false},
      {"precise opaque", {"sColPrecise", 0, 0}, 2, 5, true},
      {"precise clear", {"sColPrecise", 0, 0}, 12, 5, false},
      {"precise mirrored", {"sColPrecise", 16, 0, -1, 1}, 12, 5, true},
      {"precise scaled", {"sColPrecise", 0, 0, 2, 2}, 15, 20, true},
      {"no sprite", {nullptr, 0, 0}, 0, 0, false},
  };
  for (const Case& c : cases) {
    oBox* i = place(c.inst);
    EXPECT_EQ(rt::point_in_instance(*i, c.px, c.py), c.inside) << c.label;
    rt::instance_destroy(i);
    step();
  }
}

TEST_F(CollisionTest, BboxIsTheBoundsOfTheTurnedBox) {
  struct Case {
    const char* label;
    Pose inst;
    double left, top, right, bottom;
  };
  // Half the diagonal of a 16 x 16 box, which is how far its corners reach from the centre.
  const double r = 8 * std::sqrt(2.0);
  // Left and top are where the box starts; right and bottom are one less than where it ends.
  // Scaled: 10 + 16 * 2 - 1 = 41 and 20 + 16 * 0.5 - 1 = 27. Mirrored: the box is [-6, 10), hence
  // -6 and 9. Without a mask the four sides collapse onto the position, with nothing taken off.
  const Case cases[] = {
      {"plain", {"sCol16", 10, 20}, 10, 20, 25, 35},
      {"scaled", {"sCol16", 10, 20, 2, 0.5}, 10, 20, 41, 27},
      {"mirrored", {"sCol16", 10, 20, -1, 1}, -6, 20, 9, 35},
      {"centred", {"sCol16c", 10, 20}, 2, 12, 17, 27},
      {"turned 45", {"sCol16c", 0, 0, 1, 1, 45}, -r, -r, r - 1, r - 1},
      {"turned 90", {"sColWide", 0, 0, 1, 1, 90}, 0, -32, 7, -1},
      {"inner box", {"sColInner", 0, 0}, 4, 4, 11, 11},
      {"no sprite", {nullptr, 5, 6}, 5, 6, 5, 6},
  };
  for (const Case& c : cases) {
    oBox* i = place(c.inst);
    // Compared with a tolerance, because the turned cases go through sine and cosine.
    EXPECT_NEAR(i->bbox_left(), c.left, 1e-9) << c.label;
    EXPECT_NEAR(i->bbox_top(), c.top, 1e-9) << c.label;
    EXPECT_NEAR(i->bbox_right(), c.right, 1e-9) << c.label;
    EXPECT_NEAR(i->bbox_bottom(), c.bottom, 1e-9) << c.label;
    rt::instance_destroy(i);
    step();
  }
}

TEST_F(CollisionTest, Distances) {
  oBox* a = place({"sCol16", 0, 0});
  // Serves both tables: bx, by is the place of the second box in the first and a bare point in the
  // second.
  struct Case {
    double bx, by, gap;
  };
  // Gaps run between the true edges, not the inclusive bbox sides: a box at 20 is 20 - 16 = 4
  // away, not 5. At (19, 20) the gaps are 3 and 4, so the distance is 5. Touching and overlapping
  // both give 0.
  const Case cases[] = {{16, 0, 0}, {20, 0, 4}, {19, 20, 5}, {8, 8, 0}, {-20, 0, 4}, {0, -26, 10}};
  for (const Case& c : cases) {
    oBox* b = place({"sCol16", c.bx, c.by});
    EXPECT_DOUBLE_EQ(rt::distance_to_object(*a, *b), c.gap) << c.bx << "," << c.by;
    EXPECT_DOUBLE_EQ(rt::distance_to_object(*b, *a), c.gap) << c.bx << "," << c.by;
    rt::instance_destroy(b);
  }
  const Case points[] = {{20, 8, 4}, {8, 8, 0}, {16, 16, 0}, {19, 20, 5}, {-3, -4, 5}};
  for (const Case& p : points)
    EXPECT_DOUBLE_EQ(rt::distance_to_point(*a, p.bx, p.by), p.gap) << p.bx << "," << p.by;
}

TEST_F(CollisionTest, PlaceMeetingSkipsSelfAndFiltersByClass) {
  oBox* self = place({"sCol16", 0, 0});
  oBoxChild* child = place<oBoxChild>({"sCol16", 40, 0});
  oMarker* marker = place<oMarker>({"sCol16", 0, 40});
  // Self at its own place meets nothing but itself.
  EXPECT_FALSE(rt::place_meeting<oBox>(*self, self->x, self->y));
  // Moving right into the child: found through its parent class too.
  EXPECT_TRUE(rt::place_meeting<oBox>(*self, 30, 0));
  // Probing at 30 covers [30, 46), which reaches the child at 40.
  EXPECT_EQ(rt::instance_place<oBox>(*self, 30, 0), child);
  EXPECT_EQ(rt::instance_place<oBoxChild>(*self, 30, 0), child);
  // The child does overlap here, so the class filter is what makes this false.
  EXPECT_FALSE(rt::place_meeting<oMarker>(*self, 30, 0));
  EXPECT_FALSE(rt::place_meeting<oBox>(*self, 24, 0));  // touching, not overlapping
  EXPECT_EQ(rt::instance_place<oMarker>(*self, 0, 30), marker);
  EXPECT_EQ(self->x, 0);  // the probe does not move the instance
  // Deactivated instances are not met.
  rt::instance_deactivate_object(oBoxChild::object_type());
  // Self is a plain oBox and stays active; just the child was switched off.
  EXPECT_FALSE(rt::place_meeting<oBox>(*self, 30, 0));
  rt::instance_activate_all();
  // An instance without a mask meets nothing.
  self->sprite_index = rt::no_sprite;
  // (40, 0) is exactly where the child stands, active again, so the missing mask alone decides.
  EXPECT_FALSE(rt::place_meeting<oBox>(*self, 40, 0));
}

// A class with many members is asked through its cells: the answer is still the first overlapping
// member in creation order, and follows members that move, turn, grow or go.
TEST_F(CollisionTest, ManyMembersAnswerAsAWalkOverEveryOneWould) {
  std::vector<oBox*> row;
  // A grid of 30 columns and 4 rows, 20 apart, with 4-pixel gaps between the boxes. Member i
  // stands at column i % 30 and row i / 30, so row[33] is at (60, 20).
  for (int i = 0; i < 120; ++i) row.push_back(place({"sCol16", 20.0 * (i % 30), 20.0 * (i / 30)}));
  auto* probe = place<oMarker>({"sColInner", 0, 0});  // an 8 x 8 box 4 in from its origin
  // No frame is run anywhere in this test, so each change below has to be visible to the very next
  // query. Here the probe covers [44, 52) x [4, 12), well inside row[2].
  EXPECT_EQ(rt::instance_place<oBox>(*probe, 40, 0), row[2]);
  // The last column ends at 580 + 16 = 596, short of the probe's left side at 604.
  EXPECT_FALSE(rt::place_meeting<oBox>(*probe, 600, 5));
  EXPECT_EQ(rt::instance_position<oBox>(61, 21), row[33]);
  // A later member moved over an earlier one: the earlier still answers first.
  row[100]->x = 40;
  row[100]->y = 0;
  EXPECT_EQ(rt::instance_place<oBox>(*probe, 40, 0), row[2]);
  row[2]->x = 1000;  // gone far beyond the others: found there, and no longer here
  EXPECT_EQ(rt::instance_place<oBox>(*probe, 40, 0), row[100]);
  EXPECT_EQ(rt::instance_position<oBox>(1005, 5), row[2]);
  // row[59] stands at (580, 20), the end of the second row; ten times as wide it covers [580,
  // 740), which takes in x = 700.
  row[59]->image_xscale = 10;  // grown over its row's end
  EXPECT_EQ(rt::instance_position<oBox>(700, 25), row[59]);
  row[59]->image_angle = 90;  // turned up out of it
  // Turned about its top-left corner it covers [580, 596) x [-140, 20), so the point is off it on
  // both axes.
  EXPECT_EQ(rt::instance_position<oBox>(700, 25), nullptr);
  rt::instance_destroy(row[100]);
  // The destroyed member is no longer an answer, though no frame has ended since, and row[2] has
  // left for x = 1000.
  EXPECT_EQ(rt::instance_place<oBox>(*probe, 40, 0), nullptr);
  rt::instance_deactivate_object(oBox::object_type());
  EXPECT_EQ(rt::instance_position<oBox>(61, 21), nullptr);
  rt::instance_activate_all();
  EXPECT_EQ(rt::instance_position<oBox>(61, 21), row[33]);
}

TEST_F(CollisionTest, InstancePositionFindsTheInstanceUnderAPoint) {
  oBox* left = place({"sCol16", 0, 0});
  oBox* right = place({"sCol16", 20, 0});
  // Shares the spot of the left box, so the queries at (5, 5) must choose by class.
  place<oMarker>({"sCol16", 0, 0});
  EXPECT_EQ(rt::instance_position<oBox>(5, 5), left);
  EXPECT_EQ(rt::instance_position<oBox>(25, 5), right);
  EXPECT_EQ(rt::instance_position<oBox>(18, 5), nullptr);  // the gap between them
  // The filter works downward only: a plain oBox is no answer to a query for its child class.
  EXPECT_EQ(rt::instance_position<oBoxChild>(5, 5), nullptr);
  EXPECT_NE(rt::instance_position<oMarker>(5, 5), nullptr);
}

TEST_F(CollisionTest, CollisionRectangle) {
  struct Case {
    const char* label;
    Pose inst;
    double x1, y1, x2, y2;
    bool hit;
  };
  // Both corners belong to the rectangle, so 0, 0, 0, 0 is one pixel and a bottom of -1 stops just
  // above the box. The corners may come in either order. The square from (7, 7) lies within the
  // diamond's bounds but misses it, since 7 + 7 > 11.31.
  const Case cases[] = {
      {"beside", {"sCol16", 0, 0}, 16, 0, 20, 5, false},
      {"last column", {"sCol16", 0, 0}, 15, 0, 20, 5, true},
      {"corners either way", {"sCol16", 0, 0}, 20, 20, 5, 5, true},
      {"one pixel", {"sCol16", 0, 0}, 0, 0, 0, 0, true},
      {"above", {"sCol16", 0, 0}, 0, -10, 15, -1, false},
      {"diamond corner gap", {"sCol16c", 0, 0, 1, 1, 45}, 7, 7, 12, 12, false},
      {"diamond tip", {"sCol16c", 0, 0, 1, 1, 45}, 10, -1, 12, 1, true},
      {"no sprite", {nullptr, 0, 0}, -5, -5, 5, 5, false},
  };
  for (const Case& c : cases) {
    oBox* i = place(c.inst);
    EXPECT_EQ(rt::collision_rectangle(*i, c.x1, c.y1, c.x2, c.y2), c.hit) << c.label;
    rt::instance_destroy(i);
    step();
  }
}

TEST_F(CollisionTest, SpriteDerivedFields) {
  rt::SpriteDef d;
  d.name = "sColFrames";
  d.width = 12;
  d.height = 10;
  d.frames = 3;
  rt::sprite_add(d);
  oBox* i = place({"sColFrames", 0, 0, -2, 0.5});
  EXPECT_EQ(i->image_number(), 3);
  // The width keeps the sign of the scale: 12 * -2. Code that needs a size has to take the
  // absolute value.
  EXPECT_EQ(i->sprite_width(), -24);  // scaled, mirrored
  EXPECT_EQ(i->sprite_height(), 5);
  oBox* none = place({nullptr, 0, 0});
  // With no sprite the derived fields read 0 rather than failing.
  EXPECT_EQ(none->image_number(), 0);
  EXPECT_EQ(none->sprite_width(), 0);
}

}  // namespace

// A crowded class answers collision queries through its cells; a member that moves during a frame
// (by its own step or by another instance's) is found at its new place by a query later in that
// same frame, whatever kind of move it was.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/collision.h"
#include "support/harness.h"

namespace {

class oCrowdBox : public rt::Instance {
  RT_OBJECT(oCrowdBox, rt::Instance)

 public:
  std::function<void(rt::Instance&)> own_move;  // run by its own step in the moving frame
  bool moving_frame = false;
  void on_step() override {
    if (moving_frame && own_move) own_move(*this);
  }
};
RT_DEFINE_OBJECT(oCrowdBox)

// The target's own class, so that it alone can be deactivated.
class oCrowdTarget : public oCrowdBox {
  RT_OBJECT(oCrowdTarget, oCrowdBox)
};
RT_DEFINE_OBJECT(oCrowdTarget)

// Steps before every member: moves one of them in the moving frame.
class oCrowdMover : public rt::Instance {
  RT_OBJECT(oCrowdMover, rt::Instance)

 public:
  std::function<void()> move;
  bool moving_frame = false;
  void on_step() override {
    if (moving_frame && move) move();
  }
};
RT_DEFINE_OBJECT(oCrowdMover)

// Steps after every member: asks the class about two points each frame.
class oCrowdAsker : public rt::Instance {
  RT_OBJECT(oCrowdAsker, rt::Instance)

 public:
  double found_x = 0, found_y = 0, gone_x = 0, gone_y = 0;
  rt::Instance* at_found = nullptr;      // instance_position at the new place
  rt::Instance* placed_found = nullptr;  // instance_place of this probe there
  rt::Instance* at_gone = nullptr;       // instance_position at the old place
  rt::Instance* placed_gone = nullptr;   // instance_place of this probe there
  void on_step() override {
    at_found = rt::instance_position<oCrowdBox>(found_x, found_y);
    placed_found = rt::instance_place<oCrowdBox>(*this, found_x, found_y);
    at_gone = rt::instance_position<oCrowdBox>(gone_x, gone_y);
    placed_gone = rt::instance_place<oCrowdBox>(*this, gone_x, gone_y);
  }
};
RT_DEFINE_OBJECT(oCrowdAsker)

constexpr int kMembers = 60;  // well above the size at which a class is asked through its cells
constexpr double kGapPx = 20;

struct MoveCase {
  const char* name;
  // The move of the target (the member at 200, 0 with a 16 x 16 box from its origin).
  std::function<void(rt::Instance& target)> move;
  double found_x, found_y;  // the target is here only after the move (no one is before)
  bool gone = true;         // and no longer at (205, 5)
  bool by_itself = false;   // the target's own step moves it, not an instance before it
  bool appears = true;      // false: the target is found nowhere after the move
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class CollisionMovesTest : public test::RuntimeTest,
                           public ::testing::WithParamInterface<MoveCase> {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    rt::SpriteDef d;
    d.name = "sCrowd16";
    d.width = d.height = 16;
    d.bbox_right = d.bbox_bottom = 15;
    rt::sprite_add(d);
    d.name = "sCrowdTall";
    d.height = 64;
    d.bbox_bottom = 63;
    rt::sprite_add(d);
    d.name = "sCrowdProbe";
    d.width = d.height = 2;
    d.bbox_right = d.bbox_bottom = 1;
    rt::sprite_add(d);
    start(make_room("rmCrowdMoves"));
    mover = rt::instance_create_layer<oCrowdMover>(0, 500, "Instances");
    for (int i = 0; i < kMembers; ++i) {
      auto* m = i == 10 ? rt::instance_create_layer<oCrowdTarget>(kGapPx * i, 0, "Instances")
                        : rt::instance_create_layer<oCrowdBox>(kGapPx * i, 0, "Instances");
      m->sprite_index = rt::sprite_find("sCrowd16");
      members.push_back(m);
    }
    asker = rt::instance_create_layer<oCrowdAsker>(0, 500, "Instances");
    asker->sprite_index = rt::sprite_find("sCrowdProbe");
  }

  oCrowdMover* mover = nullptr;
  oCrowdAsker* asker = nullptr;
  std::vector<oCrowdBox*> members;
};

TEST_P(CollisionMovesTest, AMovedMemberIsFoundAtItsNewPlaceInTheSameFrame) {
  const MoveCase& c = GetParam();
  oCrowdBox* target = members[10];
  ASSERT_EQ(target->x, 200);
  asker->found_x = c.found_x, asker->found_y = c.found_y;
  asker->gone_x = 205, asker->gone_y = 5;
  if (c.by_itself)
    target->own_move = c.move;
  else
    mover->move = [&] { c.move(*target); };

  step();  // the cells are made and asked before anything moves
  EXPECT_EQ(asker->at_found, nullptr);
  EXPECT_EQ(asker->at_gone, target);
  EXPECT_EQ(asker->placed_gone, target);

  mover->moving_frame = target->moving_frame = true;
  step();
  EXPECT_EQ(asker->at_found, c.appears ? target : nullptr);
  EXPECT_EQ(asker->placed_found, c.appears ? target : nullptr);
  if (c.gone) {
    EXPECT_EQ(asker->at_gone, nullptr);
    EXPECT_EQ(asker->placed_gone, nullptr);
  }
}

const MoveCase kMoves[] = {
    {"X", [](rt::Instance& t) { t.x = 1200; }, 1205, 5},
    {"XAddedTo", [](rt::Instance& t) { t.x += 1000; }, 1205, 5},
    // Into the gap before the next member, a pixel at a time.
    {"XCountedUp",
     [](rt::Instance& t) {
       for (int i = 0; i < 9; ++i) ++t.x;
     },
     218, 5, false},
    {"Y", [](rt::Instance& t) { t.y = 300; }, 205, 305},
    {"XBySelf", [](rt::Instance& t) { t.x = 1200; }, 1205, 5, true, true},
    {"SpriteIndex", [](rt::Instance& t) { t.sprite_index = rt::sprite_find("sCrowdTall"); }, 205,
     50, false},
    {"MaskIndex", [](rt::Instance& t) { t.mask_index = rt::sprite_find("sCrowdTall"); }, 205, 50,
     false},
    {"NoSprite", [](rt::Instance& t) { t.sprite_index = rt::no_sprite; }, 1205, 5, true, false,
     false},
    {"XScale", [](rt::Instance& t) { t.image_xscale = 3; }, 237, 5, false},
    {"YScale", [](rt::Instance& t) { t.image_yscale = 3; }, 205, 40, false},
    {"Mirrored", [](rt::Instance& t) { t.image_yscale = -1; }, 205, -5},
    // Turned a quarter about its top-left origin: the box now lies above the row.
    {"Angle", [](rt::Instance& t) { t.image_angle = 90; }, 205, -5},
    {"Deactivated",
     [](rt::Instance&) { rt::instance_deactivate_object(oCrowdTarget::object_type()); }, 1205, 5,
     true, false, false},
    // So many moves in one frame that the runtime stops listing them: found all the same.
    {"AfterTensOfThousandsOfMoves",
     [](rt::Instance& t) {
       rt::Instance* other = rt::instance_find<oCrowdBox>(40);
       for (int i = 0; i < 20000; ++i) {
         t.x = 300 + i % 7;
         other->x = 800 + i % 5;
       }
       t.x = 1200;
     },
     1205, 5},
};

INSTANTIATE_TEST_SUITE_P(EveryKindOfMove, CollisionMovesTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<MoveCase>& i) {
                           return std::string(i.param.name);
                         });

}  // namespace

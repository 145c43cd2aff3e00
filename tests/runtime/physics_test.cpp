// The physics layer: bodies falling and resting, position writes, the zero-velocity walker,
// impulses, contacts dispatched after the step (and instances destroyed inside them), pause, and
// worlds across room changes.
#include "runtime/physics.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "runtime/assets.h"
#include "runtime/src/physics/physics_system.h"
#include "support/harness.h"

namespace {

class oPhyBlock : public rt::Instance {
  RT_OBJECT(oPhyBlock, rt::Instance)
 public:
  std::function<void(oPhyBlock&)> step_fn;
  void on_step() override {
    if (step_fn) step_fn(*this);
  }
};
RT_DEFINE_OBJECT(oPhyBlock)

// Walks like the player's avatar: no velocity of its own, moved by writing its physics position.
class oPhyWalker : public rt::Instance {
  RT_OBJECT(oPhyWalker, rt::Instance)
 public:
  double step_px = 1;
  void on_step() override {
    rt::phy_linear_velocity_set(*this, 0, 0);
    rt::phy_position_set(*this, rt::phy_position_x(*this) + step_px, rt::phy_position_y(*this));
  }
};
RT_DEFINE_OBJECT(oPhyWalker)

class PhysicsTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // Until the frame loop calls it itself; the step runs at most once a frame either way.
    runtime().add_hook(rt::FramePhase::Physics, [] { rt::physics_system_step(); });
  }
  void TearDown() override {
    rt::physics_system_shutdown();
    RuntimeTest::TearDown();
  }

  rt::Room physics_room(const std::string& name, double gravity_y, bool persistent = false) {
    rt::RoomDef def;
    def.name = name;
    def.gravity_y = gravity_y;
    def.persistent = persistent;
    rt::LayerDef layer;
    layer.name = "Instances";
    def.layers.push_back(layer);
    return add_room(std::move(def));
  }

  // A static floor whose top edge is at y = top.
  oPhyBlock* floor_at(double top) {
    auto* f = rt::instance_create_layer<oPhyBlock>(0, top, "Instances");
    rt::PhysicsBodyDef def;
    def.kind = rt::BodyKind::Static;
    def.shapes = {rt::PhysicsShape::box(0, 0, 320, 30)};
    EXPECT_TRUE(rt::physics_body_create(*f, def));
    return f;
  }

  // A dynamic 16x16 box with its origin at its top-left corner.
  oPhyBlock* box_at(double x, double y, rt::PhysicsBodyDef def = {}) {
    auto* b = rt::instance_create_layer<oPhyBlock>(x, y, "Instances");
    if (def.shapes.empty()) def.shapes = {rt::PhysicsShape::box(0, 0, 16, 16)};
    EXPECT_TRUE(rt::physics_body_create(*b, def));
    return b;
  }
};

TEST_F(PhysicsTest, ABodyFromTheSpriteMaskFallsAndRestsOnAStaticOne) {
  rt::SpriteDef sd;
  sd.name = "sPhyCrate";
  sd.width = 16;
  sd.height = 16;
  sd.xorigin = 8;
  sd.yorigin = 8;
  const rt::Sprite crate = rt::sprite_add(sd);
  start(physics_room("rmPhyFall", 320));  // 10 m/s² at 32 px per metre
  EXPECT_DOUBLE_EQ(rt::physics_world_gravity_y(), 320);
  floor_at(150);
  auto* c = rt::instance_create_layer<oPhyBlock>(100, 40, "Instances");
  c->sprite_index = crate;
  ASSERT_TRUE(rt::physics_body_create(*c));
  EXPECT_NEAR(rt::phy_mass(*c), 0.25, 1e-6);  // 0.5 m square at density 1

  step(10);
  // Free fall for 10 steps of semi-implicit Euler: g * dt² * (1 + ... + 10).
  EXPECT_NEAR(c->y, 40 + 320.0 / 3600 * 55, 0.01);
  EXPECT_GT(rt::phy_linear_velocity_y(*c), 0);
  step(170);
  // Resting: the mask's bottom edge (origin + 8) on the floor's top, within the engine's slop
  // (it lets resting shapes sink 0.16 px into each other).
  EXPECT_NEAR(c->y, 142, 0.25);
  EXPECT_NEAR(rt::phy_linear_velocity_y(*c), 0, 1);
  EXPECT_DOUBLE_EQ(c->x, 100);
  EXPECT_NEAR(rt::phy_position_y(*c), c->y, 1e-3);
}

TEST_F(PhysicsTest, PositionWritesMoveTheBody) {
  start(physics_room("rmPhyMove", 0));
  auto* b = box_at(10, 10);
  rt::phy_position_set(*b, 50, 60);
  EXPECT_DOUBLE_EQ(b->x, 50);
  EXPECT_NEAR(rt::phy_position_x(*b), 50, 1e-4);
  EXPECT_NEAR(rt::phy_position_y(*b), 60, 1e-4);
  step();
  EXPECT_DOUBLE_EQ(b->x, 50);  // nothing moved it, so no float noise either
  EXPECT_DOUBLE_EQ(b->y, 60);

  // Writing x/y in game code moves the body too, before the next step.
  b->x = 120;
  b->y = 30;
  step();
  EXPECT_NEAR(rt::phy_position_x(*b), 120, 1e-4);
  EXPECT_NEAR(rt::phy_position_y(*b), 30, 1e-4);

  // A body dropped into the floor is pushed back out by the steps that follow.
  floor_at(150);
  rt::phy_position_set(*b, 50, 140);  // 6 px deep
  step(30);
  EXPECT_NEAR(b->y + 16, 150, 0.25);
}

TEST_F(PhysicsTest, AWalkerWithZeroedVelocityMovesOnlyByItsWritesAndStopsAtWalls) {
  start(physics_room("rmPhyWalk", 0));
  auto* w = rt::instance_create_layer<oPhyWalker>(20, 80, "Instances");
  rt::PhysicsBodyDef def;
  def.fixed_rotation = true;
  def.shapes = {rt::PhysicsShape::box(-6, -6, 6, 6)};
  ASSERT_TRUE(rt::physics_body_create(*w, def));
  // A shove that the walker's own step cancels every frame.
  rt::physics_apply_impulse(*w, w->x, w->y, 500, 300);
  step(10);
  EXPECT_DOUBLE_EQ(w->x, 30);
  EXPECT_DOUBLE_EQ(w->y, 80);
  EXPECT_DOUBLE_EQ(rt::phy_linear_velocity_x(*w), 0);
  EXPECT_DOUBLE_EQ(rt::phy_linear_velocity_y(*w), 0);

  // A wall whose left face is at x = 60: the walker's right edge (x + 6) presses against it
  // but is held at the face, within the little the engine lets a write push in each frame.
  auto* wall = rt::instance_create_layer<oPhyBlock>(60, 0, "Instances");
  rt::PhysicsBodyDef wd;
  wd.kind = rt::BodyKind::Static;
  wd.shapes = {rt::PhysicsShape::box(0, 0, 20, 180)};
  ASSERT_TRUE(rt::physics_body_create(*wall, wd));
  step(120);
  EXPECT_LT(w->x + 6, 60 + 3);
  EXPECT_GT(w->x + 6, 60 - 1);
  EXPECT_NEAR(w->y, 80, 0.5);
  EXPECT_DOUBLE_EQ(w->image_angle, 0);  // fixed rotation
}

TEST_F(PhysicsTest, AnImpulseChangesVelocityByImpulseOverMass) {
  start(physics_room("rmPhyImpulse", 0));
  auto* b = box_at(20, 80);                                  // mass 0.25 kg
  rt::physics_apply_impulse(*b, b->x + 8, b->y + 8, 30, 0);  // at the centre: no spin
  EXPECT_NEAR(rt::phy_linear_velocity_x(*b), 120, 1e-3);
  step(30);
  EXPECT_NEAR(b->x, 20 + 120.0 / 60 * 30, 0.01);
  EXPECT_NEAR(b->y, 80, 1e-6);
  EXPECT_NEAR(b->image_angle, 0, 1e-6);

  // Off-centre, a free body spins and its angle reaches image_angle.
  auto* s = box_at(100, 40);
  rt::physics_apply_impulse(*s, s->x + 8, s->y, 10, 0);  // top edge pushed right: turns clockwise
  step(5);
  EXPECT_LT(s->image_angle, 0);
  EXPECT_NEAR(s->image_angle, rt::phy_rotation(*s), 1e-9);
}

TEST_F(PhysicsTest, AKinematicBodyMovesByItsVelocityAndPushesDynamicOnes) {
  start(physics_room("rmPhyKinematic", 0));
  auto* pusher = rt::instance_create_layer<oPhyBlock>(20, 80, "Instances");
  rt::PhysicsBodyDef kd;
  kd.kind = rt::BodyKind::Kinematic;
  kd.shapes = {rt::PhysicsShape::box(0, 0, 10, 10)};
  ASSERT_TRUE(rt::physics_body_create(*pusher, kd));
  EXPECT_DOUBLE_EQ(rt::phy_mass(*pusher), 0);
  rt::phy_linear_velocity_set(*pusher, 60, 0);  // 1 px a frame
  auto* crate = box_at(40, 77);
  step(30);
  EXPECT_NEAR(pusher->x, 50, 1e-3);  // kinematic bodies ignore what they hit
  EXPECT_GT(crate->x, 50);           // and push what is in the way
}

TEST_F(PhysicsTest, ContactsAreDispatchedAfterTheStepAndHandlersMayDestroy) {
  start(physics_room("rmPhyContact", 320));
  auto* floor = floor_at(150);
  auto* doomed = box_at(40, 120);
  auto* other = box_at(200, 120);
  const std::int64_t floor_id = floor->id(), doomed_id = doomed->id(), other_id = other->id();
  auto name = [&](const rt::Instance& i) {
    return i.id() == floor_id    ? "floor"
           : i.id() == doomed_id ? "doomed"
           : i.id() == other_id  ? "other"
                                 : "?";
  };

  struct Seen {
    std::int64_t frame;
    std::string self, other;
    bool began;
    double self_y, phy_y, normal_y;
  };
  std::vector<Seen> seen;
  auto record = [&](rt::Instance& self, rt::Instance& o, const rt::PhysicsContact& c) {
    seen.push_back({rt::current_frame(), name(self), name(o), c.began, self.y,
                    rt::phy_position_y(self), c.normal_y});
  };
  // The doomed box destroys its body and itself at its first touch.
  rt::physics_contact_handler_set(
      *doomed, [&](rt::Instance& self, rt::Instance& o, const rt::PhysicsContact& c) {
        record(self, o, c);
        rt::physics_body_destroy(self);
        rt::instance_destroy(&self);
      });
  rt::physics_contact_handler_set(*other, record);
  rt::physics_contact_handler_set(*floor, record);

  step(60);
  int doomed_calls = 0, other_calls = 0, other_began = 0;
  std::int64_t doomed_frame = -1;
  for (const Seen& s : seen) {
    if (s.self == "doomed") {
      ++doomed_calls;
      doomed_frame = s.frame;
      EXPECT_TRUE(s.began);
      EXPECT_EQ(s.other, "floor");
      EXPECT_DOUBLE_EQ(s.self_y, s.phy_y);  // positions were synced before the handlers ran
      EXPECT_GT(s.normal_y, 0);             // from the box down towards the floor
    } else if (s.self == "other") {
      ++other_calls;
      other_began += s.began;
      EXPECT_EQ(s.other, "floor");
    }
  }
  EXPECT_EQ(doomed_calls, 1);
  EXPECT_EQ(other_began, 1);
  EXPECT_GT(other_calls, 10);  // every step while touching
  // The floor (lower id, so its handler runs first) heard the doomed box in that one step only.
  for (const Seen& s : seen)
    if (s.self == "floor" && s.other == "doomed") {
      EXPECT_EQ(s.frame, doomed_frame);
    }
  int floor_heard_other = 0;
  for (const Seen& s : seen) floor_heard_other += s.self == "floor" && s.other == "other";
  EXPECT_EQ(floor_heard_other, other_calls);
  EXPECT_EQ(rt::instance_number<oPhyBlock>(), 2);  // the floor and the other box

  const auto touching = rt::physics_touching(*floor);
  ASSERT_EQ(touching.size(), 1u);
  EXPECT_EQ(touching[0], other);
  step(5);  // and the world carries on
}

TEST_F(PhysicsTest, DestroyingAnotherInstanceInAHandlerAndSensorsPassingThrough) {
  start(physics_room("rmPhySensor", 320));
  floor_at(170);
  auto* ball = box_at(100, 0);
  auto* coin = rt::instance_create_layer<oPhyBlock>(100, 60, "Instances");
  rt::PhysicsBodyDef sensor;
  sensor.kind = rt::BodyKind::Static;
  sensor.sensor = true;
  sensor.shapes = {rt::PhysicsShape::circle(6, 8, 8)};
  ASSERT_TRUE(rt::physics_body_create(*coin, sensor));
  const rt::Handle coin_handle = coin->handle();
  const std::int64_t coin_id = coin->id();

  int hits = 0;
  rt::physics_contact_handler_set(
      *ball, [&](rt::Instance&, rt::Instance& o, const rt::PhysicsContact& c) {
        if (o.id() != coin_id) return;
        ++hits;
        EXPECT_TRUE(c.began);
        EXPECT_FALSE(c.has_point);  // sensors report overlap only
        rt::instance_destroy(&o);   // picked up; its body goes with it before the next step
      });
  // The coin's own handler comes after the ball's (higher id), so it never hears of the touch
  // that destroyed it.
  int coin_heard = 0;
  rt::physics_contact_handler_set(
      *coin, [&](rt::Instance&, rt::Instance&, const rt::PhysicsContact&) { ++coin_heard; });
  step(120);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(coin_heard, 0);
  EXPECT_EQ(rt::resolve(coin_handle), nullptr);
  EXPECT_EQ(rt::instance_number<oPhyBlock>(), 2);
  EXPECT_NEAR(ball->y + 16, 170, 0.25);  // passed through the sensor, stopped by the floor
}

TEST_F(PhysicsTest, PauseStopsTheSimulationAndResumeGoesOn) {
  start(physics_room("rmPhyPause", 320));
  auto* b = box_at(50, 10);
  step(5);
  const double y = b->y;
  const double vy = rt::phy_linear_velocity_y(*b);
  rt::physics_pause_enable(true);
  EXPECT_TRUE(rt::physics_paused());
  step(20);
  EXPECT_DOUBLE_EQ(b->y, y);
  EXPECT_DOUBLE_EQ(rt::phy_linear_velocity_y(*b), vy);
  // Positions can still be written while paused.
  rt::phy_position_set(*b, 80, 10);
  step();
  EXPECT_DOUBLE_EQ(b->x, 80);
  b->x = 90;  // and so can x/y
  step();
  EXPECT_NEAR(rt::phy_position_x(*b), 90, 1e-4);
  rt::physics_pause_enable(false);
  step(5);
  EXPECT_GT(b->y, 10);
}

TEST_F(PhysicsTest, TheFrameLoopEntryPointsStepOnceAFrameAndDropAtOnce) {
  start(physics_room("rmPhyWiring", 320));
  // A second caller in the same frame (the loop itself, once wired) must not step again.
  runtime().add_hook(rt::FramePhase::Physics, [] { rt::physics_system_step(); });
  auto* b = box_at(50, 10);
  step(10);
  EXPECT_NEAR(b->y, 10 + 320.0 / 3600 * 55, 0.01);

  auto* c = box_at(100, 10);
  rt::physics_system_instance_gone(c);
  EXPECT_FALSE(rt::physics_body_exists(*c));
  EXPECT_TRUE(rt::physics_body_exists(*b));

  rt::physics_world_gravity(0, -100);
  rt::physics_system_room_left(false);
  EXPECT_FALSE(rt::physics_body_exists(*b));
  rt::physics_system_room_entered();
  EXPECT_DOUBLE_EQ(rt::physics_world_gravity_y(), 320);  // a fresh world from the room's data
}

TEST_F(PhysicsTest, GravityIsSettableAndGoneOrDeactivatedInstancesLeaveTheWorld) {
  start(physics_room("rmPhyGravity", 320));
  auto* b = box_at(50, 10);
  rt::physics_world_gravity(0, 0);
  step(10);
  EXPECT_DOUBLE_EQ(b->y, 10);
  rt::physics_world_gravity(-640, 0);
  EXPECT_DOUBLE_EQ(rt::physics_world_gravity_x(), -640);
  step(10);
  EXPECT_LT(b->x, 50);

  // A deactivated instance stands still and is not hit; activated again it goes on.
  rt::physics_world_gravity(0, 320);
  rt::instance_deactivate_object(oPhyBlock::object_type());
  const double y = b->y;
  step(10);
  EXPECT_DOUBLE_EQ(b->y, y);
  rt::instance_activate_all();
  step(10);
  EXPECT_GT(b->y, y);

  rt::instance_destroy(b);
  step(2);
  auto* c = box_at(50, 10);
  EXPECT_TRUE(rt::physics_body_exists(*c));
  step();
}

TEST_F(PhysicsTest, APersistentRoomKeepsItsWorldAndAnOrdinaryRoomDropsIt) {
  const rt::Room keep = physics_room("rmPhyKeep", 320, true);
  const rt::Room plain = physics_room("rmPhyPlain", 0);
  start(keep);
  auto* b = box_at(50, 10);
  step(10);
  const double y_left = b->y;
  const rt::Handle h = b->handle();

  rt::room_goto(plain);
  step();
  EXPECT_EQ(rt::room(), plain);
  EXPECT_EQ(rt::resolve(h), nullptr);
  EXPECT_DOUBLE_EQ(rt::physics_world_gravity_y(), 0);  // the new room's own world
  auto* p = box_at(10, 10);
  rt::phy_linear_velocity_set(*p, 60, 0);
  step(10);

  rt::room_goto(keep);
  step();
  auto* back = static_cast<oPhyBlock*>(rt::resolve(h));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(rt::physics_body_exists(*back));
  EXPECT_GT(back->y, y_left);  // it fell on from where it was (one frame here so far)
  EXPECT_LT(back->y, y_left + 3);
  step(5);
  EXPECT_GT(back->y, y_left + 1);

  // The ordinary room starts with a fresh world when entered again.
  rt::room_goto(plain);
  step();
  EXPECT_EQ(rt::instance_number<oPhyBlock>(), 0);
  auto* q = box_at(10, 10);
  step(10);
  EXPECT_DOUBLE_EQ(q->x, 10);
}

}  // namespace

// Instances: creation and destruction rules, handles, queries over families, deactivation,
// persistent instances.
#include <string>
#include <vector>

#include "runtime/room.h"
#include "support/harness.h"

namespace {

std::vector<std::string> g_log;

class oBase : public rt::Instance {
  RT_OBJECT(oBase, rt::Instance)
 public:
  int steps = 0;
  int value = 0;
  void on_create() override { g_log.push_back(std::string(object_name()) + ":create"); }
  void on_step() override { ++steps; }
  void on_destroy() override { g_log.push_back(std::string(object_name()) + ":destroy"); }
  void on_clean_up() override { g_log.push_back(std::string(object_name()) + ":clean_up"); }
};
RT_DEFINE_OBJECT(oBase)

class oChild : public oBase {
  RT_OBJECT(oChild, oBase)
 public:
  bool parent_ran = false;
  void on_create() override {
    super::on_create();  // the parent's handler, then our own
    parent_ran = true;
  }
};
RT_DEFINE_OBJECT(oChild)

class oOther : public rt::Instance {
  RT_OBJECT(oOther, rt::Instance)
};
RT_DEFINE_OBJECT(oOther)

// Creates a child in its step and destroys the first oOther it finds: mutation during the walk.
class oMutator : public rt::Instance {
  RT_OBJECT(oMutator, rt::Instance)
 public:
  void on_step() override {
    rt::instance_create_depth<oChild>(0, 0, 0);
    if (auto* o = rt::instance_first<oOther>()) rt::instance_destroy(o);
  }
};
RT_DEFINE_OBJECT(oMutator)

class Instances : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    g_log.clear();
    start(make_room("rmInstances", {{"Instances", 0}, {"Back", 100}}));
  }
};

TEST_F(Instances, CreateRunsTheHandlerAtOnceAndReturnsTheInstance) {
  auto* c = rt::instance_create_layer<oChild>(12, 34, "Instances");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"oChild:create"}));
  EXPECT_TRUE(c->parent_ran);
  EXPECT_EQ(c->x, 12);
  EXPECT_EQ(c->ystart, 34);
  EXPECT_EQ(c->layer, rt::layer_get_index("Instances"));
  auto* d = rt::instance_create_depth<oOther>(0, 0, -1e62);
  EXPECT_EQ(d->depth, -1e62);
  EXPECT_EQ(d->layer, -1);
  EXPECT_GT(d->id(), c->id());
}

TEST_F(Instances, UnknownLayerIsLoggedAndTheInstanceStillCreated) {
  auto* o = rt::instance_create_layer<oOther>(0, 0, "Nowhere");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->depth, 0);
  EXPECT_TRUE(logged("no layer \"Nowhere\""));
}

TEST_F(Instances, DestroyRunsHandlersAtOnceAndRemovesAtTheFrameEnd) {
  auto* b = rt::instance_create_layer<oBase>(0, 0, "Instances");
  const rt::Handle h = b->handle();
  g_log.clear();
  rt::instance_destroy(b);
  EXPECT_EQ(g_log, (std::vector<std::string>{"oBase:destroy", "oBase:clean_up"}));
  EXPECT_FALSE(rt::instance_exists(h));  // gone for queries at once
  EXPECT_FALSE(rt::instance_exists<oBase>());
  EXPECT_FALSE(b->alive());              // memory still valid until the frame ends
  rt::instance_destroy(b);               // a second destroy does nothing
  EXPECT_EQ(g_log.size(), 2u);
  step();
  EXPECT_EQ(rt::resolve(h), nullptr);
}

TEST_F(Instances, HandlesGoStaleAndAreNotReusedByNewInstances) {
  auto* b = rt::instance_create_layer<oBase>(0, 0, "Instances");
  rt::Ref<oBase> ref = b;
  const rt::Handle old = b->handle();
  EXPECT_EQ(ref.get(), b);
  rt::instance_destroy(b);
  step();
  auto* again = rt::instance_create_layer<oBase>(0, 0, "Instances");  // likely reuses the slot
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(rt::resolve(old), nullptr);
  EXPECT_FALSE(old == again->handle());
  // A typed handle to the wrong class gives none.
  rt::Ref<oChild> wrong;
  EXPECT_EQ(wrong.get(), nullptr);
}

TEST_F(Instances, QueriesSeeDescendantsInCreationOrder) {
  auto* b1 = rt::instance_create_layer<oBase>(100, 0, "Instances");
  auto* c1 = rt::instance_create_layer<oChild>(10, 0, "Instances");
  rt::instance_create_layer<oOther>(0, 0, "Instances");
  auto* c2 = rt::instance_create_layer<oChild>(50, 0, "Instances");
  EXPECT_EQ(rt::instance_number<oBase>(), 3);
  EXPECT_EQ(rt::instance_number<oChild>(), 2);
  EXPECT_EQ(rt::instance_find<oBase>(0), b1);
  EXPECT_EQ(rt::instance_find<oBase>(1), c1);
  EXPECT_EQ(rt::instance_find<oBase>(2), c2);
  EXPECT_EQ(rt::instance_find<oBase>(3), nullptr);
  EXPECT_EQ(rt::instance_nearest<oBase>(45, 0), c2);
  EXPECT_EQ(rt::instance_nearest<oChild>(90, 0), c2);
  std::vector<oBase*> seen;
  rt::with<oBase>([&](oBase& b) {
    b.value = 7;  // a field written "through the object's name" reaches every instance
    seen.push_back(&b);
  });
  EXPECT_EQ(seen, (std::vector<oBase*>{b1, c1, c2}));
  EXPECT_EQ(c2->value, 7);
  rt::instance_destroy_all<oChild>();
  EXPECT_EQ(rt::instance_number<oBase>(), 1);
}

// A class asked about before any instance of it (or of a descendant) was made answers "none"
// then, and its members as soon as they come, in this room and the next.
TEST_F(Instances, AClassAskedAboutBeforeItHasMembersFindsThemWhenTheyCome) {
  EXPECT_EQ(rt::instance_first<oBase>(), nullptr);
  EXPECT_EQ(rt::instance_number<oChild>(), 0);
  EXPECT_FALSE(rt::instance_exists<oOther>());
  auto* c = rt::instance_create_layer<oChild>(0, 0, "Instances");
  EXPECT_EQ(rt::instance_first<oBase>(), c) << "a child answers for its parent";
  EXPECT_EQ(rt::instance_number<oChild>(), 1);
  EXPECT_FALSE(rt::instance_exists<oOther>());
  auto* o = rt::instance_create_layer<oOther>(0, 0, "Instances");
  EXPECT_EQ(rt::instance_first<oOther>(), o);
  rt::instance_destroy(o);
  step();
  EXPECT_FALSE(rt::instance_exists<oOther>());
  EXPECT_EQ(rt::instance_first<oBase>(), c);
  rt::room_goto(make_room("rmNext"));
  step();
  EXPECT_EQ(rt::instance_first<oBase>(), nullptr);
  auto* b = rt::instance_create_layer<oBase>(0, 0, "Instances");
  EXPECT_EQ(rt::instance_first<oBase>(), b);
  EXPECT_EQ(rt::instance_number<oChild>(), 0);
}

TEST_F(Instances, MutatingTheListWhileSteppingIsSafe) {
  rt::instance_create_layer<oMutator>(0, 0, "Instances");
  for (int i = 0; i < 3; ++i) rt::instance_create_layer<oOther>(0, 0, "Instances");
  step();
  EXPECT_EQ(rt::instance_number<oChild>(), 1);
  EXPECT_EQ(rt::instance_number<oOther>(), 2);
  // The child made during the step did not step in that frame.
  EXPECT_EQ(rt::instance_first<oChild>()->steps, 0);
  step(2);
  EXPECT_EQ(rt::instance_number<oChild>(), 3);
  EXPECT_EQ(rt::instance_number<oOther>(), 0);
}

TEST_F(Instances, DeactivatedInstancesNeitherStepNorAnswerQueries) {
  auto* keep = rt::instance_create_layer<oOther>(0, 0, "Instances");
  auto* b = rt::instance_create_layer<oBase>(0, 0, "Instances");
  auto* c = rt::instance_create_layer<oChild>(0, 0, "Instances");
  rt::instance_deactivate_all_except({&oOther::object_type()});
  EXPECT_TRUE(keep->active());
  EXPECT_FALSE(b->active());
  EXPECT_FALSE(rt::instance_exists<oBase>());
  EXPECT_EQ(rt::resolve(b->handle()), nullptr);
  step(3);
  EXPECT_EQ(b->steps, 0);
  rt::instance_activate_object(oChild::object_type());
  EXPECT_TRUE(c->active());
  EXPECT_FALSE(b->active());
  rt::instance_activate_all();
  step();
  EXPECT_EQ(b->steps, 1);
  EXPECT_EQ(c->steps, 1);
}

// A walk over a class visits, in creation order, the members that existed when it began and are
// live when it reaches them, whatever the visited ones do to the others.
TEST_F(Instances, AWalkOverAClassFollowsWhatItsHandlersDo) {
  std::vector<oBase*> b;
  for (int i = 0; i < 6; ++i) b.push_back(rt::instance_create_layer<oBase>(0, 0, "Instances"));
  std::vector<oBase*> seen;
  rt::with<oBase>([&](oBase& i) {
    seen.push_back(&i);
    if (&i == b[0]) {
      rt::instance_destroy(b[1]);                             // the next one: not visited
      rt::instance_create_layer<oChild>(0, 0, "Instances");  // made during the walk: not visited
      rt::instance_deactivate_all_except({}, b[0]);          // the rest asleep: not visited
    }
  });
  EXPECT_EQ(seen, (std::vector<oBase*>{b[0]}));
  rt::instance_activate_all();
  oBase* child = rt::instance_first<oChild>();
  seen.clear();
  rt::with<oBase>([&](oBase& i) {
    seen.push_back(&i);
    if (&i == b[2]) {
      rt::instance_deactivate_all_except({}, b[2]);
      rt::instance_activate_all();  // back in their places before the walk reaches them
    }
    if (&i == b[3]) {
      rt::instance_destroy(b[3]);  // itself
      rt::instance_destroy(b[4]);  // the next one
    }
  });
  EXPECT_EQ(seen, (std::vector<oBase*>{b[0], b[2], b[3], b[5], child}));
  EXPECT_EQ(rt::instance_number<oBase>(), 4);
  EXPECT_EQ(rt::instance_find<oBase>(2), b[5]);
  EXPECT_EQ(rt::instance_find<oBase>(3), child);
}

TEST_F(Instances, LeavingARoomRemovesInstancesWithoutDestroyButKeepsPersistentOnes) {
  const rt::Room next = make_room("rmNext", {{"Instances", 0}});
  auto* b = rt::instance_create_layer<oBase>(0, 0, "Instances");
  auto* p = rt::instance_create_layer<oOther>(5, 5, "Instances");
  p->persistent = true;
  const rt::Handle bh = b->handle();
  g_log.clear();
  rt::room_goto(next);
  step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"oBase:clean_up"}));  // no destroy handler
  EXPECT_EQ(rt::resolve(bh), nullptr);
  ASSERT_EQ(rt::instance_first<oOther>(), p);
  EXPECT_EQ(p->x, 5);
  EXPECT_EQ(p->layer, rt::layer_get_index("Instances"));  // found its layer again by name
}

TEST_F(Instances, PersistentInstanceOnALayerTheNextRoomLacksKeepsItsDepth) {
  const rt::Room bare = make_room("rmBare", {{"Other", 50}});
  auto* p = rt::instance_create_layer<oOther>(0, 0, "Back");
  p->persistent = true;
  rt::room_goto(bare);
  step();
  EXPECT_EQ(p->layer, -1);
  EXPECT_EQ(p->depth, 100);
}

}  // namespace

// Talkers: held talk sprites stop on their last frame while the others loop, a new page restarts
// the mouth at once, Ziz's close-up timers open its scenes by name and fade its backdrop, and the
// Boxers count their answers from 0.
#include "dialogue/talkers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/names.h"
#include "runtime/assets.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/world_fixture.h"

namespace dialoguetest {
namespace {

// The scenes of the close-up belong to later work. Until they exist, a bare object stands in
// under the scene's name, so the talker finds something to create by that name.
template <int N>
class StandInScene : public rt::Instance {
 public:
  // Each N is a class of its own with its own kind, so two scene names need two numbers. It must
  // be set before an instance is made, because type() dereferences it.
  static inline const rt::ObjectType* kind = nullptr;
  const rt::ObjectType& type() const override { return *kind; }
  void on_draw() override {}
};

template <int N>
const rt::ObjectType& scene_type(const char* name) {
  if (const rt::ObjectType* t = rt::object_find(name)) return *t;
  static const rt::ObjectType t(name, &rt::Instance::object_type(),
                                []() -> rt::Instance* { return new StandInScene<N>(); });
  // The type and its registration are static because the registry goes on naming the type after
  // this call returns.
  static const rt::ObjectRegistrar registered(t);
  StandInScene<N>::kind = &t;
  return t;
}

class Talkers : public worldtest::WorldTest {
 protected:
  // Reports a missing sprite by name. It uses EXPECT because an ASSERT cannot stand in a function
  // that returns a value.
  rt::Sprite sprite(const std::string& name) {
    const rt::Sprite s = rt::sprite_find(name);
    EXPECT_TRUE(s.valid()) << name << " is not in the sprite manifest";
    return s;
  }
  static int frames(rt::Sprite s) { return static_cast<int>(rt::sprite_data(s)->frames.size()); }
};

TEST_F(Talkers, EverySpriteOfTheTablesIsInTheManifest) {
  // No room is started in this test, so it loads the manifests itself before looking up any
  // sprite.
  load_asset_manifests();
  for (const std::string& talker : TalkersWithRules()) {
    const std::vector<std::string> names = TalkSpriteNames(talker);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(names.empty()) << talker;
    for (const std::string& n : names)
      EXPECT_TRUE(rt::sprite_find(n).valid()) << talker << ": " << n;
  }
}

// One talker showing one sprite; held says whether the mouth must stay on the last frame or go
// round again.
struct HoldCase {
  const char* talker;
  const char* sprite;
  bool held;
};

// The talker is part of the name because one sprite can appear under two talkers:
// sBoxersTalkRing_TextBoxersRing_0 loops on oBoxersTalk and is held on oBoxersTalkRing. The sprite
// alone would give two rows the same name.
std::string RowName(const HoldCase& c) {
  return std::string(c.talker) + "_" + c.sprite;
}

void PrintTo(const HoldCase& c, std::ostream* os) {
  *os << RowName(c);
}

class TalkerHold : public Talkers, public ::testing::WithParamInterface<HoldCase> {};

// Three loops of the sprite: a held one sits on its last frame at the end of every frame after
// the first loop; a looping one comes round to frame 0 again.
TEST_P(TalkerHold, HeldSpritesStopOnTheLastFrameOthersLoop) {
  start_in({"lvTalk"});
  const rt::ObjectType* type = rt::object_find(GetParam().talker);
  ASSERT_NE(type, nullptr);
  rt::Instance* t = rt::instance_create_layer(100, 100, "Instances", *type);
  const rt::Sprite s = sprite(GetParam().sprite);
  TalkerSetPage(t, s);
  const int n = frames(s);
  ASSERT_GT(n, 2);
  // The page starts on frame 0, so n - 1 steps reach the last frame: with 8 frames, 7 steps end on
  // frame 7. Held and looping sprites still agree at this point.
  step(n - 1);
  EXPECT_EQ(static_cast<int>(t->image_index), n - 1);
  bool left_last = false;
  // Two more loops follow. A looping sprite leaves the last frame on the way and sets left_last; a
  // held one must be on it after every step. The index is cut to a whole number because it may
  // hold a fraction.
  for (int f = 0; f < 2 * n; ++f) {
    step(1);
    if (static_cast<int>(t->image_index) != n - 1) left_last = true;
  }
  EXPECT_EQ(left_last, !GetParam().held) << GetParam().sprite;
  EXPECT_EQ(t->sprite_index, s) << "the talker keeps the sprite the scene left on it";
}

INSTANTIATE_TEST_SUITE_P(
    Table, TalkerHold,
    ::testing::Values(HoldCase{"oZizTalk", "sZizTalk_TextZiz2_10", true},
                      HoldCase{"oBoxersTalk", "sBoxersTalk_TextBoxers_3", true},
                      HoldCase{"oBoxersTalk", "sBoxersTalk_TextBoxersNo2_0", true},
                      // Not the Boxers' own page: it loops on them.
                      HoldCase{"oBoxersTalk", "sBoxersTalkRing_TextBoxersRing_0", false},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing_0", true},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing_1", false},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing_2", true},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing1_0", false},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing1_1", true},
                      HoldCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing4_4", true}),
    test::NameRows());

TEST_F(Talkers, AHeldMouthStaysStillWhileTheSceneKeepsItsSpeedUp) {
  start_in({"lvTalk"});
  auto* t = rt::instance_create_layer<oBoxersTalk>(0, 0, "Instances");
  const rt::Sprite s = sprite("sBoxersTalk_TextBoxers1_4");
  TalkerSetPage(t, s);
  // The speed is written again before every step, so stopping the animation once would not hold
  // the mouth. The talker has to keep it on the last frame against each new write.
  for (int f = 0; f < 30; ++f) {
    t->image_speed = 1;  // what a scene does while its page types
    step(1);
  }
  EXPECT_EQ(static_cast<int>(t->image_index), frames(s) - 1);
}

TEST_F(Talkers, ANewPageRestartsTheMouthAtFrameZeroAtOnce) {
  start_in({"lvTalk"});
  auto* t = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  TalkerSetPage(t, sprite("sZizTalk_TextZiz1_0"));
  step(3);
  // Makes sure the old page has moved off frame 0; otherwise the check for 0 at the end would
  // prove nothing.
  ASSERT_GT(t->image_index, 0);
  const rt::Sprite next = sprite("sZizTalk_TextZiz1_1");
  // No step follows before the checks, so the new sprite and frame must be set by the call itself.
  TalkerSetPage(t, next);
  EXPECT_EQ(t->sprite_index, next);
  EXPECT_EQ(t->image_index, 0);
}

TEST_F(Talkers, SettingAPageWithoutTalkerOrSpriteChangesNothing) {
  start_in({"lvTalk"});
  auto* t = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  const rt::Sprite s = sprite("sZizTalk_TextZiz_0");
  TalkerSetPage(t, s);
  step(2);
  const double at = t->image_index;
  // Tries both ways of having no sprite: the empty value and a name the manifest does not hold. No
  // frame passes after at is taken, so the index can be compared exactly.
  TalkerSetPage(t, rt::no_sprite);
  TalkerSetPage(t, rt::sprite_find("sZizTalk_NoSuchPage_0"));
  EXPECT_EQ(t->sprite_index, s);
  EXPECT_EQ(t->image_index, at);
  TalkerSetPage(nullptr, s);  // a scene whose talker is gone
}

// What the tables should say about one sprite of one talker. Where has_rule is false, end and
// frame are fillers that are never compared.
struct RuleCase {
  const char* talker;
  const char* sprite;
  bool has_rule;
  TalkEnd end;
  int frame;
};

std::string RowName(const RuleCase& c) {
  return std::string(c.talker) + "_" + c.sprite;
}

void PrintTo(const RuleCase& c, std::ostream* os) {
  *os << RowName(c);
}

// Uses no game fixture, since the rules are looked up by name and need neither a room nor a talker
// instance. The talker is part of the key: sGardenRidaTalk_TEST3 is held for oGardenRida and has
// no rule for oGardenRidaFar.
class TalkerRules : public ::testing::TestWithParam<RuleCase> {};

// The garden host and gardeners are built later; their tables are read through the same lookup.
TEST_P(TalkerRules, TheTablesNameEachSpritesRule) {
  const TalkRule* r = TalkRuleFor(GetParam().talker, GetParam().sprite);
  // Checks presence both ways, so a rule that turns up where none is expected fails as well. A
  // rule of kind Loop is not the same as no rule: sBoxersTalkRing_TextBoxersRing_1 has one.
  ASSERT_EQ(r != nullptr, GetParam().has_rule) << GetParam().talker << " " << GetParam().sprite;
  if (!r) return;
  EXPECT_EQ(r->end, GetParam().end);
  // The frame is compared only for these two kinds of ending; for Hold and Loop the 0 in the rows
  // means nothing.
  if (r->end == TalkEnd::LoopFrom || r->end == TalkEnd::HoldAfterScene) {
    EXPECT_EQ(r->frame, GetParam().frame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Garden, TalkerRules,
    ::testing::Values(
        RuleCase{"oGardenRida", "sGardenRidaTalk_TEST", true, TalkEnd::LoopFrom, 7},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TEST1", true, TalkEnd::LoopFrom, 17},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TEST2", true, TalkEnd::LoopFrom, 17},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TEST3", true, TalkEnd::Hold, 0},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TEST15", true, TalkEnd::Hold, 0},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TGS_YES1", true, TalkEnd::Hold, 0},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TextGardenRida3_3", false, TalkEnd::Loop, 0},
        RuleCase{"oGardenRida", "sGardenRidaTalk_TextGardenRida3_12", true, TalkEnd::Hold, 0},
        RuleCase{"oGardenRidaFar", "sGardenRidaTalk_GameOver3_0", true, TalkEnd::HoldAfterScene,
                 10},
        RuleCase{"oGardenRidaFar", "sGardenRidaTalk_GameOver3_3", true, TalkEnd::Hold, 0},
        RuleCase{"oGardenRidaFar", "sGardenRidaTalk_TEST3", false, TalkEnd::Loop, 0},
        RuleCase{"oGardenerMad", "sGardenRidaTalk_TextGardenerMad_3", false, TalkEnd::Loop, 0},
        RuleCase{"oGardenerMad", "sGardenRidaTalk_TextGardenerMad_5", true, TalkEnd::Hold, 0},
        RuleCase{"oBoxersTalkRing", "sBoxersTalkRing_TextBoxersRing_1", true, TalkEnd::Loop, 0},
        RuleCase{"oNobody", "sZizTalk_TextZiz_0", false, TalkEnd::Loop, 0}),
    test::NameRows());

TEST_F(Talkers, TheBoxersCountTheirAnswersFromZero) {
  start_in({"qmrBoxers"});
  EXPECT_EQ(rt::instance_create_layer<oBoxersTalk>(0, 0, "Instances")->tries, 0);
}

class ZizTalk : public Talkers {
 protected:
  // The first instance of the type, or null when the talker has not opened that scene.
  rt::Instance* scene(const rt::ObjectType& t) { return rt::instance_find(t, 0); }
};

TEST_F(ZizTalk, TheFirstRoomOpensBothScenesThenGoesWhiteAndLeaves) {
  const rt::ObjectType& first = scene_type<0>("oTextZiz");
  const rt::ObjectType& second = scene_type<1>("oTextZiz1");
  start_in({"qmrZiz", "ctsZizStory"});
  auto* z = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  // Stops one frame short, so the scene must open on frame 200 exactly and not just by then.
  step(199);
  EXPECT_EQ(scene(first), nullptr);
  step(1);
  ASSERT_NE(scene(first), nullptr);
  EXPECT_LE(scene(first)->depth, -9999999);  // made there, then the box's own front
  EXPECT_EQ(scene(second), nullptr);

  // The test stands in for the end of the first scene: it removes the scene and arms timer 0 by
  // hand, which opens the second 200 frames later.
  rt::instance_destroy(scene(first));
  z->alarm[0] = 200;  // what the first scene's end arms
  step(200);
  ASSERT_NE(scene(second), nullptr);
  EXPECT_LE(scene(second)->depth, -999999);

  rt::instance_destroy(scene(second));
  z->fadeWhite = true;
  // The white and the timer run side by side: aa is full after 10 of the 20 frames, the room is
  // still the same, and the change comes when the timer runs out.
  z->alarm[2] = 20;
  step(10);
  EXPECT_NEAR(z->aa, 1.0, 1e-9) << "white after 10 frames";
  EXPECT_EQ(here(), "qmrZiz");
  step(10);
  EXPECT_EQ(here(), "ctsZizStory");
}

TEST_F(ZizTalk, TheSecondRoomOpensItsOwnScene) {
  const rt::ObjectType& own = scene_type<2>("oTextZiz2");
  // This scene is registered although it must not open. Its absence at the end then means the
  // talker did not choose it, not that the name was unknown.
  const rt::ObjectType& first = scene_type<0>("oTextZiz");
  start_in({"qmrZiz1"});
  auto* z = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  z->alarm[1] = 140;  // the room's own set-up
  step(140);
  ASSERT_NE(scene(own), nullptr);
  EXPECT_LE(scene(own)->depth, -9999999);
  EXPECT_EQ(scene(first), nullptr);
  // Timer 0 belongs to the first room only.
  z->alarm[0] = 1;
  // One frame is enough to run timer 0 out, and in this room that must not open the second scene.
  step(1);
  EXPECT_EQ(scene(scene_type<1>("oTextZiz1")), nullptr);
}

TEST_F(ZizTalk, WithoutTheStoryRoomItStaysAndSaysSo) {
  // Only this room exists, so the name ctsZizStory leads nowhere when timer 2 runs out. The talker
  // must stay and log it.
  start_in({"qmrZiz"});
  auto* z = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  z->alarm[2] = 1;
  step(2);
  EXPECT_EQ(here(), "qmrZiz");
  EXPECT_TRUE(logged("oZizTalk: no room ctsZizStory"));
}

TEST_F(ZizTalk, TheBackdropFadesInToItsLimitsAndOut) {
  start_in({"qmrZiz"});
  auto* z = rt::instance_create_layer<oZizTalk>(0, 0, "Instances");
  // Timer 1 would open a scene during the hundreds of frames below, so it is switched off.
  z->alarm[1] = -1;
  // Without fade set, neither value may move.
  step(5);
  EXPECT_EQ(z->a, 0);
  EXPECT_EQ(z->i, 0);
  z->fade = true;
  // Over these 100 frames a gains 0.003 a frame on average and i 0.06, which gives 0.3 and 6.
  step(100);
  EXPECT_NEAR(z->a, 0.3, 1e-9);
  EXPECT_NEAR(z->i, 6, 1e-9);
  // At those rates a reaches 0.55 after about 184 frames and i reaches 44 after about 734. By
  // frame 800 both must be resting on their limits; unlimited, i would be 48.
  step(700);
  EXPECT_NEAR(z->a, 0.55, 1e-9);
  EXPECT_NEAR(z->i, 44, 1e-9);

  // fade is cleared first so that the two directions do not work against each other.
  z->fade = false;
  z->fadeout = true;
  // 30 frames take a from 0.55 to 0.25, or 0.01 a frame. About 25 more would empty it, so the next
  // 100 also show that it stops at exactly 0 and does not go negative.
  step(30);
  EXPECT_NEAR(z->a, 0.25, 1e-9);
  step(100);
  EXPECT_EQ(z->a, 0);
  EXPECT_NEAR(z->i, 44, 1e-9) << "only the alpha fades out";
}

}  // namespace
}  // namespace dialoguetest

// The Watcher who stalks the planting task: its countdown and phases, the re-arm, its vanishing,
// the catch and what follows it; the glimpse and the talking Watcher's chain.
#include <gtest/gtest.h>

#include <set>

#include "chases/jumpscares.h"
#include "garden_fixture.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oWatcherStalk.h"
#include "minigames/oWatcherTalk.h"
#include "runtime/log.h"
#include "world/camera/oCamera.h"

namespace gardentest {
namespace {

// Exercises oWatcherStalk's countdown a and what interrupts or follows it, then the glimpse and
// the talking Watcher. stalker_in builds the room, camera and HUD and returns a stalker whose a
// falls by one a frame from 1000: it shows at 0, notices at -50, is frantic by -81 and catches at
// -230. Tests step to a chosen point on that line and then act: a re-arm writes a new value to a,
// while a banner removes the stalker. Once it is gone its pointer is stale, so its absence is
// asked through instance_exists.
class Watcher : public GardenTest {
 protected:
  oWatcherStalk* stalker_in(const std::string& room = "qmrTask1") {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room(room, {{"Instances", 0}, {"Shake", -2}, {"Meter", -5}, {"Text", -20}}, 1400, 180);
    start(first);
    go(room);
    cam = rt::instance_create_layer<oCamera>(400, 90, "Instances");
    // The task is launched: the stalker counts only once its HUD is there.
    hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
    return rt::instance_create_layer<oWatcherStalk>(0, 0, "Instances");
  }
  oCamera* cam = nullptr;
  oMeterHUD* hud = nullptr;
};

TEST_F(Watcher, FromAThousandItShowsAtItsEdgeNoticesGoesFranticAndCatches) {
  oWatcherStalk* w = stalker_in();
  // Both places lie outside the room's height of 180: 22 below its bottom edge or 28 above its
  // top.
  EXPECT_TRUE(w->y == 202 || w->y == -28);
  step(999);
  EXPECT_EQ(w->a, 1);
  EXPECT_FALSE(w->visible) << "still hidden at 1";
  EXPECT_DOUBLE_EQ(w->x, cam->x) << "it stays centred in the view";
  // The 1000th frame takes a from 1 to 0, the value at which it shows.
  step(1);
  EXPECT_TRUE(w->visible);
  EXPECT_TRUE(playing(aJumpscareLow));
  EXPECT_EQ(w->image_yscale, w->y == -28 ? -1 : 1) << "hanging from the top it is drawn flipped";
  step(49);
  EXPECT_FALSE(w->start);
  step(1);
  EXPECT_TRUE(w->start);
  EXPECT_TRUE(playing(aWatcherSee));
  EXPECT_FALSE(rt::layer_get_visible("Shake"));
  step(31);
  EXPECT_EQ(w->a, -81);
  EXPECT_DOUBLE_EQ(w->image_speed, 9);
  EXPECT_TRUE(rt::layer_get_visible("Shake"));
  // -81 - 148 = -229 is still alive; the next frame reaches -230, which makes 1000 + 230 = 1230
  // frames in all.
  step(148);
  EXPECT_TRUE(w->alive());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oWatcherStalk>()) << "caught 1230 frames in";
  EXPECT_TRUE(rt::instance_exists<oJumpscareWatcher>()) << "the Watcher's scare shows";
  const oWatcherDie* die = rt::instance_first<oWatcherDie>();
  ASSERT_NE(die, nullptr);
  EXPECT_TRUE(die->visible) << "being shown, it vanishes where it stood";
}

// It counts only while the task is played: not before the launch makes the HUD (a catch then
// would lead nowhere), nor while a scene holds the tools (the host's pages, read at a player's
// pace, would end in a catch with full health).
TEST_F(Watcher, HoldsItsCountBeforeTheLaunchAndWhileAScenePlays) {
  oWatcherStalk* w = stalker_in();
  rt::instance_destroy(hud);
  step(1);
  const int before = w->a;
  // Longer than the 1230 frames a full run needs, so a count that went on would end in a catch.
  step(1500);
  EXPECT_EQ(w->a, before) << "no HUD yet: the stalker waits for the launch";
  EXPECT_TRUE(w->alive());
  rt::instance_create_depth<oMeterHUD>(0, 0, 0);
  step(10);
  EXPECT_EQ(w->a, before - 10);
  // A bare oText on the text layer is enough of a scene to hold the count.
  auto* scene = rt::instance_create_layer<oText>(0, 0, "Text");
  step(1500);
  EXPECT_EQ(w->a, before - 10) << "the host speaks: the count holds";
  EXPECT_TRUE(w->alive());
  rt::instance_destroy(scene);
  step(5);
  // 10 + 5 frames: the 1500 spent under the scene add nothing.
  EXPECT_EQ(w->a, before - 15);
}

TEST_F(Watcher, TheCatchLosesTheTaskOnceTheScareIsSeen) {
  stalker_in();
  rt::instance_create_depth<oCTSGardening>(0, 0, 0);
  auto* shovel = rt::instance_create_layer<oShovel>(61, 14, "Instances");
  step(1230);
  ASSERT_FALSE(rt::instance_exists<oWatcherStalk>());
  EXPECT_EQ(shovel->state, "STOP") << "the tools stop at the catch";
  EXPECT_TRUE(hud->caught);
  // Stops one frame short of the loss, so the next step pins the delay to exactly
  // kCaughtLossFrames after the catch.
  step(kCaughtLossFrames - 1);
  EXPECT_FALSE(rt::instance_exists<oTooBad>());
  step(1);
  oTooBad* bad = rt::instance_first<oTooBad>();
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(rt::room_get_name(bad->rm), "qmrRidaGameOver");
  EXPECT_EQ(GardeningController()->tries, 1);
}

TEST_F(Watcher, AReArmTakesEffectAtTheNextFrame) {
  struct Case {
    const char* name;
    int rearm_at;  // frames after creation
  };
  // With a starting at 1000, these frames leave it at -10 (shown), -60 (past the notice at -50)
  // and -100 (past -81).
  for (const Case c : {Case{"WhileShown", 1010}, Case{"InTheGrace", 1060}, Case{"Frantic", 1100}}) {
    SCOPED_TRACE(c.name);
    oWatcherStalk* w = stalker_in();
    step(c.rearm_at);
    EXPECT_TRUE(w->visible);
    // What a finished turn does: the vanish piece first, then the new count.
    auto* die = rt::instance_create_depth<oWatcherDie>(10, 10, -9999);
    EXPECT_TRUE(die->visible) << "it takes over the Watcher that shows";
    // The piece was created at 10, 10 and has moved to the Watcher's place.
    EXPECT_DOUBLE_EQ(die->x, w->x);
    EXPECT_TRUE(playing(aWatcherDie));
    EXPECT_FALSE(playing(aWatcherSee));
    // Writing a is all a re-arm does; the stalker's own next step then hides it and resets start,
    // js, the Shake layer and its speed.
    w->a = 200;
    step(1);
    EXPECT_FALSE(w->visible);
    EXPECT_FALSE(w->start);
    EXPECT_EQ(w->js, kWatcherGraceFrames);
    EXPECT_FALSE(rt::layer_get_visible("Shake"));
    EXPECT_DOUBLE_EQ(w->image_speed, 1);
    // 200 - 101 leaves a at 99, well short of showing again.
    step(100);
    EXPECT_FALSE(w->visible) << "hidden for at least 100 frames";
    // The next row needs a full countdown and a single stalker, so the world is rebuilt.
    TearDown();
    SetUp();
  }
}

TEST_F(Watcher, AVanishPieceWithNothingShowingIsNeverSeen) {
  stalker_in();
  // With no Watcher in sight there is none to take over from, so the piece stays hidden, yet it
  // still runs its animation and removes itself.
  auto* die = rt::instance_create_depth<oWatcherDie>(10, 10, -9999);
  EXPECT_FALSE(die->visible);
  step(60);
  EXPECT_FALSE(rt::instance_exists<oWatcherDie>()) << "it goes at the end of its animation";
}

TEST_F(Watcher, ABannerArrivingWhileItShowsMakesItVanishInPlace) {
  oWatcherStalk* w = stalker_in();
  step(1005);
  // Copied now, because creating the banner removes the stalker in the same call and w cannot be
  // read after it.
  const double wx = w->x, wy = w->y;
  rt::instance_create_depth<oGoodJob>(0, 0, 0);
  EXPECT_FALSE(rt::instance_exists<oWatcherStalk>());
  const oWatcherDie* die = rt::instance_first<oWatcherDie>();
  ASSERT_NE(die, nullptr);
  EXPECT_TRUE(die->visible);
  EXPECT_DOUBLE_EQ(die->x, wx);
  EXPECT_DOUBLE_EQ(die->y, wy);
}

TEST_F(Watcher, EachFinishedTurnDrawsItsCountFromTheToolsList) {
  oWatcherStalk* w = stalker_in();
  auto* shovel = rt::instance_create_layer<oShovel>(61, 14, "Instances");
  std::set<int> seen;
  for (int k = 0; k < 60; ++k) {
    shovel->state = "DIG";
    // A timer of 1 runs out in the next step and ends the dig as a finished turn.
    shovel->alarm[kTimerToolWalk] = 1;
    step(1);
    // The stalker has already counted one frame of its new value, so a draw of 200 reads 199;
    // adding 1 restores it.
    seen.insert(w->a + 1);
    EXPECT_TRUE(w->y == 202 || w->y == -28);
    EXPECT_EQ(shovel->state, "MOVE");
  }
  // Sixty turns give each value of the list ample chance to come up, and a value outside it would
  // fail as well.
  EXPECT_EQ(seen, (std::set<int>{200, 300, 400}));
}

TEST_F(Watcher, TheHandsUncoverTheGlimpseOnce) {
  stalker_in();
  auto* glimpse = rt::instance_create_layer<oWatcherHide>(300, 40, "Instances");
  const rt::Ref<oWatcherHide> ref = glimpse;
  auto* hands = rt::instance_create_layer<oHands>(61, 14, "Instances");
  step(30);
  EXPECT_TRUE(glimpse->visible) << "shown 30 frames after the hands came";
  // Though visible, it stays frozen until the hands come near.
  EXPECT_DOUBLE_EQ(glimpse->image_speed, 0);
  // Takes the hands from 61 to within 20 pixels of the glimpse at 300.
  hands->x = 280;
  step(1);
  EXPECT_TRUE(playing(aJumpscareHide));
  EXPECT_DOUBLE_EQ(glimpse->image_speed, 1);
  step(40);
  EXPECT_FALSE(ref) << "it plays once and goes";
}

TEST_F(Watcher, TheTalkingWatchersChainOpensItsScenes) {
  stalker_in("qmrLabyrinthEnd");
  auto* t = rt::instance_create_layer<oWatcherTalk>(160, 0, "Jumpscare");
  const rt::Ref<oWatcherTalk> ref = t;
  EXPECT_EQ(t->sprite_index, sWatcherAppear);
  step(45);
  EXPECT_EQ(t->sprite_index, sWatcherTalk);
  // The test sets off the transformation by hand, from frame 0 so that the animation plays through
  // from its start.
  t->sprite_index = sWatcherTransform;
  t->image_index = 0;
  step(45);
  EXPECT_EQ(t->sprite_index, sWatcherRida);
  ASSERT_TRUE(world::exists_named("oTextGardenWatcherRida")) << "the host's face speaks";
  // Pages must really have been turned, as the last one is what changes the sprite.
  EXPECT_GT(read_scene(), 0);
  EXPECT_EQ(t->sprite_index, sWatcherDetransform) << "its last page turns the face back";
  step(45);
  EXPECT_EQ(t->sprite_index, sWatcherTalk);
  ASSERT_TRUE(world::exists_named("oTextGardenWatcherRida1"));
  EXPECT_GT(read_scene(), 0);
  // The door's freeze, as the door would give it.
  t->image_speed = 0;
  // The alarm fires in the next step and starts the turn even though the animation is frozen.
  t->alarm[0] = 1;
  step(1);
  EXPECT_EQ(t->sprite_index, sWatcherTurn);
  step(60);
  EXPECT_GE(t->image_index, 6) << "the turn repeats from frame 6";
  step(140);
  EXPECT_EQ(t->sprite_index, sWatcherShake) << "200 frames after the turn it shakes";
  ASSERT_TRUE(world::exists_named("oTextGardenWatcher3"));
  EXPECT_GT(read_scene(), 0);
  EXPECT_EQ(t->sprite_index, sWatcherShakeDie) << "the last scene shakes it apart";
  step(45);
  EXPECT_FALSE(ref);
}

TEST_F(Watcher, AToolWalkingOnKeepsItOutOfSight) {
  oWatcherStalk* w = stalker_in();
  auto* hands = rt::instance_create_layer<oHands>(61, 14, "Instances");
  step(1005);
  ASSERT_TRUE(w->visible);
  hands->state = "MOVE";
  hands->alarm[kTimerToolWalk] = 40;
  // Covers 39 of the walk's 40 frames: the Watcher must hide in the first and not flicker back
  // during the rest.
  for (int n = 0; n < 39; ++n) {
    step(1);
    EXPECT_FALSE(w->visible) << "frame " << n;
  }
  // The 40th frame ends the walk; the extra one gives the stalker a step in which to see that the
  // hands are idle.
  step(2);
  EXPECT_EQ(hands->state, "IDLE");
  EXPECT_TRUE(w->visible) << "back in sight once the walk is over";
}

}  // namespace
}  // namespace gardentest

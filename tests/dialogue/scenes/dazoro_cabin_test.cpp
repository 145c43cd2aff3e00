// Dazoro's cabin, on its own room: the talks opened at their zones as a player opens them, the two
// clue talks granting their clue once each whatever is pressed, the talk that lingers ending once,
// and the leave question giving the Hand back when a box is up already.
#include <gtest/gtest.h>

#include <string>

#include "collectibles/oCluesIcon.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/oYesNo.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "../cutscene_fixture.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

class DazoroCabin : public dialoguetest::CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
    start_in_game_room("lvGardenLakeCabinInside1");
    ASSERT_EQ(rt::room_get_name(rt::room()), "lvGardenLakeCabinInside1");
    ASSERT_NE(hand(), nullptr);
    ASSERT_TRUE(world::exists_named("oDazoro"));
  }
  oMousePlayer* hand() const { return rt::instance_first<oMousePlayer>(); }
  // Walks the Hand onto the zone's square and presses "interact" there.
  DialogueScene* talk_at(double zx, double zy, const char* scene) {
    rt::phy_position_set(*hand(), zx + 15, zy + 15);
    step(2);
    interact();
    auto* s = dynamic_cast<DialogueScene*>(world::first_named(scene));
    EXPECT_NE(s, nullptr) << scene;
    return s;
  }
  // Plays the talk out with "interact" pressed on every other frame, typed or not; returns the
  // frames until it is gone.
  int mash(const char* scene) {
    int n = 0;
    for (; n < 4000 && world::exists_named(scene); ++n) {
      if (n % 2 == 0) tap(rt::Key::Z);
      step(1);
      if (world::exists_named(scene)) {
        EXPECT_TRUE(hand()->idle) << scene << " is open";
      }
    }
    return n;
  }
  int toasts() const { return rt::instance_number<oCluesIcon>(); }
};

TEST_F(DazoroCabin, EachClueTalkGrantsItsClueOnceWhateverIsPressed) {
  Controller()->c[7] = 0;
  Controller()->c[8] = 0;
  struct Talk {
    double x, y;
    const char* scene;
    int clue;
  };
  for (const Talk& t : {Talk{160, 80, "oTextCabinDazoro2", 8}, Talk{460, 80, "oTextCabinDazoro4", 7}}) {
    for (int visit = 0; visit < 2; ++visit) {
      const int before = toasts();
      ASSERT_NE(talk_at(t.x, t.y, t.scene), nullptr);
      EXPECT_LT(mash(t.scene), 4000);
      EXPECT_FALSE(hand()->idle) << "the Hand is given back";
      EXPECT_EQ(Controller()->c[t.clue], 1) << t.scene;
      EXPECT_EQ(toasts() - before, visit == 0 ? 1 : 0) << t.scene << " visit " << visit;
      step(400);  // the toast goes
    }
  }
}

TEST_F(DazoroCabin, TheLingeringTalkEndsOnceAndGoesTwoFramesLater) {
  DialogueScene* s = talk_at(260, 80, "oTextCabinDazoro3");
  ASSERT_NE(s, nullptr);
  const rt::Handle h = s->handle();
  bool tapped = false;
  while (rt::resolve(h) && !(s->LastPage() && s->skip)) {
    tapped = s->skip && !tapped;
    if (tapped) tap(rt::Key::Z);
    step(1);
  }
  ASSERT_NE(rt::resolve(h), nullptr);
  step(1);  // a frame between presses
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(hand()->idle) << "its end gave the Hand back";
  // Presses while it lingers neither run its end again nor keep it.
  tap(rt::Key::Z);
  step(1);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr);
}

TEST_F(DazoroCabin, TheLeaveQuestionAsksOnceAndGivesTheHandBackWhenABoxIsUp) {
  // No box up: the question ends in the yes/no box, the Hand held for it.
  auto* q = cts::OpenSceneAt("oTextCabinDazoro6", -999999999999);
  ASSERT_NE(q, nullptr);
  EXPECT_LT(mash("oTextCabinDazoro6"), 4000);
  EXPECT_EQ(rt::instance_number<oYesNo>(), 1);
  EXPECT_TRUE(hand()->idle);
  // A box up already (one still deaf to presses): no second one, and the talk leaves the Hand
  // free, so it walks again once that box is gone, whoever removes it.
  rt::instance_destroy_all<oYesNo>();
  step(1);
  q = cts::OpenSceneAt("oTextCabinDazoro6", -999999999999);
  ASSERT_NE(q, nullptr);
  auto* qs = dynamic_cast<DialogueScene*>(q);
  ASSERT_NE(qs, nullptr);
  type_out(*qs);
  step(1);
  rt::instance_create_layer<oYesNo>(0, 0, "Text");
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(world::exists_named("oTextCabinDazoro6"));
  EXPECT_EQ(rt::instance_number<oYesNo>(), 1);
  rt::instance_destroy_all<oYesNo>();
  step(1);
  EXPECT_FALSE(hand()->idle);
}

TEST_F(DazoroCabin, DazoroSortsHimselfAgainstTheHandInTheStepItCrossesHisY) {
  rt::Instance* d = world::first_named("oDazoro");
  ASSERT_NE(d, nullptr);
  rt::phy_position_set(*hand(), d->x + 40, d->y - 20);
  step(2);
  EXPECT_EQ(d->depth, -101);
  rt::phy_position_set(*hand(), d->x + 40, d->y + 20);
  step(1);
  EXPECT_EQ(d->depth, 100);
}

}  // namespace

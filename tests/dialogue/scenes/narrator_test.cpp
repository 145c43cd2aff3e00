// The narrator's boxes: the frame (no name, the slide, the Hand held), the prompts' room rules,
// the day-2 find that must not hold the Hand for good, and a question asked where no answer is.
#include <gtest/gtest.h>

#include <string>

#include "core/Text.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/narrator/narrator.h"
#include "runtime/room.h"
#include "scene_fixture.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"

namespace scenetest {
namespace {

class Narrator : public SceneTest {};

TEST_F(Narrator, TheBoxHasNoNameSlidesInOverThirtyFramesAndHoldsTheHandWhereItSaysSo) {
  enter("lvWoodsLake");
  oMousePlayer* hand = hand_at(100, 100);
  DialogueScene* s = open("oTextHandpalWoods");
  EXPECT_EQ(s->name, "");
  step(15);
  EXPECT_GT(s->yy, 0);
  step(15);
  EXPECT_NEAR(s->yy, 0, 1e-9);
  EXPECT_DOUBLE_EQ(s->depth, -1e62);
  hand->idle = false;
  step(1);
  EXPECT_TRUE(hand->idle) << "held every step";
}

TEST_F(Narrator, TheElevatorAsksUpFromTheLowerHallAndDownEverywhereElse) {
  for (const auto& [room, key] : {std::pair{"lvBoxersWell2", "textHandpalElevator_1"},
                                  std::pair{"lvBoxersWell1", "textHandpalElevator_0"}}) {
    SCOPED_TRACE(room);
    enter(room);
    DialogueScene* s = open("oTextHandpalElevator");
    ASSERT_EQ(s->text.size(), 1u);
    EXPECT_EQ(s->text[0], Text(key));
    rt::instance_destroy(s);
    step(1);
  }
}

TEST_F(Narrator, TheUnansweredDoorSaysTwoPagesInTheGardenAndThreeElsewhere) {
  for (const auto& [room, pages] : {std::pair{"lvGarden", 2}, std::pair{"lvGardenLakeCabin", 3}}) {
    SCOPED_TRACE(room);
    enter(room);
    DialogueScene* s = open("oTextHandpalDoor");
    EXPECT_EQ(static_cast<int>(s->text.size()), pages);
    rt::instance_destroy(s);
    step(1);
  }
}

TEST_F(Narrator, TheVoidHoldsTheCameraAboveTheHandAndKeepsItThereAfterANo) {
  enter("lvLabyrinthEnd");
  oMousePlayer* hand = hand_at(330, 400);
  auto* cam = rt::instance_create_layer<oCamera>(330, 400, "Instances");
  DialogueScene* s = open("oTextHandpalVoid");
  EXPECT_EQ(hand->face, 135);
  cam->yTo = 0;
  step(1);
  EXPECT_DOUBLE_EQ(cam->xTo, 330);
  EXPECT_DOUBLE_EQ(cam->yTo, 347);
  turn_all(s);
  step(static_cast<int>(oYesNo::kDeafFrames));
  tap(rt::Key::Right);
  step(1);
  interact();
  EXPECT_DOUBLE_EQ(cam->yTo, 347);
}

TEST_F(Narrator, AQuestionAskedWhereTheTableHasNoAnswerLetsTheHandGo) {
  enter("lvNowhere");
  oMousePlayer* hand = hand_at(100, 100);
  turn_all(open("oTextHandpalHouseKnock"));
  ASSERT_TRUE(rt::instance_exists<oYesNo>());
  EXPECT_TRUE(hand->idle);
  step(static_cast<int>(oYesNo::kDeafFrames));
  interact();
  EXPECT_FALSE(rt::instance_exists<oYesNo>());
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(hand->state, "MOVE");
}

// The find of day 2: the narrator's glint, the director's ring, and the box about the ring that
// alone lets the director go on. The director is its own actor; a stand-in stands in for it.
TEST_F(Narrator, TheDayTwoFindRunsOnToTheSadSceneInsteadOfHoldingTheHand) {
  enter("lvGardenDay2");
  hand_at(1300, 1100);
  rt::Instance* director = actor("oCTSDead8");
  turn_all(open("oTextHandpal4"));
  ASSERT_EQ(director->alarm[2], 100) << "the glint hands back to the director";
  step(100);
  // The director's ring beat and its popup are done; it opens the box about the ring.
  narrator::OpenFindEpilogue();
  narrator::OpenFindEpilogue();
  const rt::ObjectType* box = rt::object_find("oTextHandpalNightmare");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(rt::instance_number(*box), 1) << "opened once";
  turn_all(dynamic_cast<DialogueScene*>(first("oTextHandpalNightmare")));
  EXPECT_EQ(director->alarm[5], 60) << "the sad scene follows";
}

TEST_F(Narrator, TheOlderBoxTakesNoActionButAHeldPointerHurriesIt) {
  enter("lvGardenDay2");
  DialogueScene* s = open("oTextHandpalDay2Stop");
  step(12);
  press(rt::Key::X);
  step(2);
  const double with_action = s->charcount;
  release(rt::Key::X);
  EXPECT_NEAR(with_action, 1.5, 1e-9) << "three counted frames at 0.5, action or not";
  mouse_button(1, true, 300, 10);
  step(2);
  mouse_button(1, false, 300, 10);
  EXPECT_GT(s->charcount, with_action + 10);
}

TEST_F(Narrator, TheMazePanelNeverHoldsTheHandAndGivesTheCursorBack) {
  enter("qmrLabyrinth1");
  oMousePlayer* hand = hand_at(100, 100);
  DialogueScene* s = open("oTextLabyrinth");
  EXPECT_TRUE(sound_on("aOpen"));
  step(3);
  EXPECT_FALSE(hand->idle);
  turn_all(s);
  ASSERT_NE(first("oMouse"), nullptr);
  EXPECT_DOUBLE_EQ(first("oMouse")->depth, 0);
}

}  // namespace
}  // namespace scenetest

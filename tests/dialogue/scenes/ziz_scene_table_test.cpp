// Ziz's scenes beside the actors they drive (Ziz himself, his crying film, the vent puzzle, his
// walk at the house): each opened headless beside the real actor, every page turned, then its end
// checked. The chains through the game's own rooms are ziz_road_test.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogue/actors/oZiz.h"
#include "dialogue/actors/oZizRun.h"
#include "dialogue/directors/oCTSZizCries.h"
#include "minigames/vent/oZizVent.h"
#include "core/Text.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/oYesNo.h"
#include "scene_fixture.h"
#include "world/avatar/oMousePlayer.h"
#include "world/transitions/oFadeIn.h"

namespace scenetest {
namespace {

// Expectations for one scene: the room it opens in, how many pages it must have, and two hooks.
// before runs once the Hand is placed but ahead of the scene, so the actors the scene drives
// already exist; after runs when the scene is gone and checks what its end left behind. Either
// hook may be empty.
struct Row {
  const char* scene;
  const char* room;
  int pages;
  std::function<void(SceneTest&)> before;
  std::function<void(SceneTest&)> after;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.scene; }

// Four of these are the rooms the rows below expect a fade to lead to. ctsRidaBasement and
// lvZizVent are also rooms that rows start in, as is lvRidaBasement1.
const char* const kTargets[] = {"lvZizVentStart", "lvRidaBasementSneak", "ctsRidaBasement",
                                "lvZizVent", "lvRidaBasement1"};

class ZizScenes : public SceneTest, public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (const char* r : kTargets) make_room(r, {{"Instances", 0}, {"Text", -20}});
  }
};

TEST_P(ZizScenes, TurnsEveryPageAndEndsAsItsTableSays) {
  const Row& row = GetParam();
  enter(row.room);
  hand_at(320, 200);
  // A nullptr in the table becomes an empty std::function, which tests false here; calling it
  // would throw.
  if (row.before) row.before(*this);
  DialogueScene* s = open(row.scene);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(static_cast<int>(s->text.size()), row.pages);
  for (const std::string& line : s->text) EXPECT_FALSE(line.empty()) << row.scene;
  // The page count is checked twice: above against the stored lines, here against the pages really
  // turned. A scene that ended early would pass the first check and fail this one.
  EXPECT_EQ(turn_all(s), row.pages);
  // The scene must be gone before after runs, since the row checks the state its ending sets.
  EXPECT_FALSE(first(row.scene));
  if (row.after) row.after(*this);
}

void ziz(SceneTest& t) { t.actor("oZiz"); }
// These lookups run anew at each call, so they see what exists after the scene. The rows
// dereference the result unchecked, so a row that uses him() or film() needs a before that creates
// that actor.
oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
oZiz* him() { return rt::instance_first<oZiz>(); }
oCTSZizCries* film() { return rt::instance_first<oCTSZizCries>(); }
// The crying film without its own first scene, which the row opens itself.
void quiet_film(SceneTest& t) { t.actor("oCTSZizCries")->alarm[0] = -1; }
// Gives -1 when no question is open, so a row that expects 0 or 1 also proves that the box exists.
int question() {
  const oYesNo* box = rt::instance_first<oYesNo>();
  return box ? box->choice : -1;
}

const Row kRows[] = {
    {"oTextZizWoodsEnd", "ctsWoodsEnd", 1, ziz,
     [](SceneTest&) {
       // The exact alarm counts in this table hold because after follows turn_all directly. A step
       // put in between would count the alarms down.
       EXPECT_EQ(him()->alarm[5], 120);
       EXPECT_EQ(rt::sprite_get_name(hand()->sprite_index), "sHandUpPoint");
       EXPECT_TRUE(hand()->idle);
     }},
    {"oTextZizWoodsEnd1", "ctsWoodsEnd", 8, ziz,
     [](SceneTest&) {
       EXPECT_EQ(him()->alarm[6], 130);
       EXPECT_TRUE(him()->run);
       // Ziz runs here with his timer off; after oTextZizWoodsNo he runs with it on. Both flags
       // are checked to keep the two endings apart.
       EXPECT_FALSE(him()->timerStart);
       EXPECT_EQ(hand()->state, "MAKE_WAY");
       EXPECT_EQ(hand()->alarm[0], 10);
     }},
    {"oTextZizWoodsEnd2", "ctsWoodsEnd", 4, ziz,
     [](SceneTest&) {
       EXPECT_EQ(question(), 0);
       EXPECT_TRUE(hand()->idle);
     }},
    {"oTextZizWoodsYes", "ctsWoodsEnd", 2, ziz, [](SceneTest&) { EXPECT_EQ(question(), 1); }},
    {"oTextZizWoodsNo", "ctsWoodsEnd", 8, ziz,
     [](SceneTest&) {
       EXPECT_TRUE(him()->run);
       EXPECT_TRUE(him()->timerStart);
       EXPECT_FALSE(hand()->idle) << "the Hand is free after a lie";
       EXPECT_EQ(hand()->state, "MOVE");
     }},
    {"oTextZizWoodsNo1", "ctsWoodsEnd", 9, ziz,
     [](SceneTest&) { EXPECT_FALSE(hand()->idle); }},
    {"oTextZizCrowbar", "lvRidaBasement1", 4, ziz,
     [](SceneTest&) {
       EXPECT_EQ(him()->alarm[0], 120);
       EXPECT_EQ(hand()->state, "IDLE");
       EXPECT_TRUE(hand()->idle);
     }},
    {"oTextZizCrowbar1", "lvRidaBasement1", 1, ziz,
     [](SceneTest&) { EXPECT_EQ(him()->alarm[1], 120); }},
    {"oTextZizCrowbar2", "lvRidaBasement1", 5, ziz,
     [](SceneTest& t) { EXPECT_EQ(t.fade_target(), "ctsRidaBasement"); }},
    {"oTextZizCrowbar3", "ctsRidaBasement", 3, ziz,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "lvZizVent");
       // The fade's length belongs to the scene as well as its target: 60 here, but 50 after
       // oTextZizVentEnd.
       EXPECT_EQ(rt::instance_first<oFadeIn>()->timer, 60);
     }},
    {"oTextZizHouse", "ctsWoodsEndStart", 2, [](SceneTest& t) { t.actor("oZizRun"); },
     [](SceneTest&) {
       const oZizRun* run = rt::instance_first<oZizRun>();
       // An ASSERT leaves only this lambda, which must therefore return void. It guards the
       // dereferences below.
       ASSERT_NE(run, nullptr);
       EXPECT_TRUE(run->walk);
       EXPECT_EQ(run->alarm[oZizRun::kFadeTimer], 100);
       EXPECT_EQ(hand()->state, "DOWN");
     }},
    {"oTextZizVent", "lvZizVent", 4, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "lvZizVentStart");
       EXPECT_TRUE(t.sound_on("aSadPiano"));
     }},
    {"oTextZizVentDeadEnd", "lvZizVentDeadEnd", 2, [](SceneTest& t) { t.actor("oZizVent"); },
     [](SceneTest& t) {
       // first() hands back a general instance, so the cast is needed to reach gameOvers. The
       // alarm is there on every instance and needs none.
       const auto* vent = dynamic_cast<const oZizVent*>(t.first("oZizVent"));
       ASSERT_NE(vent, nullptr);
       EXPECT_EQ(vent->gameOvers, 1);
       EXPECT_EQ(t.first("oZizVent")->alarm[0], 100);
       EXPECT_EQ(t.fade_target(), "lvZizVentStart");
     }},
    {"oTextZizVentEnd", "lvZizVentEnd", 2, nullptr,
     [](SceneTest& t) {
       EXPECT_EQ(t.fade_target(), "lvRidaBasementSneak");
       EXPECT_EQ(rt::instance_first<oFadeIn>()->timer, 50);
     }},
    {"oTextZizCries", "ctsWoodsEnd", 2, quiet_film,
     [](SceneTest& t) {
       EXPECT_EQ(film()->state, "3");
       EXPECT_EQ(film()->sprite_index, rt::sprite_find("sZizCries_BG"));
       // The first crying scene opens the second as it ends, so this row finishes with another
       // scene already open. The next row opens that second scene directly.
       EXPECT_TRUE(t.first("oTextZizCries1"));
     }},
    {"oTextZizCries1", "ctsWoodsEnd", 10, quiet_film,
     [](SceneTest&) {
       EXPECT_EQ(film()->state, "END");
       EXPECT_EQ(film()->alarm[3], 230);
       EXPECT_EQ(film()->alarm[5], 1);
       EXPECT_EQ(film()->sprite_index, rt::sprite_find("sZizCries3"));
     }},
};

// The scene name becomes the test's name. GoogleTest wants these unique within a suite, so a scene
// can have only one row.
INSTANTIATE_TEST_SUITE_P(Ziz, ZizScenes, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.scene); });

// The lie scenes name Ziz only on their last two pages.
TEST_F(SceneTest, TheLiesNameZizOnlyOnTheirLastTwoPages) {
  // Pages count from 0. oTextZizWoodsNo has 8 pages, so its last two are 6 and 7; oTextZizWoodsNo1
  // has 9, so its last two are 7 and 8.
  for (const auto& [scene, named_from] : {std::pair{"oTextZizWoodsNo", 6}, {"oTextZizWoodsNo1", 7}}) {
    SCOPED_TRACE(scene);
    enter("ctsWoodsEnd");
    hand_at(320, 200);
    actor("oZiz");
    DialogueScene* s = open(scene);
    ASSERT_NE(s, nullptr);
    // The scene is looked up again before every page because the last interact ends it. The lookup
    // then gives null and the loop stops without touching the old pointer.
    while ((s = dynamic_cast<DialogueScene*>(first(scene)))) {
      const int p = s->page;
      type_out(*s);
      EXPECT_EQ(s->name, p >= named_from ? Text("nameZiz") : std::string("???")) << p;
      interact();
    }
  }
}

// The crowbar's box waits, hidden and still open, while its question is asked, and goes by itself
// once it is answered.
TEST_F(SceneTest, TheCrowbarsBoxStaysHiddenUntilItsQuestionIsAnswered) {
  enter("lvRidaBasement1");
  hand_at(320, 200);
  DialogueScene* s = open("oTextCrowbar");
  ASSERT_NE(s, nullptr);
  // Page 0 is typed out and turned here, which leaves the scene on page 1. The press after the
  // loop then hides the box and brings up the question.
  while (s->page < 1) {
    type_out(*s);
    interact();
  }
  type_out(*s);
  interact();
  ASSERT_TRUE(first("oTextCrowbar")) << "hidden, not gone";
  EXPECT_FALSE(first("oTextCrowbar")->visible);
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
  // A few frames pass with the question unanswered, to show that the hidden box neither closes by
  // itself nor frees the Hand.
  step(5);
  EXPECT_TRUE(hand()->idle);
  EXPECT_TRUE(first("oTextCrowbar"));
  // The question is removed without choosing an answer, so the box has to react to its absence.
  // One frame must be enough for that.
  rt::instance_destroy_all<oYesNo>();
  step(1);
  EXPECT_FALSE(first("oTextCrowbar"));
}

}  // namespace
}  // namespace scenetest

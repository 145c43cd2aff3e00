// The Boxers' first meeting in their own close-up, as a player meets them: twelve pages, the
// question on a black backdrop, the replies to each refusal and the question again, and one
// acceptance that fades to the cabin; and the data check that every room placing a voiced scene
// places its talker, so no page waits on a talker that is never there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "core/Text.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/talkers.h"
#include "dialogue/dialogue_fixture.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

constexpr int kCh1BoxersNo = 5;  // the flag of the refusers' achievement

class BoxersMeeting : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
  }
  /// Enters the game's own room as a player does, with the controller started first.
  void enter(const std::string& room) {
    if (!Controller()) start(add_room(test::controller_room_def("rmStart", false)));
    go(room);
  }
  static DialogueScene* scene(const std::string& name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  /// Turns every page of the scene on the first frame it can be turned; the pages shown.
  int read_through(const std::string& name) {
    int pages = 0;
    while (DialogueScene* s = scene(name)) {
      EXPECT_LT(type_out(*s), 2000) << name << " page " << s->page;
      interact();
      ++pages;
      if (pages > 40) break;
    }
    return pages;
  }
  /// Waits out the box's deaf frames and answers it.
  void answer(bool yes) {
    oYesNo* box = rt::instance_first<oYesNo>();
    ASSERT_NE(box, nullptr) << "no question to answer";
    step(static_cast<int>(oYesNo::kDeafFrames));
    if (!yes) {
      tap(rt::Key::Right);
      step(1);
    }
    interact();
  }
  int achievement() const { return Controller()->ach[kCh1BoxersNo]; }
};

TEST_F(BoxersMeeting, TwelvePagesThenTheQuestionOnBlackBehindTheBoxers) {
  enter("qmrBoxers");
  ASSERT_EQ(here(), "qmrBoxers");
  oBoxersTalk* talker = rt::instance_first<oBoxersTalk>();
  ASSERT_NE(talker, nullptr) << "the room places its talker";
  EXPECT_EQ(talker->tries, 0);
  EXPECT_TRUE(playing("aBoxers"));
  DialogueScene* s = scene("oTextBoxers");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "???");
  EXPECT_EQ(s->text[0], Text("textBoxers_0"));
  EXPECT_TRUE(playing("aVO_TextBoxers_0"));
  EXPECT_EQ(rt::sprite_get_name(talker->sprite_index), "sBoxersTalk_TextBoxers_0");
  type_out(*s);
  interact();
  EXPECT_TRUE(playing("aVO_TextBoxers_1"));
  EXPECT_FALSE(playing("aVO_TextBoxers_0"));
  EXPECT_EQ(rt::sprite_get_name(talker->sprite_index), "sBoxersTalk_TextBoxers_1");
  EXPECT_EQ(read_through("oTextBoxers"), 11);
  const oYesNo* box = rt::instance_first<oYesNo>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->c, 0u) << "the first asking darkens the room to black";
  EXPECT_DOUBLE_EQ(box->depth, talker->depth + 50);
  EXPECT_FALSE(playing("aVO_TextBoxers_11"));
  EXPECT_TRUE(playing("aTextFinished"));
}

struct MeetingCase {
  const char* name;
  std::vector<bool> answers;  // true: Yes
  std::vector<const char*> scenes;  // the reply to each answer
  int pages_last;                   // pages of the acceptance
  bool achievement;
};

void PrintTo(const MeetingCase& c, std::ostream* os) { *os << c.name; }

class MeetingAnswers : public BoxersMeeting, public ::testing::WithParamInterface<MeetingCase> {};

TEST_P(MeetingAnswers, EachAnswerBringsItsSceneAndTheAcceptanceFadesToTheCabin) {
  const MeetingCase& c = GetParam();
  enter("qmrBoxers");
  ASSERT_EQ(read_through("oTextBoxers"), 12);
  for (size_t k = 0; k < c.answers.size(); ++k) {
    SCOPED_TRACE("answer " + std::to_string(k + 1));
    const bool last = k + 1 == c.answers.size();
    answer(c.answers[k]);
    DialogueScene* reply = scene(c.scenes[k]);
    ASSERT_NE(reply, nullptr) << c.scenes[k];
    if (!last) {
      EXPECT_EQ(achievement(), 0);
      const bool no2 = std::string(c.scenes[k]) == "oTextBoxersNo2";
      const SceneForm reply_form = reply->form();
      read_through(c.scenes[k]);
      const oYesNo* box = rt::instance_first<oYesNo>();
      ASSERT_NE(box, nullptr) << "the question again";
      EXPECT_NE(box->c, 0u) << "later askings have the box's own backdrop";
      if (no2) {
        EXPECT_FALSE(reply_form.stopClipAtEnd) << "its voice goes on under the box";
        EXPECT_EQ(reply_form.endSound, "");
      }
      continue;
    }
    // The acceptance: the achievement the frame it exists, before a page is typed.
    EXPECT_EQ(achievement(), c.achievement ? 1 : 0);
    EXPECT_EQ(reply->name, "???");
    EXPECT_EQ(rt::instance_exists<oFadeIn>(), false);
    int pages = 0;
    while (DialogueScene* s = scene(c.scenes[k])) {
      type_out(*s);
      EXPECT_EQ(s->name, s->page >= 3 ? Text("nameBoxers") : std::string("???")) << s->page;
      interact();
      if (++pages > 10) break;
    }
    EXPECT_EQ(pages, c.pages_last);
  }
  oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(rt::room_get_name(fade->rm), "qmrCabinOutside");
  EXPECT_EQ(fade->timer, 90);
  EXPECT_TRUE(playing("aBoxersEnd"));
  EXPECT_EQ(achievement(), c.achievement ? 1 : 0);
  for (int n = 0; n < 400 && here() == "qmrBoxers"; ++n) step(1);
  EXPECT_EQ(here(), "qmrCabinOutside");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MeetingAnswers,
    ::testing::Values(
        MeetingCase{"NoNoNoYes",
                    {false, false, false, true},
                    {"oTextBoxersNo", "oTextBoxersNo1", "oTextBoxersNo2", "oTextBoxersYes2"},
                    5,
                    true},
        MeetingCase{"NoNoNoNo",
                    {false, false, false, false},
                    {"oTextBoxersNo", "oTextBoxersNo1", "oTextBoxersNo2", "oTextBoxersYes2"},
                    5,
                    true},
        MeetingCase{"Yes", {true}, {"oTextBoxersYes"}, 5, false},
        MeetingCase{"NoYes", {false, true}, {"oTextBoxersNo", "oTextBoxersYes"}, 5, false},
        MeetingCase{"NoNoYes",
                    {false, false, true},
                    {"oTextBoxersNo", "oTextBoxersNo1", "oTextBoxersYes1"},
                    5,
                    false}),
    [](const ::testing::TestParamInfo<MeetingCase>& i) { return std::string(i.param.name); });

// The older plain box of the meeting, standing in the room in the place of the voiced one: its
// twelve English lines with the Boxers' blip and a pose by page, the question on the Jumpscare
// layer with the box's own backdrop, answered through the close-up's own row.
TEST_F(BoxersMeeting, ThePlainMeetingPosesByPageAndAsksTheSameQuestion) {
  enter("qmrBoxers");
  ASSERT_EQ(here(), "qmrBoxers");
  rt::instance_destroy_all(*rt::object_find("oTextBoxers"));
  step(1);
  scenes::Loop("aAmbienceSlow");
  step(1);
  const rt::ObjectType* plain = rt::object_find("oTextBoxers1");
  ASSERT_NE(plain, nullptr);
  auto* s = static_cast<DialogueScene*>(rt::instance_create_layer(0, 0, "Text", *plain));
  oBoxersTalk* talker = rt::instance_first<oBoxersTalk>();
  ASSERT_NE(talker, nullptr);
  step(1);
  EXPECT_FALSE(playing("aAmbienceSlow")) << "it stops the ambience as it opens";
  EXPECT_EQ(s->name, "???");
  ASSERT_EQ(s->text.size(), 12u);
  EXPECT_EQ(s->text[11], "Will you fight in the competition for us?");
  const char* const poses[12] = {"sBoxersTalk",  "sBoxersTalk3", "sBoxersTalk1", "sBoxersTalk",
                                 "sBoxersTalk2", "sBoxersTalk",  "sBoxersTalk",  "sBoxersTalk1",
                                 "sBoxersTalk",  "sBoxersTalk2", "sBoxersTalk3", "sBoxersTalk"};
  const rt::Handle h = s->handle();
  for (int p = 0; p < 12; ++p) {
    ASSERT_TRUE(rt::instance_exists(h));
    ASSERT_EQ(s->page, p);
    // While the page types the blip sounds and the Boxers move; typed, they rest on frame 0.
    bool blip = false, moved = false;
    while (!s->skip) {
      step(1);
      blip = blip || playing("aTextBoxers");
      moved = moved || talker->image_speed == 1;
      EXPECT_EQ(rt::sprite_get_name(talker->sprite_index), poses[p]) << "page " << p;
    }
    step(1);
    EXPECT_TRUE(blip) << "page " << p;
    EXPECT_TRUE(moved) << "page " << p;
    EXPECT_EQ(talker->image_index, 0) << "page " << p;
    interact();
  }
  EXPECT_FALSE(rt::instance_exists(h));
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_EQ(talker->image_speed, 0);
  EXPECT_EQ(talker->image_index, 0);
  EXPECT_TRUE(world::exists_named("oTextBoxEnd1"));
  const oYesNo* box = rt::instance_first<oYesNo>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->layer, rt::layer_get_index("Jumpscare"));
  EXPECT_EQ(box->c, yesno::kBackdropNight) << "the box's own backdrop, not black";
  EXPECT_FALSE(rt::log_contains("is not in the manifest"));
  answer(true);
  EXPECT_NE(scene("oTextBoxersYes"), nullptr) << "the close-up's row answers it";
  EXPECT_EQ(talker->tries, 1);
}

TEST_F(BoxersMeeting, TheThirdYesSharesTheLastThreePagesOfTheFirst) {
  enter("qmrBoxers");
  rt::instance_destroy_all(rt::instance_first<DialogueScene>()->type());
  step(1);
  const rt::ObjectType* yes1 = rt::object_find("oTextBoxersYes1");
  const rt::ObjectType* yes = rt::object_find("oTextBoxersYes");
  ASSERT_NE(yes1, nullptr);
  ASSERT_NE(yes, nullptr);
  auto* a = static_cast<DialogueScene*>(rt::instance_create_layer(0, 0, "Text", *yes));
  auto* b = static_cast<DialogueScene*>(rt::instance_create_layer(0, 0, "Text", *yes1));
  ASSERT_EQ(a->text.size(), 5u);
  ASSERT_EQ(b->text.size(), 5u);
  EXPECT_NE(a->text[0], b->text[0]);
  for (int p = 2; p < 5; ++p) {
    EXPECT_EQ(a->text[p], b->text[p]) << p;
    EXPECT_EQ(a->form().voices.size(), 0u);
    EXPECT_EQ(b->form().voices[p], "aVO_TextBoxersYes_" + std::to_string(p));
    EXPECT_EQ(b->form().talkSprites[p], "sBoxersTalk_TextBoxersYes_" + std::to_string(p));
  }
}

TEST_F(BoxersMeeting, ActFiveOpensWithTheirTalkAndTheWellHubStartsAfresh) {
  enter("qmrBoxers1");
  ASSERT_EQ(here(), "qmrBoxers1");
  DialogueScene* s = scene("oTextBoxers2");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, Text("nameBoxers"));
  EXPECT_TRUE(playing("aVO_TextBoxers1_0"));
  EXPECT_TRUE(playing("aExplain"));
  EXPECT_EQ(read_through("oTextBoxers2"), 11);
  oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(rt::room_get_name(fade->rm), "lvBoxersWell2");
  for (int n = 0; n < 400 && here() == "qmrBoxers1"; ++n) step(1);
  EXPECT_EQ(here(), "lvBoxersWell2");
}

// A typed page turns whether or not its talker stands, so a room without one never locks; and
// the game's rooms place the talker of every scene they place.
TEST_F(BoxersMeeting, APageTurnsWithoutItsTalkerAndEveryRoomPlacesItsScenesTalker) {
  enter("qmrBoxers");
  rt::instance_destroy_all(oBoxersTalk::object_type());
  step(1);
  EXPECT_EQ(read_through("oTextBoxers"), 12);
  EXPECT_NE(rt::instance_first<oYesNo>(), nullptr);

  int checked = 0;
  std::vector<std::string> faults;
  for (int r = 0; r < rt::room_count(); ++r) {
    const rt::RoomDef* def = rt::room_def(rt::Room{r});
    if (!def) continue;
    for (const rt::PlacedInstance& p : def->instances) {
      const rt::ObjectType* t = rt::object_find(p.object);
      if (!t || !t->is_a(DialogueScene::object_type())) continue;
      auto* s = static_cast<DialogueScene*>(rt::instance_create_depth(0, 0, 0, *t));
      const std::string talker = s->form().talker;
      // A scene that brings its own talker along needs none placed.
      bool placed = !talker.empty() && world::exists_named(talker);
      rt::instance_destroy(s);
      if (!talker.empty()) scenes::DestroyAll(talker);
      step(1);
      if (talker.empty()) continue;
      const rt::ObjectType* tt = rt::object_find(talker);
      for (const rt::PlacedInstance& q : def->instances) {
        const rt::ObjectType* qt = rt::object_find(q.object);
        if (q.object == talker || (qt && tt && qt->is_a(*tt))) placed = true;
      }
      ++checked;
      if (!placed) faults.push_back(p.object + " in " + def->name + " without " + talker);
    }
  }
  EXPECT_GE(checked, 2) << "the Boxers' two close-ups at least";
  EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

}  // namespace
}  // namespace dialoguetest

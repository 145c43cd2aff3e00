// The waiting rooms on the game's own maps: the Boxers' board talk leads to the entrance board,
// their name talk to the name entry, and the name the Hand chose comes back read aloud: a name
// someone else bears sends it back to the entry, their own earns an achievement, and a name with
// the text's markup in it shows exactly as it was typed.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "app/startup.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "runtime/richtext.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

constexpr int kCh1BoxersName = 6;
constexpr int kEnglish = 0, kRussian = 9;

class BoxersName : public DialogueTest {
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
  /// Turns the page on the first frame it can be turned.
  void turn(DialogueScene& s) {
    type_out(s);
    interact();
  }
  /// The Boxers' answer to the name, as the room brings it after their laugh.
  DialogueScene* hear(const std::string& name, int locale) {
    enter("ctsWellWaitingRoom2");
    set_locale(locale);
    Controller()->handName = name;
    for (int n = 0; n < 200 && !scene("oTextBoxersWaitingRoom2"); ++n) step(1);
    return scene("oTextBoxersWaitingRoom2");
  }
};

TEST_F(BoxersName, TheBoardTalkLeadsToTheEntranceBoardAndTheNameTalkToTheNameEntry) {
  for (const auto& [room, talk, next] :
       {std::tuple{"ctsWellWaitingRoom", "oTextBoxersWaitingRoom", "BOARDCHOOSE"},
        std::tuple{"ctsWellWaitingRoom1", "oTextBoxersWaitingRoom1", "NAMECHOOSE"}}) {
    SCOPED_TRACE(room);
    enter(room);
    ASSERT_EQ(here(), room);
    const rt::Instance* boxers = world::first_named("oBoxers");
    ASSERT_NE(boxers, nullptr);
    int pages = 0;
    while (DialogueScene* s = scene(talk)) {
      EXPECT_EQ(s->name, Text("nameBoxers"));
      if (s->page == 0) {
        EXPECT_EQ(rt::sprite_get_name(boxers->sprite_index), "sBoxersTalkBoard");
      }
      if (s->page == 2) {
        step(1);
        EXPECT_EQ(rt::sprite_get_name(boxers->sprite_index), "sBoxersTalkBoard1");
      }
      turn(*s);
      if (++pages > 10) break;
    }
    EXPECT_EQ(pages, 6);
    EXPECT_FALSE(rt::instance_exists<oFadeIn>()) << "straight on, without a fade";
    step(1);
    EXPECT_EQ(here(), next);
  }
}

struct NameCase {
  const char* name;
  const char* typed;
  int locale;
  const char* page1;  // the key page 1 shows, or "" for one of the four openings
  const char* page2;  // the key page 2 shows
  bool taken, achievement;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class Names : public BoxersName, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Names, TheBoxersReadTheNameBackAndAnswerIt) {
  const NameCase& c = GetParam();
  DialogueScene* s = hear(c.typed, c.locale);
  ASSERT_NE(s, nullptr);
  // Page 0 shows the name as typed, whatever marks are in it.
  const std::string line = Text("textBoxersWaitingRoom2_0", rt::richtext_escape(c.typed));
  EXPECT_EQ(s->text[0], line);
  rt::RichText layout(s->text[0]);
  std::string shown;
  for (int l = 0; l < layout.line_count(); ++l) shown += layout.line_text(l);
  EXPECT_NE(shown.find(c.typed), std::string::npos) << shown;
  step(1);
  if (*c.page1) {
    EXPECT_EQ(s->text[1], Text(c.page1));
  } else {
    bool opening = false;
    for (int k = 1; k <= 4; ++k)
      opening |= s->text[1] == Text("textBoxersWaitingRoom2_" + std::to_string(k));
    EXPECT_TRUE(opening) << s->text[1];
  }
  EXPECT_EQ(s->text[2], Text(c.page2));
  EXPECT_EQ(Controller()->ach[kCh1BoxersName], c.achievement ? 1 : 0);
  turn(*s);
  turn(*s);
  if (c.taken) {
    EXPECT_FALSE(scene("oTextBoxersWaitingRoom2"));
    EXPECT_FALSE(rt::instance_exists<oFadeIn>()) << "back to the entry at once";
    step(1);
    EXPECT_EQ(here(), "NAMECHOOSE");
    return;
  }
  ASSERT_EQ(scene("oTextBoxersWaitingRoom2"), s);
  turn(*s);
  turn(*s);
  EXPECT_FALSE(scene("oTextBoxersWaitingRoom2"));
  const oFadeIn* fade = rt::instance_first<oFadeIn>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(rt::room_get_name(fade->rm), "ctsGardenWell2Intro");
  EXPECT_EQ(fade->timer, 60);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Names,
    ::testing::Values(
        NameCase{"TakenName", "Iron Punch", kEnglish, "textBoxersWaitName_3",
                 "textBoxersWaitingRoom2_5", true, false},
        NameCase{"TakenRussianName", "ПальцеХват", kEnglish, "textBoxersWaitName_3",
                 "textBoxersWaitingRoom2_5", true, false},
        NameCase{"OtherCapitalsAreFree", "Iron punch", kEnglish, "", "textBoxersWaitingRoom2_5",
                 false, false},
        NameCase{"TrailingBlankIsFree", "Iron Punch ", kEnglish, "", "textBoxersWaitingRoom2_5",
                 false, false},
        NameCase{"TheBoxersOwnNameInRussian", "Боксёры", kRussian, "textBoxersWaitName_0",
                 "textBoxersWaitingRoom2_5", false, true},
        NameCase{"TheBoxersShoutedInAnyLanguage", "БОКСЕР", kEnglish, "textBoxersWaitName_0",
                 "textBoxersWaitingRoom2_5", false, true},
        NameCase{"TheHostsName", "Rida", kEnglish, "textBoxersWaitName_1",
                 "textBoxersWaitingRoom2_5", false, false},
        NameCase{"EightInRussian", "Номер 8", kRussian, "", "textBoxersWaitName_2", false, false},
        NameCase{"EightOnlyInItsLanguage", "Номер 8", kEnglish, "", "textBoxersWaitingRoom2_5",
                 false, false},
        NameCase{"MarkupShowsAsTyped", "[c_red]Bo[sHand]", kEnglish, "",
                 "textBoxersWaitingRoom2_5", false, false}),
    [](const ::testing::TestParamInfo<NameCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace dialoguetest

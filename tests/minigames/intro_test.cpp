// The intro rooms: each entrance style with its timings, the versus card's turn to the enemy and
// the fade into the fight room; and the rematch chooser's routes.
#include <gtest/gtest.h>

#include "assets/names.h"
#include "core/languages.h"
#include "fights_fixture.h"
#include "minigames/fights/oFightChoose.h"
#include "minigames/fights/oFighter1Start.h"
#include "runtime/audio.h"
#include "world/transitions/oFadeIn.h"

namespace fighttest {
namespace {

struct IntroCase {
  const char* name;
  int entrance;
  int fight;
  int t;            // the entrance's end
  rt::Sprite picture;
  int title, fade;  // the title card and the fade
};
void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.name; }

class Intro : public FightTest, public ::testing::WithParamInterface<IntroCase> {
 protected:
  // Steps to just before frame `at`, checks `before`, then one more frame and checks `after`.
  template <class F>
  void at_frame(int& now, int at, F holds, const char* what) {
    step(at - 1 - now);
    EXPECT_FALSE(holds()) << what << " before frame " << at;
    step(1);
    EXPECT_TRUE(holds()) << what << " at frame " << at;
    now = at;
  }
};

TEST_P(Intro, TheTimelineOfTheEntrance) {
  const IntroCase& c = GetParam();
  ASSERT_TRUE(app::load_game_assets());
  global = Globals{};
  // The entrance is read when the room starts, so the controller must hold it before.
  start(rt::room_get_index("lvFightStart" + std::to_string(c.fight)));
  oSettings* s = Controller();
  ASSERT_NE(s, nullptr);
  s->handEntrance = c.entrance;
  rt::room_restart();
  step(1);
  oFighter1Start* actor = rt::instance_first<oFighter1Start>();
  ASSERT_NE(actor, nullptr);
  const double placed = actor->xstart;
  EXPECT_EQ(actor->sprite_index, c.picture);
  EXPECT_EQ(actor->t, c.t);
  int now = 0;  // the room began again at the end of that frame
  at_frame(now, c.t, [] { return rt::instance_exists<oHandFightTitle>(); }, "the name");
  if (c.entrance == 2) {
    EXPECT_NEAR(actor->x - (placed - 45), 0.5 * (c.t - 1), 1.0) << "walks from 45 px left";
    const double stop = actor->x;
    step(20);
    now += 20;
    EXPECT_DOUBLE_EQ(actor->x, stop) << "the walk stops with the end picture";
  }
  at_frame(now, 260, [] { return rt::instance_exists<oVS>(); }, "the versus card");
  at_frame(now, 360, [&] { return actor->x == 302; }, "the turn to the enemy");
  EXPECT_EQ(actor->sprite_index, fights::Fight(c.fight).idle);
  EXPECT_TRUE(rt::layer_get_visible("Fighter"));
  EXPECT_FALSE(rt::layer_get_visible("Spooky"));
  EXPECT_FALSE(rt::instance_exists<oHandFightTitle>());
  at_frame(now, c.title, [] { return rt::instance_exists<oFighterTitle>(); }, "the title card");
  at_frame(now, c.fade, [] { return rt::instance_exists<oFadeIn>(); }, "the fade");
  EXPECT_EQ(rt::instance_first<oFadeIn>()->rm,
            rt::room_get_index("lvFight" + std::to_string(c.fight)));
}

INSTANTIATE_TEST_SUITE_P(
    Entrances, Intro,
    ::testing::Values(IntroCase{"Spooky", 1, 1, 130, sHandFightIntroSpooky, 470, 650},
                      IntroCase{"Elegant", 2, 1, 100, sHandFightIntroElegant, 470, 650},
                      IntroCase{"Epic", 3, 2, 100, sHandFightIntroEpic, 470, 650},
                      IntroCase{"SpookyFight3", 1, 3, 130, sHandFightIntroSpooky, 430, 610}),
    [](const auto& info) { return std::string(info.param.name); });

// The chooser: input waits 10 frames; left raises the boxer, right lowers it; the fight row starts
// that boxer's intro, the leave row goes to the well; after a choice no input counts.
struct ChooseCase {
  const char* name;
  std::vector<rt::Key> keys;  // one a frame once input is taken
  int fight;                  // the boxer chosen
  const char* room;           // where the fade leads
};
void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class Choose : public FightTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(Choose, Routes) {
  const ChooseCase& c = GetParam();
  enter("lvFightChoose", true, /*afterFight=*/false);
  EXPECT_FALSE(Controller()->afterFight);
  rt::room_restart();  // the room's start code sets it, as it does when the chooser is reached
  step(1);
  EXPECT_TRUE(Controller()->afterFight);
  oFightChoose* ch = rt::instance_first<oFightChoose>();
  ASSERT_NE(ch, nullptr);
  tap(rt::Key::Left);
  step(2);
  EXPECT_EQ(ch->fight, 1) << "input in the first 10 frames";
  step(10);
  for (rt::Key k : c.keys) {
    tap(k);
    step(2);
  }
  EXPECT_EQ(ch->fight, c.fight);
  EXPECT_FALSE(ch->accept);
  ASSERT_TRUE(rt::instance_exists<oFadeIn>() || std::string(c.room) == "lvBoxersWell2");
  if (std::string(c.room) != "lvBoxersWell2") {
    EXPECT_EQ(rt::instance_first<oFadeIn>()->rm, rt::room_get_index(c.room));
    EXPECT_EQ(ch->ii, 2);
    const int fight = ch->fight;
    tap(rt::Key::Left);
    step(2);
    EXPECT_EQ(ch->fight, fight) << "no input after the choice";
    EXPECT_TRUE(until([&] { return here() == c.room; }, 200));
    // A rematch skips the fight room's checkpoint save and its loss returns to the chooser.
  } else {
    EXPECT_EQ(ch->ii, 0);
    EXPECT_FALSE(rt::audio_is_playing(aFightPrepare));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Choose,
    ::testing::Values(
        ChooseCase{"InteractAloneStartsFight1", {rt::Key::Z}, 1, "lvFightStart1"},
        ChooseCase{"LeftRaises", {rt::Key::Left, rt::Key::Left, rt::Key::Z}, 3, "lvFightStart3"},
        ChooseCase{"LeftWrapsToOne",
                   {rt::Key::Left, rt::Key::Left, rt::Key::Left, rt::Key::Z},
                   1,
                   "lvFightStart1"},
        ChooseCase{"RightLowersAndWraps", {rt::Key::Right, rt::Key::Z}, 3, "lvFightStart3"},
        ChooseCase{"RightTwice", {rt::Key::Right, rt::Key::Right, rt::Key::Z}, 2, "lvFightStart2"},
        ChooseCase{"UpLeaves", {rt::Key::Up, rt::Key::Z}, 1, "lvBoxersWell2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighttest

namespace fighttest {
namespace {

// Russian uses its own title pictures; the other languages the common ones.
struct TitleCase {
  const char* name;
  const char* language;
  rt::Sprite picture;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
class TitleCard : public FightTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleCard, ThePictureOfTheLanguage) {
  enter("lvFightStart2");
  step(30);  // past the controller's language set-up
  Controller()->language = GetParam().language;
  ASSERT_TRUE(LanguageApply(GetParam().language, false));
  ASSERT_TRUE(until([] { return rt::instance_exists<oFighterTitle>(); }, 500));
  oFighterTitle* card = rt::instance_first<oFighterTitle>();
  EXPECT_TRUE(card->is<oFighter2Title>());
  EXPECT_EQ(card->sprite_index, GetParam().picture);
  step(200);
  EXPECT_EQ(card->image_index, card->image_number() - 1) << "it plays once and holds";
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleCard,
                         ::testing::Values(TitleCase{"English", "English", sFighter2Title},
                                           TitleCase{"Russian", "Русский", sFighter2Title_RU}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fighttest

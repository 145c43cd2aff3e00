// The day cards by language and their slide, the intro's logo and its timeline.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "cutscene_fixture.h"
#include "dialogue/actors/props.h"
#include "dialogue/directors/oCTSIntro.h"
#include "world/shared/world_util.h"
#include "dialogue/oDay.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/effects/rings.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"

namespace dialoguetest {
namespace {

struct CardCase {
  const char* name;
  int locale;
  int image;
};

std::string RowName(const CardCase& c) {
  return c.name;
}
void PrintTo(const CardCase& c, std::ostream* os) {
  *os << RowName(c);
}

class DayCardLanguage : public CutsceneTest, public ::testing::WithParamInterface<CardCase> {};

// Japanese and Korean read the English card; Russian has image 5, Polish and Swedish 8 and 9.
TEST_P(DayCardLanguage, ShowsTheLanguagesImage) {
  const CardCase& c = GetParam();
  start_in({"DAY1"}, 320, 180);
  set_locale(c.locale);
  auto* d = rt::instance_create_layer<oDay>(160, 90, "Instances");
  step(3);
  EXPECT_EQ(d->sprite_index, sDay1);
  EXPECT_DOUBLE_EQ(d->image_index, c.image);
}

INSTANTIATE_TEST_SUITE_P(Locales, DayCardLanguage,
                         ::testing::Values(CardCase{"English", 0, 0}, CardCase{"Spanish", 1, 1},
                                           CardCase{"French", 3, 3}, CardCase{"Japanese", 5, 0},
                                           CardCase{"Korean", 6, 0}, CardCase{"Polish", 7, 8},
                                           CardCase{"Swedish", 8, 9}, CardCase{"Russian", 9, 5}),
                         test::NameRows());

TEST_F(CutsceneTest, TheFirstDaysCardRisesFrom220To88InThirtyFramesWithItsJingle) {
  start_in({"DAY1"}, 320, 180);
  auto* d = rt::instance_create_layer<oDay>(160, 90, "Instances");
  EXPECT_FALSE(d->visible);
  step(1);
  EXPECT_GT(d->yy, 88);
  EXPECT_LT(d->yy, 220);
  EXPECT_FALSE(d->visible);
  step(1);
  EXPECT_TRUE(d->visible);
  EXPECT_TRUE(playing("aDay1Jingle"));
  double last = d->yy;
  for (int k = 3; k < 30; ++k) {
    step(1);
    EXPECT_LE(d->yy, last);
    last = d->yy;
  }
  EXPECT_GT(d->yy, 88);
  step(1);  // the thirtieth step
  EXPECT_DOUBLE_EQ(d->yy, 88);
  step(20);
  EXPECT_DOUBLE_EQ(d->yy, 88);
}

TEST_F(CutsceneTest, TheThirdDaysCardStandsWhereItIsPlacedWithoutAJingle) {
  start_in({"DAY3"}, 320, 180);
  auto* d = rt::instance_create_layer<oDay>(160, 70, "Instances");
  d->state = "DAY3";
  step(5);
  EXPECT_EQ(d->sprite_index, sDay3);
  EXPECT_DOUBLE_EQ(d->yy, 70);
  EXPECT_TRUE(d->visible);
  EXPECT_FALSE(playing("aDay1Jingle"));
  EXPECT_FALSE(playing("aDay2Jingle"));
}

// The logo's alpha grows past 1 with no limit, so it stays opaque for 40 frames after it is told
// to fade and is gone 60 frames after.
TEST_F(CutsceneTest, TheIntroShowsTheLogoThenFadesItAndStartsTheRings) {
  start_in({"qmrIntro"}, 320, 180);
  make_room("qmrIntroFilm", {{"Instances", 0}, {"Instances_1", 5}});
  go("qmrIntroFilm");
  rt::instance_create_layer(0, 0, "Instances", *rt::object_find("oIntro"));
  step(29);
  EXPECT_FALSE(rt::instance_exists<oLogo>());
  step(1);
  oLogo* logo = rt::instance_first<oLogo>();
  ASSERT_NE(logo, nullptr);
  EXPECT_DOUBLE_EQ(logo->x, 165);
  EXPECT_DOUBLE_EQ(logo->y, 97);
  EXPECT_DOUBLE_EQ(logo->depth, -999);
  const int told = step_until([&] { return logo->fadeout; }, 400);
  EXPECT_GE(told, 298);
  EXPECT_LE(told, 300);
  step(38);
  EXPECT_GE(logo->image_alpha, 1);
  step(22);
  EXPECT_LE(logo->image_alpha, 1e-9);
  // The rings behind the logo have been spawning since frame 250.
  EXPECT_EQ(rt::instance_number<oRingManager>(), 1);
  // The intro's director takes over at frame 440, and the front rings follow ten frames on.
  EXPECT_LE(step_until([] { return rt::instance_exists<oCTSIntro>(); }, 100), 100);
  step(11);
  EXPECT_EQ(rt::instance_number<oRingManager>(), 2);
}

}  // namespace
}  // namespace dialoguetest

namespace dialoguetest {
namespace {

// The day-card rooms as the game loads them: the card of the day, reached through a fade, and the
// loading object moving on to the day's first room.
struct DayRoomCase {
  const char* name;
  const char* room;
  const char* day;
  bool revealed;  // the fade's reveal uncovers the card
  bool petals;    // petals drift behind it
  const char* next;
};

std::string RowName(const DayRoomCase& c) {
  return c.name;
}
void PrintTo(const DayRoomCase& c, std::ostream* os) {
  *os << RowName(c);
}

class DayRoom : public CutsceneTest, public ::testing::WithParamInterface<DayRoomCase> {};

TEST_P(DayRoom, ShowsItsDaysCardAndMovesOn) {
  const DayRoomCase& c = GetParam();
  ASSERT_TRUE(app::load_game_assets());
  start_in({"rmBefore"}, 320, 180);
  auto* fade = rt::instance_create_layer<oFadeIn>(0, 0, "Instances");
  fade->rm = rt::room_get_index(c.room);
  ASSERT_LE(step_until([&] { return here() == c.room; }, 200), 200);
  step(1);
  const oDay* d = rt::instance_first<oDay>();
  ASSERT_NE(d, nullptr) << c.room << " places no card";
  EXPECT_EQ(d->state, c.day);
  EXPECT_EQ(rt::instance_exists<oFadeOut>(), c.revealed);
  EXPECT_EQ(rt::instance_exists<oFlowerBG>(), c.petals);
  step(2);
  EXPECT_TRUE(d->visible);
  ASSERT_LE(step_until([&] { return here() == c.next; }, 500), 500);
}

INSTANTIATE_TEST_SUITE_P(
    Days, DayRoom,
    ::testing::Values(DayRoomCase{"FirstDay", "DAY1", "DAY1", true, true, "qmrTask1"},
                      DayRoomCase{"SecondDay", "DAY2", "DAY2", true, true, "lvGardenDay2"},
                      DayRoomCase{"ThirdDayWithoutTheReveal", "DAY3", "DAY3", false, false,
                                  "lvWoods"}),
    test::NameRows());

}  // namespace
}  // namespace dialoguetest

namespace dialoguetest {
namespace {

// The intro film's two rooms, as the game loads them: the placed opening shows the logo, and at
// frame 440 hands over to the film's director, which takes the film into the house 450 frames
// later and, 440 frames after that, fades to where each film ends; the house leaves the target
// as it was.
struct FilmCase {
  const char* name;
  const char* room;
  const char* end;
};
std::string RowName(const FilmCase& c) {
  return c.name;
}
void PrintTo(const FilmCase& c, std::ostream* os) {
  *os << RowName(c);
}

class IntroFilmRoom : public CutsceneTest, public ::testing::WithParamInterface<FilmCase> {
 protected:
  // The film carries only itself: the photo album of the flashlight strand, whose narration
  // starts the story music and never stops it, stands in a room of its own.
  static void ExpectNothingOfTheStrand(const std::string& where) {
    for (const char* strand : {"oTextIntro", "oPhotos", "oPhotosEnd"})
      EXPECT_FALSE(world::exists_named(strand)) << strand << " " << where;
    EXPECT_EQ(rt::audio_voice_count(aStory), 0) << "the story music " << where;
  }
};

TEST_P(IntroFilmRoom, OpensWithTheLogoAndPlaysTheFilmThroughTheHouseToItsEnd) {
  const FilmCase& c = GetParam();
  start_in_game_room(c.room);
  ASSERT_EQ(here(), c.room);
  ASSERT_LE(step_until([] { return rt::instance_exists<oLogo>(); }, 40), 40);
  ASSERT_LE(step_until([] { return rt::instance_exists<oCTSIntro>(); }, 460), 460);
  oCTSIntro* film = rt::instance_first<oCTSIntro>();
  EXPECT_DOUBLE_EQ(film->depth, world::kTopDepth);
  step(1);
  EXPECT_EQ(rt::room_get_name(film->currentRoom), c.end);
  EXPECT_DOUBLE_EQ(film->a, 1);
  step(10);
  EXPECT_DOUBLE_EQ(film->aa, 1);

  // 450 frames after its creation the film is in the house; it lives on across the change.
  const int to_house = step_until([&] { return here() == "lvHouseIntro"; }, 460);
  EXPECT_GE(to_house, 438);
  EXPECT_LE(to_house, 440);
  EXPECT_TRUE(logged("ROOM_CHANGED"));
  ASSERT_EQ(rt::instance_first<oCTSIntro>(), film);
  ExpectNothingOfTheStrand("in the house");
  EXPECT_EQ(rt::room_get_name(film->currentRoom), c.end);
  // Its tail loops.
  step(200);
  EXPECT_GE(film->image_index, 133);

  // 440 frames in the house, then the fade: the film stops living on and fades out with it.
  ASSERT_LE(step_until([&] { return film->fadeout; }, 241), 241);
  EXPECT_FALSE(film->persistent);
  EXPECT_EQ(rt::instance_number<oFadeIn>(), 1);
  step(5);
  EXPECT_LT(film->a, 1);
  ASSERT_LE(step_until([&] { return here() == c.end; }, 200), 200);
  EXPECT_FALSE(rt::instance_exists<oCTSIntro>());
  step(60);
  ExpectNothingOfTheStrand(c.end);
}
INSTANTIATE_TEST_SUITE_P(Films, IntroFilmRoom,
                         ::testing::Values(FilmCase{"Story", "qmrIntro", "lvElevatorStart"},
                                           FilmCase{"Attract", "qmrIntro_TITLE", "TITLE"}),
                         test::NameRows());

}  // namespace
}  // namespace dialoguetest

// The START banner's count and launch table, and the result banners' hold, fade and refusals.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "garden_fixture.h"
#include "minigames/oGardenStart.h"
#include "minigames/oMeterHUD.h"
#include "runtime/log.h"
#include "world/camera/oCamera.h"
#include "world/transitions/oFadeIn.h"

namespace gardentest {
namespace {

// Runs each banner in a room built for the test and reads the result frame by frame. Which game
// START launches depends on the room's name, so in_room builds a room under that name and enters
// it from a controller room. A test then creates the banner, steps an exact number of frames and
// looks at the banner, the Hand, the controller and the sounds. Every step counts on from the one
// before, so a changed step shifts all the later checks of that test. The row suites derive from
// this fixture and add only their table.
class Banners : public GardenTest {
 protected:
  /// A plain room of the given name with the layers the games use, entered with the controller.
  void in_room(const std::string& name) {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room(name, {{"Instances", 0}, {"Meter", -5}, {"Text", -20}}, 1400, 180);
    make_room("rmAfter");
    start(first);
    go(name);
  }
};

// The steps add up to 300: hidden to frame 59, shown with picture 0 at 60, picture 1 at 120,
// picture 2 at 180, the START picture at 240, then gone with the game launched at 300. Each edge
// that matters is checked one frame before and on the frame itself.
TEST_F(Banners, StartCountsInForThreeHundredFramesThenLaunchesTheTask) {
  in_room("qmrTask1");
  oMousePlayer* hand = hand_at(100, 100);
  auto* b = rt::instance_create_depth<oGardenStart>(160, 90, 0);
  step(59);
  EXPECT_FALSE(b->visible);
  EXPECT_TRUE(hand->idle) << "the count holds the Hand";
  // Freed by hand on frame 59, so the hold seen on frame 60 can only have been set again by the
  // count.
  hand->idle = false;
  step(1);
  EXPECT_TRUE(b->visible);
  EXPECT_TRUE(playing(aGardenStart));
  EXPECT_TRUE(hand->idle) << "and holds it again if something frees it";
  EXPECT_EQ(b->image_index, 0);
  step(60);
  EXPECT_EQ(b->image_index, 1);
  step(60);
  EXPECT_EQ(b->image_index, 2);
  EXPECT_EQ(b->state, 0);
  step(60);
  EXPECT_EQ(b->state, 1);
  EXPECT_EQ(b->sprite_index, sStart_EN);
  step(59);
  EXPECT_FALSE(rt::instance_exists<oShovel>());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oGardenStart>());
  oShovel* shovel = rt::instance_first<oShovel>();
  ASSERT_NE(shovel, nullptr);
  EXPECT_DOUBLE_EQ(shovel->x, 61);
  EXPECT_DOUBLE_EQ(shovel->y, 14);
  EXPECT_TRUE(rt::instance_exists<oMeterHUD>());
  EXPECT_TRUE(playing(aGardening));
}

// One room and what must be there 300 frames after its banner was made. The name picks the game,
// so a room outside the table, as in the Elsewhere row, must launch nothing.
struct LaunchCase {
  const char* name;
  const char* room;
  bool shovel, hud;
  const char* music;  // "" none
  // False expects the Hand still idle after the launch, as in the three task rows and Hoops.
  bool hand_freed;
  // The test clears pausing before the banner is made, so true means that it was set during the
  // count or the launch.
  bool gate_opened;
};
// A failing row reads as its name in the test output.
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class LaunchRows : public Banners, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(LaunchRows, EachRoomLaunchesItsOwnGame) {
  const LaunchCase& c = GetParam();
  in_room(c.room);
  oMousePlayer* hand = hand_at(100, 100);
  Controller()->pausing = false;
  rt::instance_create_depth<oGardenStart>(160, 90, 0);
  step(300);
  EXPECT_EQ(rt::instance_exists<oShovel>(), c.shovel);
  EXPECT_EQ(rt::instance_exists<oMeterHUD>(), c.hud);
  // All five tunes are looked up for every row, so a wrong tune fails as surely as a missing one.
  // An empty music field matches none of them and demands silence from these five only; it says
  // nothing of aGardeningQuest, which the Hoops test below handles.
  for (const char* m :
       {"aGardening", "aGardening1", "aAmbience3", "aHideSeek", "aAmbienceUnderwater"})
    EXPECT_EQ(playing(rt::sound_find(m)), std::string(c.music) == m) << m;
  EXPECT_EQ(hand->idle, !c.hand_freed);
  EXPECT_EQ(Controller()->pausing, c.gate_opened);
}

// The last argument turns the row's name into the test's suffix, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rooms, LaunchRows,
    ::testing::Values(LaunchCase{"TaskDay1", "qmrTask1", true, true, "aGardening", false, false},
                      LaunchCase{"TaskDay2", "qmrTask2", true, true, "aGardening1", false, false},
                      LaunchCase{"TaskThree", "qmrTask3", true, false, "aAmbience3", false, false},
                      LaunchCase{"HideSeek", "qmrHideSeek", false, false, "aHideSeek", true, true},
                      LaunchCase{"Hoops", "qmrHoopin", false, false, "", false, true},
                      LaunchCase{"LakeBelow", "lvGardenLakeBelow", false, false,
                                 "aAmbienceUnderwater", true, false},
                      LaunchCase{"LakeBelow2", "lvGardenLakeBelow2", false, false, "", true, false},
                      LaunchCase{"Elsewhere", "rmAfter", false, false, "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The music is already playing when the banner comes. The same voice must still be sounding after
// the launch, and no second one may have joined it.
TEST_F(Banners, HoopsMusicThatPlaysIsNotRestarted) {
  in_room("qmrHoopin");
  const rt::Voice v = rt::audio_play_sound(aGardeningQuest, 0, true);
  rt::instance_create_depth<oGardenStart>(160, 90, 0);
  step(300);
  EXPECT_TRUE(rt::audio_is_playing(v));
  // One voice for the music, plus one if the START sound has not run out yet; a second copy of the
  // music would make the count one too high.
  EXPECT_EQ(rt::audio_voice_count(), 1 + (playing(aGardenStart) ? 1 : 0));
}

// No frame is stepped after the banner is made, so the clearing has to happen during its creation.
// Exactly one can must remain, with its turn at 0.
TEST_F(Banners, StartOverToolsLeavesOneFreshCan) {
  in_room("qmrTask1");
  rt::instance_create_layer<oShovel>(61, 14, "Instances");
  rt::instance_create_depth<oGoodJob>(0, 0, 0);
  rt::instance_create_depth<oGardenStart>(160, 90, 0);
  EXPECT_FALSE(rt::instance_exists<oShovel>());
  EXPECT_FALSE(rt::instance_exists<oHands>());
  EXPECT_FALSE(rt::instance_exists<oGoodJob>());
  ASSERT_EQ(rt::instance_number<oWateringCan>(), 1);
  EXPECT_EQ(rt::instance_first<oWateringCan>()->turn, 0);
}

// One banner, how it is aimed, and the fade it must make. The fields t and fadet are written only
// to GOOD JOB, so TOO BAD rows leave them 0.
struct ResultCase {
  const char* name;
  bool good;
  bool next;
  const char* rm;  // "" none
  int t;           // GOOD JOB's hold; 0 leaves the default
  int fadet;       // GOOD JOB's fade timer; 0 leaves the default
  // The fade must be absent on frame hold - 1 and present on frame hold. A row that sets t has the
  // same number here, as GoodJobLongHold does with 300.
  int hold;        // frames until the fade
  // Differs from next where a row gives neither next nor a room: the banner then falls back to the
  // next room, so this is true.
  bool fade_next;
  const char* fade_rm;
  int fade_timer;
};
// A failing row reads as its name in the test output.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultBanners : public Banners, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultBanners, HoldThenHandTheRoomToTheFade) {
  const ResultCase& c = GetParam();
  in_room("qmrTask1");
  Controller()->pausing = true;
  rt::Instance* b = nullptr;
  // The two banner types are set through the same field names, hence the generic lambda. It also
  // keeps a base pointer for the image_alpha check at the end.
  auto aim = [&](auto* banner) {
    banner->next = c.next;
    // An empty name leaves rm at its default, which the NoRoom rows depend on.
    if (c.rm[0]) banner->rm = rt::room_get_index(c.rm);
    b = banner;
  };
  if (c.good) {
    auto* g = rt::instance_create_depth<oGoodJob>(0, 0, 0);
    aim(g);
    if (c.t) g->t = c.t;
    if (c.fadet) g->fadet = c.fadet;
  } else {
    aim(rt::instance_create_depth<oTooBad>(0, 0, 0));
  }
  // Read before any step, so TOO BAD must close the gate as it is created.
  EXPECT_EQ(Controller()->pausing, c.good) << "only TOO BAD closes the pause gate";
  step(c.hold - 1);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  step(1);
  oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->next, c.fade_next);
  EXPECT_EQ(rt::room_get_name(f->rm), std::string(c.fade_rm[0] ? c.fade_rm : "<none>"));
  EXPECT_EQ(f->timer, c.fade_timer);
  const double alpha = b->image_alpha;
  step(1);
  EXPECT_LT(b->image_alpha, alpha) << "the picture fades once the fade is on its way";
}

// Without an override both banners hold for 200 frames, but GOOD JOB hands over a fade timer of 30
// and TOO BAD one of 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultBanners,
    ::testing::Values(ResultCase{"GoodJobNextRoom", true, true, "", 0, 0, 200, true, "", 30},
                      ResultCase{"GoodJobToRoom", true, false, "qmrRida2", 0, 0, 200, false,
                                 "qmrRida2", 30},
                      ResultCase{"GoodJobLongHold", true, false, "lvGardenDay1", 300, 90, 300,
                                 false, "lvGardenDay1", 90},
                      ResultCase{"GoodJobNoRoomGoesOn", true, false, "", 0, 0, 200, true, "", 30},
                      ResultCase{"TooBadNextRoom", false, true, "", 0, 0, 200, true, "", 60},
                      ResultCase{"TooBadToRoom", false, false, "qmrRidaGameOver", 0, 0, 200, false,
                                 "qmrRidaGameOver", 60},
                      ResultCase{"TooBadNoRoomGoesOn", false, false, "", 0, 0, 200, true, "", 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Banners, ABannerWithoutItsRoomSaysSo) {
  in_room("qmrTask1");
  auto* b = rt::instance_create_depth<oTooBad>(0, 0, 0);
  b->next = false;
  step(200);
  EXPECT_TRUE(logged("oTooBad: no room to go to; going to the next room"));
  // Bounded, so that a fade that never changes the room ends in a failed check and not in an
  // endless loop.
  for (int n = 0; n < 200 && here() == "qmrTask1"; ++n) step(1);
  EXPECT_EQ(here(), rt::room_get_name(rt::room_next(rt::room_get_index("qmrTask1"))));
}

// Whichever banner came first stays, in all four pairings, and the later one is gone after one
// frame.
TEST_F(Banners, ASecondResultIsRefused) {
  struct Case {
    const char* name;
    bool first_good, second_good;
  };
  for (const Case c : {Case{"GoodThenBad", true, false}, Case{"BadThenGood", false, true},
                       Case{"GoodTwice", true, true}, Case{"BadTwice", false, false}}) {
    SCOPED_TRACE(c.name);
    in_room("qmrTask1");
    auto make = [](bool good) -> rt::Instance* {
      if (good) return rt::instance_create_depth<oGoodJob>(0, 0, 0);
      return rt::instance_create_depth<oTooBad>(0, 0, 0);
    };
    rt::Instance* first = make(c.first_good);
    make(c.second_good);
    step(1);
    EXPECT_TRUE(first->alive());
    EXPECT_EQ(rt::instance_number<oGoodJob>() + rt::instance_number<oTooBad>(), 1);
    EXPECT_TRUE(logged("a result is already showing; this one is refused"));
    // Emptied so that the next pairing cannot pass on this one's message.
    rt::log_clear();
    // Runs past the 200 frame hold, where a refused banner that still counted would make a second
    // fade.
    step(250);
    EXPECT_LE(rt::instance_number<oFadeIn>(), 1);
    // Rebuilds the fixture by hand for the next pairing. The order leaves it set up at the end of
    // the loop, ready for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(Banners, PicturesFollowTheLanguageOnTheNextFrame) {
  in_room("qmrTask1");
  auto* good = rt::instance_create_depth<oGoodJob>(0, 0, 0);
  step(1);
  EXPECT_EQ(good->sprite_index, sGoodJob);
  set_locale(7);  // Polish: its own GOOD JOB, the English START
  step(1);
  EXPECT_EQ(good->sprite_index, sGoodJob_PO);
  rt::instance_destroy(good);
  auto* start_banner = rt::instance_create_depth<oGardenStart>(160, 90, 0);
  // The START picture appears at frame 240 and the banner leaves at 300, so the change of language
  // below falls while it is showing.
  step(240);
  EXPECT_EQ(start_banner->sprite_index, sStart_EN);
  set_locale(9);
  step(1);
  EXPECT_EQ(start_banner->sprite_index, sStart_RU);
}

// A wrap is seen as a picture index lower than the last one. From then on the lowest index is
// kept, so a loop back to 0 would give 0 and fail. The 150 frames stay inside the 200 frame hold.
TEST_F(Banners, TooBadPlaysItsOpeningOnceThenLoopsFromFrameFive) {
  in_room("qmrTask1");
  auto* bad = rt::instance_create_depth<oTooBad>(0, 0, 0);
  bool wrapped = false;
  // Starts at 99, which would pass the last check without any wrap; that is why wrapped is checked
  // as well.
  double lowest_after_wrap = 99, last = 0;
  for (int n = 0; n < 150; ++n) {
    step(1);
    if (bad->image_index < last) wrapped = true;
    if (wrapped) lowest_after_wrap = std::min(lowest_after_wrap, bad->image_index);
    last = bad->image_index;
  }
  EXPECT_TRUE(wrapped);
  EXPECT_GE(lowest_after_wrap, 5);
}

// The controller's overlay draws the success banner: its dimming over the screen and its picture.
TEST_F(Banners, TheControllerDrawsTheSuccessBanner) {
  in_room("qmrTask1");
  step(1);
  // The same pixel is read before and after. Any change passes, whether it comes from the dimming
  // or from the picture.
  const rt::Colour before = test::colour_at(screen(), 160, 90);
  rt::instance_create_depth<oGoodJob>(0, 0, 0);
  step(20);
  EXPECT_NE(test::colour_at(screen(), 160, 90), before);
}

}  // namespace
}  // namespace gardentest

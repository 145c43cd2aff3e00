// The sound a room starts with: loops started only when silent, gains set on the sound, stops,
// restarts, the menu's repeat section, and the fade's second look at the Boxers' well rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/audio.h"
#include "runtime/src/audio/audio_system.h"
#include "world/transitions/oFadeIn.h"
#include "dialogue/actors/oGardenRida.h"
#include "world/sound/room_sound.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

// Counts voices rather than asking whether the sound plays, since one sound can have several at
// once; a silent one gives 0.
int voices_of(const std::string& sound) {
  int n = 0;
  // The dump is kept in a variable because the loop below walks a part of it; a temporary would be
  // gone before the first pass.
  const nlohmann::json state = rt::audio_dump_state();
  for (const auto& v : state["voices"])
    if (v["sound"] == sound) ++n;
  return n;
}

// The gain belongs to the sound, not to a voice, so it can be read and set while nothing plays.
double gain_of(const std::string& sound) { return rt::audio_sound_get_gain(rt::sound_find(sound)); }

struct Playing {
  const char* sound;
  double gain;
};

struct Expect {
  const char* sound;
  int voices;
  double gain;  // -1: not checked
};

// One entry into a room: what plays beforehand, and the voices and gains found right after
// arriving.
struct SoundCase {
  const char* name;
  std::vector<Playing> before;  // looping, at this gain, before the room is entered
  const char* room;
  std::vector<Expect> after;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class RoomSound : public WorldTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(RoomSound, AtStart) {
  const SoundCase& c = GetParam();
  // The loops are started in a neutral first room, so that entering the room under test is what
  // changes them.
  start_in({"rmBefore", c.room});
  for (const Playing& p : c.before) {
    const rt::Sound s = rt::sound_find(p.sound);
    rt::audio_play_sound(s, 0, true);
    // A time of 0 sets the gain at once, with no fade left running to blur the result.
    rt::audio_sound_gain(s, p.gain, 0);
  }
  step(1);
  go(c.room);
  for (const Expect& e : c.after) {
    EXPECT_EQ(voices_of(e.sound), e.voices) << e.sound;
    // 0 is a real expectation, as for the elevator that starts silent, so only negative values
    // skip the check.
    if (e.gain >= 0) {
      EXPECT_NEAR(gain_of(e.sound), e.gain, 1e-9) << e.sound;
    }
  }
}

// The rows come in contrasts: a garden loop already playing keeps 0.5, a silent one starts at
// 0.28. For the fade from 0.4 to 1, one frame adds 0.6 / 60 = 0.01, giving 0.41. The names are
// used as test names unchanged, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomSound,
    ::testing::Values(
        SoundCase{"CarriedOverLoopKeepsItsGain", {{"aGardenBG", 0.5}}, "lvGardenDay1",
                  {{"aGardenBG", 1, 0.5}, {"aGardenEnd", 1, 0.39}}},
        SoundCase{"SilentLoopStartsAtItsGain", {}, "lvGardenDay1", {{"aGardenBG", 1, 0.28}}},
        SoundCase{"StopsWhatTheQuestRoomStops", {{"aGardenBG", 1}, {"aGardenEnd", 1}}, "qmrHoopin",
                  {{"aGardenBG", 0, -1}, {"aGardenEnd", 0, -1}}},
        SoundCase{"GardenAlwaysAtFull", {{"aGardenBG", 0.2}}, "lvGarden", {{"aGardenBG", 1, 1}}},
        SoundCase{"DesktopHumThreeAtOnce", {}, "PCINTRO", {{"aPC", 3, -1}}},
        SoundCase{"DesktopHumNoMoreWhilePlaying", {{"aPC", 1}}, "PCINTRO", {{"aPC", 1, -1}}},
        SoundCase{"TitleLoopsTwice", {}, "qmrTitle", {{"aGardenTitle", 2, 1}}},
        SoundCase{"UnderwaterRestarts", {{"aUnderwater", 1}, {"aRainInside", 1}},
                  "lvGardenLakeBelow1", {{"aUnderwater", 1, -1}, {"aRainInside", 0, -1}}},
        SoundCase{"LoopWithoutCheckAddsOne", {{"aExplain", 1}}, "BOARD", {{"aExplain", 2, -1}}},
        SoundCase{"ElevatorStartsSilent", {}, "lvElevatorStart", {{"aElevator", 1, 0}}},
        // Fades are linear over their time: one frame of a 1000 ms fade is a sixtieth of the way.
        SoundCase{"FadeInStartsFromNothing", {}, "lvBoxersElevatorDown",
                  {{"aElevator", 1, 1.0 / 60}}},
        SoundCase{"ThinkingFadesUpWhenPlaying", {{"aThink", 0.4}}, "lvBoxersWell4",
                  {{"aThink", 1, 0.4 + 0.6 / 60}}},
        SoundCase{"RoomsNotInTheTableLeaveSoundAlone", {{"aWind", 0.3}}, "lvNoSuchRow",
                  {{"aWind", 1, 0.3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, MenuLoopsItsRepeatSection) {
  start_in({"rmBefore", "MENU"});
  go("MENU");
  const rt::Sound menu = rt::sound_find("aMenu");
  EXPECT_TRUE(rt::audio_is_playing(menu));
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_start(menu), 0);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_end(menu), 45.16);
  // Leaving and coming back must not stack a second voice on the first.
  go("rmBefore");
  go("MENU");
  EXPECT_EQ(voices_of("aMenu"), 1);
}

TEST_F(WorldTest, GardenTaskRestartsItsTuneUnlessTheFarHostIsThere) {
  start_in({"rmBefore", "qmrTask1"});
  const rt::Sound tune = rt::sound_find("aGardeningStart");
  // The voice is kept because the count is 1 whether the tune was restarted or left alone; only
  // the old voice having ended tells them apart.
  const rt::Voice old = rt::audio_play_sound(tune, 0, true);
  // A gain other than 1, so the check for 1 proves that the restart resets it.
  rt::audio_sound_gain(tune, 0.2, 0);
  go("qmrTask1");
  EXPECT_FALSE(rt::audio_is_playing(old));
  EXPECT_EQ(voices_of("aGardeningStart"), 1);
  EXPECT_DOUBLE_EQ(gain_of("aGardeningStart"), 1);

  // With the far-away host in the room the tune is stopped and not started again.
  go("rmBefore");
  auto* far = rt::instance_create_depth<oGardenRidaFar>(0, 0, 0);
  far->persistent = true;  // it is there as the room is entered
  go("qmrTask1");
  // Makes sure the host survived the room change; otherwise the silence below would say nothing
  // about its effect.
  ASSERT_TRUE(rt::instance_exists<oGardenRidaFar>());
  EXPECT_EQ(voices_of("aGardeningStart"), 0);
}

TEST_F(WorldTest, TheFadeLooksAgainAtTheBoxersWellTwoFramesAfterArriving) {
  start_in({"rmBefore", "lvBoxersWell2"});
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, -1000);
  f->rm = rt::room_get_index("lvBoxersWell2");
  f->timer = 0;
  // The bound turns a fade that never changes room into a failure just below instead of an endless
  // loop.
  for (int n = 0; n < 100 && here() != "lvBoxersWell2"; ++n) step(1);
  ASSERT_EQ(here(), "lvBoxersWell2");
  EXPECT_EQ(voices_of("aExplain"), 1);  // the room's own start
  // Something silences it before the fade's second look, which brings it back over 2 s.
  rt::audio_stop_sound(rt::sound_find("aExplain"));
  // Stopping leaves the sound's gain as it was, so it is zeroed too and the rise is measured from
  // nothing.
  rt::audio_sound_gain(rt::sound_find("aExplain"), 0, 0);
  step(4);
  EXPECT_EQ(voices_of("aExplain"), 1);
  const double rising = gain_of("aExplain");
  // Four frames of a 2 s rise to full gain give at most 4 / 120, about 0.033. Above 0 shows the
  // fade has begun, and below 0.1 rules out a jump to full.
  EXPECT_GT(rising, 0);
  EXPECT_LT(rising, 0.1);
}

TEST_F(WorldTest, APersistentRoomEnteredAgainStartsNoSound) {
  start_in({"rmBefore", "qmrTitle"});
  rt::room_set_persistent(rt::room_get_index("qmrTitle"), true);
  go("qmrTitle");
  EXPECT_EQ(voices_of("aGardenTitle"), 2);
  go("rmBefore");
  go("qmrTitle");
  // Still the two voices of the first entry; had the start run again there would be four or a
  // restart, and the count catches the four.
  EXPECT_EQ(voices_of("aGardenTitle"), 2);
}

// Runs without the world fixture, so it loads the manifests itself before any lookup.
TEST(RoomSoundTable, EveryNamedSoundIsInTheManifest) {
  test::load_game_manifests();
  int steps = 0;
  for (const roomsound::RoomSound& row : roomsound::Table())
    for (const roomsound::Step& st : row.steps) {
      ++steps;
      // A step may name no sound; it still counts towards the total.
      if (st.sound) {
        EXPECT_TRUE(rt::sound_find(st.sound).valid()) << st.sound;
      }
    }
  // Guards the loops above: with an empty or badly cut table they would check nothing and pass.
  EXPECT_GT(steps, 150);
}

}  // namespace
}  // namespace worldtest

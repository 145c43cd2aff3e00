// The mad gardener's speech, on the game's own rooms: the garden by night, where she jumps down
// on a Handpal, wipes to her film room; there every line is voiced twice at once and silenced
// together, the shaking Handpal thrown over the screen, the ambience brought in once, and her
// laugh hands over to the Hand's death, the intro film and the well's ride.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/cutscene_fixture.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace dialoguetest {
namespace {

constexpr const char* kRoom = "qmrRidaMad";
constexpr const char* kAmbience = "aAmbienceScary1";

int voices(const std::string& sound) {
  const rt::Sound s = rt::sound_find(sound);
  return s.valid() ? rt::audio_voice_count(s) : -1;
}
std::string clip(int page) { return "aVO_TextGardenerMad_" + std::to_string(page); }
std::string shown(const rt::Instance& i) { return rt::sprite_get_name(i.sprite_index); }

class GardenByNight : public CutsceneTest {
 protected:
  static DialogueScene* scene() {
    return dynamic_cast<DialogueScene*>(world::first_named("oTextGardenerMad"));
  }
  void turn() {
    type_out(*scene());
    interact();
  }
};

TEST_F(GardenByNight, EachLineSoundsTwiceAndTheTurnSilencesBoth) {
  start_in_game_room(kRoom);
  ASSERT_NE(scene(), nullptr) << "the scene starts with its room";
  auto* g = rt::instance_first<oGardenerMad>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(scene()->Talker(), g);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 0) << "a film: no walking Hand beside her";
  const double placed_x = g->x, placed_y = g->y;
  EXPECT_EQ(shown(*g), "sGardenRidaTalk_TextGardenerMad_0");
  EXPECT_EQ(voices(clip(0)), 2);

  struct Page {
    int page;
    const char* sprite;
    bool bg;
    bool at_origin;
  };
  const Page pages[] = {{1, "sGardenRidaTalk_TextGardenerMad_1", false, false},
                        {2, "sGardenRidaTalk_TextGardenerMad_2", false, false},
                        {3, "sHandpalShaking", true, true},
                        {4, "sHandpalShaking", true, true},
                        {5, "sGardenRidaTalk_TextGardenerMad_5", false, false}};
  for (const Page& p : pages) {
    SCOPED_TRACE("page " + std::to_string(p.page));
    type_out(*scene());
    // The shaking runs on into page 4: turned on its third frame, it shows the fourth next.
    if (p.page == 4) {
      ASSERT_LE(step_until([g] { return g->image_index == 2; }, 8), 8);
    }
    interact();
    ASSERT_EQ(scene()->page, p.page);
    EXPECT_EQ(voices(clip(p.page - 1)), 0) << "both instances of the last line stop";
    EXPECT_EQ(voices(clip(p.page)), 2);
    EXPECT_EQ(shown(*g), p.sprite);
    EXPECT_EQ(g->bg, p.bg);
    if (p.at_origin) {
      EXPECT_DOUBLE_EQ(g->x, 0);
      EXPECT_DOUBLE_EQ(g->y, 0);
    } else {
      EXPECT_DOUBLE_EQ(g->x, placed_x);
      EXPECT_DOUBLE_EQ(g->y, placed_y);
    }
    if (p.page == 4) {
      EXPECT_DOUBLE_EQ(g->image_index, 3) << "the shaking goes on, not from its start";
    }
    if (p.page == 5) {
      EXPECT_TRUE(playing("aFabricWhip1"));
    }
    // Her eyes open as her second line goes on, their sound twice at once and only the once.
    if (p.page == 1) {
      ASSERT_LE(step_until([g] { return g->eyes == 1; }, 30), 30);
      EXPECT_EQ(voices("aGardener_OpenEyes"), 2);
      rt::audio_stop_sound(rt::sound_find("aGardener_OpenEyes"));
      step(1);
      EXPECT_EQ(voices("aGardener_OpenEyes"), 0);
    }
  }

  turn();
  EXPECT_EQ(scene(), nullptr);
  EXPECT_EQ(voices(clip(5)), 0);
  EXPECT_EQ(voices(kAmbience), 0);
  EXPECT_TRUE(playing("aGardenerLaugh4"));
  EXPECT_DOUBLE_EQ(rt::view_x(), 0);
  EXPECT_DOUBLE_EQ(rt::view_y(), 0);
  auto* death = rt::instance_first<oHandDeath>();
  ASSERT_NE(death, nullptr) << "the Hand's death follows her laugh";
  EXPECT_DOUBLE_EQ(death->depth, -900);
  EXPECT_EQ(rt::instance_number<oHandDeath>(), 1);
}

// The road through the scene: out in the garden by night the Hand walks free while a Handpal
// comes in over the east fence, until the gardener jumps down on it and her film wipes to the
// speech; the transformation stops the night, then the intro film, the house it passes through,
// and the ride down the well, the act-4 checkpoint.
TEST_F(GardenByNight, TheDeathLeadsThroughTheIntroFilmToTheWellsRide) {
  start_in_game_room("lvGardenDay1Night");
  EXPECT_TRUE(playing("aNight"));
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  EXPECT_FALSE(h->idle) << "the Hand walks the garden by night";
  ASSERT_LE(step_until([] { return rt::instance_exists<oGardenerJumpDown>(); }, 260), 260);
  const rt::Instance* jump = rt::instance_first<oGardenerJumpDown>();
  EXPECT_TRUE(jump->x >= rt::view_x() && jump->x < rt::view_x() + rt::view_w() &&
              jump->y >= rt::view_y() && jump->y < rt::view_y() + rt::view_h())
      << "the jump is seen";
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == kRoom; }, 400), 400);
  step(1);
  ASSERT_NE(scene(), nullptr);
  EXPECT_TRUE(playing("aNight")) << "the night carries on into her speech";
  for (int n = 0; n < 6 && scene(); ++n) turn();
  ASSERT_EQ(scene(), nullptr);
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "qmrIntro"; }, 1500), 1500);
  EXPECT_FALSE(playing("aNight")) << "the transformation stops the night";
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvHouseIntro"; }, 900), 900);
  ASSERT_LE(step_until([] { return rt::room_get_name(rt::room()) == "lvElevatorStart"; }, 900), 900);
  step(3);
  const nlohmann::json settings = nlohmann::json::parse(
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("{}"),
      nullptr, false);
  ASSERT_TRUE(settings.is_object());
  EXPECT_EQ(settings.value("currentAct", 0), 4);
  EXPECT_EQ(Controller()->currentAct, 4);
}

// The ambience comes in once however the room is entered, fading up from silence, and leaves with
// the scene's end or with the room when that comes first.
struct AmbienceCase {
  const char* name;
  bool already_looping;  // the ambience plays as the room is entered
  bool leave_early;      // the room is left on page 2
};
std::string RowName(const AmbienceCase& c) { return c.name; }
void PrintTo(const AmbienceCase& c, std::ostream* os) { *os << c.name; }

class GardenByNightAmbience : public GardenByNight,
                              public ::testing::WithParamInterface<AmbienceCase> {};

TEST_P(GardenByNightAmbience, LoopsOnceFadesInAndStopsWithTheSceneOrTheRoom) {
  const AmbienceCase& c = GetParam();
  start_in_game_room("lvCabinNight");
  const rt::Sound amb = rt::sound_find(kAmbience);
  ASSERT_TRUE(amb.valid());
  if (c.already_looping) rt::audio_play_sound(amb, 1, true);
  rt::room_goto(rt::room_get_index(kRoom));
  step(1);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(voices(kAmbience), 1) << "never a second loop over the first";
  EXPECT_LT(rt::audio_sound_get_gain(amb), 0.1) << "it starts from silence";
  step(100);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(amb), 1) << "faded in over 1500 ms";
  turn();
  turn();
  ASSERT_EQ(scene()->page, 2);
  if (c.leave_early) {
    rt::room_goto(rt::room_get_index("qmrIntro"));
    step(1);
  } else {
    for (int n = 0; n < 4 && scene(); ++n) turn();
    ASSERT_EQ(scene(), nullptr);
  }
  EXPECT_EQ(voices(kAmbience), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, GardenByNightAmbience,
                         ::testing::Values(AmbienceCase{"Silent", false, false},
                                           AmbienceCase{"AlreadyLooping", true, false},
                                           AmbienceCase{"RoomLeftMidScene", false, true}),
                         test::NameRows());

// Placed in a room without her backdrop, the scene still reads to its end and hands over.
TEST_F(GardenByNight, WithoutItsBackdropTheSceneStillEnds) {
  start_in_game_room("lvCabinNight");
  ASSERT_FALSE(rt::instance_exists<oGardenerMad>());
  rt::instance_create_depth(0, 0, 0, *rt::object_find("oTextGardenerMad"));
  step(1);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(scene()->Talker(), nullptr);
  for (int n = 0; n < 6 && scene(); ++n) turn();
  EXPECT_EQ(scene(), nullptr);
  EXPECT_TRUE(rt::instance_exists<oHandDeath>());
}

}  // namespace
}  // namespace dialoguetest

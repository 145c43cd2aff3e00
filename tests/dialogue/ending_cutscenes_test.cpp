// The ending's cutscenes on the game's own rooms: the town, the film of the opened door and the end
// film into the credits (counted a frame at a time, so a headless run gets there), the secret
// scene's pan and its end at the main menu with its achievement, and the hop back from the
// Watcher's glitch.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/DialogueScene.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace dialoguetest {
namespace {

class EndingCutscenes : public CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
  }
  void enter(const char* room) {
    start_in_game_room(room);
    ASSERT_EQ(here(), room);
  }
  static rt::Instance* director(const char* name) { return world::first_named(name); }
  static bool field_bool(const rt::Instance& i, const char* f) {
    nlohmann::json j;
    i.dump_fields(j);
    return j[f].get<bool>();
  }
};

// The street: the landing hands the director its timer 7; the camera goes to the house, the
// jingle, then the narrator. The yes at the door knocks a second time 40 frames on and changes
// room 260 frames on. The film of the opened door starts 40 frames in and leads on 260 later;
// the end film pans, shows itself at 300, goes black at 400 and screams at 460; the credits roll
// 201 frames after the scream.
TEST_F(EndingCutscenes, TheTownToTheStreetFilmToTheCredits) {
  enter("lvDunmere");
  ASSERT_NE(director("oCTSDunmere"), nullptr);
  // As the landing Hand does: held still, then the director's timer.
  cts::FreezeHand(-1, true);
  cts::HandBack("oCTSDunmere", 7, 140);
  step(140);
  EXPECT_EQ(camera_target(), cts::NamedRole("house"));
  step(60);
  EXPECT_TRUE(playing("aJingleSlow"));
  step(199);
  EXPECT_FALSE(open("oTextHandpalHouse"));
  step(1);
  EXPECT_TRUE(open("oTextHandpalHouse"));
  rt::instance_destroy_all(*rt::object_find("oTextHandpalHouse"));
  // The yes at the door.
  cts::HandBack("oCTSDunmere", 0, 40);
  cts::HandBack("oCTSDunmere", 6, 260);
  step(40);
  EXPECT_TRUE(playing("aHit"));
  ASSERT_LE(step_until([this] { return here() == "ctsDunmere"; }, 221), 221);
  rt::Instance* door = director("oCTSDunmere");
  ASSERT_NE(door, nullptr);
  step(39);
  EXPECT_FALSE(field_bool(*door, "draw"));
  step(1);
  EXPECT_TRUE(field_bool(*door, "draw"));
  EXPECT_EQ(door->sprite_index, sCTSStreet);
  EXPECT_TRUE(playing("aDoorOpen1"));
  ASSERT_LE(step_until([this] { return here() == "ctsDunmere1"; }, 261), 261);
  rt::Instance* film = director("oCTSDunmere");
  ASSERT_NE(film, nullptr);
  step(300);
  EXPECT_TRUE(field_bool(*film, "draw"));
  EXPECT_EQ(film->sprite_index, sCTSStreet3);
  step(100);
  EXPECT_TRUE(field_bool(*film, "dark"));
  step(59);
  EXPECT_FALSE(field_bool(*film, "credits"));
  step(1);
  EXPECT_TRUE(field_bool(*film, "credits"));
  EXPECT_TRUE(playing("aRidaScream"));
  step(199);
  EXPECT_EQ(here(), "ctsDunmere1");
  step(1);
  EXPECT_EQ(here(), "CREDITSCH1") << "201 frames after the scream";
}

// The secret scene's first room pans 350 frames after 350 still ones and changes room; the
// scene's end starts its last director, which unlocks the secret scene's achievement 40 frames
// on and ends at the main menu 290 frames after that.
TEST_F(EndingCutscenes, TheSecretSceneUnlocksItsAchievementAndEndsAtTheMenu) {
  enter("ctsZuzurCredits");
  ASSERT_NE(director("oCTSCreditsZuzur"), nullptr);
  step(349);
  EXPECT_EQ(camera_target(), nullptr);
  step(1);
  EXPECT_NE(camera_target(), nullptr) << "the pan";
  EXPECT_DOUBLE_EQ(cts::Camera()->a, 0.03);
  step(349);
  EXPECT_EQ(here(), "ctsZuzurCredits");
  step(1);
  ASSERT_EQ(here(), "ctsZuzurCredits1");
  rt::Instance* end = director("oCTSCreditsZuzurFull1");
  ASSERT_NE(end, nullptr);
  EXPECT_FALSE(end->visible) << "hidden by the room";
  step(199);
  EXPECT_FALSE(open("oTextZuzurCredits1"));
  step(1);
  ASSERT_TRUE(open("oTextZuzurCredits1"));
  // Each page turned on the first frame it can be: the view's x is the page's, every step, and
  // the other figure talks exactly while the page types.
  const double camera_x[] = {706, 706, 706, 706, 1200, 1200, 1200, 706,
                             346, 346, -36, -36, -36, -36, -36};
  auto* scene = dynamic_cast<DialogueScene*>(director("oTextZuzurCredits1"));
  ASSERT_NE(scene, nullptr);
  rt::Instance* vadar = director("oCTSCreditsVadar");
  ASSERT_NE(vadar, nullptr);
  int pages = 0, last = -1;
  bool tapped = false, was_typed = false;
  const auto scene_handle = scene->handle();  // the scene is freed the frame it ends
  for (int n = 0; n < 6000 && rt::instance_exists(scene_handle); ++n) {
    if (scene->page != last) {
      last = scene->page;
      ++pages;
      EXPECT_EQ(rt::sprite_get_name(scene->sprite_index),
                "sCTSCreditsZuzur_" + std::to_string(scene->page));
      EXPECT_TRUE(playing(("aVO_TextZuzurCredits_" + std::to_string(scene->page)).c_str()));
      if (scene->page == 7) {
        EXPECT_EQ(scene->PageText(), "...");
      }
    }
    // A camera target may pull it, but the page's x holds.
    EXPECT_DOUBLE_EQ(cts::Camera()->x, camera_x[scene->page]) << "page " << scene->page;
    // The figure reads the scene before the scene's own frame: checked where typing held.
    if (scene->skip == was_typed) {
      EXPECT_EQ(vadar->image_speed, scene->skip ? 0 : 1) << "page " << scene->page;
    }
    was_typed = scene->skip;
    if (scene->skip && !tapped) {
      tap(rt::Key::Z);
      tapped = true;
    } else {
      tapped = false;
    }
    step(1);
  }
  EXPECT_EQ(pages, 15);
  EXPECT_FALSE(open("oTextZuzurCredits1"));
  EXPECT_TRUE(end->visible);
  EXPECT_TRUE(rt::layer_get_visible("Border"));
  EXPECT_TRUE(rt::layer_get_visible("BGGrass"));
  EXPECT_DOUBLE_EQ(cts::Camera()->x, 1272);
  EXPECT_EQ(vadar->image_speed, 0);
  rt::file_delete("settings.txt");
  step(39);
  EXPECT_EQ(Controller()->ach[19], 0);
  step(1);
  EXPECT_EQ(Controller()->ach[19], 1);
  // Kept in the settings at once, not only when the menu is reached.
  const std::optional<std::string> saved = rt::file_text_read_all("settings.txt");
  ASSERT_TRUE(saved.has_value());
  const std::optional<std::string> decoded = rt::base64_decode(*saved);
  ASSERT_TRUE(decoded.has_value());
  const rt::JsonResult settings = rt::json_parse(*decoded);
  ASSERT_TRUE(settings.value.has_value());
  EXPECT_EQ((*settings.value)["a19"], 1);
  step(90);
  EXPECT_TRUE(field_bool(*end, "fade"));
  step(199);
  EXPECT_EQ(here(), "ctsZuzurCredits1");
  step(1);
  EXPECT_EQ(here(), "EXIT") << "290 frames after the unlock";
}

// The first room's two lines, which nothing on the road from the credits opens: its figure moves
// while a line types, and the end goes on to the second room at once.
TEST_F(EndingCutscenes, TheFirstRoomsTwoLinesLeadToTheSecondRoom) {
  enter("ctsZuzurCredits");
  rt::Instance* figure = director("oCTSCreditsZuzur");
  ASSERT_NE(figure, nullptr);
  figure->alarm[2] = 1;
  step(1);
  auto* scene = dynamic_cast<DialogueScene*>(director("oTextZuzurCredits"));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->PageText(), Text("textCH1PostCredits_0"));
  step(2);
  EXPECT_EQ(figure->image_speed, 1) << "typing";
  int pages = 1;
  for (int n = 0; n < 2000 && open("oTextZuzurCredits"); ++n) {
    if (scene->skip) {
      step(1);
      EXPECT_EQ(figure->image_speed, 0) << "the line is there";
      tap(rt::Key::Z);
      if (scene->page == 0) ++pages;
    }
    step(1);
  }
  EXPECT_EQ(pages, 2);
  step(1);
  EXPECT_EQ(here(), "ctsZuzurCredits1");
}

// The Watcher's glitch hops to the Watcher's room of the PC after 60 frames.
TEST_F(EndingCutscenes, TheGlitchHopsToTheWatchersRoom) {
  enter("qmrGlitch");
  step(58);
  EXPECT_EQ(here(), "qmrGlitch");
  ASSERT_LE(step_until([this] { return here() == "qmrHome"; }, 3), 3);
}

// The nightmare: the Watcher shows itself 500 frames in and speaks 250 later; its line's end
// brings the stay-or-leave choice, whose pick leads to the Hand's no and the Watcher's last line.
TEST_F(EndingCutscenes, TheNightmareAsksAndAnswers) {
  enter("lvNightmareHand");
  rt::Instance* d = director("oCTSNightmareHand");
  ASSERT_NE(d, nullptr);
  step(749);
  EXPECT_FALSE(open("oTextWatcherNightmare"));
  ASSERT_LE(step_until([] { return open("oTextWatcherNightmare"); }, 2), 2);
  rt::instance_destroy_all(*rt::object_find("oTextWatcherNightmare"));
  cts::HandBack("oCTSNightmareHand", 3, 200);
  step(200);
  EXPECT_TRUE(open("oStayLeave"));
  rt::instance_destroy_all(*rt::object_find("oStayLeave"));
  cts::HandBack("oCTSNightmareHand", 4, 150);
  step(150);
  EXPECT_TRUE(playing("aWhistle"));
  step(150);
  EXPECT_TRUE(playing("aJingleFast"));
  step(150);
  EXPECT_TRUE(open("oTextWatcherNightmare1"));
}

}  // namespace
}  // namespace dialoguetest

// The road of one event, end to end in the real garden: the Hand walks into the sign's talk zone,
// "interact" opens the examine box, which freezes the Hand, points the camera at the sign, types
// both lines with a tick per character, turns the page, and at its end gives everything back.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/startup.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "dialogue_fixture.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "support/game_rooms.h"
#include "support/golden.h"
#include "world/camera/oCamera.h"

namespace dialoguetest {
namespace {

class GardenSign : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
    start(test::GardenWithTheHandStanding());
    ASSERT_EQ(here(), "lvGarden");
    step(2);
    hand = rt::instance_first<oMousePlayer>();
    zone = rt::instance_first<oColText>();
    cam = rt::instance_first<oCamera>();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(cam, nullptr);
  }

  // Walks the Hand up and left until it stands in the sign's zone.
  void walk_into_zone() {
    press(rt::Key::Left);
    press(rt::Key::Up);
    int frames = 0;
    while (!rt::instance_overlaps(*zone, *hand) && frames < 300) {
      step(1);
      ++frames;
    }
    release(rt::Key::Left);
    release(rt::Key::Up);
    step(1);
    ASSERT_TRUE(rt::instance_overlaps(*zone, *hand)) << "the Hand never reached the sign";
  }

  oMousePlayer* hand = nullptr;
  oColText* zone = nullptr;
  oCamera* cam = nullptr;
};

TEST_F(GardenSign, TheRoomGivesTheZoneTheExamineBoxItsLinesVoiceAndPoint) {
  EXPECT_EQ(zone->box, &oTextBoxSimple1::object_type());
  ASSERT_EQ(zone->myText.size(), 2u);
  EXPECT_EQ(zone->myText[0], Text("colTextGardenSign_0"));
  EXPECT_EQ(zone->myText[1], Text("colTextGardenSign_1"));
  EXPECT_NE(zone->myText[0], "colTextGardenSign_0");  // the table has the line
  EXPECT_EQ(zone->voice, rt::sound_find("aTextSimple"));
  ASSERT_NE(rt::resolve(zone->point), nullptr);
  EXPECT_STREQ(rt::resolve(zone->point)->object_name(), "oPoint");
}

TEST_F(GardenSign, FromTheZoneToTheEndFrameByFrame) {
  walk_into_zone();
  ASSERT_FALSE(DialogueOpen());
  const rt::Instance* point = rt::resolve(zone->point);

  // The press opens the box on the "Text" layer, in this very frame.
  interact();
  auto* box = rt::instance_first<oTextBoxSimple1>();
  const rt::Handle box_handle = box->handle();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->layer, rt::layer_get_index("Text"));
  EXPECT_EQ(rt::resolve(zone->MyTextbox), box);
  EXPECT_TRUE(DialogueOpen());
  EXPECT_TRUE(hand->idle);
  ASSERT_EQ(box->text.size(), 2u);
  EXPECT_EQ(box->text[0], Text("colTextGardenSign_0"));

  // Its first step points the camera at the sign and puts it in front of everything.
  step(1);
  EXPECT_EQ(cam->follow.get(), point);
  EXPECT_DOUBLE_EQ(box->depth, -1e62);

  // Nothing is counted before the twelfth step; a press then turns nothing.
  step(9);
  EXPECT_DOUBLE_EQ(box->charcount, 0);
  interact();
  EXPECT_EQ(box->page, 0);

  // Typing: 0.5 characters a frame, a tick for the characters revealed.
  step(4);
  EXPECT_GT(box->charcount, 0);
  EXPECT_LE(box->charcount, 2.5);
  EXPECT_TRUE(playing("aTextCollectiblesFast"));
  const double length0 = box->PageLength();
  type_out(*box);
  EXPECT_DOUBLE_EQ(box->charcount, length0);
  EXPECT_TRUE(box->typist->typed());

  // A click turns the typed page too.
  mouse_button(1, true, 100, 100);
  step(1);
  mouse_button(1, false, 100, 100);
  EXPECT_EQ(box->page, 1);
  step(1);
  EXPECT_FALSE(box->skip);
  type_out(*box);

  // The press past the last page ends it: the end sound, the camera back, the Hand free.
  EXPECT_TRUE(hand->idle);
  interact();
  EXPECT_FALSE(rt::instance_exists(box_handle));
  EXPECT_FALSE(DialogueOpen());
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(hand->state, "MOVE");
  EXPECT_TRUE(cam->follow.is(oMousePlayer::object_type()));

  // The zone can be used again at once.
  step(1);
  interact();
  EXPECT_TRUE(DialogueOpen());
}

TEST_F(GardenSign, AClickNeverOpensTheZone) {
  walk_into_zone();
  mouse_button(1, true, 100, 100);
  step(1);
  mouse_button(1, false, 100, 100);
  step(1);
  EXPECT_FALSE(DialogueOpen());
}

TEST_F(GardenSign, ScreenshotOfTheBoxMidTyping) {
  walk_into_zone();
  interact();
  step(40);  // the box has slid in and typed a few characters
  auto* box = rt::instance_first<oTextBoxSimple1>();
  ASSERT_NE(box, nullptr);
  ASSERT_GT(box->charcount, 5);
  ASSERT_FALSE(box->skip);
  const std::filesystem::path shot =
      std::filesystem::path(GAME_BUILD_DIR) / "lvGarden_sign_typing.png";
  ASSERT_TRUE(rt::screen_save(shot));
  // The box covers the bottom of the screen and white text stands in it.
  const rt::Image& img = screen();
  int white = 0;
  for (int yy = 140; yy < 175; ++yy)
    for (int xx = 20; xx < 300; ++xx)
      if (test::colour_at(img, xx, yy) == rt::c_white) ++white;
  EXPECT_GT(white, 10);
}

}  // namespace
}  // namespace dialoguetest

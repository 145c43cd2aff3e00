// The chapter's credits: the roll's length, the achievement and the save the frame after it has
// passed, the eyes and the thanks, and the gate to the secret scene by the clue flags.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/oCreditsCH1.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

class Credits : public CutsceneTest {
 protected:
  oCreditsCH1* roll_credits() {
    start_in({"lvQuiet"}, 320, 180);
    make_room("CREDITSCH1", {{"Instances", 0}, {"BGText", 10}, {"Text", -20}});
    make_room("ctsZuzurCredits");
    make_room("EXIT");
    go("CREDITSCH1");
    rt::layer_set_visible("BGText", false);
    eyes = rt::instance_create_layer<oCreditsEyes>(160, 60, "Instances");
    thanks = rt::instance_create_layer<oCreditsThanks>(160, 120, "Instances");
    return rt::instance_create_layer<oCreditsCH1>(0, 0, "Instances");
  }
  oCreditsEyes* eyes = nullptr;
  oCreditsThanks* thanks = nullptr;
};

TEST_F(Credits, TheRollMeasuresItsSectionsAsTheLayoutSays) {
  EXPECT_EQ(CreditsSections().size(), 20u);
  EXPECT_DOUBLE_EQ(oCreditsCH1::LastHeadingOffset(), 1471);
}

// The roll passes in 2919 steps; the next frame grants the chapter, wakes the eyes and the
// thanks, and saves the settings.
TEST_F(Credits, TheRollPassesThenTheChapterIsGrantedAndTheSettingsSaved) {
  oCreditsCH1* c = roll_credits();
  step(1);
  EXPECT_DOUBLE_EQ(c->total_height, 1571);
  step(4);
  EXPECT_TRUE(playing("aCreditsCH1"));
  step(995);
  EXPECT_DOUBLE_EQ(c->a, 0);  // the black cover is gone long before the end
  step(2919 - 1000 - 1);
  EXPECT_FALSE(c->credits_ended);
  rt::file_delete("settings.txt");
  step(1);  // step 2919
  EXPECT_TRUE(c->credits_ended);
  EXPECT_EQ(Controller()->ach[17], 0);
  EXPECT_FALSE(rt::file_exists("settings.txt"));
  EXPECT_FALSE(thanks->visible);
  step(1);
  EXPECT_EQ(Controller()->ach[17], 1);
  EXPECT_TRUE(rt::file_exists("settings.txt"));
  EXPECT_TRUE(rt::layer_get_visible("BGText"));
  EXPECT_TRUE(thanks->visible);
  EXPECT_TRUE(eyes->start);
  EXPECT_TRUE(playing("aLaugh8Bit"));
  step(10);
  EXPECT_TRUE(eyes->visible);
  EXPECT_GT(eyes->image_alpha, 0.9);
}

struct GateCase {
  const char* name;
  int missing;  // a clue flag left at 0, or -1 for none
  const char* room;
  const char* line;
};

std::string RowName(const GateCase& c) {
  return c.name;
}
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << RowName(c);
}

class CreditsGate : public Credits, public ::testing::WithParamInterface<GateCase> {};

// With every one of c00 to c17 the fade leads to the secret scene; c18 to c20 play no part.
TEST_P(CreditsGate, FadesByTheClueFlags) {
  const GateCase& g = GetParam();
  oCreditsCH1* c = roll_credits();
  oSettings* s = Controller();
  for (int k = 0; k < 18; ++k) s->c[k] = k == g.missing ? 0 : 1;
  c->yy = -1570;  // the roll's last line leaving the screen
  const int passed = step_until([&] { return c->credits_ended; }, 10);
  ASSERT_LE(passed, 10);
  ASSERT_LE(step_until([] { return rt::instance_exists<oFadeIn>(); }, 210), 210);
  const oFadeIn* f = rt::instance_first<oFadeIn>();
  ASSERT_NE(rt::room_get_index(g.room), rt::no_room);
  EXPECT_EQ(f->rm, rt::room_get_index(g.room));
  EXPECT_EQ(f->timer, 60);
  EXPECT_TRUE(logged(g.line));
}

INSTANTIATE_TEST_SUITE_P(Clues, CreditsGate,
                         ::testing::Values(GateCase{"AllEighteen", -1, "ctsZuzurCredits",
                                                    "ALL CLUES FOUND - SECRET SCENE UNLOCKED"},
                                           GateCase{"NoBall", 1, "EXIT", "ALL CLUES NOT FOUND"},
                                           GateCase{"NoLast", 17, "EXIT", "ALL CLUES NOT FOUND"}),
                         test::NameRows());

// The credits room as the game loads it: the roll, the eyes and the thanks placed, the thanks'
// backdrop hidden until the roll ends.
TEST_F(Credits, TheRoomPlacesTheRollItsEyesAndItsThanks) {
  ASSERT_TRUE(app::load_game_assets());
  start(rt::room_get_index("CREDITSCH1"));
  ASSERT_EQ(here(), "CREDITSCH1");
  ASSERT_NE(rt::instance_first<oCreditsCH1>(), nullptr);
  ASSERT_NE(rt::instance_first<oCreditsEyes>(), nullptr);
  ASSERT_NE(rt::instance_first<oCreditsThanks>(), nullptr);
  EXPECT_FALSE(rt::layer_get_visible("BGText"));
  step(5);
  EXPECT_TRUE(playing("aCreditsCH1"));
  EXPECT_FALSE(rt::instance_first<oCreditsThanks>()->visible);
}

}  // namespace
}  // namespace dialoguetest

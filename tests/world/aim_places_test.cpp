// What a player must see to aim, read from the game's own picture of the frame in the game's own
// rooms: the rift of the PC's last screen drawn as the thing to click, the garden task's FAIL pop
// as its word, rock-paper-scissors' three choices as three different signs, and the desktop's
// game icon torn once the player's clicks have made it glitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/startup.h"
#include "assets/names.h"
#include "cursor/oBunnyIcon.h"
#include "cursor/pc_desktop.h"
#include "cursor/rift.h"
#include "minigames/oButton.h"
#include "support/screen_reading.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

using test::Box;
using test::Count;
using test::Drawn;
using test::Ink;
using test::Near;
using test::OnScreen;
using test::Rgb;

class Aims : public WorldTest {
 protected:
  void enter(const std::string& room, int frames) {
    start_in_game_room(room);
    if (HasFatalFailure()) return;
    step(frames);
  }
  std::vector<Drawn> drawn_next_frame() {
    return test::DrawnInFrame(screen(), [&] { step(1); });
  }
  void click_at(double x, double y) {
    mouse_button(1, true, x, y);
    step(1);
    mouse_button(1, false, x, y);
    step(1);
  }
};

// A target's red, and the white of its rings, under the screen's dimming.
bool TargetRed(Rgb c) {
  return c.r > 100 && c.r > 3 * c.g && c.r > 3 * c.b;
}
bool TargetWhite(Rgb c) {
  return std::min({c.r, c.g, c.b}) > 120 && std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) < 24;
}

// The rift, once it has faded in, is drawn as something to click: red and white rings round a
// bull's eye where the small cursor must go.
TEST_F(Aims, TheRiftShowsWhereToClick) {
  enter("PCINTRO1", 1);
  ASSERT_FALSE(HasFatalFailure());
  oPCRift* rift = nullptr;
  for (int n = 0; n < 260 && !(rift = rt::instance_first<oPCRift>()); ++n) step(1);
  ASSERT_NE(rift, nullptr) << "no rift came";
  step(20);  // faded in
  ASSERT_GT(rift->image_alpha, 0.9);
  mouse_move(300, 170);  // the cursor away from it
  step(1);
  const Box b = OnScreen(screen(), rift->x - 28, rift->y - 28, 56, 56);
  EXPECT_GE(Count(screen(), b, TargetRed), test::Area(b) / 8) << "no red rings";
  EXPECT_GE(Count(screen(), b, TargetWhite), test::Area(b) / 10) << "no white rings";
  const Box eye = OnScreen(screen(), rift->x - 3, rift->y - 3, 6, 6);
  EXPECT_GE(Count(screen(), eye, [](Rgb c) { return TargetRed(c) || TargetWhite(c); }), test::Area(eye) * 3 / 4)
      << "no bull's eye in the middle";
}

// A miss in the garden task pops the word FAIL in its red badge where the button was.
TEST_F(Aims, AMissInTheGardenTaskPopsTheWordFail) {
  enter("qmrTask2", 1);
  ASSERT_FALSE(HasFatalFailure());
  bool pressed = false;
  for (int n = 0; n < 2400 && !pressed; ++n) {
    oButton* b = rt::instance_first<oButton>();
    if (b && b->image_index >= 1 && b->image_index < 6) {
      // Too early: the ring is still far from its mark.
      tap(b->state == 1 ? rt::Key::Up : b->state == 2 ? rt::Key::Down : rt::Key::Z);
      pressed = true;
    } else if (!b && n % 40 == 0) {
      tap(rt::Key::Z);  // the hands start their turn on "interact"
    }
    step(1);
  }
  ASSERT_TRUE(pressed) << "no button came";
  step(1);
  std::vector<Drawn> drawn = drawn_next_frame();
  const Drawn* pop = test::FindDrawn(drawn, "sFail");
  ASSERT_NE(pop, nullptr) << "no FAIL pop drawn";
  EXPECT_GE(Count(screen(), pop->box, Near({216, 60, 60}, 30)), test::Area(pop->box) / 3) << "no red badge";
  EXPECT_GE(Count(screen(), pop->box, Ink), 10) << "no word on it";
}

// The three choices of rock-paper-scissors, as the round offers them: each a button with its
// sign, no two alike.
TEST_F(Aims, RockPaperScissorsOffersThreeDifferentSigns) {
  enter("qmrRockPaperScissors", 1);
  ASSERT_FALSE(HasFatalFailure());
  const Drawn* panel = nullptr;
  std::vector<Drawn> drawn;
  for (int n = 0; n < 900 && !panel; ++n) {
    drawn = drawn_next_frame();
    panel = test::FindDrawn(drawn, "sChooseRPC");
  }
  ASSERT_NE(panel, nullptr) << "the choices never showed";
  for (int n = 0; n < 30; ++n) step(1);  // settled where it stays
  drawn = drawn_next_frame();
  panel = test::FindDrawn(drawn, "sChooseRPC");
  ASSERT_NE(panel, nullptr);
  const double sx = (panel->box.x1 - panel->box.x0) / 140.0, sy = (panel->box.y1 - panel->box.y0) / 56.0;
  std::vector<std::vector<rt::Pixel>> signs;
  const char* kWhat[] = {"scissors", "rock", "paper"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(kWhat[k]);
    const int x0 = panel->box.x0 + static_cast<int>((6 + 44 * k + 4) * sx);
    const int y0 = panel->box.y0 + static_cast<int>((8 + 4) * sy);
    const Box inner{x0, y0, x0 + static_cast<int>(32 * sx), y0 + static_cast<int>(32 * sy)};
    EXPECT_GE(Count(screen(), inner, [](Rgb c) { return c.b > 150 && c.b > c.r + 50; }), test::Area(inner) / 6)
        << "not on a button";
    // The sign: light pixels on the dark blue face.
    EXPECT_GE(Count(screen(), inner, [](Rgb c) { return c.r + c.g + c.b > 300 && c.b < c.r + 40; }), 12)
        << "its sign is not there";
    signs.push_back(test::Pixels(screen(), inner));
  }
  EXPECT_NE(signs[0], signs[1]);
  EXPECT_NE(signs[1], signs[2]);
  EXPECT_NE(signs[0], signs[2]);
}

// The desktop's game icon, clicked by the player until it glitches (a busy cursor and three
// warnings first), is drawn torn in red and cyan; before, it is whole.
TEST_F(Aims, TheGameIconClickedUntilItGlitchesLooksTorn) {
  enter("PCINTRO", 30);
  ASSERT_FALSE(HasFatalFailure());
  auto icon = [] { return rt::instance_first<oBunnyIcon>(); };
  auto torn_now = [&] {
    const oBunnyIcon* i = icon();
    const Box b = OnScreen(screen(), i->x - 14, i->y - 14, 28, 28);
    return Count(screen(), b, Near({255, 0, 90}, 30)) + Count(screen(), b, Near({0, 230, 255}, 30));
  };
  ASSERT_NE(icon(), nullptr);
  EXPECT_EQ(torn_now(), 0) << "the icon is torn before any click";
  // Clicks on the icon whenever it shows, each warning clicked away, until it glitches in view.
  int torn = 0;
  for (int n = 0; n < 2500 && torn < 12; ++n) {
    oBunnyIcon* i = icon();
    ASSERT_NE(i, nullptr);
    if (rt::instance_exists<oPCWarning>()) {
      if (rt::instance_first<oPCWarning>()->progress >= 1) click_at(95, 112);  // on the dialog, away from the icon
    } else if (i->visible && i->state == "NORMAL") {
      click_at(i->x, i->y);
    } else if (i->visible && i->state == "GLITCH") {
      torn = std::max(torn, torn_now());
    }
    step(1);
  }
  EXPECT_GE(Controller()->PCBunnyIcon, 4);
  EXPECT_GE(torn, 12) << "the glitching icon does not look glitched";
}

}  // namespace
}  // namespace worldtest

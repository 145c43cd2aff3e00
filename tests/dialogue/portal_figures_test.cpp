// The portal's figures in the drawn frame, in the game's own rooms as a player comes to them: the
// Boxers held in the portal's pull while they shout, their fall into it, and the two figures of
// the portal talk, each page's picture inside the view while its line shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogue/DialogueScene.h"
#include "dialogue/actors/boxers.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/harness.h"
#include "cutscene_fixture.h"

namespace dialoguetest {
namespace {

// The Boxers' own warm orange, whatever their picture: strongly red, little blue.
bool boxers_coloured(rt::Colour c) {
  const int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
  return r > b + 70 && r > g + 30;
}

class PortalFigures : public CutsceneTest {
 protected:
  std::string here() const { return rt::room_get_name(rt::room()); }

  // Pixels of the Boxers' colour in the drawn frame, inside the box the held Boxers' picture
  // takes where they stand now (clipped to the view: a figure outside it counts nothing).
  int held_boxers_pixels() const {
    const oBoxersHeld* b = rt::instance_first<oBoxersHeld>();
    if (!b) return 0;
    const double half = 24 * std::max(b->scale, 0.0);
    const int x0 = std::max(0, static_cast<int>(b->x - half - rt::view_x()));
    const int y0 = std::max(0, static_cast<int>(b->y - half - rt::view_y()));
    const int x1 = std::min(screen().width, static_cast<int>(b->x + half - rt::view_x()) + 1);
    const int y1 = std::min(screen().height, static_cast<int>(b->y + half - rt::view_y()) + 1);
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += boxers_coloured(test::colour_at(screen(), x, y)) ? 1 : 0;
    return n;
  }

  // Pixels of the middle of the view that differ from the shot around them (its corner): the
  // figure the portal talk stands there, above the subtitles.
  int talk_figure_pixels() const {
    const rt::Image& img = screen();
    const rt::Colour ground = test::colour_at(img, 4, 4);
    int n = 0;
    for (int y = 42; y < 138; ++y)
      for (int x = 112; x < 208; ++x) n += test::colour_at(img, x, y) != ground ? 1 : 0;
    return n;
  }
};

// "It's pulling us in!": all four lines of the held Boxers show with the Boxers in the view.
TEST_F(PortalFigures, TheHeldBoxersAreInTheViewWhileTheyShout) {
  start_in_game_room("lvLabyrinthEnd1");
  ASSERT_EQ(here(), "lvLabyrinthEnd1");
  ASSERT_LE(step_until([&] { return open("oTextLabyrinthEnd2"); }, 330), 330);
  auto* s = dynamic_cast<DialogueScene*>(world::first_named("oTextLabyrinthEnd2"));
  ASSERT_NE(s, nullptr);
  const rt::Handle h = s->handle();
  int pages = 0;
  while (rt::instance_exists(h) && pages < 8) {
    type_out(*s);
    EXPECT_GT(held_boxers_pixels(), 300) << "page " << s->page;
    interact();
    ++pages;
  }
  EXPECT_EQ(pages, 4);
}

// After the talk the Boxers fall into the portal where the camera looks: they stay in the view
// while they shrink and fade.
TEST_F(PortalFigures, TheBoxersFallIntoThePortalInTheView) {
  start_in_game_room("lvLabyrinthEnd2");
  ASSERT_EQ(here(), "lvLabyrinthEnd2");
  const oBoxersHeld* b = rt::instance_first<oBoxersHeld>();
  ASSERT_NE(b, nullptr);
  int seen = 0, frames = 0;
  // While they are still large and clear enough to read: about 30 frames.
  for (; frames < 60 && b->scale > 0.8; ++frames) {
    step(1);
    seen += held_boxers_pixels() > 100 ? 1 : 0;
  }
  EXPECT_GE(frames, 25);
  EXPECT_EQ(seen, frames) << "the fall is seen from its first frame";
}

// The portal talk: Ruvidu and the Boxers in turn, the picture of each page drawn in the middle of
// the view while the page's line shows, the shot behind it swapped with the speaker.
TEST_F(PortalFigures, EveryPageOfThePortalTalkShowsItsSpeaker) {
  start_in_game_room("ctsLabyrinthEnd1");
  ASSERT_EQ(here(), "ctsLabyrinthEnd1");
  auto* s = dynamic_cast<DialogueScene*>(world::first_named("oTextLabyrinthEnd3"));
  ASSERT_NE(s, nullptr);
  const rt::Instance* talker = world::first_named("oPortalTalk");
  ASSERT_NE(talker, nullptr) << "the room places the talk's figure";
  const rt::Handle h = s->handle();
  int pages = 0;
  while (rt::instance_exists(h) && pages < 20) {
    type_out(*s);
    step(1);  // the page's picture is set in the frame after it is typed
    const std::string sprite = rt::sprite_get_name(talker->sprite_index);
    const bool boxers = rt::layer_get_visible("Ring_1");
    EXPECT_EQ(sprite.rfind(boxers ? "sPortalBoxers" : "sPortalRuviduTalk1_", 0), 0u)
        << "page " << s->page << " shows " << sprite;
    EXPECT_GT(talk_figure_pixels(), 1000) << "page " << s->page << ": " << sprite;
    interact();
    ++pages;
  }
  EXPECT_EQ(pages, 16);
}

}  // namespace
}  // namespace dialoguetest

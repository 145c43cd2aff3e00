// The Watcher's own letters: the desktop's lines hurried by a pointer held from the start, the
// nightmare's blinking figure by page, the stare that only "interact" ends, and the door scene's
// trembling on both axes.
#include <gtest/gtest.h>

#include <string>

#include "runtime/audio.h"
#include "runtime/room.h"
#include "scene_fixture.h"

namespace scenetest {
namespace {

class Watcher : public SceneTest {};

TEST_F(Watcher, APointerHeldAsTheDesktopOpensShowsTheFirstLineWhole) {
  enter("PCDESKTOP");
  DialogueScene* s = open("oTextWatcherPC");
  // Pressed before the first step runs, so the scene sees the button down from its very first
  // frame.
  mouse_button(1, true, 300, 10);
  step(12);
  // At least, not equal: the count may run past the length of the page.
  EXPECT_GE(s->charcount, s->PageLength()) << "filled before the typing starts";
  step(1);
  EXPECT_TRUE(s->skip);
  mouse_button(1, false, 300, 10);
}

TEST_F(Watcher, HoldingActionDoesNotHurryTheWatcher) {
  enter("PCDESKTOP");
  DialogueScene* s = open("oTextWatcherPC1");
  press(rt::Key::X);
  step(16);
  // Sixteen steps give 2.5 characters: five steps of typing at 0.5 each, after eleven in which
  // nothing is typed. A hurried line would be further on.
  EXPECT_NEAR(s->charcount, 5 * 0.5, 1e-9);
  release(rt::Key::X);
}

TEST_F(Watcher, TheNightmaresFigureBlinksByPageAndKeepsItsFrame) {
  enter("lvNightmareHand");
  actor("oCTSNightmareHand");
  rt::Instance* figure = actor("oWatcherTalk1");
  DialogueScene* s = open("oTextWatcherNightmare");
  // Covers the first seven of the scene's fourteen pages, up to the return from the third and
  // second blink to the first.
  const char* expected[] = {"sWatcherBlink1", "sWatcherBlink1", "sWatcherBlink1", "sWatcherBlink1",
                            "sWatcherBlink3", "sWatcherBlink2", "sWatcherBlink1"};
  for (int p = 0; p < 7; ++p) {
    step(13);
    EXPECT_EQ(rt::sprite_get_name(figure->sprite_index), expected[p]) << "page " << p;
    EXPECT_DOUBLE_EQ(figure->image_speed, 1) << "it talks while the page types";
    // Frame 2 is set by hand so that a restart of the animation would show: falling back to 0
    // fails the check one step later.
    figure->image_index = 2;
    step(1);
    EXPECT_GE(figure->image_index, 2) << "a change of blink keeps the frame";
    mouse_button(1, true, 300, 10);
    type_out(*s);
    mouse_button(1, false, 300, 10);
    // Gives the figure one step to notice that the page is full.
    step(1);
    EXPECT_DOUBLE_EQ(figure->image_index, 0) << "typed: it stands on frame 0";
    interact();
  }
}

TEST_F(Watcher, TheStareIgnoresClicksAndOnInteractGivesTheSoundAndTheHostBack) {
  enter("qmrRida4");
  rt::Instance* host = actor("oGardenRida", 175, 146);
  scenes::Loop("aGarden1");
  rt::layer_set_visible("Eyes", true);
  DialogueScene* s = open("oTextWatcherStare");
  // interact() destroys the scene, so its end is asked through this handle and not through s.
  const rt::Handle h = s->handle();
  step(2);
  EXPECT_TRUE(rt::layer_get_visible("FX"));
  EXPECT_TRUE(sound_on("aAmbienceScary"));
  mouse_button(1, true, 160, 150);
  step(1);
  mouse_button(1, false, 160, 150);
  step(30);
  // Fatal, because the next line still reads s.
  ASSERT_TRUE(rt::instance_exists(h)) << "a click does nothing";
  EXPECT_FALSE(s->skip);
  interact();
  EXPECT_FALSE(rt::instance_exists(h));
  EXPECT_FALSE(sound_on("aAmbienceScary"));
  EXPECT_FALSE(rt::layer_get_visible("Eyes"));
  EXPECT_FALSE(rt::layer_get_visible("FX"));
  EXPECT_TRUE(first("oParticlesSetup"));
  EXPECT_TRUE(first("oParticleSnow"));
  EXPECT_EQ(host->alarm[2], 100);
  EXPECT_DOUBLE_EQ(host->image_speed, 0);
}

}  // namespace
}  // namespace scenetest

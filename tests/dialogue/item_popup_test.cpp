// The item pop-up: the deaf wait before it can be closed, the jingle over the paused world, the
// save on closing, its defaults, and which presses close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/oItemCollected.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "support/param_name.h"
#include "world/world_fixture.h"

namespace dialoguetest {
namespace {

// The wait as the pop-up counts it: accept is still false after 139 steps and turns true in the
// 140th. The tests step relative to this number, so kDeafFrames - 1 stops one step short of the
// end.
constexpr int kDeafFrames = 140;

class ItemPopup : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    s_ = start_in({"lvItemRoom"});
    ASSERT_NE(s_, nullptr);
    hand_ = hand_at(100, 100);
  }

  // The returned pointer is only good while the pop-up lives. ref_ is kept beside it because it
  // reads as null once the pop-up is gone, which is how showing() can still be asked after a
  // closing press.
  oItemCollected* open() {
    auto* p = rt::instance_create_depth<oItemCollected>(0, 0, -1000);
    ref_ = p;
    return p;
  }
  bool showing() const { return ref_.get() != nullptr; }

  // A block of the screen's bottom-right corner, where the continue indicator stands.
  std::vector<rt::Colour> corner() const {
    // 14 by 14 pixels, 196 colours row by row, so two calls can be compared whole and a single
    // changed pixel makes them differ.
    std::vector<rt::Colour> out;
    for (int y = 166; y < 180; ++y)
      for (int x = 306; x < 320; ++x) out.push_back(test::colour_at(screen(), x, y));
    return out;
  }

  oSettings* s_ = nullptr;
  oMousePlayer* hand_ = nullptr;
  rt::Ref<oItemCollected> ref_;
};

TEST_F(ItemPopup, InteractDoesNothingUntilFrame140AndTheIndicatorShowsFromThen) {
  oItemCollected* p = open();
  // 138 steps, so the picture of the corner is taken while the wait runs and the tap below falls
  // in the last deaf frame.
  step(kDeafFrames - 2);
  const std::vector<rt::Colour> before = corner();
  tap(rt::Key::Z);
  step(1);  // frame 139: pressed, still deaf
  EXPECT_TRUE(showing());
  EXPECT_FALSE(p->accept);
  EXPECT_EQ(corner(), before) << "no indicator before the wait is over";
  EXPECT_DOUBLE_EQ(p->ii, 0);

  step(1);  // frame 140
  // The press of frame 139 is not kept for later: the pop-up is still up when the wait ends, and
  // closing it takes a new tap.
  ASSERT_TRUE(showing());
  EXPECT_TRUE(p->accept);
  EXPECT_NE(corner(), before) << "the indicator is drawn from frame 140";
  EXPECT_GT(p->ii, 0);

  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(showing());
}

TEST_F(ItemPopup, InteractOnTheFrameTheWaitEndsCloses) {
  open();
  // 139 steps have run, so the tap is read in step 140. That step both ends the wait and hears the
  // press; hearing presses only from the next step on would fail here.
  step(kDeafFrames - 1);
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(showing());
}

TEST_F(ItemPopup, FreezesTheHandTwoFramesInAndFreesItOnClosing) {
  oItemCollected* p = open();
  step(1);
  EXPECT_FALSE(hand_->idle);
  step(1);
  EXPECT_TRUE(hand_->idle);
  // Destroyed directly, without a press and long before the wait is over: the Hand's release hangs
  // on the pop-up's end, not on the way it was closed.
  rt::instance_destroy(p);
  EXPECT_FALSE(hand_->idle);
}

TEST_F(ItemPopup, TheJinglePlaysOverPausedSoundsThatResumeWhereTheyStopped) {
  const rt::Voice world = rt::audio_play_sound(aAmbience2, 0, true);
  // Lets the sound move off its start, so that a resume can be told from a restart.
  step(10);
  open();
  step(1);  // the pause comes two frames in
  EXPECT_FALSE(rt::audio_is_paused(world));
  EXPECT_FALSE(rt::audio_is_playing(aJingle));

  step(1);
  EXPECT_TRUE(rt::audio_is_paused(world));
  EXPECT_TRUE(rt::audio_is_playing(aJingle));
  const double stopped_at = rt::audio_sound_get_track_position(world);
  EXPECT_GT(stopped_at, 0);
  step(kDeafFrames);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_track_position(world), stopped_at);

  tap(rt::Key::Z);
  step(1);
  ASSERT_FALSE(showing());
  EXPECT_FALSE(rt::audio_is_paused(world));
  EXPECT_TRUE(rt::audio_is_playing(world));
  const double resumed_at = rt::audio_sound_get_track_position(world);
  EXPECT_GE(resumed_at, stopped_at);
  // Two frames at 60 a second, about 0.033 seconds, leave room for what plays during the closing
  // step.
  EXPECT_LE(resumed_at, stopped_at + 2.0 / 60) << "it goes on from where it was, not from the top";
}

TEST_F(ItemPopup, ClosingWritesTheProgressAndTheSettings) {
  // With both files gone first, finding them at the end proves this pop-up wrote them; the checks
  // after the wait show that neither opening nor waiting does.
  rt::file_delete("save.txt");
  rt::file_delete("settings.txt");
  oItemCollected* p = open();
  step(kDeafFrames);
  EXPECT_FALSE(rt::file_exists("save.txt"));
  EXPECT_FALSE(rt::file_exists("settings.txt"));
  ASSERT_TRUE(p->accept);
  tap(rt::Key::Z);
  step(2);
  ASSERT_FALSE(showing());
  EXPECT_TRUE(rt::file_exists("save.txt")) << "saved also in a room that is no checkpoint";
  EXPECT_TRUE(rt::file_exists("settings.txt"));
}

struct DefaultCase {
  const char* language;
  const char* sprite;
  int locale;
};

std::string RowName(const DefaultCase& c) {
  // The locale number keeps apart rows that share a sprite: English gives Locale0_sCPageItem and
  // Polish Locale7_sCPageItem.
  return "Locale" + std::to_string(c.locale) + "_" + c.sprite;
}

void PrintTo(const DefaultCase& c, std::ostream* os) {
  *os << RowName(c);
}

class ItemPopupDefaults : public ItemPopup, public ::testing::WithParamInterface<DefaultCase> {};

TEST_P(ItemPopupDefaults, ACreatorThatSetsNothingShowsTheMysteriousPage) {
  s_->language = GetParam().language;
  // global.locale follows the setting within this step. It has to be right before open(), because
  // the default sprite and name are read straight after creation, with no step between.
  step(1);
  ASSERT_EQ(global.locale, GetParam().locale);
  oItemCollected* p = open();
  EXPECT_EQ(rt::sprite_get_name(p->sprite), GetParam().sprite);
  EXPECT_EQ(p->item, Text("itemMysteriousPage"));
  EXPECT_NE(p->item, "itemMysteriousPage") << "the name is translated";
  EXPECT_EQ(p->sprite_index, sItemBGStart);
  step(2);
  EXPECT_EQ(p->typist->text(), p->item);
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemPopupDefaults,
                         ::testing::Values(DefaultCase{"English", "sCPageItem", 0},
                                           DefaultCase{"Русский", "sCPageItem_RU", 9},
                                           DefaultCase{"Polish", "sCPageItem", 7}),
                         test::NameRows());

TEST_F(ItemPopup, ShowsWhatTheCreatorSetsAndTypesTheName) {
  oItemCollected* p = open();
  // Set after creation but before the first step, over the defaults; the typist has the new name
  // once that step has run.
  p->sprite = sRustyKeyItem;
  p->item = Text("itemRustyKey");
  step(1);
  EXPECT_EQ(p->typist->text(), Text("itemRustyKey"));
  EXPECT_FALSE(p->typist->typed());
  // 1 + 9 = 10 steps at 0.5 characters each make the 5 expected below.
  step(9);
  // Half a character a frame: a short name is typed in well before the pop-up may close.
  EXPECT_EQ(p->typist->characters_shown(), 5);
  EXPECT_FALSE(p->typist->typed());
  step(40);
  EXPECT_TRUE(p->typist->typed());
  // 1 + 9 + 40 = 50 steps have run, so a is 2.5 and i is 12.5; a is not held at 1.
  EXPECT_NEAR(p->a, 50 * 0.05, 1e-9);
  EXPECT_NEAR(p->i, 50 * 0.25, 1e-9);
}

TEST_F(ItemPopup, TheBackgroundOpensAndThenLoops) {
  oItemCollected* p = open();
  const int opening = static_cast<int>(rt::sprite_data(sItemBGStart)->frames.size());
  // With a single frame the next line would step 0 times and check nothing. The swap comes on the
  // step equal to the frame count: 12 frames would keep sItemBGStart through step 11 and show
  // sItemBG on step 12.
  ASSERT_GT(opening, 1);
  step(opening - 1);
  EXPECT_EQ(p->sprite_index, sItemBGStart);
  step(1);
  EXPECT_EQ(p->sprite_index, sItemBG);
  step(100);
  EXPECT_EQ(p->sprite_index, sItemBG);
}

enum class Press { KeyZ, PadA, LeftClick, Touch };

struct PressCase {
  const char* what;
  Press press;
  bool closes;
};

std::string RowName(const PressCase& c) {
  return c.what;
}

void PrintTo(const PressCase& c, std::ostream* os) {
  *os << RowName(c);
}

class ItemPopupPresses : public ItemPopup, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ItemPopupPresses, OnlyTheInteractVerbCloses) {
  open();
  // Past the wait, so a press that leaves the pop-up open was refused for its kind and not for its
  // timing.
  step(kDeafFrames);
  switch (GetParam().press) {
    case Press::KeyZ:
      tap(rt::Key::Z);
      break;
    case Press::PadA:
      // The button goes down and is not let go: closing answers to the press, not to the release.
      pad_button(rt::PadButton::A, true);
      break;
    case Press::LeftClick:
      mouse_button(1, true, 160, 90);
      break;
    case Press::Touch:
      touch(0, true, 160, 90);
      break;
  }
  step(1);
  EXPECT_EQ(showing(), !GetParam().closes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Presses, ItemPopupPresses,
                         ::testing::Values(PressCase{"KeyZ", Press::KeyZ, true},
                                           PressCase{"PadA", Press::PadA, true},
                                           PressCase{"LeftClick", Press::LeftClick, false},
                                           PressCase{"Touch", Press::Touch, false}),
                         test::NameRows());

}  // namespace
}  // namespace dialoguetest

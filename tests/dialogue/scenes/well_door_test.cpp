// The door in the well top, on the game's own map: the knock and the wait at the window, the
// voice's question, the five signs, and the two answers: the door that opens for good and leads
// down to the hallway, and the window that shuts so the Hand can knock again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/well/oWellDoor.h"
#include "minigames/password/oHandPassword.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace dialoguetest {
namespace {

// The first two waits follow one another: the window opens 200 frames after the knock and the
// voice speaks 100 later, 300 in all. The second knock falls inside the first wait, 40 frames
// after the first.
constexpr int kWindowFrames = 200, kVoiceFrames = 100, kSecondKnockFrames = 40;
constexpr int kHandBackFrames = 5;
constexpr double kWaitX = 160, kWaitY = 120;

class WellDoor : public DialogueTest {
 protected:
  // Assets and translations are loaded before any room starts, since the tests use the real map
  // and compare real lines. A fatal failure in SetUp keeps the test body from running.
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
    start(add_room(test::controller_room_def("rmStart", false)));
    go("lvGardenWell");
    step(2);
    ASSERT_NE(door(), nullptr) << "the well top places its door";
  }
  oWellDoor* door() { return rt::instance_first<oWellDoor>(); }
  // Looked up afresh on every call, because the Hand is removed for the password and a new one is
  // made afterwards. A pointer kept across that change would dangle.
  oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  std::string sprite() { return rt::sprite_get_name(door()->sprite_index); }

  /// The Hand walks up to the door and knocks.
  void knock() {
    ASSERT_NE(hand(), nullptr);
    hand()->Place(door()->x, door()->y + 4);
    step(2);
    interact();
  }
  void read_through(const char* name) {
    // Ten pages at most, so a scene that never closes cannot hang the test. It is found by name
    // again on each turn, as the last interact() destroys it.
    for (int pages = 0; pages < 10; ++pages) {
      auto* s = dynamic_cast<DialogueScene*>(world::first_named(name));
      if (!s) return;
      type_out(*s);
      interact();
    }
  }
  /// The voice behind the door ends its scenes without the box's end sound.
  void read_through_in_silence(const char* name) {
    read_through(name);
    EXPECT_FALSE(world::exists_named(name));
    EXPECT_EQ(rt::audio_voice_count(rt::sound_find("aTextFinished")), 0) << name;
  }
  /// From the knock to the password hand, ready for its first sign.
  oHandPassword* to_the_signs() {
    knock();
    step(kWindowFrames + kVoiceFrames);
    // EXPECT and not ASSERT: GoogleTest's fatal checks work only in functions that return void,
    // and this one returns a pointer.
    EXPECT_TRUE(world::exists_named("oTextGardenDoor"));
    read_through_in_silence("oTextGardenDoor");
    oHandPassword* pw = rt::instance_first<oHandPassword>();
    // Waits at most 60 steps. The result can be null, or not yet "IDLE" if the time runs out;
    // give() checks for null.
    for (int n = 0; n < 60 && pw && pw->state != "IDLE"; ++n) step(1);
    return pw;
  }
  void sign(oHandPassword& pw, HandSign s) {
    if (s == HandSign::Button) {
      interact();
    } else {
      // Whatever is not Button, Up, Down or Left becomes the right key, so a new kind of sign
      // would need its own branch.
      const rt::Key k = s == HandSign::Up     ? rt::Key::Up
                        : s == HandSign::Down ? rt::Key::Down
                        : s == HandSign::Left ? rt::Key::Left
                                              : rt::Key::Right;
      press(k);
      step(1);
      release(k);
    }
    // "IDLE" means ready for the next sign, while "END" and "DESTROY" mean that no more are taken.
    // Without the last two, the final sign would wait out all 200 steps.
    for (int n = 0; n < 200 && pw.state != "IDLE" && pw.state != "END" && pw.state != "DESTROY";
         ++n)
      step(1);
  }
  void give(const std::vector<HandSign>& signs) {
    oHandPassword* pw = to_the_signs();
    ASSERT_NE(pw, nullptr);
    for (HandSign s : signs) sign(*pw, s);
    step(2);
  }
};

TEST_F(WellDoor, TheKnockHoldsTheHandAtTheWindowUntilTheVoiceAsks) {
  rt::VibrationRecorder rumbles;
  rt::vibration_set_sink(&rumbles);
  global.vibration = true;
  knock();
  EXPECT_EQ(door()->state, "LOOK");
  EXPECT_TRUE(hand()->idle);
  EXPECT_EQ(hand()->state, "KNOCK");
  EXPECT_TRUE(playing("aHit"));
  step(1);
  EXPECT_DOUBLE_EQ(hand()->x, kWaitX);
  EXPECT_DOUBLE_EQ(hand()->y, kWaitY);
  press(rt::Key::Down);  // walking off, and knocking again, do nothing while it waits
  interact();
  // 38 steps here; the single step and the press above make up the other two of the forty.
  step(kSecondKnockFrames - 2);
  release(rt::Key::Down);
  EXPECT_EQ(rumbles.requests.size(), 2u) << "two knocks, each felt";
  EXPECT_DOUBLE_EQ(hand()->y, kWaitY);
  EXPECT_EQ(sprite(), "sWellDoor");
  // 160 more steps bring the wait to 200, the frame on which the window opens.
  step(kWindowFrames - kSecondKnockFrames);
  EXPECT_EQ(sprite(), "sWellDoorOpen") << "the window slides open";
  EXPECT_TRUE(playing("aMetalWindow"));
  EXPECT_FALSE(world::exists_named("oTextGardenDoor"));
  step(kVoiceFrames);
  auto* voice = dynamic_cast<DialogueScene*>(world::first_named("oTextGardenDoor"));
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(voice->form().speaker, "???");
  EXPECT_FALSE(voice->text[0].empty());
  // A line missing from the table would come back as its own key, which is not empty and would
  // pass the check above.
  EXPECT_NE(voice->text[0], "textGardenDoor_0") << "the line is in the table";
  // The recorder is a local, so it has to be detached before it goes out of scope.
  rt::vibration_set_sink(nullptr);
}

TEST_F(WellDoor, TheRightSignsOpenTheDoorForGoodAndItLeadsDownToTheHallway) {
  give({kDoorPassword.begin(), kDoorPassword.end()});
  EXPECT_EQ(hand(), nullptr) << "the password hand stands in for the Hand";
  auto* right = dynamic_cast<DialogueScene*>(world::first_named("oTextGardenDoorRight"));
  ASSERT_NE(right, nullptr);
  // The first page is turned by hand so that the chuckle can be checked as the second page starts;
  // the rest is read through afterwards.
  type_out(*right);
  interact();
  EXPECT_TRUE(playing("aBoxersHehe")) << "the voice chuckles on its second page";
  read_through_in_silence("oTextGardenDoorRight");
  EXPECT_EQ(door()->state, "OPEN");
  EXPECT_EQ(sprite(), "sWellDoor");
  // The sprite is the same as that of the shut door, so the running animation and the "OPEN" state
  // are what tell the two apart.
  EXPECT_DOUBLE_EQ(door()->image_speed, 1);
  step(kHandBackFrames);
  ASSERT_NE(hand(), nullptr) << "a new Hand where the password hand stood";
  EXPECT_FALSE(rt::instance_exists<oHandPassword>());
  EXPECT_FALSE(hand()->idle);
  EXPECT_EQ(hand()->state, "MOVE");
  step(120);
  EXPECT_GE(door()->image_index, 8) << "the swing is over; the door stays open";

  // The open door's marker asks whether to go down, only while the Hand is free in it.
  const oColQuestion* q = rt::instance_first<oColQuestion>();
  ASSERT_NE(q, nullptr);
  hand()->Place(q->x + 10, q->y + 8);
  step(2);
  ASSERT_TRUE(q->meet);
  interact();
  ASSERT_TRUE(world::exists_named("oTextHandpalWellDoor"));
  read_through("oTextHandpalWellDoor");
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
  // The box ignores input for its first frames, so an earlier press would be lost and the question
  // left open.
  step(static_cast<int>(oYesNo::kDeafFrames));
  interact();  // Yes
  for (int n = 0; n < 200 && rt::room_get_name(rt::room()) == "lvGardenWell"; ++n) step(1);
  EXPECT_EQ(rt::room_get_name(rt::room()), "lvGardenWellHallway");
}

TEST_F(WellDoor, AWrongSignShutsTheWindowAndTheHandMayKnockAgain) {
  std::vector<HandSign> wrong(kDoorPassword.begin(), kDoorPassword.end());
  // Changes the third sign alone. The test holds only while the third sign of the real password is
  // not Up.
  wrong[2] = HandSign::Up;
  give(wrong);
  ASSERT_TRUE(world::exists_named("oTextGardenDoorWrong"));
  read_through_in_silence("oTextGardenDoorWrong");
  EXPECT_EQ(door()->state, "IDLE");
  EXPECT_EQ(sprite(), "sWellDoor");
  EXPECT_DOUBLE_EQ(door()->image_index, 0);
  EXPECT_DOUBLE_EQ(door()->image_speed, 0);
  EXPECT_TRUE(playing("aBoxersHehe1"));
  step(kHandBackFrames);
  ASSERT_NE(hand(), nullptr);
  EXPECT_FALSE(hand()->idle);
  // The closed door's marker offers nothing.
  const oColQuestion* q = rt::instance_first<oColQuestion>();
  hand()->Place(q->x + 10, q->y + 8);
  step(2);
  knock();
  EXPECT_FALSE(world::exists_named("oTextHandpalWellDoor"));
  EXPECT_EQ(door()->state, "LOOK") << "a second try repeats the whole wait";
  // The full 300 frames again: a second knock gets no shortcut to the voice.
  step(kWindowFrames + kVoiceFrames);
  EXPECT_TRUE(world::exists_named("oTextGardenDoor"));
}

}  // namespace
}  // namespace dialoguetest

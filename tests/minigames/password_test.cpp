// The well door's password on the game's own map: the Hand's stand-in takes five signs, one per
// position, and asks for the right or the wrong answer; then it hands the Hand back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "garden_fixture.h"
#include "minigames/password/oHandPassword.h"
#include "support/param_name.h"

namespace gardentest {
namespace {

constexpr int kStepInFrames = 20;
constexpr int kAnswerWithinFrames = 2;
constexpr int kBackFrames = 5;

enum class Way { Keyboard, Pad, Touch };

// The touch controls: a finger 30 px off the stick's centre, and the interact button.
constexpr double kStickX = 40, kStickY = 135, kStickPushPx = 30;
constexpr double kInteractX = 248, kInteractY = 144;

class Password : public GardenTest {
 protected:
  void SetUp() override {
    GardenTest::SetUp();
    enter("lvBoxersWell4");
    step(25);
    // The door's voice, at its end, puts this stand-in where the Hand stood and removes the Hand.
    oMousePlayer* hand = rt::instance_first<oMousePlayer>();
    ASSERT_NE(hand, nullptr);
    pw = rt::instance_create_depth<oHandPassword>(hand->x, hand->y, hand->depth);
    y0 = pw->y;
    rt::instance_destroy(hand);
    step(kStepInFrames);
    ASSERT_EQ(pw->state, "IDLE");
  }

  void hold(HandSign s, bool down, Way way) {
    if (s == HandSign::Button) return;
    if (way == Way::Touch) {
      const double dx = s == HandSign::Left    ? -kStickPushPx
                        : s == HandSign::Right ? kStickPushPx
                                               : 0;
      const double dy = s == HandSign::Up ? -kStickPushPx : s == HandSign::Down ? kStickPushPx : 0;
      touch(0, down, kStickX + dx, kStickY + dy);
    } else if (way == Way::Keyboard) {
      const rt::Key k = s == HandSign::Up     ? rt::Key::Up
                        : s == HandSign::Down ? rt::Key::Down
                        : s == HandSign::Left ? rt::Key::Left
                                              : rt::Key::Right;
      down ? press(k) : release(k);
    } else {
      const rt::PadButton b = s == HandSign::Up     ? rt::PadButton::DpadUp
                              : s == HandSign::Down ? rt::PadButton::DpadDown
                              : s == HandSign::Left ? rt::PadButton::DpadLeft
                                                    : rt::PadButton::DpadRight;
      pad_button(b, down);
    }
  }

  /// Makes one sign: the direction held for a frame, or the button pressed; then waits for it.
  void sign(HandSign s, Way way) {
    if (s == HandSign::Button) {
      if (way == Way::Keyboard)
        tap(rt::Key::Z);
      else if (way == Way::Pad)
        pad_button(rt::PadButton::A, true);
      else
        touch(0, true, kInteractX, kInteractY);
      step(1);
      if (way == Way::Pad) pad_button(rt::PadButton::A, false);
      if (way == Way::Touch) touch(0, false, kInteractX, kInteractY);
    } else {
      hold(s, true, way);
      step(1);
      hold(s, false, way);
    }
    wait_idle();
  }

  void wait_idle() {
    for (int n = 0; n < 200 && pw->state != "IDLE" && pw->state != "END" && pw->state != "DESTROY";
         ++n)
      step(1);
  }

  oHandPassword* pw = nullptr;
  double y0 = 0;
};

struct SequenceCase {
  const char* name;
  std::vector<HandSign> signs;
  Way way;
  const char* answer;
};
std::string RowName(const SequenceCase& c) {
  return std::string(c.name) + (c.way == Way::Keyboard ? "Keys"
                                : c.way == Way::Pad    ? "Pad"
                                                       : "Touch");
}
void PrintTo(const SequenceCase& c, std::ostream* os) {
  *os << RowName(c);
}

class PasswordSequence : public Password, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(PasswordSequence, FiveSignsGiveTheirAnswer) {
  const SequenceCase& c = GetParam();
  EXPECT_NEAR(pw->y, y0 + kStepInFrames, 1e-9) << "a step forward first";
  for (HandSign s : c.signs) sign(s, c.way);
  step(kAnswerWithinFrames);
  EXPECT_EQ(pw->t, kPasswordSigns + 1);
  EXPECT_EQ(pw->turn, "");
  EXPECT_EQ(pw->answer, c.answer);
  EXPECT_TRUE(logged(std::string(c.answer) == "oTextGardenDoorRight" ? "RIGHT" : "WRONG"));
  EXPECT_EQ(rt::instance_number(*rt::object_find(c.answer)), 1) << "the voice's answer is open";
  // The answer scene, at its end, sets timer 1: the Hand comes back where the stand-in stands.
  const double x = pw->x, y = pw->y;
  pw->alarm[1] = kBackFrames;
  step(kBackFrames);
  EXPECT_FALSE(rt::instance_exists<oHandPassword>());
  const oMousePlayer* back = rt::instance_first<oMousePlayer>();
  ASSERT_NE(back, nullptr);
  EXPECT_NEAR(back->x, x, 1e-9);
  EXPECT_NEAR(back->y, y, 1e-9);
}

const std::vector<HandSign> kRight(kDoorPassword.begin(), kDoorPassword.end());
std::vector<HandSign> OneWrong() {
  std::vector<HandSign> s = kRight;
  s[3] = s[3] == HandSign::Up ? HandSign::Down : HandSign::Up;
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Door, PasswordSequence,
    ::testing::Values(SequenceCase{"Right", kRight, Way::Keyboard, "oTextGardenDoorRight"},
                      SequenceCase{"Right", kRight, Way::Pad, "oTextGardenDoorRight"},
                      SequenceCase{"Right", kRight, Way::Touch, "oTextGardenDoorRight"},
                      SequenceCase{"OneWrong", OneWrong(), Way::Keyboard, "oTextGardenDoorWrong"},
                      SequenceCase{"OneWrong", OneWrong(), Way::Pad, "oTextGardenDoorWrong"}),
    test::NameRows{});

// Every direction held and the button pressed all through: each position gets one sign, the
// last of the frame's inputs, and that is not the password.
TEST_F(Password, HoldingEveryDirectionThroughTheSignsIsRefused) {
  for (rt::Key k : {rt::Key::Up, rt::Key::Down, rt::Key::Left, rt::Key::Right}) press(k);
  for (int n = 0; n < 400 && pw->t < kPasswordSigns; ++n) {
    if (n % 2 == 0) tap(rt::Key::Z);
    step(1);
  }
  step(kAnswerWithinFrames);
  EXPECT_EQ(pw->answer, "oTextGardenDoorWrong");
  for (int k = 0; k < kPasswordSigns; ++k)
    EXPECT_NE(pw->signs[static_cast<size_t>(k)], HandSign::None);
}

TEST_F(Password, HoldingOneDirectionMakesFiveSignsOfItAndTheAnswerComesWithinTwoFrames) {
  press(rt::Key::Left);
  int frames = 0;
  for (; frames < 400 && pw->t < kPasswordSigns; ++frames) step(1);
  ASSERT_EQ(pw->t, kPasswordSigns);
  step(kAnswerWithinFrames);
  EXPECT_FALSE(pw->answer.empty());
  for (HandSign s : pw->signs) EXPECT_EQ(s, HandSign::Left);
  release(rt::Key::Left);
}

}  // namespace
}  // namespace gardentest

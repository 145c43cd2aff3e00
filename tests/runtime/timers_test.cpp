// Timers: a timer armed with N frames fires N frames after the frame it was armed in, wherever it
// was armed: in a step, at creation, or inside a timer's handler during the frame's timer pass
// (its own timer, a lower or higher numbered one, another instance's before or after it).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/room.h"
#include "support/harness.h"
#include "support/param_name.h"

namespace {

constexpr int kAtCreation = -2;  // "trigger": arm from the create handler
constexpr int kInStep = -1;      // "trigger": arm from the step

// Arms a timer of `target` (itself when none) when its own timer `trigger` fires, or in its step,
// or when it is created; records the frame of each timer it sees fire.
class oTimerLab : public rt::Instance {
  RT_OBJECT(oTimerLab, rt::Instance)
 public:
  static inline int next_trigger = kInStep, next_timer = 0, next_frames = 0;
  int trigger = kInStep;
  oTimerLab* target = nullptr;
  int timer = 0;
  int frames = 0;
  bool armed = false;
  std::int64_t armed_at = -1;
  std::map<int, std::int64_t> fired_at;

  void on_create() override {
    if (next_trigger != kAtCreation) return;
    trigger = kAtCreation;
    timer = next_timer;
    frames = next_frames;
    arm();
  }
  void on_alarm(int n) override {
    fired_at[n] = rt::current_frame();
    if (n == trigger && !armed) arm();
  }
  void on_step() override {
    if (trigger == kInStep && frames > 0 && !armed) arm();
  }
  void arm() {
    armed = true;
    (target ? target : this)->alarm[static_cast<size_t>(timer)] = frames;
    armed_at = rt::current_frame();
  }
};
RT_DEFINE_OBJECT(oTimerLab)

// Makes a timer lab in its step, which arms its own timer as it is created.
class oTimerMaker : public rt::Instance {
  RT_OBJECT(oTimerMaker, rt::Instance)
 public:
  int timer = 0, frames = 0;
  oTimerLab* made = nullptr;
  void on_step() override {
    if (made || frames == 0) return;
    oTimerLab::next_trigger = kAtCreation;
    oTimerLab::next_timer = timer;
    oTimerLab::next_frames = frames;
    made = rt::instance_create_depth<oTimerLab>(0, 0, 0);
    oTimerLab::next_trigger = kInStep;
  }
};
RT_DEFINE_OBJECT(oTimerMaker)

enum class Armer { First, Second };  // which of two labs, in creation order, does the arming

struct TimerCase {
  const char* name;
  Armer armer;
  int trigger;  // the armer's timer whose handler arms, or kInStep
  Armer target;
  int timer;    // the target's timer armed
  int frames;
};
std::string RowName(const TimerCase& c) { return c.name; }
void PrintTo(const TimerCase& c, std::ostream* os) { *os << RowName(c); }

class Timers : public test::RuntimeTest, public ::testing::WithParamInterface<TimerCase> {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start(make_room("rmTimers"));
  }
};

TEST_P(Timers, FireTheirFramesAfterTheFrameTheyWereArmedIn) {
  const TimerCase& c = GetParam();
  oTimerLab* labs[2] = {rt::instance_create_depth<oTimerLab>(0, 0, 0),
                        rt::instance_create_depth<oTimerLab>(0, 0, 0)};
  oTimerLab* armer = labs[static_cast<int>(c.armer)];
  oTimerLab* target = labs[static_cast<int>(c.target)];
  armer->trigger = c.trigger;
  armer->target = target;
  armer->timer = c.timer;
  armer->frames = c.frames;
  if (c.trigger >= 0) armer->alarm[static_cast<size_t>(c.trigger)] = 3;
  step(3 + c.frames + 2);
  ASSERT_TRUE(armer->armed);
  ASSERT_TRUE(target->fired_at.count(c.timer)) << "never fired";
  EXPECT_EQ(target->fired_at[c.timer] - armer->armed_at, c.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Timers,
    ::testing::Values(
        TimerCase{"a higher timer from a lower one's handler", Armer::First, 0, Armer::First, 3, 1},
        TimerCase{"a higher timer from a lower one's handler, 5", Armer::First, 2, Armer::First, 7,
                  5},
        TimerCase{"a lower timer from a higher one's handler", Armer::First, 5, Armer::First, 1, 1},
        TimerCase{"a lower timer from a higher one's handler, 5", Armer::First, 9, Armer::First, 4,
                  5},
        TimerCase{"the same timer from its own handler", Armer::First, 2, Armer::First, 2, 1},
        TimerCase{"a later instance's timer from an earlier one's handler", Armer::First, 4,
                  Armer::Second, 0, 1},
        TimerCase{"a later instance's timer from an earlier one's handler, 5", Armer::First, 0,
                  Armer::Second, 6, 5},
        TimerCase{"an earlier instance's timer from a later one's handler", Armer::Second, 0,
                  Armer::First, 8, 1},
        TimerCase{"an earlier instance's timer from a later one's handler, 5", Armer::Second, 3,
                  Armer::First, 1, 5},
        TimerCase{"a timer armed in a step", Armer::First, kInStep, Armer::Second, 0, 1},
        TimerCase{"a timer armed in a step, 5", Armer::Second, kInStep, Armer::First, 11, 5}),
    test::NameRows());

class TimersAtCreation : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start(make_room("rmTimers"));
  }
};

TEST_F(TimersAtCreation, ATimerArmedWhenTheInstanceIsCreatedInAStep) {
  for (int frames : {1, 5}) {
    auto* maker = rt::instance_create_depth<oTimerMaker>(0, 0, 0);
    maker->timer = 2;
    maker->frames = frames;
    step(frames + 2);
    ASSERT_NE(maker->made, nullptr);
    ASSERT_TRUE(maker->made->fired_at.count(2)) << frames;
    EXPECT_EQ(maker->made->fired_at[2] - maker->made->armed_at, frames);
  }
}

// A running timer a handler changes before the pass gets to it counts from its new value.
TEST_F(TimersAtCreation, ATimerChangedByAnEarlierHandlerCountsFromItsNewValue) {
  auto* a = rt::instance_create_depth<oTimerLab>(0, 0, 0);
  auto* b = rt::instance_create_depth<oTimerLab>(0, 0, 0);
  b->alarm[0] = 10;
  a->trigger = 0;
  a->target = b;
  a->timer = 0;
  a->frames = 4;
  a->alarm[0] = 2;
  step(12);
  ASSERT_TRUE(b->fired_at.count(0));
  EXPECT_EQ(b->fired_at[0] - a->armed_at, 4);
}

}  // namespace

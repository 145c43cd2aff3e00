// Rumble: what the game asked is recorded with its frame, and the motor levels over the frames
// follow the constant, pulse and envelope shapes, the pan, the stop and the direct motor setting.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/src/inputmap/inputmap_system.h"
#include "runtime/verbs.h"
#include "runtime/vibration.h"
#include "support/harness.h"

namespace {

using Kind = rt::VibrationRequest::Kind;

// Runs a room with the input layer set up and a recorder as the vibration sink. rec.requests holds
// what the game asked for, and rec.samples holds the levels sent out per frame, so a test can
// check the two apart.
class VibrationTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::inputmap_system_init();
    rt::vibration_set_sink(&rec);
    start(make_room("rmRumble"));
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the input layer goes before the runtime it was set up
    // on.
    rt::inputmap_system_shutdown();
    RuntimeTest::TearDown();
  }

  /// Runs n frames and returns the low (left) motor level of each, for the pad.
  std::vector<double> low_levels(int n, int pad = 0) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) {
      // Read before the step, since the step moves the frame number on and the sample is filed
      // under the frame that was just run.
      const std::int64_t f = runtime().frame_number();
      step();
      out.push_back(rec.levels_at(pad, f).low);
      // The level the game can query must agree with the one the sink received.
      EXPECT_DOUBLE_EQ(rt::vibration_levels(pad).low, out.back());
    }
    return out;
  }

  static void expect_levels(const std::vector<double>& got, const std::vector<double>& want) {
    // Unequal lengths end the helper here, so the loop never indexes past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << "frame " << i;
  }

  rt::VibrationRecorder rec;
};

TEST_F(VibrationTest, NothingRumblesUnlessAsked) {
  step(30);
  EXPECT_TRUE(rec.requests.empty());
  EXPECT_TRUE(rec.samples.empty());
}

// The request is made after five frames and so carries frame 5. Its three frames are 5, 6 and 7,
// the closing zeros fall on frame 8, and the frames after that add no sample.
TEST_F(VibrationTest, AConstantRumbleIsRecordedAndLastsItsFrames) {
  step(5);
  rt::vibration_constant(0.4, 0, 3, 1);
  ASSERT_EQ(rec.requests.size(), 1u);
  const rt::VibrationRequest& r = rec.requests[0];
  EXPECT_EQ(r.kind, Kind::Constant);
  EXPECT_EQ(r.pad, 1);
  EXPECT_EQ(r.frame, 5);
  EXPECT_DOUBLE_EQ(r.strength, 0.4);
  EXPECT_DOUBLE_EQ(r.pan, 0);
  EXPECT_EQ(r.frames, 3);

  expect_levels(low_levels(6, 1), {0.4, 0.4, 0.4, 0, 0, 0});
  EXPECT_EQ(rt::vibration_levels(1), (rt::MotorLevels{0, 0}));
  // Three frames of rumble, then the zeros once, then silence.
  ASSERT_EQ(rec.samples.size(), 4u);
  EXPECT_EQ(rec.samples[3].frame, 8);
  EXPECT_EQ(rec.samples[3].levels, (rt::MotorLevels{0, 0}));
  EXPECT_FALSE(rt::vibration_active(1));
}

// Pan weakens the motor on the far side and leaves the near one at full strength. At 0.5 the low
// motor gets 0.8 * (1 - 0.5) = 0.4 and the high one 0.8; at -0.25 the high motor gets 0.8 * 0.75 =
// 0.6.
TEST_F(VibrationTest, PanSharesTheStrengthBetweenTheMotors) {
  const std::vector<std::tuple<double, double, double>> cases = {
      // pan, low, high (strength 0.8)
      {0, 0.8, 0.8},     {-1, 0.8, 0}, {1, 0, 0.8}, {0.5, 0.4, 0.8},
      {-0.25, 0.8, 0.6}, {2, 0, 0.8},  // beyond the right motor counts as the right motor
  };
  for (const auto& [pan, low, high] : cases) {
    SCOPED_TRACE(pan);
    rt::vibration_constant(0.8, pan, 1, 0);
    step();
    EXPECT_NEAR(rt::vibration_levels(0).low, low, 1e-9);
    EXPECT_NEAR(rt::vibration_levels(0).high, high, 1e-9);
    // Lets the one-frame rumble finish with its zeros before the next case begins.
    step();
  }
  // The last case asked for a pan of 2; the request is recorded with the value already held to 1.
  EXPECT_DOUBLE_EQ(rec.requests.back().pan, 1);
}

// The length is pulses times period. Two pulses of 4 frames take 8 frames, each on for 2 and off
// for 2, and the ninth frame is silent. With a period of 3 the pattern is two on and one off, 6
// frames in all.
TEST_F(VibrationTest, APulseIsOnForTheFirstHalfOfEachPeriod) {
  rt::vibration_pulse(0.6, 0, 2, 4, 0);
  ASSERT_EQ(rec.requests.size(), 1u);
  EXPECT_EQ(rec.requests[0].kind, Kind::Pulse);
  EXPECT_EQ(rec.requests[0].pulses, 2);
  EXPECT_EQ(rec.requests[0].period, 4);
  expect_levels(low_levels(9), {0.6, 0.6, 0, 0, 0.6, 0.6, 0, 0, 0});

  rt::vibration_pulse(1, 0, 2, 3, 0);  // an odd period rounds the on half up
  expect_levels(low_levels(7), {1, 1, 0, 1, 1, 0, 0});
}

// Each phase reaches its target on its own last frame, so frame i of n stands at i/n of the way.
// The attack over 2 frames gives 0.5 and 1, the decay to 0.5 gives 0.75 and 0.5, and the release
// gives 0.25 and 0.
TEST_F(VibrationTest, AnEnvelopeRisesDecaysSustainsAndReleases) {
  rt::vibration_envelope(1, 0.5, 0, 2, 2, 2, 2, 0);
  const rt::VibrationRequest& r = rec.requests.at(0);
  EXPECT_EQ(r.kind, Kind::Envelope);
  EXPECT_DOUBLE_EQ(r.strength, 1);
  EXPECT_DOUBLE_EQ(r.sustain_level, 0.5);
  EXPECT_EQ(std::tie(r.attack, r.decay, r.sustain, r.release), std::make_tuple(2, 2, 2, 2));
  expect_levels(low_levels(9), {0.5, 1, 0.75, 0.5, 0.5, 0.5, 0.25, 0, 0});
}

TEST_F(VibrationTest, TheSettingsFeedbackEnvelopeStartsAtOnce) {
  // Peak 1, sustain 0.4, no attack: the first frame is already close to the peak.
  rt::vibration_envelope(1, 0.4, 0, 0, 10, 20, 40, 0);
  const std::vector<double> l = low_levels(71);
  // The first of 10 decay frames from 1 to 0.4: 1 - 0.6 / 10 = 0.94.
  EXPECT_NEAR(l[0], 0.94, 1e-9);
  EXPECT_NEAR(l[9], 0.4, 1e-9);
  EXPECT_NEAR(l[29], 0.4, 1e-9);
  // Release begins after 10 + 20 frames, so this is its 20th frame of 40: 0.4 * (1 - 20 / 40) =
  // 0.2.
  EXPECT_NEAR(l[49], 0.2, 1e-9);
  EXPECT_NEAR(l[69], 0, 1e-9);
  EXPECT_EQ(l[70], 0);
  // With no attack the level may only fall or hold; the small margin allows for rounding.
  for (size_t i = 1; i < l.size(); ++i) EXPECT_LE(l[i], l[i - 1] + 1e-12) << i;
  EXPECT_FALSE(rt::vibration_active(0));
}

// A stop without a pad is recorded with pad -1, meaning all of them. The levels read zero at once,
// while the zeros reach the sink with the next frame.
TEST_F(VibrationTest, StopSilencesEveryPad) {
  rt::vibration_constant(0.5, 0, 60, 0);
  rt::vibration_constant(0.5, 0, 60, 3);
  step(5);
  rt::vibration_stop();
  EXPECT_EQ(rec.requests.back().kind, Kind::Stop);
  EXPECT_EQ(rec.requests.back().pad, -1);
  EXPECT_EQ(rt::vibration_levels(0), (rt::MotorLevels{0, 0}));
  // Two pads were rumbling, 0 and 3, so exactly two more samples are expected.
  const size_t samples = rec.samples.size();
  step(3);
  // Each pad gets its zeros once, then nothing more.
  ASSERT_EQ(rec.samples.size(), samples + 2);
  EXPECT_EQ(rec.samples[samples].levels, (rt::MotorLevels{0, 0}));
  EXPECT_FALSE(rt::vibration_active(0));
  EXPECT_FALSE(rt::vibration_active(3));
}

TEST_F(VibrationTest, StopOfOnePadLeavesTheOthers) {
  rt::vibration_constant(0.5, 0, 60, 0);
  rt::vibration_constant(0.7, 0, 60, 1);
  step();
  rt::vibration_stop(0);
  step();
  EXPECT_EQ(rt::vibration_levels(0).low, 0);
  EXPECT_DOUBLE_EQ(rt::vibration_levels(1).low, 0.7);
}

// Levels set directly have no length: they still hold after ten frames, until something replaces
// them.
TEST_F(VibrationTest, MotorsSetDirectlyHoldAndSilence) {
  rt::vibration_set_motors(0, 0.3, 0.7);
  step(10);
  EXPECT_EQ(rt::vibration_levels(0), (rt::MotorLevels{0.3, 0.7}));
  EXPECT_EQ(rec.requests.back().kind, Kind::SetMotors);

  // Setting both to 0 is how the pause silences a rumble in progress.
  rt::vibration_constant(1, 0, 100, 0);
  step();
  // The constant rumble has 99 of its 100 frames left here. Zeros must end it, not just add a
  // silent source beside it, or the stronger rumble would win.
  rt::vibration_set_motors(0, 0, 0);
  step();
  EXPECT_EQ(rt::vibration_levels(0), (rt::MotorLevels{0, 0}));
  EXPECT_FALSE(rt::vibration_active(0));
}

TEST_F(VibrationTest, RumblesOnOnePadTakeTheStrongestPerMotor) {
  rt::vibration_constant(0.3, -1, 4, 0);  // left only
  rt::vibration_constant(0.6, 0, 2, 0);
  step();
  EXPECT_EQ(rt::vibration_levels(0), (rt::MotorLevels{0.6, 0.6}));
  step(2);
  EXPECT_EQ(rt::vibration_levels(0), (rt::MotorLevels{0.3, 0}));
}

TEST_F(VibrationTest, ThePadInUseIsTheDefault) {
  pad_button(rt::PadButton::A, true, 2);
  // The pad in use is only known once a frame has taken in the button press.
  step();
  ASSERT_TRUE(rt::input_source_is(rt::InputSource::Gamepad, 2));
  rt::vibration_constant(0.5, 0, 5);
  EXPECT_EQ(rec.requests.back().pad, 2);
  step();
  EXPECT_DOUBLE_EQ(rt::vibration_levels(2).low, 0.5);
  EXPECT_EQ(rt::vibration_levels(0).low, 0);
}

// A rumble with no frames, whether by length, period or an envelope whose phases are all zero, is
// refused, and so is a pad past the last slot. kMaxPads is 12, so the slots run from 0 to 11. A
// refused request reaches neither the record nor the motors.
TEST_F(VibrationTest, BadRequestsAreRefusedWithALogLine) {
  rt::vibration_constant(0.5, 0, 0, 0);
  EXPECT_TRUE(logged("vibration_constant: a rumble needs at least one frame"));
  rt::vibration_pulse(0.5, 0, 3, 0, 0);
  EXPECT_TRUE(logged("vibration_pulse"));
  rt::vibration_envelope(1, 0.5, 0, 0, 0, 0, 0, 0);
  EXPECT_TRUE(logged("vibration_envelope"));
  rt::vibration_constant(0.5, 0, 10, rt::kMaxPads);
  EXPECT_TRUE(logged("no gamepad slot 12"));
  EXPECT_TRUE(rec.requests.empty());
  step(3);
  EXPECT_TRUE(rec.samples.empty());

  // Strengths beyond 0..1 are held to it.
  rt::vibration_constant(3, 0, 1, 0);
  EXPECT_DOUBLE_EQ(rec.requests.back().strength, 1);
}

// --- The backend gets the levels
// ------------------------------------------------------------------

class RumbleBackend : public rt::Backend {
 public:
  struct Call {
    int pad;
    double low, high;
  };
  explicit RumbleBackend(std::vector<Call>* calls) : calls_(calls) {}
  bool open(const std::string&, int, std::string&) override { return true; }
  void poll(std::vector<rt::InputEvent>&) override {}
  void present(const rt::Image&) override {}
  void wait_next_frame() override {}
  bool headless() const override { return true; }
  void rumble(int pad, double low, double high) override { calls_->push_back({pad, low, high}); }

 private:
  // Owned by the test, because the runtime owns the backend. The vector must therefore be declared
  // before the runtime, so that it is destroyed after it.
  std::vector<Call>* calls_;
};

TEST(VibrationBackendTest, TheBackendGetsTheLevelsEveryFrameWhileItRumbles) {
  std::vector<RumbleBackend::Call> calls;
  rt::Config cfg;
  cfg.seed = 1;
  rt::Runtime rt_(cfg, std::make_unique<RumbleBackend>(&calls));
  rt::inputmap_system_init();
  rt::RoomDef room;
  room.name = "rmRumbleBackend";
  rt_.start(rt::room_add(std::move(room)));

  for (int i = 0; i < 5; ++i) rt_.frame();
  EXPECT_TRUE(calls.empty());
  rt::vibration_constant(0.25, 1, 2, 0);
  for (int i = 0; i < 5; ++i) rt_.frame();
  // Five frames ran but the rumble lasts two, so there are two calls with the levels and one with
  // zeros. Pan 1 puts all of the 0.25 on the high motor.
  ASSERT_EQ(calls.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(calls[static_cast<size_t>(i)].pad, 0);
    EXPECT_DOUBLE_EQ(calls[static_cast<size_t>(i)].low, 0);
    EXPECT_DOUBLE_EQ(calls[static_cast<size_t>(i)].high, 0.25);
  }
  EXPECT_DOUBLE_EQ(calls[2].high, 0);

  // A pad still rumbling when the layer shuts down is silenced.
  rt::vibration_constant(1, 0, 100, 4);
  rt_.frame();
  // Drops the call of the frame just run, so the one counted below comes from the shutdown itself.
  // Pad 0 had already received its zeros and gets no second call.
  calls.clear();
  rt::inputmap_system_shutdown();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].pad, 4);
  EXPECT_DOUBLE_EQ(calls[0].low, 0);
}

}  // namespace

// Gamepad rumble: constant, pulsed and envelope rumbles and a stop, per pad.
//
// Lengths are frames, and the rumbles advance once per frame with the input layer, so a rumble
// asked for during a frame starts in the next one. Each frame the two motor levels of every pad
// are worked out (several rumbles on one pad: the strongest per motor) and handed to the backend
// (Backend::rumble) for every pad that is rumbling, plus once with zeros when it stops. Nothing
// rumbles unless the game asks. Pan -1 is the left (low-frequency) motor alone, 0 both, 1 the
// right (high-frequency) motor alone; pans beyond -1..1 count as -1 or 1.
#pragma once

#include <cstdint>
#include <vector>

namespace rt {

/// Pad argument meaning "the gamepad in use" (the source pad of input_source_pad()).
inline constexpr int kPadInUse = -1;

/// Levels of a pad's two motors, 0..1.
struct MotorLevels {
  double low = 0;   // left, low-frequency motor
  double high = 0;  // right, high-frequency motor
  friend bool operator==(const MotorLevels&, const MotorLevels&) = default;
};

/// Strength 0..1 for `frames` frames.
void vibration_constant(double strength, double pan, int frames, int pad = kPadInUse);
/// `pulses` pulses, each `period_frames` long: on for the first half (rounded up), off after.
void vibration_pulse(double strength, double pan, int pulses, int period_frames,
                     int pad = kPadInUse);
/// Rises from 0 to peak over attack, falls to sustain_level over decay, holds it over sustain and
/// falls to 0 over release; each frame shows the level reached at its end.
void vibration_envelope(double peak, double sustain_level, double pan, int attack, int decay,
                        int sustain, int release, int pad = kPadInUse);
/// Sets a pad's motors directly, ending its rumbles; they stay at these levels until the next
/// stop or set (both 0: silence).
void vibration_set_motors(int pad, double low, double high);
/// Stops every rumble of every pad.
void vibration_stop();
/// Stops every rumble of one pad.
void vibration_stop(int pad);
/// The motor levels of this frame (0 for a pad with nothing running).
MotorLevels vibration_levels(int pad);
/// True while the pad has a rumble running (or motors set above 0).
bool vibration_active(int pad);

/// One request as the game made it.
struct VibrationRequest {
  enum class Kind { Constant, Pulse, Envelope, SetMotors, Stop };
  Kind kind = Kind::Constant;
  int pad = 0;             // the pad it went to (-1 for a stop of every pad)
  std::int64_t frame = 0;  // the frame it was asked in
  double strength = 0;     // Constant, Pulse; Envelope: the peak
  double pan = 0;
  int frames = 0;                                       // Constant
  int pulses = 0, period = 0;                           // Pulse
  double sustain_level = 0;                             // Envelope
  int attack = 0, decay = 0, sustain = 0, release = 0;  // Envelope
  double low = 0, high = 0;                             // SetMotors
};

/// Receives every request and every motor level handed to the backend.
class VibrationSink {
 public:
  virtual ~VibrationSink() = default;
  virtual void on_request(const VibrationRequest& r) = 0;
  virtual void on_levels(std::int64_t frame, int pad, MotorLevels levels) = 0;
};

/// A sink that keeps everything, for tests.
class VibrationRecorder : public VibrationSink {
 public:
  struct Sample {
    std::int64_t frame = 0;
    int pad = 0;
    MotorLevels levels;
  };
  std::vector<VibrationRequest> requests;
  std::vector<Sample> samples;

  void on_request(const VibrationRequest& r) override { requests.push_back(r); }
  void on_levels(std::int64_t frame, int pad, MotorLevels levels) override {
    samples.push_back({frame, pad, levels});
  }
  /// The levels handed over for the pad in that frame (zeros when none were).
  MotorLevels levels_at(int pad, std::int64_t frame) const {
    for (const Sample& s : samples)
      if (s.pad == pad && s.frame == frame) return s.levels;
    return {};
  }
};

/// Sends requests and levels to a sink as well (nullptr: none). The sink must outlive its use.
void vibration_set_sink(VibrationSink* sink);

}  // namespace rt

// Gamepad rumble: requests become timed effects per pad, advanced once per frame into two motor
// levels that go to the backend.
#include "runtime/vibration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "inputmap/state.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {

namespace inputmap {

namespace {

/// The envelope's level at frame end tau (1..total).
double envelope_at(const Effect& e, int tau) {
  // tau starts at 1, so an attack of 0 skips this branch and its division. Strength 1 with attack
  // 4 gives 0.25, 0.5, 0.75, 1: full level comes on the last attack frame, not after it.
  if (tau <= e.attack) return e.strength * tau / e.attack;
  tau -= e.attack;
  // Moves in a straight line from the peak to the sustain level; from 1 to 0.5 over 2 frames gives
  // 0.75, then 0.5.
  if (tau <= e.decay) return e.strength + (e.sustain_level - e.strength) * tau / e.decay;
  tau -= e.decay;
  if (tau <= e.sustain) return e.sustain_level;
  tau -= e.sustain;
  // Reached only when release is above 0, because tau never exceeds the sum of the four lengths.
  // The last frame lands exactly on 0.
  return e.sustain_level * (1.0 - static_cast<double>(tau) / e.release);
}

// Panning weakens the far motor and leaves the near one at full strength: pan 0.5 gives the low
// motor half and the high motor all, while pan 0 drives both fully.
MotorLevels panned(double strength, double pan) {
  return {strength * std::clamp(1.0 - pan, 0.0, 1.0), strength * std::clamp(1.0 + pan, 0.0, 1.0)};
}

MotorLevels level_of(const Effect& e) {
  using K = VibrationRequest::Kind;
  switch (e.kind) {
    case K::Constant:
      return panned(e.strength, e.pan);
    case K::Pulse: {
      // The on part comes first and takes the extra frame of an odd period: 5 frames are 3 on and
      // 2 off, and a period of 1 is on throughout.
      const bool on = e.age % e.period < (e.period + 1) / 2;
      return on ? panned(e.strength, e.pan) : MotorLevels{};
    }
    case K::Envelope:
      // age counts the frames already played, while the envelope wants the frame now ending, hence
      // the + 1.
      return panned(std::clamp(envelope_at(e, e.age + 1), 0.0, 1.0), e.pan);
    case K::SetMotors:
      return e.held_levels;
    case K::Stop:
      break;
  }
  return {};
}

// The sink hears of the levels even when no runtime exists, so the two outputs are tested
// separately.
void send(int pad, MotorLevels levels) {
  if (runtime_exists()) runtime().backend().rumble(pad, levels.low, levels.high);
  if (state().sink) state().sink->on_levels(current_frame(), pad, levels);
}

}  // namespace

void advance_vibration() {
  for (int p = 0; p < kMaxPads; ++p) {
    PadRumble& pr = state().rumble[static_cast<size_t>(p)];
    MotorLevels l;
    for (Effect& e : pr.effects) {
      const MotorLevels m = level_of(e);
      // Overlapping effects are not added: the strongest wins for each motor, so 0.6 and 0.5 give
      // 0.6 and the result stays within 0..1.
      l.low = std::max(l.low, m.low);
      l.high = std::max(l.high, m.high);
      // Ages only after the level was taken, so a new effect plays its frame 0 first.
      ++e.age;
    }
    // A total of 0 means no end: such an effect stays until the list is cleared.
    std::erase_if(pr.effects, [](const Effect& e) { return e.total > 0 && e.age >= e.total; });
    pr.levels = l;
    const bool on = l.low > 0 || l.high > 0;
    // was_on lets one more send through after the last sounding frame; it carries the zeros that
    // stop the motors. Pads that stay quiet send nothing.
    if (on || pr.was_on) send(p, l);
    pr.was_on = on;
  }
}

// Zeros the running motors at once instead of waiting for the next frame, then resets each pad's
// whole record. The sink is not told.
void silence_vibration() {
  for (int p = 0; p < kMaxPads; ++p) {
    PadRumble& pr = state().rumble[static_cast<size_t>(p)];
    if (pr.was_on && runtime_exists()) runtime().backend().rumble(p, 0, 0);
    pr = PadRumble{};
  }
}

}  // namespace inputmap

using inputmap::Effect;
using inputmap::state;

namespace {

using Kind = VibrationRequest::Kind;

/// The pad a request goes to, or -1 (logged) for a slot that does not exist.
int resolve_pad(int pad, const char* who) {
  // Looked up before the range check, so the special value is not refused as a bad slot.
  if (pad == kPadInUse) return input_source_pad();
  if (pad < 0 || pad >= kMaxPads) {
    log(std::string(who) + ": no gamepad slot " + std::to_string(pad));
    return -1;
  }
  return pad;
}

// Callers record after validating and clamping, so the sink sees the values that will play and no
// refused requests.
void record(VibrationRequest r) {
  r.frame = current_frame();
  if (state().sink) state().sink->on_request(r);
}

void add(int pad, const Effect& e) {
  state().rumble[static_cast<size_t>(pad)].effects.push_back(e);
}

double unit(double v) {
  return std::clamp(v, 0.0, 1.0);
}
double pan_of(double v) {
  return std::clamp(v, -1.0, 1.0);
}

}  // namespace

void vibration_constant(double strength, double pan, int frames, int pad) {
  pad = resolve_pad(pad, "vibration_constant");
  if (pad < 0) return;
  if (frames <= 0) {
    log("vibration_constant: a rumble needs at least one frame");
    return;
  }
  VibrationRequest r;
  r.kind = Kind::Constant;
  r.pad = pad;
  r.strength = unit(strength);
  r.pan = pan_of(pan);
  r.frames = frames;
  record(r);
  Effect e;
  e.kind = Kind::Constant;
  e.strength = r.strength;
  e.pan = r.pan;
  e.total = frames;
  add(pad, e);
}

void vibration_pulse(double strength, double pan, int pulses, int period_frames, int pad) {
  pad = resolve_pad(pad, "vibration_pulse");
  if (pad < 0) return;
  if (pulses <= 0 || period_frames <= 0) {
    log("vibration_pulse: needs at least one pulse of at least one frame");
    return;
  }
  VibrationRequest r;
  r.kind = Kind::Pulse;
  r.pad = pad;
  r.strength = unit(strength);
  r.pan = pan_of(pan);
  r.pulses = pulses;
  r.period = period_frames;
  record(r);
  Effect e;
  e.kind = Kind::Pulse;
  e.strength = r.strength;
  e.pan = r.pan;
  e.period = period_frames;
  // Whole periods are counted, so the off part of the last pulse belongs to the effect: 3 pulses
  // of 10 frames last 30, the final 5 silent.
  e.total = pulses * period_frames;
  add(pad, e);
}

void vibration_envelope(double peak, double sustain_level, double pan, int attack, int decay,
                        int sustain, int release, int pad) {
  pad = resolve_pad(pad, "vibration_envelope");
  if (pad < 0) return;
  // All lengths 0 must be refused, since a total of 0 would make the effect endless in
  // advance_vibration.
  if (attack < 0 || decay < 0 || sustain < 0 || release < 0 ||
      attack + decay + sustain + release == 0) {
    log("vibration_envelope: lengths must be 0 or more and not all 0");
    return;
  }
  VibrationRequest r;
  r.kind = Kind::Envelope;
  r.pad = pad;
  r.strength = unit(peak);
  r.sustain_level = unit(sustain_level);
  r.pan = pan_of(pan);
  r.attack = attack;
  r.decay = decay;
  r.sustain = sustain;
  r.release = release;
  record(r);
  Effect e;
  e.kind = Kind::Envelope;
  e.strength = r.strength;
  e.sustain_level = r.sustain_level;
  e.pan = r.pan;
  e.attack = attack;
  e.decay = decay;
  e.sustain = sustain;
  e.release = release;
  e.total = attack + decay + sustain + release;
  add(pad, e);
}

// Replaces everything playing on the pad with one held level. Effects requested later play
// alongside it, the stronger winning per motor.
void vibration_set_motors(int pad, double low, double high) {
  pad = resolve_pad(pad, "vibration_set_motors");
  if (pad < 0) return;
  VibrationRequest r;
  r.kind = Kind::SetMotors;
  r.pad = pad;
  r.low = unit(low);
  r.high = unit(high);
  record(r);
  auto& effects = state().rumble[static_cast<size_t>(pad)].effects;
  effects.clear();
  // Two zeros leave the list empty, so vibration_active reports false rather than finding a silent
  // effect.
  if (r.low > 0 || r.high > 0) {
    Effect e;
    e.kind = Kind::SetMotors;
    e.held_levels = {r.low, r.high};
    effects.push_back(e);
  }
}

void vibration_stop() {
  VibrationRequest r;
  r.kind = Kind::Stop;
  // -1 tells the sink that the stop covers every pad.
  r.pad = -1;
  record(r);
  for (auto& pr : state().rumble) {
    pr.effects.clear();
    pr.levels = {};  // the motors themselves get the zeros with the next frame
  }
}

void vibration_stop(int pad) {
  pad = resolve_pad(pad, "vibration_stop");
  if (pad < 0) return;
  VibrationRequest r;
  r.kind = Kind::Stop;
  r.pad = pad;
  record(r);
  auto& pr = state().rumble[static_cast<size_t>(pad)];
  pr.effects.clear();
  pr.levels = {};
}

// Returns what the last advance worked out, so a request made since then does not show yet.
MotorLevels vibration_levels(int pad) {
  if (pad < 0 || pad >= kMaxPads) return {};
  return state().rumble[static_cast<size_t>(pad)].levels;
}

// Goes by the effect list, not the levels: true straight after a request and also in the off part
// of a pulse.
bool vibration_active(int pad) {
  if (pad < 0 || pad >= kMaxPads) return false;
  return !state().rumble[static_cast<size_t>(pad)].effects.empty();
}

// Only the pointer is kept, so the sink must outlive its use here; null turns reporting off.
void vibration_set_sink(VibrationSink* sink) {
  state().sink = sink;
}

}  // namespace rt

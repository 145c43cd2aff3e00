/*
 * Passes rumble requests on to the runtime's vibration calls; global.vibration is read only when a
 * rumble is requested, so switching it off here stops nothing already started.
 */
#include "core/rumble.h"

#include "core/globals.h"
#include "runtime/vibration.h"

void RumbleConstant(double strength, double pan, int frames) {
  if (global.vibration) RumbleConstantAlways(strength, pan, frames);
}

// Has no ungated twin, so it calls the runtime itself.
void RumblePulse(double strength, double pan, int pulses, int period_frames) {
  if (global.vibration) rt::vibration_pulse(strength, pan, pulses, period_frames);
}

void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release) {
  if (global.vibration)
    RumbleEnvelopeAlways(peak, sustain_level, pan, attack, decay, sustain, release);
}

void RumbleConstantAlways(double strength, double pan, int frames) {
  rt::vibration_constant(strength, pan, frames);
}

// Strengths, pan and durations go through unchecked and in the same order.
void RumbleEnvelopeAlways(double peak, double sustain_level, double pan, int attack, int decay,
                          int sustain, int release) {
  rt::vibration_envelope(peak, sustain_level, pan, attack, decay, sustain, release);
}

void RumbleSilence() {
  rt::vibration_set_motors(0, 0, 0);
}

// Not gated, so a rumble can still be ended after the setting is switched off.
void RumbleStop() {
  rt::vibration_stop();
}

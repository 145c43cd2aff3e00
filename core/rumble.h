// Gamepad rumble as the game asks for it: every rumble is gated by the player's vibration
// setting (global.vibration), except the few that the design lets through regardless (the
// settings menu's feedback when vibration is switched on, the fights' crush escape, the lake's
// evil-fish escape and one lake scene), which call the *Always forms.
#pragma once

/// A constant rumble of the gamepad in use; nothing while vibration is off.
void RumbleConstant(double strength, double pan, int frames);
/// Pulses; nothing while vibration is off.
void RumblePulse(double strength, double pan, int pulses, int period_frames);
/// An envelope rumble; nothing while vibration is off.
void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release);
/// The same rumbles without the setting's test, for the listed exceptions only.
void RumbleConstantAlways(double strength, double pan, int frames);
void RumbleEnvelopeAlways(double peak, double sustain_level, double pan, int attack, int decay,
                          int sustain, int release);
/// Silences pad 0 (both motors 0): allowed whatever the setting, as it only ever stops.
void RumbleSilence();
/// Stops every rumble.
void RumbleStop();

// The runtime's side of sound: start-up, the per-frame advance, offline mixing and the state dump.
#pragma once

#include <nlohmann/json.hpp>

namespace rt {

/// Output format of the mixer: stereo float at this rate.
inline constexpr int kAudioSampleRate = 48000;
/// Samples of output that one frame of game time stands for (48000 / 60).
inline constexpr int kAudioSamplesPerFrame = 800;

/// Resets all sound state (voices, gains, emitters, listener); with open_device, opens the default
/// SDL audio device (float stereo 48 kHz), and logs and stays silent if that fails.
void audio_system_init(bool open_device);
/// Advances fades, voice positions and voice ends by one frame and hands the mixer its new state.
void audio_system_frame();
/// Closes the device and drops all voices and emitters.
void audio_system_shutdown();

/// True while the mixer feeds an audio device (then audio_render mixes nothing).
bool audio_device_open();
/// Mixes the next `frames` stereo samples (interleaved left, right) into out, for tests and tools
/// run without a device. Each audio_system_frame stands for kAudioSamplesPerFrame samples; what a
/// frame's samples were not rendered by the next frame is skipped, not queued. False (and silence)
/// while a device is open.
bool audio_render(float* out_stereo, int frames);

/// Playing voices (sound names, gains, track positions), changed sound gains and pitches, group
/// gains, the listener and the emitters.
nlohmann::json audio_dump_state();

}  // namespace rt

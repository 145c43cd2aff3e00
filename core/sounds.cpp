/*
 * Forwards to the audio runtime behind a validity check; Play's priority passes through, while
 * Loop and PlayUnlessPlaying use 0.
 */
#include "core/sounds.h"

#include "runtime/audio.h"

namespace sounds {

void Play(rt::Sound s, int priority) {
  if (s.valid()) rt::audio_play_sound(s, priority, false);
}

void Loop(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 0, true);
}

void PlayUnlessPlaying(rt::Sound s) {
  if (s.valid() && !rt::audio_is_playing(s)) rt::audio_play_sound(s, 0, false);
}

void Stop(rt::Sound s) {
  if (s.valid()) rt::audio_stop_sound(s);
}

// An invalid handle counts as not playing.
bool Playing(rt::Sound s) {
  return s.valid() && rt::audio_is_playing(s);
}

}  // namespace sounds

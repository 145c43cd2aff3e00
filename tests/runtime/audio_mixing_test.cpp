// What the mixer makes of the game's state: fades, gains, pitch, pan, fall-off and loop seams.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "audio_fixture.h"

namespace {

using audio_test::AudioTest;
using audio_test::kFrame;
using audio_test::Signal;

class AudioMixing : public AudioTest {
 protected:
  /// RMS of the left channel in the second frame of a fresh voice of s at gain 1, then stopped.
  double reference_rms(rt::Sound s) {
    const rt::Voice v = rt::audio_play_sound(s, 1, true);
    const double r = run(2).frame_rms(1);
    rt::audio_stop_sound(v);
    run(1);
    return r;
  }
};

enum class FadeOf { Sound, Group, Voice };

TEST_F(AudioMixing, AFadeInMillisecondsIsAStraightLineOverItsFrames) {
  for (FadeOf what : {FadeOf::Sound, FadeOf::Group, FadeOf::Voice}) {
    SCOPED_TRACE(static_cast<int>(what));
    rt::audio_system_init(false);
    const rt::Sound s = frame_sine("aFaded", rt::AudioGroup::Music);
    const rt::Voice v = rt::audio_play_sound(s, 1, true);
    const double full = run(3).frame_rms(2);
    ASSERT_GT(full, 0.05);

    auto fade = [&](double gain, double ms) {
      switch (what) {
        case FadeOf::Sound:
          rt::audio_sound_gain(s, gain, ms);
          break;
        case FadeOf::Group:
          rt::audio_group_set_gain(rt::AudioGroup::Music, gain, ms);
          break;
        case FadeOf::Voice:
          rt::audio_sound_gain(v, gain, ms);
          break;
      }
    };
    auto gain_now = [&] {
      switch (what) {
        case FadeOf::Sound:
          return rt::audio_sound_get_gain(s);
        case FadeOf::Group:
          return rt::audio_group_get_gain(rt::AudioGroup::Music);
        default:
          return rt::audio_sound_get_gain(v);
      }
    };

    fade(0, 1000);  // 60 frames
    EXPECT_DOUBLE_EQ(gain_now(), 1.0) << "the fade moves with the frames, not at the call";
    const Signal sig = run(70);
    // Frame n ramps from 1 - n/60 to 1 - (n+1)/60.
    for (int n : {0, 15, 30, 45, 58})
      EXPECT_NEAR(sig.frame_rms(n), full * (1 - (n + 0.5) / 60), 0.002 * full) << "frame " << n;
    EXPECT_EQ(sig.peak(60 * kFrame, sig.frames()), 0.0);
    EXPECT_DOUBLE_EQ(gain_now(), 0.0);
    EXPECT_TRUE(rt::audio_is_playing(v)) << "silent is not stopped";
  }
}

TEST_F(AudioMixing, ANewFadeStartsWhereTheOldOneIsAndReplacesIt) {
  const rt::Sound s = tone("aRefaded", 4.0);
  rt::audio_sound_gain(s, 0, 1000);
  for (int i = 0; i < 30; ++i) rt::audio_system_frame();
  EXPECT_NEAR(rt::audio_sound_get_gain(s), 0.5, 1e-12);
  rt::audio_sound_gain(s, 1, 500);  // 30 frames for the remaining half
  for (int i = 0; i < 15; ++i) rt::audio_system_frame();
  EXPECT_NEAR(rt::audio_sound_get_gain(s), 0.75, 1e-12);
  for (int i = 0; i < 15; ++i) rt::audio_system_frame();
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(s), 1.0);
  for (int i = 0; i < 15; ++i) rt::audio_system_frame();
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(s), 1.0) << "and stays there";

  // Shorter than a frame (0 or 1 ms) is at once, even before the next frame.
  rt::audio_sound_gain(s, 0.3, 1);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(s), 0.3);
  rt::audio_group_set_gain(rt::AudioGroup::Voices, 0.2, 0);
  EXPECT_DOUBLE_EQ(rt::audio_group_get_gain(rt::AudioGroup::Voices), 0.2);
  // A fade of 110 ms is 6.6 frames: it lands on its target on the seventh.
  rt::audio_sound_gain(s, 1, 110);
  for (int i = 0; i < 6; ++i) rt::audio_system_frame();
  EXPECT_LT(rt::audio_sound_get_gain(s), 1.0);
  rt::audio_system_frame();
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_gain(s), 1.0);
}

struct GainCase {
  const char* what;
  double master, group, sound, voice, emitter;
};

TEST_F(AudioMixing, MasterGroupSoundVoiceAndEmitterGainsMultiply) {
  const GainCase cases[] = {
      {"voice at play", 1, 1, 1, 0.5, 1}, {"sound", 1, 1, 0.5, 1, 1},
      {"group", 1, 0.5, 1, 1, 1},         {"master", 0.5, 1, 1, 1, 1},
      {"emitter", 1, 1, 1, 1, 0.5},       {"all together", 0.8, 0.5, 0.5, 0.5, 0.5},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::audio_system_init(false);
    const rt::Sound s = tone("aGains", 4.0, true, rt::AudioGroup::Voices);
    const double full = reference_rms(s);
    rt::audio_master_gain(c.master);
    rt::audio_group_set_gain(rt::AudioGroup::Voices, c.group, 0);
    rt::audio_sound_gain(s, c.sound, 0);
    // On the listener's own spot: no pan, no fall-off, only the emitter's gain.
    const rt::Emitter e = rt::audio_emitter_create();
    rt::audio_emitter_gain(e, c.emitter);
    rt::audio_play_sound_on(e, s, 1, true, c.voice);
    const double got = run(2).frame_rms(1, 0);
    EXPECT_NEAR(got, full * c.master * c.group * c.sound * c.voice * c.emitter, 0.005 * full);
  }
}

TEST_F(AudioMixing, PitchScalesTheFrequencyAndTheTrackSpeed) {
  const rt::Sound s = tone("aPitched", 4.0);
  constexpr int kFrames = 30;  // half a second
  auto crossings = [&](double sound_pitch, double voice_pitch, double* position) {
    rt::audio_sound_pitch(s, sound_pitch);
    const rt::Voice v = rt::audio_play_sound(s, 1, true, 1, 0, voice_pitch);
    const Signal sig = run(kFrames + 2);
    if (position) *position = rt::audio_sound_get_track_position(v);
    rt::audio_stop_sound(v);
    run(1);
    return sig.zero_crossings(2 * kFrame, (kFrames + 2) * kFrame);
  };
  const int base = crossings(1, 1, nullptr);
  // A steady placeholder sits between 220 and 440 Hz: two crossings per cycle.
  EXPECT_GT(base, 2 * 215 * 0.5);
  EXPECT_LT(base, 2 * 445 * 0.5);

  struct Case {
    double sound, voice;
  };
  for (Case c : {Case{2, 1}, Case{1, 1.5}, Case{0.5, 1.5}, Case{1, 0.25}}) {
    SCOPED_TRACE(std::to_string(c.sound) + " x " + std::to_string(c.voice));
    double pos = 0;
    const int got = crossings(c.sound, c.voice, &pos);
    EXPECT_NEAR(got, base * c.sound * c.voice, 0.01 * base * c.sound * c.voice + 2);
    EXPECT_NEAR(pos, (kFrames + 2) / 60.0 * c.sound * c.voice, 1e-9);
  }
  // The sound's pitch reaches voices already playing.
  rt::audio_sound_pitch(s, 1);
  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  run(2);
  rt::audio_sound_pitch(s, 2);
  const Signal faster = run(kFrames + 1);
  EXPECT_NEAR(faster.zero_crossings(kFrame, (kFrames + 1) * kFrame), 2 * base, 0.01 * 2 * base + 2);
  rt::audio_stop_sound(v);
}

struct PanCase {
  const char* what;
  double ex, ey;       // emitter, with the listener at (100, 100)
  double left, right;  // expected gain of each ear
};

TEST_F(AudioMixing, AnEmitterIsPannedByWhereItLiesFromTheListener) {
  const PanCase cases[] = {
      {"left", 0, 100, 1, 0},
      {"right", 300, 100, 0, 1},
      {"straight ahead", 100, 250, 1, 1},
      {"45 degrees right", 150, 150, 1 - std::numbers::sqrt2 / 2, 1},
      {"on the listener", 100, 100, 1, 1},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::audio_system_init(false);
    const rt::Sound s = tone("aPanned", 4.0);
    const double full = reference_rms(s);
    rt::audio_listener_position(100, 100);
    const rt::Emitter e = rt::audio_emitter_create();
    rt::audio_emitter_position(e, c.ex, c.ey);
    rt::audio_play_sound_on(e, s, 1, true);
    const Signal sig = run(2);
    EXPECT_NEAR(sig.frame_rms(1, 0), c.left * full, 0.005 * full);
    EXPECT_NEAR(sig.frame_rms(1, 1), c.right * full, 0.005 * full);
  }
}

TEST_F(AudioMixing, TurningTheListenerAroundSwapsTheEars) {
  const rt::Sound s = tone("aPannedTurned", 4.0);
  const double full = reference_rms(s);
  // Facing +z with y up, as a 3D scene would, the right ear points to -x.
  rt::audio_listener_orientation(0, 0, 1, 0, 1, 0);
  const rt::Emitter e = rt::audio_emitter_create();
  rt::audio_emitter_position(e, 50, 0);
  rt::audio_play_sound_on(e, s, 1, true);
  const Signal sig = run(2);
  EXPECT_NEAR(sig.frame_rms(1, 0), full, 0.005 * full);
  EXPECT_NEAR(sig.frame_rms(1, 1), 0, 0.005 * full);
}

struct FalloffCase {
  double ref, max, factor;
  double distance;
  double gain;
};

TEST_F(AudioMixing, LinearFalloffFromTheReferenceToTheMaximumDistance) {
  const FalloffCase cases[] = {
      {100, 300, 1, 0, 1},       {100, 300, 1, 100, 1},     {100, 300, 1, 150, 0.75},
      {100, 300, 1, 200, 0.5},   {100, 300, 1, 300, 0},     {100, 300, 1, 900, 0},
      {100, 300, 0.5, 300, 0.5}, {100, 300, 0.5, 600, 0.5}, {100, 300, 2, 200, 0},
      {100, 100, 1, 100, 1},     {100, 100, 1, 101, 0},
  };
  const rt::Sound s = tone("aFalling", 4.0);
  const double full = reference_rms(s);
  for (const FalloffCase& c : cases) {
    SCOPED_TRACE("ref " + std::to_string(c.ref) + " max " + std::to_string(c.max) + " factor " +
                 std::to_string(c.factor) + " at " + std::to_string(c.distance));
    // Straight ahead of the listener: both ears alike, only the distance counts.
    const rt::Emitter e = rt::audio_emitter_create();
    rt::audio_emitter_position(e, 0, c.distance);
    rt::audio_emitter_falloff(e, c.ref, c.max, c.factor);
    rt::audio_play_sound_on(e, s, 1, true);
    const Signal sig = run(2);
    EXPECT_NEAR(sig.frame_rms(1, 0), c.gain * full, 0.005 * full);
    EXPECT_NEAR(sig.frame_rms(1, 1), c.gain * full, 0.005 * full);
    rt::audio_emitter_free(e);
    run(1);
  }
}

TEST_F(AudioMixing, VoicesFollowTheirEmitterAndStopWhenItIsFreed) {
  const rt::Sound s = tone("aFollowing", 4.0);
  const rt::Emitter e = rt::audio_emitter_create();
  rt::audio_emitter_position(e, -80, 0);
  const rt::Voice v = rt::audio_play_sound_on(e, s, 1, true);
  const Signal left = run(3);
  EXPECT_GT(left.frame_rms(2, 0), 0.05);
  EXPECT_EQ(left.frame_rms(2, 1), 0.0);

  rt::audio_emitter_position(e, 80, 0);
  const Signal right = run(3);
  EXPECT_EQ(right.frame_rms(2, 0), 0.0);
  EXPECT_GT(right.frame_rms(2, 1), 0.05);

  rt::audio_emitter_free(e);
  EXPECT_FALSE(rt::audio_emitter_exists(e));
  EXPECT_FALSE(rt::audio_is_playing(v));
  EXPECT_EQ(run(2).peak(kFrame, 2 * kFrame), 0.0);
  EXPECT_FALSE(rt::audio_play_sound_on(e, s, 1, true).valid());
}

// --- Loops ---------------------------------------------------------------------------------------

class AudioLoops : public AudioTest {};

TEST_F(AudioLoops, NoClickWhereALoopSectionWrapsAround) {
  // A file whose section holds whole cycles of a 500 Hz sine, with loud garbage after the
  // section's end that a seam reading past it would let through.
  std::vector<std::int16_t> pcm(48000 * 4 / 10);
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = i < 14400
                 ? static_cast<std::int16_t>(16000 * std::sin(2 * std::numbers::pi * i / 96.0))
                 : 30000;
  const rt::Sound file = wav_sound("aSeamFile", pcm, 0.1, 0.3);
  // A placeholder loop (moving noise, a second long) given a section of no whole period at run
  // time: it snaps to its period, so it wraps as smoothly as its own samples run.
  rt::SoundDef ambience;
  ambience.name = "aAmbienceSeam";
  ambience.length = 1.0;
  ambience.loop = true;
  const rt::Sound placeholder = rt::sound_add(ambience);

  struct Case {
    const char* what;
    rt::Sound s;
    double pitch;
    double loop_start, loop_end;  // set at run time when loop_end > 0
    int first_pass_end;           // samples of the untouched first pass
  };
  for (const Case& c : {Case{"file", file, 1.3, 0, 0, 4000}, Case{"file, slower", file, 0.77, 0, 0, 4000},
                        Case{"placeholder", placeholder, 1.0, 0.1037, 0.3519, audio_test::kRate - 10}}) {
    SCOPED_TRACE(c.what);
    if (c.loop_end > 0) {
      rt::audio_sound_loop_start(c.s, c.loop_start);
      rt::audio_sound_loop_end(c.s, c.loop_end);
    }
    const rt::Voice v = rt::audio_play_sound(c.s, 1, true, 1, 0, c.pitch);
    const Signal sig = run(120);  // two seconds: several turns of the loop
    // The steepest step of the untouched first pass bounds every step after it.
    const double first_pass = sig.max_delta(10, c.first_pass_end);
    ASSERT_GT(first_pass, 0.0);
    EXPECT_LE(sig.max_delta(10, sig.frames()), 1.05 * first_pass);
    EXPECT_TRUE(rt::audio_is_playing(v));
    rt::audio_stop_sound(v);
    run(1);
  }
}

TEST_F(AudioLoops, AfterTheFirstPassPlaybackStaysInsideTheSection) {
  // A ramp: each sample's value tells where in the sound it comes from.
  std::vector<std::int16_t> pcm(48000);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(i * 30000 / 48000);
  const rt::Sound s = wav_sound("aRamp", pcm, 0, 0);
  rt::audio_sound_loop_start(s, 0.25);
  rt::audio_sound_loop_end(s, 0.5);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_start(s), 0.25);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_loop_end(s), 0.5);
  const double lo = 0.25 * 30000 / 32768, hi = 0.5 * 30000 / 32768;

  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  Signal intro = run(15);  // the first quarter second comes from before the section
  EXPECT_LT(intro.at(100, 0), lo);
  bool wrapped = false;
  double last = 0;
  for (int f = 0; f < 120; ++f) {
    const Signal sig = run(1);
    const double pos = rt::audio_sound_get_track_position(v);
    if (pos < last) wrapped = true;
    last = pos;
    if (f < 15) continue;  // still on its way to the section's end
    EXPECT_GE(pos, 0.25);
    EXPECT_LT(pos, 0.5);
    for (int i = 0; i < sig.frames(); ++i) {
      ASSERT_GE(sig.at(i, 0), lo - 1e-4) << "frame " << f << " sample " << i;
      ASSERT_LE(sig.at(i, 0), hi + 1e-4) << "frame " << f << " sample " << i;
    }
  }
  EXPECT_TRUE(wrapped);

  // An end of 0 is the end of the sound.
  rt::audio_sound_loop_end(s, 0);
  const Signal whole = run(60);
  EXPECT_GT(whole.peak(0, whole.frames()), 0.9 * 30000 / 32768);
  EXPECT_GE(rt::audio_sound_get_track_position(v), 0.25);
}

TEST_F(AudioLoops, APlayOnceIgnoresTheSectionAndEnds) {
  std::vector<std::int16_t> pcm(24000, 1000);
  const rt::Sound s = wav_sound("aOnceSection", pcm, 0.1, 0.2);
  const rt::Voice v = rt::audio_play_sound(s, 1, false);
  run(29);
  EXPECT_TRUE(rt::audio_is_playing(v));
  run(1);
  EXPECT_FALSE(rt::audio_is_playing(v));
}

}  // namespace

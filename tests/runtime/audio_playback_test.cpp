// Voices: playing, stopping, pausing, when a voice ends, and who loses at the voice limit.
#include <string>
#include <vector>

#include "audio_fixture.h"

namespace {

using audio_test::AudioTest;
using audio_test::kFrame;

// Drives voices through play, stop, pause and resume, then checks both the state queries and the
// rendered samples. State is asserted straight after a call, while signal checks go through run(),
// which advances a game frame and renders its samples in turn. Sounds come from tone(), whose
// looping form has an amplitude of 0.12 and so an RMS near 0.085; the recurring 0.05 threshold
// sits between that and silence. Tests that loop over cases call audio_system_init again, so
// voices and gains from one case do not reach the next.
class AudioPlayback : public AudioTest {};

// The routes by which a voice can be stopped; the test below holds them to the same fade and the
// same immediate change of state.
enum class StopBy { Voice, Sound, All, Group };

TEST_F(AudioPlayback, StoppedVoiceFallsSilentWithinTwoMilliseconds) {
  for (StopBy how : {StopBy::Voice, StopBy::Sound, StopBy::All, StopBy::Group}) {
    SCOPED_TRACE(static_cast<int>(how));
    rt::audio_system_init(false);
    const rt::Sound s = tone("aStopMe", 2.0);
    const rt::Voice v = rt::audio_play_sound(s, 1, true);
    ASSERT_TRUE(v.valid());
    EXPECT_GT(run(3).rms(), 0.05);
    switch (how) {
      case StopBy::Voice:
        rt::audio_stop_sound(v);
        break;
      case StopBy::Sound:
        rt::audio_stop_sound(s);
        break;
      case StopBy::All:
        rt::audio_stop_all();
        break;
      case StopBy::Group:
        rt::audio_group_stop_all(rt::AudioGroup::Effects);
        break;
    }
    // Not playing from the moment it is stopped, not from the next frame.
    EXPECT_FALSE(rt::audio_is_playing(v));
    EXPECT_FALSE(rt::audio_is_playing(s));
    // At 48 kHz two milliseconds are 96 samples, so the fade must be over well inside the first
    // rendered frame. The peak from sample 96 on is compared with exactly zero, which a long
    // decaying tail would fail.
    const audio_test::Signal after = run(3);
    EXPECT_GT(after.peak(0, 10), 0.0) << "a stop fades out rather than cutting mid-wave";
    EXPECT_EQ(after.peak(96, after.frames()), 0.0);
  }
}

TEST_F(AudioPlayback, StoppingAGroupLeavesTheOtherGroups) {
  const rt::Sound music = tone("aGroupMusic", 2.0, true, rt::AudioGroup::Music);
  const rt::Sound fx = tone("aGroupFx", 2.0, true, rt::AudioGroup::Effects);
  rt::audio_play_sound(music, 1, true);
  rt::audio_play_sound(fx, 1, true);
  // No frame runs between playing and stopping, so both answers below must come from the calls
  // themselves.
  rt::audio_group_stop_all(rt::AudioGroup::Effects);
  EXPECT_TRUE(rt::audio_is_playing(music));
  EXPECT_FALSE(rt::audio_is_playing(fx));
}

TEST_F(AudioPlayback, InstancesOfOneSoundAddUpAndStopTogether) {
  const rt::Sound a = tone("aInstances", 2.0);
  const rt::Sound b = tone("aInstancesOther", 2.0);
  // Measures one voice alone as the yardstick for the sums below. The second frame is used, past
  // the start of the voice, and the extra run(1) after the stop lets the fade-out drain before
  // anything else is measured.
  const double one = [&] {
    const rt::Voice v = rt::audio_play_sound(a, 1, true);
    const double r = run(2).frame_rms(1);
    rt::audio_stop_sound(v);
    run(1);
    return r;
  }();
  ASSERT_GT(one, 0.05);

  std::vector<rt::Voice> va;
  for (int i = 0; i < 3; ++i) va.push_back(rt::audio_play_sound(a, 1, true));
  const rt::Voice vb = rt::audio_play_sound(b, 1, true);
  EXPECT_EQ(rt::audio_voice_count(), 4);
  for (const rt::Voice& v : va) EXPECT_TRUE(rt::audio_is_playing(v));
  // Started together, the three are in phase: three times the amplitude.
  const audio_test::Signal together = run(2);
  // A lower bound, since the voice of b adds to the mix as well. Four amplitudes of 0.12 sum to at
  // most 0.48, short of full scale.
  EXPECT_GT(together.frame_rms(1), 2.5 * one);

  rt::audio_stop_sound(a);
  EXPECT_FALSE(rt::audio_is_playing(a));
  for (const rt::Voice& v : va) EXPECT_FALSE(rt::audio_is_playing(v));
  EXPECT_TRUE(rt::audio_is_playing(vb));
  // Stopped voices leave the count at once, even though their fade-outs have still to be rendered.
  EXPECT_EQ(rt::audio_voice_count(), 1);
  const audio_test::Signal rest = run(3);
  // Frame 2 lies past the fade-outs of the three stopped voices. Both tones are built with the
  // same length and loop flag, so their samples match and the level of a serves as reference for
  // b.
  EXPECT_NEAR(rest.frame_rms(2), one, 0.2 * one) << "only the other sound is left";
}

TEST_F(AudioPlayback, PausedVoicesCountAsPlayingButAreSilentAndHoldTheirPlace) {
  const rt::Sound s = tone("aPausable", 4.0);
  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  run(30);
  const double before = rt::audio_sound_get_track_position(v);
  EXPECT_NEAR(before, 0.5, 1e-9);

  // Pausing goes through the voice and resuming through the sound, with queries on both handles,
  // so the two views have to agree.
  rt::audio_pause_sound(v);
  EXPECT_TRUE(rt::audio_is_playing(s));
  EXPECT_TRUE(rt::audio_is_playing(v));
  EXPECT_TRUE(rt::audio_is_paused(s));
  const audio_test::Signal paused = run(20);
  // The first frame is left out because the pause may fade within it. The track position gets no
  // such allowance: it must equal the value from before the pause.
  EXPECT_EQ(paused.peak(kFrame, paused.frames()), 0.0);
  EXPECT_DOUBLE_EQ(rt::audio_sound_get_track_position(v), before);

  rt::audio_resume_sound(s);
  EXPECT_FALSE(rt::audio_is_paused(v));
  EXPECT_GT(run(2).frame_rms(1), 0.05);
  EXPECT_NEAR(rt::audio_sound_get_track_position(v), before + 2.0 / 60, 1e-9);
}

TEST_F(AudioPlayback, ResumeAllResumesExactlyWhatPauseAllPaused) {
  const rt::Sound a = tone("aPauseAllA", 4.0);
  const rt::Sound b = tone("aPauseAllB", 4.0);
  const rt::Sound c = tone("aPauseAllC", 4.0);
  const rt::Voice va = rt::audio_play_sound(a, 1, true);
  const rt::Voice vb = rt::audio_play_sound(b, 1, true);
  run(2);
  rt::audio_pause_sound(vb);  // paused on its own before
  rt::audio_pause_all();
  EXPECT_TRUE(rt::audio_is_paused(va));
  const audio_test::Signal all_paused = run(3);
  EXPECT_EQ(all_paused.peak(kFrame, all_paused.frames()), 0.0);

  // A sound started while everything is paused plays (a jingle over the pause menu).
  const rt::Voice vc = rt::audio_play_sound(c, 1, true);
  EXPECT_FALSE(rt::audio_is_paused(vc));
  // The other two voices are paused, so this level can come from the new voice alone.
  EXPECT_GT(run(2).frame_rms(1), 0.05);

  rt::audio_resume_all();
  EXPECT_FALSE(rt::audio_is_paused(va));
  EXPECT_TRUE(rt::audio_is_paused(vb)) << "paused separately before, so it stays paused";
  EXPECT_FALSE(rt::audio_is_paused(vc));

  // A later pause_all / resume_all pair does not wake it either.
  rt::audio_pause_all();
  rt::audio_resume_all();
  EXPECT_TRUE(rt::audio_is_paused(vb));
  rt::audio_resume_sound(vb);
  EXPECT_FALSE(rt::audio_is_paused(vb));
}

// The reverse order of the test above: the sound's own pause arrives during the global one and
// must be remembered separately, not absorbed by it.
TEST_F(AudioPlayback, PausingOneSoundWhileAllArePausedKeepsItPausedAfterResumeAll) {
  const rt::Sound a = tone("aPauseInside", 4.0);
  const rt::Voice v = rt::audio_play_sound(a, 1, true);
  rt::audio_pause_all();
  rt::audio_pause_sound(a);
  rt::audio_resume_all();
  EXPECT_TRUE(rt::audio_is_paused(v));
}

struct EndCase {
  const char* what;
  double length;  // seconds
  double pitch;
  double offset;       // seconds
  // With 10, the pause is set after frame 5 and lifted after frame 15, so frames 6 to 15 do not
  // advance the voice.
  int paused_frames;   // paused after the 5th frame for this many frames
  // One less than the frame on which the voice ends. At 60 frames a second, 0.5 s is 30 frames,
  // giving 29; 0.51 s is 30.6 frames, ending on the 31st, giving 30; pitch 2 or an offset of 0.25
  // s leaves 15 frames, giving 14.
  int playing_frames;  // frame ends after which it still plays
};

TEST_F(AudioPlayback, AVoiceStopsPlayingOnTheFrameItsLengthRunsOut) {
  const EndCase cases[] = {
      {"half a second", 0.5, 1, 0, 0, 29},          {"twice as fast", 0.5, 2, 0, 0, 14},
      {"a part frame more", 0.51, 1, 0, 0, 30},     {"started half way", 0.5, 1, 0.25, 0, 14},
      {"paused for ten frames", 0.5, 1, 0, 10, 39},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::audio_system_init(false);
    const rt::Sound s = tone(std::string("aEnds") + std::to_string(c.length), c.length, false);
    const rt::Voice v = rt::audio_play_sound(s, 1, false, 1, c.offset, c.pitch);
    for (int f = 1; f <= c.playing_frames; ++f) {
      // Frames advance without rendering, so the end of a voice must follow game frames and not
      // the samples drawn by the device.
      rt::audio_system_frame();
      if (f == 5 && c.paused_frames) rt::audio_pause_sound(v);
      // With no pause this also fires at frame 5, resuming a voice that was not paused, which must
      // change nothing.
      if (f == 5 + c.paused_frames) rt::audio_resume_sound(v);
      ASSERT_TRUE(rt::audio_is_playing(v)) << "ended early, after frame " << f;
    }
    rt::audio_system_frame();
    EXPECT_FALSE(rt::audio_is_playing(v));
    EXPECT_FALSE(rt::audio_is_playing(s));
  }
}

TEST_F(AudioPlayback, ALoopingVoicePlaysOnUntilStopped) {
  const rt::Sound s = tone("aLoopsOn", 0.5, false);
  // The sound is defined as non-looping; the loop argument of the play call decides for this
  // voice.
  const rt::Voice v = rt::audio_play_sound(s, 1, true);
  run(200);
  EXPECT_TRUE(rt::audio_is_playing(v));
  rt::audio_sound_loop(v, false);
  // After 200 frames the 30-frame sound is 20 frames into a pass, so about 10 remain; 31 covers a
  // whole length from wherever it stands.
  run(31);
  EXPECT_FALSE(rt::audio_is_playing(v)) << "once it stops looping it ends within one length";
}

struct StealCase {
  const char* what;
  int priority;      // of the new sound
  int expect_loser;  // index of the voice that makes room; -1: the new sound is refused
};

TEST_F(AudioPlayback, AtTheVoiceLimitTheLowestPriorityOldestVoiceLoses) {
  // The full house: priorities 5 everywhere except voice 10 (priority 2) and 20 (priority 2,
  // younger) and voice 30 (priority 9).
  auto priority_of = [](int i) { return i == 10 || i == 20 ? 2 : i == 30 ? 9 : 5; };
  const StealCase cases[] = {
      {"higher than the lowest: the oldest of the lowest goes", 7, 10},
      {"equal to the lowest: the oldest of the lowest goes", 2, 10},
      {"below everything: refused", 1, -1},
  };
  for (const StealCase& c : cases) {
    SCOPED_TRACE(c.what);
    rt::audio_system_init(false);
    const rt::Sound s = tone("aCrowd", 1.0);
    std::vector<rt::Voice> voices;
    // All voices start before the first frame, so their age must come from the order of the play
    // calls. The priorities above need a limit greater than 30.
    for (int i = 0; i < rt::kAudioMaxVoices; ++i)
      voices.push_back(rt::audio_play_sound(s, priority_of(i), true));
    run(1);
    ASSERT_EQ(rt::audio_voice_count(), rt::kAudioMaxVoices);

    const rt::Voice fresh = rt::audio_play_sound(s, c.priority, true);
    EXPECT_EQ(rt::audio_voice_count(), rt::kAudioMaxVoices);
    EXPECT_EQ(fresh.valid(), c.expect_loser >= 0);
    // Exactly the expected loser may have stopped. For a refusal the index is -1, which matches no
    // voice, so the whole house must still be playing.
    for (int i = 0; i < rt::kAudioMaxVoices; ++i)
      EXPECT_EQ(rt::audio_is_playing(voices[static_cast<size_t>(i)]), i != c.expect_loser)
          << "voice " << i;
  }
}

TEST_F(AudioPlayback, PausedVoicesHoldTheirPlaceAtTheLimit) {
  const rt::Sound s = tone("aCrowdPaused", 1.0);
  std::vector<rt::Voice> voices;
  for (int i = 0; i < rt::kAudioMaxVoices; ++i) voices.push_back(rt::audio_play_sound(s, 3, true));
  rt::audio_pause_all();
  EXPECT_FALSE(rt::audio_play_sound(s, 2, true).valid());
  // The house is full of priority 3, so an equal newcomer gets in by displacing the oldest, voice
  // 0, paused or not.
  EXPECT_TRUE(rt::audio_play_sound(s, 3, true).valid());
  EXPECT_FALSE(rt::audio_is_playing(voices[0]));
}

TEST_F(AudioPlayback, UnknownSoundsAndHandlesAreHarmless) {
  EXPECT_FALSE(rt::audio_play_sound(rt::Sound{}, 1, false).valid());
  EXPECT_FALSE(rt::audio_play_sound(rt::Sound{99999}, 1, false).valid());
  const rt::Voice gone{12345};
  rt::audio_stop_sound(gone);
  rt::audio_pause_sound(gone);
  rt::audio_sound_gain(gone, 0.5, 100);
  EXPECT_FALSE(rt::audio_is_playing(gone));
  EXPECT_FALSE(rt::audio_is_playing(rt::Sound{}));
  // No sound was added in this test, so exact silence shows that none of the calls above started
  // anything.
  EXPECT_EQ(run(2).peak(0, 2 * kFrame), 0.0);
}

TEST_F(AudioPlayback, StateDumpNamesTheVoicesWithGainsAndPositions) {
  const rt::Sound s = tone("aDumped", 2.0, true, rt::AudioGroup::Music);
  rt::audio_sound_gain(s, 0.25, 0);
  const rt::Voice v = rt::audio_play_sound(s, 7, true, 0.5);
  run(30);
  const nlohmann::json j = rt::audio_dump_state();
  ASSERT_EQ(j["voices"].size(), 1u);
  const auto& d = j["voices"][0];
  EXPECT_EQ(d["id"], v.id);
  EXPECT_EQ(d["sound"], "aDumped");
  EXPECT_EQ(d["group"], "music");
  EXPECT_EQ(d["priority"], 7);
  // The dump keeps gains apart: the voice reports its own 0.5 and the sound its 0.25, not the
  // product 0.125.
  EXPECT_EQ(d["gain"], 0.5);
  EXPECT_NEAR(d["position"].get<double>(), 0.5, 1e-9);
  EXPECT_EQ(j["sounds"]["aDumped"]["gain"], 0.25);
  EXPECT_EQ(j["groups"]["music"], 1.0);
}

}  // namespace

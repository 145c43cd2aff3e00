// The mixer: turns the voices the game thread describes into stereo samples.
//
// It runs on the audio device's thread (or on the caller's, offline) and knows nothing of sounds,
// groups, fades or emitters: once a frame the game thread sends it final left and right gains, a
// playback rate and a repeat section per voice, and it ramps to them over the frame's samples, so
// a fade made of per-frame steps comes out as one straight line.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/sound_data.h"
#include "audio/stream.h"

namespace rt::audio {

/// What the mixer is told about one voice each frame.
struct VoiceParams {
  std::uint32_t id = 0;
  float gain_left = 1, gain_right = 1;
  double rate = 1;  // source samples per output sample
  bool loop = false;
  bool paused = false;
  LoopSpan section;
};

struct MixEvent {
  enum class Kind { Start, Stop, Seek };
  Kind kind = Kind::Start;
  std::uint32_t id = 0;
  double position = 0;             // Start, Seek: in source samples
  std::shared_ptr<const Pcm> pcm;  // Start
  std::shared_ptr<Stream> stream;  // Start, for a streamed sound: the mixer reads only this
  VoiceParams params;              // Start
};

class Mixer {
 public:
  Mixer();
  /// Applies events in order, then the latest parameters (null: keep the ones in force).
  void apply(const std::vector<MixEvent>& events, const std::vector<VoiceParams>* params);
  /// Adds the voices into out (stereo, interleaved) after clearing it; clips to -1..1.
  void render(float* out, int frames);
  /// Moves every voice on as if `frames` samples had been rendered, without mixing them; a
  /// streamed voice still decodes what it passes, as a device would.
  void skip(int frames);
  /// Voices still sounding (including ones fading out after a stop).
  int voice_count() const { return static_cast<int>(voices_.size()); }
  void clear();

 private:
  struct Voice {
    std::uint32_t id = 0;
    std::shared_ptr<const Pcm> pcm;
    std::shared_ptr<Stream> stream;  // null: the samples are in pcm
    double pos = 0;
    VoiceParams p;
    float gl = 0, gr = 0;    // gains now
    float dgl = 0, dgr = 0;  // per-sample steps while ramping
    int ramp = 0;            // samples of ramp left
    float env = 1;           // click guard for starts, stops and pauses
    bool stopping = false;
    bool done = false;
  };
  void set_params(Voice& v, const VoiceParams& p, bool at_once);
  template <int Channels>
  void mix_voice(Voice& v, float* out, int frames);
  template <int Channels>
  void mix_run(Voice& v, const std::int16_t* data, std::int64_t base, float* out, int k);
  bool advance(Voice& v, double samples);

  std::vector<Voice> voices_;  // in id order (ids only grow)
  std::vector<float> scratch_;  // where skipped streams are mixed and dropped
  std::uint32_t last_started_ = 0;
};

/// The hand-over from the game thread to the mixer: events queue up in order, parameters are
/// replaced by the newest. The audio thread never waits for the game thread: when the lock is
/// busy it mixes with what it has and picks the news up on its next call.
class MixQueue {
 public:
  /// Game thread: appends the frame's events and replaces the parameters.
  void publish(std::vector<MixEvent>& events, std::vector<VoiceParams>& params);
  /// Mixer side: moves the waiting events into `events` (which should be empty) and, when newer
  /// parameters came, swaps them into `params`. Returns whether new parameters came. With
  /// wait false it gives up at once when the game thread holds the lock.
  bool take(std::vector<MixEvent>& events, std::vector<VoiceParams>& params, bool wait);
  void clear();

 private:
  std::mutex mutex_;
  std::vector<MixEvent> events_;
  std::vector<VoiceParams> params_;
  bool fresh_ = false;
};

}  // namespace rt::audio

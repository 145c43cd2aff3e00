// Sound on the game thread: voices, fades, groups, emitters and the listener, advanced once per
// frame, and the hand-over of each frame's state to the mixer (an SDL audio device or offline).
//
// Everything the game can ask (is it playing, what gain, where in the track) is answered from
// this state, which moves in whole frames. The device only ever hears about it, so a run without
// speakers, or with a slow device, behaves exactly like one with them.
#include "runtime/audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "audio/audio_system.h"
#include "audio/mixer.h"
#include "audio/sound_data.h"
#include "audio/stream.h"
#include "runtime/log.h"
#include "runtime/runtime.h"

namespace rt {
namespace {

using audio::MixEvent;

static_assert(kAudioSampleRate == kAudioSamplesPerFrame * kFrameRate);

constexpr double kMinPitch = 0.001;
constexpr double kMaxPitch = 32;
constexpr int kDeviceBufferSamples = 512;  // about 11 ms at 48 kHz

double sane_gain(double g) {
  return std::isfinite(g) ? std::max(0.0, g) : 0.0;
}
double sane_pitch(double p) {
  return std::isfinite(p) ? std::clamp(p, kMinPitch, kMaxPitch) : 1.0;
}

/// A value that moves linearly to its target, one step per frame.
struct Fade {
  double value = 1, target = 1, step = 0;
  int frames_left = 0;

  void set(double g, double ms) {
    g = sane_gain(g);
    const double frames = ms * kFrameRate / 1000.0;
    if (!(frames >= 1)) {  // also catches NaN
      value = target = g;
      frames_left = 0;
      return;
    }
    target = g;
    step = (g - value) / frames;
    // A fade of 6.6 frames takes 7 steps, the last one landing on the target.
    frames_left = static_cast<int>(std::ceil(frames - 1e-9));
  }
  void advance() {
    if (frames_left <= 0) return;
    value = --frames_left == 0 ? target : value + step;
  }
  bool moving() const { return frames_left > 0; }
};

struct SoundState {
  Fade gain;
  double pitch = 1;
  std::optional<double> loop_start, loop_end;  // set by the game, over the definition's
};

struct VoiceState {
  std::uint32_t id = 0;
  Sound sound;
  std::shared_ptr<const audio::Pcm> pcm;  // the samples it started with, even if reloaded
  std::shared_ptr<audio::Stream> stream;  // a streamed sound's own stream (the mixer reads it)
  int priority = 0;
  bool loop = false;
  Fade gain;
  double pitch = 1;
  std::uint32_t emitter = 0;
  bool paused_self = false;  // audio_pause_sound
  bool paused_all = false;   // audio_pause_all
  double pos = 0;            // in source samples
  bool announced = false;    // the mixer has been told to start it
  bool paused() const { return paused_self || paused_all; }
};

struct EmitterState {
  double x = 0, y = 0, z = 0;
  bool falloff = false;
  double ref = 0, max = 0, factor = 1;
  double gain = 1;
};

struct Listener {
  double x = 0, y = 0, z = 0;
  double right_x = 1, right_y = 0, right_z = 0;
};

struct System {
  // Game thread.
  std::vector<SoundState> sounds;
  std::vector<VoiceState> voices;  // in start order, so the oldest comes first
  std::array<Fade, kAudioGroupCount> groups;
  double master = 1;
  Listener listener;
  std::map<std::uint32_t, EmitterState> emitters;
  std::uint32_t next_voice = 1, next_emitter = 1;
  std::vector<MixEvent> events;  // since the last hand-over
  std::vector<audio::VoiceParams> params;
  int owed = 0;  // samples of the last frame not rendered yet (offline only)
  SDL_AudioDeviceID device = 0;

  audio::MixQueue queue;

  // Mixer side: the device's thread, or the game thread when offline.
  audio::Mixer mixer;
  std::vector<MixEvent> mix_events;
  std::vector<audio::VoiceParams> mix_params;

  // A program that ends without audio_system_shutdown must not leave the device's thread
  // mixing from a table that is being destroyed.
  ~System() {
    if (device) SDL_CloseAudioDevice(device);
  }
};

System& sys() {
  static System s;
  return s;
}

SoundState& sound_state(Sound s) {
  System& S = sys();
  const auto i = static_cast<size_t>(s.index);
  if (i >= S.sounds.size()) S.sounds.resize(i + 1);
  return S.sounds[i];
}

VoiceState* find_voice(Voice v) {
  for (VoiceState& s : sys().voices)
    if (s.id == v.id) return &s;
  return nullptr;
}

EmitterState* find_emitter(Emitter e) {
  auto& m = sys().emitters;
  auto it = m.find(e.id);
  return it == m.end() ? nullptr : &it->second;
}

const char* group_name(AudioGroup g) {
  switch (g) {
    case AudioGroup::Music:
      return "music";
    case AudioGroup::Voices:
      return "voices";
    default:
      return "effects";
  }
}

double loop_start_of(Sound s) {
  const SoundState& st = sound_state(s);
  if (st.loop_start) return *st.loop_start;
  const SoundDef* d = sound_get_def(s);
  return d ? d->loop_start : 0;
}

double loop_end_of(Sound s) {
  const SoundState& st = sound_state(s);
  if (st.loop_end) return *st.loop_end;
  const SoundDef* d = sound_get_def(s);
  return d ? d->loop_end : 0;
}

audio::LoopSpan section_of(const VoiceState& v) {
  return audio::loop_span(*v.pcm, loop_start_of(v.sound), loop_end_of(v.sound));
}

double rate_of(const VoiceState& v) {
  return static_cast<double>(v.pcm->rate) / kAudioSampleRate *
         sane_pitch(sound_state(v.sound).pitch * v.pitch);
}

double falloff_gain(const EmitterState& e, double d) {
  if (!e.falloff) return 1;
  if (e.max <= e.ref) return d <= e.ref ? 1 : 0;
  const double dc = std::clamp(d, e.ref, e.max);
  return std::clamp(1 - e.factor * (dc - e.ref) / (e.max - e.ref), 0.0, 1.0);
}

audio::VoiceParams params_of(const VoiceState& v) {
  const System& S = sys();
  double g = S.master * S.groups[static_cast<size_t>(audio_sound_get_group(v.sound))].value *
             sound_state(v.sound).gain.value * v.gain.value;
  double pan = 0;
  if (v.emitter) {
    if (auto it = S.emitters.find(v.emitter); it != S.emitters.end()) {
      const EmitterState& e = it->second;
      const Listener& l = S.listener;
      const double dx = e.x - l.x, dy = e.y - l.y, dz = e.z - l.z;
      const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
      g *= e.gain * falloff_gain(e, d);
      if (d > 1e-9)
        pan = std::clamp((dx * l.right_x + dy * l.right_y + dz * l.right_z) / d, -1.0, 1.0);
    }
  }
  audio::VoiceParams p;
  p.id = v.id;
  p.gain_left = static_cast<float>(g * (pan > 0 ? 1 - pan : 1));
  p.gain_right = static_cast<float>(g * (pan < 0 ? 1 + pan : 1));
  p.rate = rate_of(v);
  p.loop = v.loop;
  p.paused = v.paused();
  p.section = section_of(v);
  return p;
}

// Removes voices and tells the mixer about the ones it already plays.
template <class Pred>
void stop_where(Pred pred) {
  System& S = sys();
  std::erase_if(S.voices, [&](const VoiceState& v) {
    if (!pred(v)) return false;
    if (v.announced) {
      MixEvent e;
      e.kind = MixEvent::Kind::Stop;
      e.id = v.id;
      S.events.push_back(std::move(e));
    }
    return true;
  });
}

Voice play(Sound s, int priority, bool loop, double gain, double offset, double pitch,
           std::uint32_t emitter) {
  if (!audio::sound_entry(s)) {
    log_once("audio: a sound that is not in the table was played (id " + std::to_string(s.index) +
             ")");
    return no_voice;
  }
  System& S = sys();
  if (static_cast<int>(S.voices.size()) >= kAudioMaxVoices) {
    // min_element keeps the first of equals, and the list is in start order: the oldest.
    auto victim = std::min_element(
        S.voices.begin(), S.voices.end(),
        [](const VoiceState& a, const VoiceState& b) { return a.priority < b.priority; });
    if (priority < victim->priority) return no_voice;
    const std::uint32_t id = victim->id;
    stop_where([id](const VoiceState& v) { return v.id == id; });
  }
  VoiceState v;
  v.id = S.next_voice++;
  v.sound = s;
  audio::Playable source = audio::sound_acquire(s);
  v.pcm = std::move(source.pcm);
  v.stream = std::move(source.stream);
  v.priority = priority;
  v.loop = loop;
  v.gain.set(gain, 0);
  v.pitch = sane_pitch(pitch);
  v.emitter = emitter;
  v.pos = std::isfinite(offset) ? std::max(0.0, offset) * v.pcm->rate : 0.0;
  S.voices.push_back(std::move(v));
  return Voice{S.voices.back().id};
}

// Hands what came from the game thread to the mixer (on whichever thread mixes).
void mix_take(System& S, bool wait) {
  const bool fresh = S.queue.take(S.mix_events, S.mix_params, wait);
  if (fresh || !S.mix_events.empty()) S.mixer.apply(S.mix_events, fresh ? &S.mix_params : nullptr);
  S.mix_events.clear();
}

void SDLCALL device_callback(void* user, Uint8* stream, int len) {
  System& S = *static_cast<System*>(user);
  mix_take(S, false);
  S.mixer.render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void quit_sdl_audio() {
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The window may have closed already; the last user of SDL shuts it down.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The sound libraries under SDL (ALSA's above all) print their own complaints on stderr while
// they look for a device; what matters of them reaches us through SDL_GetError.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

void open_device(System& S) {
  std::string problem;
  {
    QuietStderr quiet;  // warnings go out once it is over, or they would be lost
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      problem = std::string("audio: no audio output (SDL: ") + SDL_GetError() + "); playing silent";
    } else {
      SDL_AudioSpec want{}, have{};
      want.freq = kAudioSampleRate;
      want.format = AUDIO_F32SYS;
      want.channels = 2;
      want.samples = kDeviceBufferSamples;
      want.callback = device_callback;
      want.userdata = &S;
      // No changes allowed: SDL converts to whatever the hardware takes.
      S.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (!S.device) {
        problem = std::string("audio: cannot open the audio device (SDL: ") + SDL_GetError() +
                  "); playing silent";
        quit_sdl_audio();
      }
    }
  }
  if (!problem.empty()) {
    warn(problem);
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  log(std::string("audio: output on the ") + (driver ? driver : "?") + " driver, 48000 Hz stereo");
  SDL_PauseAudioDevice(S.device, 0);
}

}  // namespace

// --- Life and the frame --------------------------------------------------------------------------

void audio_system_init(bool open) {
  audio_system_shutdown();
  if (open) open_device(sys());
}

void audio_system_shutdown() {
  System& S = sys();
  if (S.device) {
    SDL_CloseAudioDevice(S.device);  // waits for a callback in progress
    S.device = 0;
    quit_sdl_audio();
  }
  S.sounds.clear();
  S.voices.clear();
  S.groups = {};
  S.master = 1;
  S.listener = {};
  S.emitters.clear();
  S.next_voice = 1;
  S.next_emitter = 1;
  S.events.clear();
  S.params.clear();
  S.owed = 0;
  S.queue.clear();
  S.mixer.clear();
  S.mix_events.clear();
  S.mix_params.clear();
}

void audio_system_frame() {
  System& S = sys();
  if (!S.device) {
    // Offline, the last frame's samples that nobody rendered are passed over, not kept waiting.
    mix_take(S, true);
    S.mixer.skip(S.owed);
    S.owed = 0;
  }
  for (Fade& g : S.groups) g.advance();
  for (SoundState& s : S.sounds) s.gain.advance();
  for (VoiceState& v : S.voices) v.gain.advance();

  S.params.clear();
  for (VoiceState& v : S.voices) {
    audio::VoiceParams p = params_of(v);
    if (!v.announced) {
      MixEvent e;
      e.kind = MixEvent::Kind::Start;
      e.id = v.id;
      e.position = v.pos;
      e.pcm = v.pcm;
      e.stream = v.stream;
      e.params = p;
      S.events.push_back(std::move(e));
      v.announced = true;
    }
    S.params.push_back(p);
  }
  S.queue.publish(S.events, S.params);
  if (!S.device) S.owed = kAudioSamplesPerFrame;

  // The frame's worth of sound is now on its way: move the voices on and end the finished ones.
  // A voice ending here needs no stop: the mixer plays its last samples and lets it go.
  std::erase_if(S.voices, [](VoiceState& v) {
    if (v.stream && v.stream->broken_at() >= 0) {
      // The mixer found the file ending short of its length and stopped there; so does the voice.
      log_once("sound " + sound_get_name(v.sound) + ": " + v.pcm->stream_path +
               " is cut short or damaged: streaming stopped at sample " +
               std::to_string(v.stream->broken_at()) + " of " + std::to_string(v.pcm->frames));
      return true;
    }
    if (v.paused()) return false;
    v.pos += rate_of(v) * kAudioSamplesPerFrame;
    if (!v.loop) return v.pos >= static_cast<double>(v.pcm->frames);
    const audio::LoopSpan s = section_of(v);
    if (v.pos >= static_cast<double>(s.end))
      v.pos = static_cast<double>(s.start) +
              std::fmod(v.pos - static_cast<double>(s.start), static_cast<double>(s.length()));
    return false;
  });
}

bool audio_device_open() {
  return sys().device != 0;
}

bool audio_render(float* out, int frames) {
  System& S = sys();
  if (frames <= 0) return S.device == 0;
  if (S.device) {
    std::fill(out, out + 2 * static_cast<size_t>(frames), 0.0f);
    return false;
  }
  mix_take(S, true);
  S.mixer.render(out, frames);
  S.owed = std::max(0, S.owed - frames);
  return true;
}

nlohmann::json audio_dump_state() {
  System& S = sys();
  nlohmann::json out;
  nlohmann::json voices = nlohmann::json::array();
  for (const VoiceState& v : S.voices) {
    nlohmann::json j;
    j["id"] = v.id;
    j["sound"] = sound_get_name(v.sound);
    j["group"] = group_name(audio_sound_get_group(v.sound));
    j["priority"] = v.priority;
    j["loop"] = v.loop;
    j["paused"] = v.paused();
    j["position"] = v.pos / v.pcm->rate;
    j["gain"] = v.gain.value;
    j["pitch"] = v.pitch;
    j["emitter"] = v.emitter ? nlohmann::json(v.emitter) : nlohmann::json(nullptr);
    voices.push_back(std::move(j));
  }
  out["voices"] = std::move(voices);
  // Only sounds the game has changed: a table of hundreds of defaults says nothing.
  nlohmann::json sounds = nlohmann::json::object();
  for (size_t i = 0; i < S.sounds.size(); ++i) {
    const SoundState& st = S.sounds[i];
    if (st.gain.value == 1 && !st.gain.moving() && st.pitch == 1 && !st.loop_start && !st.loop_end)
      continue;
    const Sound s{static_cast<std::int32_t>(i)};
    nlohmann::json j;
    j["gain"] = st.gain.value;
    if (st.gain.moving()) j["gain_target"] = st.gain.target;
    j["pitch"] = st.pitch;
    j["loop_start"] = loop_start_of(s);
    j["loop_end"] = loop_end_of(s);
    sounds[sound_get_name(s)] = std::move(j);
  }
  out["sounds"] = std::move(sounds);
  nlohmann::json groups = nlohmann::json::object();
  for (int g = 0; g < kAudioGroupCount; ++g)
    groups[group_name(static_cast<AudioGroup>(g))] = S.groups[static_cast<size_t>(g)].value;
  out["groups"] = std::move(groups);
  out["master"] = S.master;
  out["listener"] = {{"x", S.listener.x}, {"y", S.listener.y}, {"z", S.listener.z}};
  nlohmann::json emitters = nlohmann::json::array();
  for (const auto& [id, e] : S.emitters) {
    nlohmann::json j = {{"id", id}, {"x", e.x}, {"y", e.y}, {"z", e.z}, {"gain", e.gain}};
    j["falloff"] = e.falloff ? nlohmann::json::array({e.ref, e.max, e.factor}) : nlohmann::json();
    emitters.push_back(std::move(j));
  }
  out["emitters"] = std::move(emitters);
  return out;
}

// --- Playing and stopping ------------------------------------------------------------------------

Voice audio_play_sound(Sound s, int priority, bool loop, double gain, double offset, double pitch) {
  return play(s, priority, loop, gain, offset, pitch, 0);
}

Voice audio_play_sound_on(Emitter e, Sound s, int priority, bool loop, double gain, double offset,
                          double pitch) {
  if (!find_emitter(e)) {
    log_once("audio: " + sound_get_name(s) + " played on an emitter that does not exist");
    return no_voice;
  }
  return play(s, priority, loop, gain, offset, pitch, e.id);
}

void audio_stop_sound(Sound s) {
  stop_where([s](const VoiceState& v) { return v.sound == s; });
}
void audio_stop_sound(Voice voice) {
  stop_where([voice](const VoiceState& v) { return v.id == voice.id; });
}
void audio_stop_all() {
  stop_where([](const VoiceState&) { return true; });
}
void audio_group_stop_all(AudioGroup g) {
  stop_where([g](const VoiceState& v) { return audio_sound_get_group(v.sound) == g; });
}

bool audio_is_playing(Sound s) {
  const auto& vs = sys().voices;
  return std::any_of(vs.begin(), vs.end(), [s](const VoiceState& v) { return v.sound == s; });
}
bool audio_is_playing(Voice v) {
  return find_voice(v) != nullptr;
}

bool audio_is_paused(Sound s) {
  const auto& vs = sys().voices;
  return std::any_of(vs.begin(), vs.end(),
                     [s](const VoiceState& v) { return v.sound == s && v.paused(); });
}
bool audio_is_paused(Voice v) {
  const VoiceState* s = find_voice(v);
  return s && s->paused();
}

int audio_voice_count() {
  return static_cast<int>(sys().voices.size());
}
int audio_voice_count(Sound s) {
  const auto& vs = sys().voices;
  return static_cast<int>(
      std::count_if(vs.begin(), vs.end(), [s](const VoiceState& v) { return v.sound == s; }));
}

void audio_pause_sound(Sound s) {
  for (VoiceState& v : sys().voices)
    if (v.sound == s) v.paused_self = true;
}
void audio_pause_sound(Voice voice) {
  if (VoiceState* v = find_voice(voice)) v->paused_self = true;
}
void audio_resume_sound(Sound s) {
  for (VoiceState& v : sys().voices)
    if (v.sound == s) v.paused_self = v.paused_all = false;
}
void audio_resume_sound(Voice voice) {
  if (VoiceState* v = find_voice(voice)) v->paused_self = v->paused_all = false;
}
void audio_pause_all() {
  for (VoiceState& v : sys().voices)
    if (!v.paused()) v.paused_all = true;
}
void audio_resume_all() {
  for (VoiceState& v : sys().voices) v.paused_all = false;
}

// --- Gain, pitch, position -----------------------------------------------------------------------

void audio_sound_gain(Sound s, double gain, double ms) {
  if (audio::sound_entry(s)) sound_state(s).gain.set(gain, ms);
}
void audio_sound_gain(Voice voice, double gain, double ms) {
  if (VoiceState* v = find_voice(voice)) v->gain.set(gain, ms);
}
double audio_sound_get_gain(Sound s) {
  return audio::sound_entry(s) ? sound_state(s).gain.value : 0.0;
}
double audio_sound_get_gain(Voice voice) {
  const VoiceState* v = find_voice(voice);
  return v ? v->gain.value : 0.0;
}

void audio_sound_pitch(Sound s, double pitch) {
  if (audio::sound_entry(s)) sound_state(s).pitch = sane_pitch(pitch);
}
void audio_sound_pitch(Voice voice, double pitch) {
  if (VoiceState* v = find_voice(voice)) v->pitch = sane_pitch(pitch);
}
double audio_sound_get_pitch(Sound s) {
  return audio::sound_entry(s) ? sound_state(s).pitch : 1.0;
}
double audio_sound_get_pitch(Voice voice) {
  const VoiceState* v = find_voice(voice);
  return v ? v->pitch : 1.0;
}

double audio_sound_get_track_position(Voice voice) {
  const VoiceState* v = find_voice(voice);
  return v ? v->pos / v->pcm->rate : 0.0;
}

void audio_sound_set_track_position(Voice voice, double seconds) {
  VoiceState* v = find_voice(voice);
  if (!v) return;
  v->pos = std::isfinite(seconds) ? std::max(0.0, seconds) * v->pcm->rate : 0.0;
  if (v->announced) {
    MixEvent e;
    e.kind = MixEvent::Kind::Seek;
    e.id = v->id;
    e.position = v->pos;
    sys().events.push_back(std::move(e));
  }
}

void audio_sound_loop(Voice voice, bool loop) {
  if (VoiceState* v = find_voice(voice)) v->loop = loop;
}

void audio_sound_loop_start(Sound s, double seconds) {
  if (audio::sound_entry(s)) sound_state(s).loop_start = std::max(0.0, seconds);
}
void audio_sound_loop_end(Sound s, double seconds) {
  if (audio::sound_entry(s)) sound_state(s).loop_end = std::max(0.0, seconds);
}
double audio_sound_get_loop_start(Sound s) {
  return audio::sound_entry(s) ? loop_start_of(s) : 0;
}
double audio_sound_get_loop_end(Sound s) {
  return audio::sound_entry(s) ? loop_end_of(s) : 0;
}

void audio_group_set_gain(AudioGroup g, double gain, double ms) {
  const auto i = static_cast<size_t>(g);
  if (i < sys().groups.size()) sys().groups[i].set(gain, ms);
}
double audio_group_get_gain(AudioGroup g) {
  const auto i = static_cast<size_t>(g);
  return i < sys().groups.size() ? sys().groups[i].value : 0.0;
}
void audio_master_gain(double gain) {
  sys().master = sane_gain(gain);
}
double audio_get_master_gain() {
  return sys().master;
}

// --- Listener and emitters -----------------------------------------------------------------------

void audio_listener_position(double x, double y, double z) {
  Listener& l = sys().listener;
  l.x = x;
  l.y = y;
  l.z = z;
}

void audio_listener_orientation(double lx, double ly, double lz, double ux, double uy, double uz) {
  const double rx = ly * uz - lz * uy, ry = lz * ux - lx * uz, rz = lx * uy - ly * ux;
  const double len = std::sqrt(rx * rx + ry * ry + rz * rz);
  Listener& l = sys().listener;
  if (!(len > 1e-12)) {
    log_once("audio: listener orientation with look and up along one line; keeping the old one");
    return;
  }
  l.right_x = rx / len;
  l.right_y = ry / len;
  l.right_z = rz / len;
}

double audio_listener_x() {
  return sys().listener.x;
}
double audio_listener_y() {
  return sys().listener.y;
}

std::vector<ListenerInfo> audio_listeners() {
  return {ListenerInfo{.index = 0, .name = "default", .mask = 1}};
}

Emitter audio_emitter_create() {
  System& S = sys();
  const std::uint32_t id = S.next_emitter++;
  S.emitters.emplace(id, EmitterState{});
  return Emitter{id};
}

bool audio_emitter_exists(Emitter e) {
  return find_emitter(e) != nullptr;
}

void audio_emitter_free(Emitter e) {
  if (!find_emitter(e)) return;
  stop_where([e](const VoiceState& v) { return v.emitter == e.id; });
  sys().emitters.erase(e.id);
}

void audio_emitter_position(Emitter e, double x, double y, double z) {
  if (EmitterState* s = find_emitter(e)) {
    s->x = x;
    s->y = y;
    s->z = z;
  }
}

void audio_emitter_falloff(Emitter e, double ref, double max, double factor) {
  if (EmitterState* s = find_emitter(e)) {
    s->falloff = true;
    s->ref = std::max(0.0, ref);
    s->max = std::max(0.0, max);
    s->factor = std::max(0.0, factor);
  }
}

void audio_emitter_gain(Emitter e, double gain) {
  if (EmitterState* s = find_emitter(e)) s->gain = sane_gain(gain);
}

}  // namespace rt

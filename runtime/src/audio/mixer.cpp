// The mixer's inner loop: linear-interpolation resampling, gain ramps and click guards.
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_system.h"

namespace rt::audio {
namespace {

// Gain changes spread over one frame of samples: the game sends a new value every frame.
constexpr int kRampSamples = kAudioSamplesPerFrame;
// Starts, stops and pauses fade over 2 ms: short enough to feel instant, long enough not to click.
constexpr float kGuardStep = 1.0f / 96.0f;
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

// Room for the voices the game has let go of that are still fading out or playing their last
// samples, so the audio thread never has to grow the list.
Mixer::Mixer() {
  voices_.reserve(4 * kAudioMaxVoices);
}

void Mixer::clear() {
  voices_.clear();
  last_started_ = 0;
}

void Mixer::set_params(Voice& v, const VoiceParams& p, bool at_once) {
  v.p = p;
  if (at_once) {
    v.gl = p.gain_left;
    v.gr = p.gain_right;
    v.ramp = 0;
    return;
  }
  v.dgl = (p.gain_left - v.gl) / kRampSamples;
  v.dgr = (p.gain_right - v.gr) / kRampSamples;
  v.ramp = kRampSamples;
}

void Mixer::apply(const std::vector<MixEvent>& events, const std::vector<VoiceParams>* params) {
  auto find = [this](std::uint32_t id) -> Voice* {
    auto it = std::lower_bound(voices_.begin(), voices_.end(), id,
                               [](const Voice& v, std::uint32_t i) { return v.id < i; });
    return it != voices_.end() && it->id == id ? &*it : nullptr;
  };
  for (const MixEvent& e : events) {
    switch (e.kind) {
      case MixEvent::Kind::Start: {
        // Ids only grow, so a voice that already ended is never started twice.
        if (e.id <= last_started_ || !e.pcm || (e.pcm->streamed() && !e.stream)) break;
        last_started_ = e.id;
        Voice v;
        v.id = e.id;
        v.pcm = e.pcm;
        v.stream = e.stream;
        v.pos = std::max(0.0, e.position);
        set_params(v, e.params, true);
        // From the top a sound starts as it was made; from inside it, it fades in.
        v.env = (v.pos == 0 && !e.params.paused) ? 1.0f : 0.0f;
        // An offset at or past the end: a loop wraps into its section, a one-shot has ended.
        if (advance(v, 0)) voices_.push_back(std::move(v));
        break;
      }
      case MixEvent::Kind::Stop:
        if (Voice* v = find(e.id)) v->stopping = true;
        break;
      case MixEvent::Kind::Seek:
        if (Voice* v = find(e.id)) {
          v->pos = std::max(0.0, e.position);
          if (!advance(*v, 0)) v->done = true;
        }
        break;
    }
  }
  if (!params) return;
  // Both lists are in id order: one merge pass.
  auto it = voices_.begin();
  for (const VoiceParams& p : *params) {
    while (it != voices_.end() && it->id < p.id) ++it;
    if (it == voices_.end()) break;
    if (it->id == p.id) set_params(*it, p, false);
  }
}

// Moves the read position on; false when a voice that does not loop ran past its end.
bool Mixer::advance(Voice& v, double samples) {
  v.pos += samples;
  if (v.p.loop) {
    const auto& s = v.p.section;
    if (v.pos >= static_cast<double>(s.end))
      v.pos = static_cast<double>(s.start) +
              std::fmod(v.pos - static_cast<double>(s.start), static_cast<double>(s.length()));
    return true;
  }
  return v.pos < static_cast<double>(v.pcm->frames);
}

// A stretch of k samples at full guard level whose interpolation points all lie before the
// seam or the end, so no sample needs a wrap or an end test: the bulk of all mixing.
// data holds the samples from index base on: the whole sound, or a stream's window.
template <int Channels>
void Mixer::mix_run(Voice& v, const std::int16_t* data, std::int64_t base, float* out, int k) {
  const double rate = v.p.rate;
  double pos = v.pos;
  auto mix = [&](int j, float gl, float gr) {
    const std::int64_t at = static_cast<std::int64_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(at));
    const std::int64_t i0 = at - base;
    if constexpr (Channels == 1) {
      const float a = data[i0], b = data[i0 + 1];
      const float s = a + (b - a) * frac;
      out[2 * j] += s * gl;
      out[2 * j + 1] += s * gr;
    } else {
      const float al = data[2 * i0], ar = data[2 * i0 + 1];
      const float bl = data[2 * i0 + 2], br = data[2 * i0 + 3];
      out[2 * j] += (al + (bl - al) * frac) * gl;
      out[2 * j + 1] += (ar + (br - ar) * frac) * gr;
    }
    pos += rate;
  };
  int j = 0;
  for (; j < k && v.ramp > 0; ++j) {
    v.gl += v.dgl;
    v.gr += v.dgr;
    if (--v.ramp == 0) {
      v.gl = v.p.gain_left;
      v.gr = v.p.gain_right;
    }
    mix(j, v.gl * kSampleScale, v.gr * kSampleScale);
  }
  const float gl = v.gl * kSampleScale, gr = v.gr * kSampleScale;
  for (; j < k; ++j) mix(j, gl, gr);
  v.pos = pos;
}

template <int Channels>
void Mixer::mix_voice(Voice& v, float* out, int frames) {
  Stream* stream = v.stream.get();
  const std::int16_t* data = stream ? nullptr : v.pcm->samples.data();
  std::int64_t base = 0;
  const std::int64_t n = v.pcm->frames;
  const bool loop = v.p.loop;
  const std::int64_t loop_end = v.p.section.end, loop_len = v.p.section.length();
  const double rate = v.p.rate;
  const float env_target = (v.stopping || v.p.paused) ? 0.0f : 1.0f;
  // The last position whose next sample still lies before the seam (looping) or the end.
  const double limit = static_cast<double>((loop ? loop_end : n) - 1);
  for (int i = 0; i < frames;) {
    if (v.env == 1.0f && env_target == 1.0f && v.pos < limit) {
      // Sample j of the run sits at pos + j * rate, a whole step below limit for every j < room,
      // which leaves rounding in the running sum no way past it.
      double run_limit = limit;
      if (stream) {
        // As far as this call's samples reach, within the section: the window then covers the
        // whole run, or as much of it as fits.
        const std::int64_t i0 = static_cast<std::int64_t>(v.pos);
        const double reach = std::min(limit + 1, std::floor(v.pos + (frames - i) * rate) + 2);
        if (stream->fetch(i0, static_cast<std::int64_t>(reach) - i0) == 0) {
          v.done = true;  // the file ended or broke short of its length
          return;
        }
        data = stream->window();
        base = stream->window_start();
        run_limit = std::min(limit, static_cast<double>(stream->window_end() - 1));
      }
      const double room = std::floor((run_limit - v.pos) / rate);
      const int k = static_cast<int>(std::min<double>(frames - i, room));
      if (k > 0) {
        mix_run<Channels>(v, data, base, out + 2 * i, k);
        i += k;
        continue;
      }
    }
    if (v.env != env_target) {
      v.env = env_target > v.env ? std::min(env_target, v.env + kGuardStep)
                                 : std::max(env_target, v.env - kGuardStep);
    } else if (env_target == 0) {
      // Faded out: a stopped voice is over, a paused one holds its place.
      if (v.stopping) v.done = true;
      return;
    }
    if (v.ramp > 0) {
      v.gl += v.dgl;
      v.gr += v.dgr;
      if (--v.ramp == 0) {
        v.gl = v.p.gain_left;
        v.gr = v.p.gain_right;
      }
    }
    const std::int64_t i0 = static_cast<std::int64_t>(v.pos);
    const float frac = static_cast<float>(v.pos - static_cast<double>(i0));
    std::int64_t i1 = i0 + 1;
    // Inside a loop the sample after the section's last is its first: no gap at the seam.
    if (loop && i1 >= loop_end) i1 -= loop_len;
    const float gl = v.gl * v.env * kSampleScale, gr = v.gr * v.env * kSampleScale;
    // The two samples either side of the position; a stream may have to seek for the second
    // (the section's start), so the first is copied out before it is asked.
    float a[2] = {0, 0}, b[2] = {0, 0};
    auto read = [&](std::int64_t at, float* to) {
      const std::int16_t* p;
      if (stream) {
        if (stream->fetch(at, 2) == 0) return false;
        p = stream->window() + (at - stream->window_start()) * Channels;
      } else {
        p = data + at * Channels;
      }
      to[0] = p[0];
      if constexpr (Channels == 2) to[1] = p[1];
      return true;
    };
    if (!read(i0, a) || (i1 < n && !read(i1, b))) {
      v.done = true;
      return;
    }
    if constexpr (Channels == 1) {
      const float s = a[0] + (b[0] - a[0]) * frac;
      out[2 * i] += s * gl;
      out[2 * i + 1] += s * gr;
    } else {
      out[2 * i] += (a[0] + (b[0] - a[0]) * frac) * gl;
      out[2 * i + 1] += (a[1] + (b[1] - a[1]) * frac) * gr;
    }
    ++i;
    if (!advance(v, rate)) {
      v.done = true;
      return;
    }
  }
}

void Mixer::render(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<size_t>(std::max(0, frames)), 0.0f);
  if (frames <= 0) return;
  for (Voice& v : voices_) {
    if (v.done) continue;
    if ((v.stream ? v.stream->channels() : v.pcm->channels) == 2)
      mix_voice<2>(v, out, frames);
    else
      mix_voice<1>(v, out, frames);
  }
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
  for (size_t i = 0; i < 2 * static_cast<size_t>(frames); ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::skip(int frames) {
  if (frames <= 0) return;
  for (Voice& v : voices_) {
    if (v.stopping) {
      v.done = true;
      continue;
    }
    if (v.stream && !v.p.paused) {
      // A stream is walked as a device pulls it, so a file cut short or damaged is found where
      // a player would hear it stop, not looped over at the cut.
      scratch_.resize(2 * static_cast<size_t>(frames));
      if (v.stream->channels() == 2)
        mix_voice<2>(v, scratch_.data(), frames);
      else
        mix_voice<1>(v, scratch_.data(), frames);
      continue;
    }
    v.gl = v.p.gain_left;
    v.gr = v.p.gain_right;
    v.ramp = 0;
    v.env = v.p.paused ? 0.0f : 1.0f;
    if (!v.p.paused && !advance(v, v.p.rate * frames)) v.done = true;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.done; });
}

// --- The hand-over -------------------------------------------------------------------------------

void MixQueue::publish(std::vector<MixEvent>& events, std::vector<VoiceParams>& params) {
  std::lock_guard lock(mutex_);
  if (events_.empty())
    events_.swap(events);
  else
    std::move(events.begin(), events.end(), std::back_inserter(events_));
  events.clear();
  params_.swap(params);
  fresh_ = true;
}

bool MixQueue::take(std::vector<MixEvent>& events, std::vector<VoiceParams>& params, bool wait) {
  std::unique_lock lock(mutex_, std::defer_lock);
  if (wait)
    lock.lock();
  else if (!lock.try_lock())
    return false;
  events.swap(events_);
  if (!fresh_) return false;
  params.swap(params_);
  fresh_ = false;
  return true;
}

void MixQueue::clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
  params_.clear();
  fresh_ = false;
}

}  // namespace rt::audio

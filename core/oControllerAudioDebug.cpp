#include "core/oControllerAudioDebug.h"

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/input.h"
#include "runtime/log.h"

RT_DEFINE_OBJECT(oControllerAudioDebug)

namespace {
constexpr const char* kFirstPadSpeaker = "controller1-speaker";
constexpr const char* kTestSound = "aPortalOpenShort";
}  // namespace

void oControllerAudioDebug::on_step() {
  // The runtime always offers its gamepad slots, connected or not; the test is kept so the twin
  // waits, as it would on a platform that has none yet.
  if (setup || rt::kMaxPads < 1) return;
  const std::vector<rt::ListenerInfo> listeners = rt::audio_listeners();
  rt::log("Listeners detected: " + std::to_string(listeners.size()));
  for (const rt::ListenerInfo& l : listeners) {
    const nlohmann::json info = {{"index", l.index}, {"name", l.name}, {"mask", l.mask}};
    rt::log("Listener " + std::to_string(l.index) + ": " + info.dump());
    if (l.name == kFirstPadSpeaker) {
      mask = l.mask;
      emitter = rt::audio_emitter_create();
      rt::log("Emitter 0 mask set: " + std::to_string(mask));
    }
  }
  setup = true;
  rt::log("Controller setup complete!");
  if (!rt::audio_emitter_exists(emitter)) return;
  const rt::Sound s = rt::sound_find(kTestSound);
  rt::audio_play_sound_on(emitter, s, 0, false);
  rt::log("Played test sound on controller: " + std::to_string(s.index));
}

// The input-mapping layer's frame: the order of its parts, its start and end, its state dump.
#include "inputmap/inputmap_system.h"

#include "inputmap/state.h"
#include "runtime/runtime.h"

namespace rt {

void inputmap_system_init() {
  inputmap::silence_vibration();
  inputmap::state() = inputmap::State{};
}

void inputmap_system_frame() {
  inputmap::State& s = inputmap::state();
  if (s.last_frame == current_frame()) return;
  s.last_frame = current_frame();
  // Virtual buttons first: a touch on one is what makes touch the source in use. The scan runs
  // before the verbs so that the binding it sets is the one read, and its press swallowed.
  inputmap::update_virtual_buttons();
  inputmap::update_source();
  inputmap::update_scan();
  inputmap::evaluate_verbs();
  inputmap::advance_vibration();
  inputmap::remember_raw_input();
}

void inputmap_system_shutdown() {
  inputmap::silence_vibration();
  inputmap::state() = inputmap::State{};
}

nlohmann::json inputmap_dump_state() {
  const inputmap::State& s = inputmap::state();
  nlohmann::json out;
  switch (s.source) {
    case InputSource::KeyboardMouse:
      out["source"] = "keyboard_and_mouse";
      break;
    case InputSource::Gamepad:
      out["source"] = "gamepad";
      break;
    case InputSource::Touch:
      out["source"] = "touch";
      break;
  }
  out["pad"] = s.source_pad;
  nlohmann::json held = nlohmann::json::array();
  for (const inputmap::Verb& v : s.verbs)
    if (v.held) held.push_back(v.name);
  out["held"] = std::move(held);
  out["scan"] = s.scan.running;
  nlohmann::json rumble = nlohmann::json::array();
  for (int p = 0; p < kMaxPads; ++p) {
    const MotorLevels& l = s.rumble[static_cast<size_t>(p)].levels;
    if (l.low > 0 || l.high > 0) rumble.push_back({{"pad", p}, {"low", l.low}, {"high", l.high}});
  }
  out["rumble"] = std::move(rumble);
  return out;
}

}  // namespace rt

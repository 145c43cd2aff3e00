// The frame loop's side of the input-mapping layer (verbs, virtual buttons, scans) and rumble.
//
// The frame guards itself to once per frame, so registering it twice (a test hook and the
// runtime's own call) is harmless.
#pragma once

#include <nlohmann/json.hpp>

namespace rt {

/// Forgets every verb, binding, virtual button, scan, ignored key and rumble; keyboard and mouse
/// becomes the source in use.
void inputmap_system_init();
/// Works out the source in use, runs the binding scan, evaluates the verbs and advances the
/// rumbles (handing the motor levels to the backend). Call at FramePhase::AfterInput.
void inputmap_system_frame();
/// Silences every pad that is rumbling and drops all state.
void inputmap_system_shutdown();

/// The source in use, the verbs held, whether a scan runs, and the pads rumbling.
nlohmann::json inputmap_dump_state();

}  // namespace rt

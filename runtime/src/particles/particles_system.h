// The frame loop's side of the particle systems.
#pragma once

namespace rt {

/// Updates every system that updates itself, and gives every system that draws itself its drawer in the current room. Call after
/// the step, before the end step (FramePhase::Physics).
void particles_system_frame();
/// Destroys every system, type and emitter (at game end, before the runtime goes).
void particles_system_shutdown();

}  // namespace rt

// The frame loop's side of paths.
#pragma once

namespace rt {

/// Moves every instance that follows a path one frame along it, and forgets followers that have
/// been freed. Call after the step, before the end step (FramePhase::Physics).
void paths_system_frame();
/// Forgets every follower (at game end, before the runtime goes).
void paths_system_shutdown();

}  // namespace rt

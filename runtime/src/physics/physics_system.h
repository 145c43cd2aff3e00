// The frame loop's side of the physics layer: stepping, room changes, gone instances.
//
// The step guards itself to once per frame, and the world notices a room change by itself the next
// time physics is used, so calling these is about timeliness (a left room's world goes at once).
#pragma once

namespace rt {

class Instance;

/// Steps the current room's world by 1/60 s (at most once per frame), then copies positions to
/// the instances and calls the contact handlers. Call at FramePhase::Physics.
void physics_system_step();
/// The current room is being left: keep its world with its kept instances (persistent room), or
/// drop it. Bodies of persistent instances, which travel on, are dropped either way.
void physics_system_room_left(bool keep);
/// A room was entered: takes back the world it kept, if any.
void physics_system_room_entered();
/// The instance is going away: drops its body now.
void physics_system_instance_gone(Instance* inst);
/// Drops every world (at game end, before the runtime goes).
void physics_system_shutdown();

}  // namespace rt

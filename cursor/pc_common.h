// What the PC screens of act 1 share: the small cursor as every icon and dialog reads it, sounds in
// overlapping copies, and the rumbles behind the player's vibration setting.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oMouseSmall;

namespace pc {

/// The screen's small cursor (at most one), or null.
oMouseSmall* SmallCursor();
/// The small cursor overlaps the instance.
bool CursorOver(const rt::Instance& self);
/// A press of "interact" or of the primary pointer this frame.
bool PressNow();
/// A press while the small cursor overlaps the instance: a click on it.
bool ClickOn(const rt::Instance& self);
/// Removes the small cursor (whoever leaves a desktop screen does it first).
void RemoveSmallCursor();

/// `copies` voices of the sound started in the same frame (the loud moments of the PC).
void PlayCopies(rt::Sound s, int copies, double gain = 1);
void LoopCopies(rt::Sound s, int copies, double gain = 1);
void Stop(rt::Sound s);

/// Changes room by name at the end of the frame; a room missing from the order is logged once.
void GoTo(const char* room);

}  // namespace pc

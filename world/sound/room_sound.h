// The sound a room starts with: music and ambience are started, stopped and faded by each room's
// start code, and carry over from room to room otherwise (a loop a room leaves alone goes on in
// the next one at its gain, which is how music spans several rooms).
//
// The patterns are the steps below; the table (room_sound.cpp) lists, room by room, the steps its
// start runs. It runs at every fresh entry of a room, after the room's own start code.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace roomsound {

enum class Op {
  Loop,                 // start a repeating instance
  LoopIfSilent,         // ... only when no instance plays (then `gain`, when given, is set)
  LoopTimesIfSilent,    // when silent, `count` repeating instances at once
  LoopSectionIfSilent,  // when silent, loop with the repeat section from `from` to `to` seconds
  Once,                 // play to its end
  Stop,                 // stop every instance
  Restart,              // stop, then loop
  Gain,                 // gain `gain` over `ms` milliseconds (0 or 1: at once)
  FadeIn,               // gain 0, loop, then gain 1 over 1000 ms
  LoopIfSilentElseGain, // when silent loop (with `start_gain` when given), else fade to `gain` in `ms`
  IfSilentRiseTo,       // when silent: gain 0, loop, gain `gain` over `ms`
  LoopUnlessFarHost,    // loop unless the far-away garden host exists
  ScareRumble,          // the envelope rumble of the Ziz story's last page (vibration on only)
};

struct Step {
  Op op;
  const char* sound = nullptr;
  double gain = -1;  // -1: none given
  double ms = 0;
  int count = 1;
  double from = 0, to = 0;
  double start_gain = -1;
};

struct RoomSound {
  std::vector<const char*> rooms;
  std::vector<Step> steps;
};

/// The whole table, in the order rooms are listed.
std::span<const RoomSound> Table();
/// The steps of the named room (empty for a room that starts and stops nothing).
std::span<const Step> StepsFor(std::string_view room);
/// Runs one step now.
void Run(const Step& step);
/// Runs the current room's steps (the room entry does this by itself).
void RunForCurrentRoom();

}  // namespace roomsound

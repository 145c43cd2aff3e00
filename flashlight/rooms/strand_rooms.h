// What the flashlight strand's rooms share in their start code and set-up: Rida's remarks, the
// warps, the doors, the lights, the checkpoint.
#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/object.h"
#include "runtime/types.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"

namespace strand {

using light_colours::kTownLight;  // the yard and the side streets
using light_colours::kWellNight;  // the streets' night blue
inline constexpr rt::Colour kWhite = 16777215;
inline constexpr rt::Colour kPurple = 8388736;
inline constexpr rt::Colour kPaleBlue = 15060096;  // #80CCE5

/// A talk zone with one of Rida's remarks: her name, her blip and the pages (translation keys).
Preset Remark(std::initializer_list<const char*> keys);
/// A warp zone to a room, putting Rida down at (x, y) there.
Preset WarpTo(const char* room, double x, double y);
/// A door that opens once the key count reaches `keys`.
Preset DoorNeeds(int keys);
/// A light's flicker, colour and alpha (alpha < 0 leaves it).
Preset Light(bool broken, rt::Colour c = kWhite, double alpha = -1);
/// A trigger zone's number.
Preset Button(int n);
/// The checkpoint: the room the game-over screen leads back to, saved at once so that quitting
/// keeps it (with the key count and the street counter).
void Checkpoint(std::string_view room);
/// Starts the sound unless it plays, at a priority; looped unless `once`.
void IfSilent(const char* sound, int priority, bool once = false);

}  // namespace strand

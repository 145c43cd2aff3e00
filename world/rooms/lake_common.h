// What the rooms of the lake, the night woods and the basement share beyond room_common.h: the
// in-room warps, the swimming Hand, the lantern lights and the talk zones that open a scene.
#pragma once

#include <string>

#include "runtime/types.h"
#include "world/rooms/room_common.h"

namespace lakerooms {

/// An in-room warp that walks the Hand in `face` (0 up, 1 down, 2 left, 3 right, 5 up-right) and
/// puts it down at (x_to, y_to); a face below 0 keeps the warp's own.
Preset Warp(double x_to, double y_to, int face = -1);
/// The Hand swims (state "SWIM"), at `spd` where given.
Preset Swims(double spd = -1);
/// The Hand frozen: `idle`, and with `still` also state "IDLE".
Preset HandFrozen(bool still = false);
/// The Hand carries the lantern.
Preset HandCarriesLantern();
/// The night lantern light: alpha 1, warm yellow, hanging 10 px below what it follows; `on_hand`
/// false makes it stay put (it follows nothing).
Preset NightLantern(bool on_hand);
/// The lake's lantern light on the camera, `above` px above its centre.
Preset LanternOnCamera(double above, rt::Colour c, double a);
/// A light's colour.
Preset LightColour(rt::Colour c);
/// A light of the woods that follows the named class's first instance (none while there is none).
Preset LightFollows(const char* object, rt::Colour c = 0, bool keep_colour = true);
/// A talk zone that opens the named scene instead of lines (`cts`).
Preset OpensScene(const char* scene);
/// The Hand's camera with an offset of its y.
Preset CameraOnHandOffset(double offsety);

}  // namespace lakerooms

// The camera's rules by room: parallax layers that hang off the view's edges, pulls toward the
// room's anchors, and the scripted moves of the house and playground rooms.
#pragma once

class oCamera;

/// Applies the rules of the current room to the camera, after its easing.
void ApplyCameraRoomRules(oCamera& cam);
/// Hangs the current room's parallax layers off the view, once the view is placed.
void ApplyCameraLayerRules();

// What the start code of many rooms shares.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"
#include "world/shared/still_to_come.h"

/// Makes the controller when a room is entered without it. A run started in a later room of the
/// game (--room) has it already, made before that room's instances (room_common.cpp), so it steps
/// first as in a run from the start; this is the fallback for anything else.
void EnsureController();

/// True when the current room's layout places an instance of the named class (presets run before
/// the instances placed after them exist).
bool RoomPlaces(std::string_view object_name);
/// As above, for a class the game builds.
bool RoomPlaces(const rt::ObjectType& type);

/// The instances on the room's "Lights" layer, in their placing order.
std::vector<rt::Instance*> RoomLights();

// --- Room sound at start ----------------------------------------------------------------------
// Gains and fades are on the sound itself, so they reach the voices playing and those to come.

/// Loops the sound unless a voice of it plays already; with a gain, sets it only when it started.
void LoopIfSilent(const char* sound, double gain = -1);
/// Loops a further voice of the sound, whether one plays or not.
void LoopSound(const char* sound);
void PlayOnce(const char* sound);
void StopSound(const char* sound);
/// The sound's gain, at once or over `ms` milliseconds.
void Gain(const char* sound, double gain, double ms = 0);
/// Gain 0 at once, loop, then up to 1 over a second.
void FadeIn(const char* sound);

/// The room's ambient light colour and its "Lights" layer shown.
void RoomLight(rt::Colour colour, bool show_lights = true);
/// The "Lights" layer shown, the colour left as the last room set it.
void ShowLights();

// --- Presets ------------------------------------------------------------------------------------
using Preset = std::function<void(rt::Instance&)>;

/// A trigger zone's number.
Preset ZoneNumber(int button);
/// The camera follows the Hand (and, placed first in a level, makes sure the controller exists).
Preset CameraOnHand();
/// The camera follows the first placed instance of the named class (an anchor or an actor).
Preset CameraOn(std::string_view object_name);
/// The camera follows the first placed instance of a class the game builds.
Preset CameraOn(const rt::ObjectType& type);
/// A camera zone holding the view at a fixed point; an axis given as 0 keeps following.
Preset CameraZone(double x_to, double y_to);
/// As above, with its offsets (and, where given, the offset it goes back to).
Preset CameraZone(double x_to, double y_to, double offsetx, double offsety,
                  double offset_y_default = 10);
/// An examine zone: the narrator box with the simple typing voice and its lines (translation keys,
/// looked up now); `anchor` turns the camera to the nearest placed point; `clue` >= 0 grants it.
Preset Examine(std::initializer_list<const char*> keys, bool anchor = false, int clue = -1);
/// An examine zone whose one line is a literal, not a key.
Preset ExamineLiteral(std::string line);
/// Fields of an actor or a light of a later part, written through its class's setter.
Preset Fields(std::initializer_list<std::pair<const char*, ActorFieldValue>> fields);
/// An actor that stands waiting for its director (`state` the empty string), with a picture.
Preset Stands(const char* sprite = nullptr, double speed = -1);
/// Presets run one after the other.
Preset Both(Preset a, Preset b);
/// An anchor (or prop) named in the registry of named anchors for the roles the room's
/// directors and narrator boxes point at ("bush", "meeting" ...); one anchor may stand for
/// several.
Preset Anchor(std::initializer_list<const char*> roles);

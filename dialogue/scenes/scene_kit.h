// What the story's scenes do at their ends and on their pages, said once: sounds by name, actors
// made and written by name, fades and wipes, numbered clip and sprite lists.
//
// Many actors a scene touches belong to other parts of the game (the garden games' tools, the
// directors, the host puppet). A scene reaches them by object name, so it works with whatever is
// built; fields that are not common to every instance go through the field setter the actor's
// file registers with the registry of what is still to come (SetField). An object or a setter
// that is missing is said once in the log and skipped.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/types.h"
#include "world/shared/still_to_come.h"

namespace scenes {

inline constexpr int kVoicePriority = 1;
inline constexpr int kEndPriority = 10;

// --- Sounds, by name ----------------------------------------------------------------------------
void Play(std::string_view sound, int priority = kVoicePriority);
void Stop(std::string_view sound);
/// Stops and starts the sound looped, at its own gain set at once.
void Restart(std::string_view sound, double gain);
void Loop(std::string_view sound, double gain = 1);
void Gain(std::string_view sound, double gain, double ms);
void Pitch(std::string_view sound, double pitch);
bool Playing(std::string_view sound);
/// Starts the sound looped at this priority.
void LoopAt(std::string_view sound, int priority);

// --- Objects, by name ---------------------------------------------------------------------------
/// The object's type, or null (said once in the log) when it is not in the game yet.
const rt::ObjectType* Kind(std::string_view object);
rt::Instance* MakeOnLayer(std::string_view object, double x, double y, std::string_view layer);
rt::Instance* MakeAtDepth(std::string_view object, double x, double y, double depth);
/// Made only when none of that object exists (else null).
rt::Instance* MakeOnce(std::string_view object, double x, double y, std::string_view layer);
bool Exists(std::string_view object);
void DestroyAll(std::string_view object);
/// Timer n of every instance of the object (a director's hand-back).
void SetAlarm(std::string_view object, int n, int frames);
/// The object's picture by name; image or speed below -1 leave those alone.
void Picture(std::string_view object, std::string_view sprite, double image = -2, double speed = -2);
void Picture(rt::Instance* who, std::string_view sprite, double image = -2, double speed = -2);

// --- Fields that belong to another part's actor -------------------------------------------------
using FieldValue = ActorFieldValue;
/// Writes the field on every instance of the object through its class's field setter
/// (`world::set_field`); a missing class or setter logs once.
void SetField(std::string_view object, std::string_view field, const FieldValue& value);

// --- Rooms --------------------------------------------------------------------------------------
/// A room by name, or no room (logged) when the game has none of that name.
rt::Room RoomNamed(std::string_view name);
/// The fade to a room (no room: the next of the room order); timer below 0 keeps its own.
rt::Instance* FadeTo(std::string_view room, double depth, int timer = -1);
rt::Instance* FadeToOnLayer(std::string_view room, std::string_view layer, int timer = -1);
rt::Instance* FadeNext(std::string_view layer);
rt::Instance* WipeTo(std::string_view room, std::string_view layer);
/// The room reset machine for the room, made where none exists yet.
void RestartRoomOnArrival(std::string_view room, double x, double y);

// --- The Hand and the camera --------------------------------------------------------------------
void HandIdle(bool frozen, const char* state = nullptr);
void CameraOnHand();
void CameraOn(std::string_view object);
void CameraFixed(double x, double y);

// --- Talkers and layers ------------------------------------------------------------------------
/// The talker moves exactly while the page's voice is heard: the page's talk sprite (empty: its
/// own stays), speed 1 while the clip plays, else speed 0 on frame 0. No talker: nothing.
void ClipTalk(rt::Instance* talker, const rt::Voice& voice, std::string_view sprite);
void ShowLayer(std::string_view layer, bool visible);

// --- Lists --------------------------------------------------------------------------------------
/// prefix + from .. prefix + to, e.g. Numbered("aVO_TextGardenRida2_", 0, 4).
std::vector<std::string> Numbered(std::string_view prefix, int from, int to);
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b);

}  // namespace scenes

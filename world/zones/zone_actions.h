// The small actions the zone rows of every area are built from: the Hand, sounds, the camera and
// the room reset.
#pragma once

class oColButton;
class oFadeIn;
class oMousePlayer;
struct CameraTarget;

namespace rt {
class Instance;
struct ObjectType;
}  // namespace rt

namespace zone {

/// The room's Hand, or null.
oMousePlayer* hand();
/// The Hand held where it is (`idle`); freeze_still also stops it (`state` "IDLE").
void freeze();
void freeze_still();
/// A sound's gain to g over ms; played once; stopped. A sound not in the game does nothing.
void gain(const char* sound, double g, double ms);
void play(const char* sound);
void stop(const char* sound);
/// The camera follows the target.
void camera_follows(const CameraTarget& t);
/// Door by fade in front of everything: the fade changes room and releases the Hand itself; the
/// Hand is held until then.
inline constexpr double kDoorFadeDepth = -1e12;
oFadeIn* fade_to(const char* room, double depth = kDoorFadeDepth);
/// The same fade made on a layer of the room instead.
oFadeIn* fade_on_layer(const char* room, const char* layer);
/// The door's fade also lets the Hand go after the zone's own hold (release 90).
void release_after(const oColButton& zone);

/// The class of an object another part of the game builds; null, logged once, while it is not
/// built yet.
const rt::ObjectType* later_class(const char* object);
/// Such an object made at a place, at a depth or on a layer; null while its class is not built.
rt::Instance* make(const char* object, double x, double y, double depth);
rt::Instance* make_on_layer(const char* object, double x, double y, const char* layer);
/// The prompts and scenes the rows open at a zone stand in front of everything.
rt::Instance* in_front(const oColButton& zone, const char* object);

/// The room is entered afresh the next time (the room reset, made at the zone when none exists).
void reset_on_arrival(const oColButton& zone, const char* room);

}  // namespace zone

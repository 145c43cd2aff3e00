// The small actions the zone rows of every area are built from: the Hand, sounds, the camera and
// the room reset.
#pragma once

class oColButton;
class oMousePlayer;
struct CameraTarget;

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
/// The room is entered afresh the next time (the room reset, made at the zone when none exists).
void reset_on_arrival(const oColButton& zone, const char* room);

}  // namespace zone

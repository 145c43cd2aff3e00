// Markers and audio zones: placed objects that mark places of a room for others to test (a spot
// to examine, tall grass, contact boxes) and two that play sound by place.
#pragma once

#include <string>

#include "runtime/audio.h"
#include "runtime/object.h"

/// A spot the Hand can examine: `meet` while `follow` overlaps it.
class oColQuestion : public rt::Instance {
  RT_OBJECT(oColQuestion, rt::Instance)
 public:
  rt::Handle follow = rt::noone;
  bool meet = false;
  void on_create() override;
  void on_step() override;
};

/// Tall grass that rustles while the Hand walks in it. All patches share one rustle loop; the
/// room's first patch rules its gain.
class oColGrass : public rt::Instance {
  RT_OBJECT(oColGrass, rt::Instance)
 public:
  int grassType = 0;  // the field `type` (type() is the class): -1 is silent grass
  rt::Sound sound;
  double maxVol = 1;
  /// The gain the rustle was last sent toward (a fade is started only when that changes).
  double rustleTo = 0;
  void on_create() override;
  void on_step() override;
};

/// A contact box others bump against; in the spray game it counts as painted while sprayed.
class oCollisionB : public rt::Instance {
  RT_OBJECT(oCollisionB, rt::Instance)
 public:
  std::string state = "IDLE";
  bool c = false;
  int order = 0;
  void on_create() override;
  void on_step() override;
  void on_draw() override;
};

/// Plays its sound once when Rida or the tunnel scene passes, then goes.
class oAudioCue : public rt::Instance {
  RT_OBJECT(oAudioCue, rt::Instance)
 public:
  rt::Sound sound;
  bool loop = false;
  void on_create() override;
  void on_step() override;
};

/// A sound from a point of the room: full up to `dropOff` pixels from the listener, falling in a
/// straight line to silence at `maxDistance`.
class oAudioEmitter : public rt::Instance {
  RT_OBJECT(oAudioEmitter, rt::Instance)
 public:
  rt::Sound sound;
  bool loop = true;
  double gain = 1;
  bool destroy = false;
  double maxDistance = 300;
  double dropOff = 100;
  int loopTimer = 0;
  int state = 0;
  rt::Emitter emitter;
  rt::Voice playing;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_clean_up() override;
};

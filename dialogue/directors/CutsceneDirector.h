// The frame every cutscene director shares. A director plays its scene as a chain of beats on its
// own timers: a beat runs when its timer fires and arms the next ones. Directors that are a plain
// timeline keep their beats as a table (Beat rows: when, what, which timers to arm after); those
// that branch write their beats as code. Either way they speak the same vocabulary, the helpers
// below: freeze and release the Hand, point the camera, sounds, shakes and layers, rumble, open a
// scene, give an item, change room.
//
// Hand-back: a director never waits on a scene it opens. The scene's end sets one of the
// director's timers (HandBack) and that timer runs the next beat.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/types.h"

class oMousePlayer;
class oCamera;
class oFadeIn;
class oTransitionCreate;

namespace cts {

/// The row of a timeline run by the director's creation rather than a timer.
inline constexpr int kAtCreation = -1;

/// A timer armed after a beat (frames 0: no timer).
struct Arm {
  int timer = -1;
  int frames = 0;
};

/// One row of a director's timeline.
template <class D>
struct Beat {
  int when;                   // kAtCreation or the timer number
  void (*act)(D&) = nullptr;  // nothing: the row only arms timers
  Arm arm[2] = {};
};

/// Runs the rows of `when`, in order; each arms its timers after its act (a later write wins).
template <class D, std::size_t N>
void RunBeats(D& self, const std::array<Beat<D>, N>& beats, int when) {
  for (const Beat<D>& b : beats) {
    if (b.when != when) continue;
    if (b.act) b.act(self);
    for (const Arm& a : b.arm)
      if (a.frames > 0 && a.timer >= 0 && a.timer < 12) self.alarm[a.timer] = a.frames;
  }
}

// --- The Hand ----------------------------------------------------------------------------------

oMousePlayer* Hand();
/// Freezes the Hand (`idle`) and takes its question prompt off; a facing of -1 keeps its own.
/// `stop` also stands it still ("IDLE").
void FreezeHand(int face = -1, bool stop = false);
/// Frees the Hand ("MOVE", not idle) and gives it the camera.
void ReleaseHand();

// --- The camera --------------------------------------------------------------------------------

oCamera* Camera();
/// The camera follows `target`; null makes it follow no one, so it holds still where it is.
void CameraOn(const rt::Instance* target);
void CameraOnHand();
/// The n-th camera anchor placed in the room (oPoint, in instance order), or null.
rt::Instance* Anchor(int n = 0);
/// Rooms name the anchors and props their directors use by role ("bush", "pagesProp"), from
/// the placed instance's preset; a role the room hasn't named falls back to the n-th anchor.
void SetRole(std::string_view role, const rt::Instance& placed);
rt::Instance* Role(std::string_view role, int fallback_anchor = 0);
/// Forgets every named role (a fresh runtime in tests).
void ClearRoles();

// --- Sound and screen --------------------------------------------------------------------------

void Play(rt::Sound s, bool loop = false);
void PlayUnlessPlaying(rt::Sound s);
void Stop(rt::Sound s);
bool Playing(rt::Sound s);
void Gain(rt::Sound s, double gain, double ms = 0);
void Shake(double strength, double frames);
void ShowLayer(std::string_view layer, bool visible);

// --- Scenes, actors and props by name ----------------------------------------------------------
// The scenes and many props belong to other parts of the game and are reached by their class
// name; one that isn't built yet is logged once and left out.

/// The class of that name, or null (logged once).
const rt::ObjectType* Named(std::string_view object);
rt::Instance* CreateOnLayer(std::string_view object, double x, double y, std::string_view layer);
rt::Instance* CreateAtDepth(std::string_view object, double x, double y, double depth);
/// Opens a dialogue scene on layer "Text" at (0, 0).
rt::Instance* OpenScene(std::string_view scene);
/// Opens a dialogue scene at a depth in front of the scene's figures.
rt::Instance* OpenSceneAt(std::string_view scene, double depth, double x = 0, double y = 0);
/// The first instance of the named class, or null.
rt::Instance* First(std::string_view object);
void DestroyAll(std::string_view object);
/// The scene's end hands back: the director's timer n fires `frames` later.
void HandBack(std::string_view director, int timer, int frames);

// --- Endings -----------------------------------------------------------------------------------

/// A black fade to `rm` (rt::no_room with `next`: the room order's next room).
oFadeIn* FadeTo(rt::Room rm, int timer = 30, double depth = -1e63, bool next = false);
/// The vertical wipe to `rm`, on layer "Text" unless a depth is given.
oTransitionCreate* WipeTo(rt::Room rm);
oTransitionCreate* WipeToAtDepth(rt::Room rm, double depth);
/// The room starts afresh when it is entered next (oRoomRestart, made when missing).
void RestartOnArrival(rt::Room rm, double x = 0, double y = 0);
/// The item pop-up with the item's picture and its (already translated) name.
void GiveItem(rt::Sprite sprite, std::string item);
/// The room's name now.
std::string Here();
/// The room by name.
rt::Room RoomNamed(std::string_view name);

}  // namespace cts

/// The parent of the directors: draws nothing unless the director has a film or a figure.
class CutsceneDirector : public rt::Instance {
  RT_OBJECT(CutsceneDirector, rt::Instance)

 public:
  void on_draw() override {}
};

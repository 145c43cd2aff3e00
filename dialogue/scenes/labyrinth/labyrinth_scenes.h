// The scenes of the labyrinth's gate and of its far end. The voiced ones share one rule for their
// talker: it moves exactly as long as its page's line is heard (speed 1 while the clip plays, else
// frame 0 and still), whatever the typing does, and a page turn changes only the clips. Their
// per-page rules run every frame before the turn, so they show from the frame after a turn. None
// of them gives the Hand back: each leaves it frozen when it goes, for the beats in between.
//
// Everything a scene addresses (its talker, the directors, the Hand, the camera, the view points)
// may be missing from the room; the step that needs it is then left out.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/DialogueScene.h"

namespace labyrinth_scenes {

// The gate's three camera targets, named by the approach room's presets.
inline constexpr const char* kGateView = "labyrinthGateView";
inline constexpr const char* kGroupView = "labyrinthGroupView";
inline constexpr const char* kWideView = "labyrinthWideView";
// The void room's view point the Boxers are shown from.
inline constexpr const char* kRevealView = "labyrinthRevealView";

inline constexpr double kWidth = 250;
inline constexpr double kSceneDepth = -1e22;

/// The camera follows the room's view point of that role (none named: nothing).
void CameraOnView(const char* role);
/// The camera follows the first instance of the object (none: nothing).
void CameraOnObject(std::string_view object);
/// A constant or pulsed rumble, only while vibration is on.
void RumbleConstant(double strength, double pan, int frames);
void RumblePulse(double strength, double pan, int pulses, int period);
/// An envelope rumble (peak, sustain level, pan, attack, decay, sustain, release), only while
/// vibration is on.
void RumbleEnvelope(double peak, double sustain_level, double pan, int attack, int decay,
                    int sustain, int release);

}  // namespace labyrinth_scenes

// A voiced box of these rooms, with its talker switchable by page (`character`, the scene's `c`).
class LabyrinthTalk : public DialogueScene {
  RT_OBJECT(LabyrinthTalk, DialogueScene)

 public:
  void on_step() override;
  void on_destroy() override;

 protected:
  /// The form shared by the voiced scenes: these keys, the Boxers' label, width 250, the talker
  /// left to the step, no end sound.
  static SceneForm Voiced(std::string keys, int pages, const char* talker = "oBoxers");
  /// Every frame of the page, before the talker rule and the turn.
  virtual void PageRule(int /*page*/) {}
  /// The talker's sprite on this page ("" leaves it as it is).
  virtual std::string TalkSprite(int /*page*/) const { return ""; }
  /// The talker follows its clip (false: the scene drives it itself).
  virtual bool ClipTalker() const { return true; }

  void TalkTo(std::string_view object);
  void Label(const char* key);
  /// The talker still: speed 0, and frame 0 when asked.
  void StillTalker(bool frame0 = true);
};

// A subtitled scene drawn over a full-screen picture of its own, at the view's top-left corner.
class LabyrinthFilm : public DialogueScene {
  RT_OBJECT(LabyrinthFilm, DialogueScene)

 public:
  void on_step() override;
  void on_draw() override;

 protected:
  static SceneForm Film(std::vector<std::string> lines, std::vector<std::string> clips);
  void Show(std::string_view picture, bool frame0 = true);
  virtual void PageRule(int /*page*/) {}
};

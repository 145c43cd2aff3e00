// LakeTalk: the form of the lake's canoe talks, said once. Each page names its line, its speaker,
// the actor its words move, that actor's talk picture, its sound and where the camera looks; on
// every frame of a page the scene puts the picture on the actor and lets it move exactly while
// the page's sound is heard. A page turns on a press once it is typed, one turn a frame at most,
// and a turned page always starts untyped.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueScene.h"

namespace lake_scenes {

enum class Camera { Unchanged, OnDazoro, OnRida };

struct LakePage {
  const char* line;          // a line key, or the line itself where `literal`
  const char* label;         // the speaker's name key
  const char* actor;         // the canoe the page drives
  const char* talk;          // its talk picture ("" leaves the actors as they are)
  const char* clip;          // the page's sound ("" for none)
  Camera camera = Camera::Unchanged;
  bool literal = false;
  bool grunt = false;        // a grunt neither starts nor stops the actor while it sounds
  const char* watch = "";    // the clip the talk flags watch, if not the page's own
};

}  // namespace lake_scenes

class LakeTalk : public DialogueScene {
  RT_OBJECT(LakeTalk, DialogueScene)

 public:
  void on_step() override;

 protected:
  virtual const std::vector<lake_scenes::LakePage>& Pages() const;
  /// What differs from the common form (end sound, whether the last clip stops).
  virtual void Shape(SceneForm& /*form*/) const {}
  /// Before a frame's page work (the canoe starts' talk flags), and after it.
  virtual void BeforePageWork() {}
  virtual void AfterPageWork() {}

  SceneForm Form() const override;
  bool ClipPlaying() const;
  /// The actor holds its picture's first frame, still (every scene's end does it to one canoe).
  static void Still(const char* actor);
  /// The camera jumps across to the point's x.
  static void CameraXTo(const char* role);

 private:
  void PageWork();
};

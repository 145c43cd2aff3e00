// ClipTalkScene: a voiced box whose talker moves exactly while its page's line is heard. Every
// step, before the turn, the talker takes the page's talk sprite and plays at speed 1 while the
// page's clip plays, else stands still on frame 0; a scene with two speakers in one picture also
// takes the page's speaker label there. A page turns once it is typed, whether the talker stands
// or not; a turn changes only the clips (the sprite and label follow on the next step).
#pragma once

#include <string>

#include "dialogue/DialogueScene.h"

class ClipTalkScene : public DialogueScene {
  RT_OBJECT(ClipTalkScene, DialogueScene)

 public:
  void on_step() override;

 protected:
  /// The voiced form these scenes share: pages `keys`_0.., this label, talker and width, the
  /// talker left to the step, no end sound and no close animation.
  static SceneForm Voiced(std::string keys, int pages, std::string speaker, std::string talker,
                          double width);
  /// The talker's sprite on this page (empty: it keeps its own).
  virtual std::string TalkSprite(int /*page*/) const { return ""; }
  /// The page's speaker label, as a name key (empty: the label stays).
  virtual std::string Speaker(int /*page*/) const { return ""; }
  /// False: the scene leaves its talker's animation alone.
  virtual bool ClipTalker() const { return true; }
  /// Every frame of the page, before the talker rule and the turn.
  virtual void PageRule(int /*page*/) {}
  /// The talker stands on frame 0, still.
  void StillTalker();
};

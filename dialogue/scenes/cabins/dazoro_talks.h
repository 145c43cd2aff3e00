// Dazoro's talks inside his cabin: unvoiced boxes with a grunt of his at the start (and on one
// page), the placed oDazoro as their talker, moving while a page types. Each freezes the Hand while
// it is open; all but the leave question give it back when they end.
#pragma once

#include <string>

#include "dialogue/DialogueScene.h"

class DazoroTalk : public DialogueScene {
  RT_OBJECT(DazoroTalk, DialogueScene)

 public:
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;

 protected:
  /// The box of these talks: these keys, Dazoro's label, width 270, no clips, Dazoro the talker.
  static SceneForm Talk(std::string keys, int pages);
  /// Dazoro's picture every step ("" leaves it).
  virtual std::string PoseEveryStep() const { return ""; }
  /// The picture drawn over the room on this page (none: nothing), and its frame.
  virtual std::string Picture(int /*page*/) const { return ""; }
  /// The frames an ended talk lingers before it goes (0: at once).
  virtual int Linger() const { return 0; }
  /// What the talk does before its common end (a clue).
  virtual void BeforeEnd() {}
  virtual void AfterEnd() {}
  /// The common end: the end sound, Dazoro standing, the Hand free.
  virtual void CommonEnd();
  void Pose(const char* sprite);

  double picture_frame = 0;

 private:
  void Finish();
  bool ended_ = false;
};

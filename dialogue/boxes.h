// The generic dialogue boxes, which show lines handed to them by their opener (a talk zone, a
// door), and the close animations that play after a box has gone.
#pragma once

#include "collectibles/clues.h"
#include "dialogue/DialogueScene.h"
#include "world/camera/oCamera.h"

/// Rida's box in the flashlight strand: plain typed text, a blip, the box along the view's bottom.
class oTextBox : public DialogueScene {
  RT_OBJECT(oTextBox, DialogueScene)

 public:
  bool accept = false;  // pages turn only from the fifth frame on

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;

 protected:
  SceneForm Form() const override;
  bool CanTurn() const override { return skip && accept; }
  void OnEnd() override;
};

/// A box with a talker that moves while a page types.
class oTextBox1 : public DialogueScene {
  RT_OBJECT(oTextBox1, DialogueScene)

 public:
  bool accept = false;
  rt::Handle c = rt::noone;  // the talker

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_animation_end() override;

 protected:
  SceneForm Form() const override;
  void OnEnd() override;
};

/// A plain box that freezes nobody and speeds up with "action".
class oTextDefault : public DialogueScene {
  RT_OBJECT(oTextDefault, DialogueScene)

 public:
  void on_create() override;
  void on_draw_gui() override;

 protected:
  SceneForm Form() const override;
};

/// The examine box of talk zones: the narrator's box, the camera on a point, maybe a clue.
class oTextBoxSimple1 : public DialogueScene {
  RT_OBJECT(oTextBoxSimple1, DialogueScene)

 public:
  bool accept = false;
  int clue = kNoClue;
  rt::Handle point = rt::noone;
  CameraTarget followStart;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  SceneForm Form() const override;
  void OnEnd() override;
};

/// Close animation of oTextBox: frees Rida at once, drawn in the world and over the screen.
class oTextBoxEnd : public rt::Instance {
  RT_OBJECT(oTextBoxEnd, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
};

/// Close animation of oTextBox1 and the voiced scenes, over the screen only.
class oTextBoxEnd1 : public rt::Instance {
  RT_OBJECT(oTextBoxEnd1, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// The narrator boxes' close: nothing to show, it goes at once.
class oTextBoxEndSimple1 : public rt::Instance {
  RT_OBJECT(oTextBoxEndSimple1, rt::Instance)

 public:
  void on_create() override;
};

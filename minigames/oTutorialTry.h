// The gardening tutorial of the first try in qmrTask1: a panel with the instructions and one
// prompt at a time (up, "interact", down), each taught by a tutorial button that must be hit once.
// After the third hit the panel fades and the START banner comes; on later tries it goes at once.
#pragma once

#include <memory>

#include "runtime/object.h"
#include "runtime/richtext.h"
#include "runtime/types.h"

class oTutorialTry : public rt::Instance {
  RT_OBJECT(oTutorialTry, rt::Instance)

 public:
  int showText = 1;
  double x1 = 42;
  double moveI = 0;
  double question = 0;    // frame of the question-mark animation
  int questionState = 0;  // 0 running, 1 resting
  int questionRest = 0;
  std::unique_ptr<rt::RichText> typist;

  /// 0 up, 1 "interact", 2 down, 3 done (the panel's picture frame).
  int prompt() const { return static_cast<int>(image_index); }
  /// A NICE pop of the tutorial: the next prompt, with its catch sound.
  void AdvancePrompt();

  void on_create() override;
  void on_step() override;
  void on_destroy() override;
  void on_draw() override;
  void on_draw_gui() override;
};

class oTutorialTry_Motion : public rt::Instance {
  RT_OBJECT(oTutorialTry_Motion, rt::Instance)

 public:
  void on_step() override;
  void on_draw() override {}
};

class oGardenTutorial : public rt::Instance {
  RT_OBJECT(oGardenTutorial, rt::Instance)

 public:
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override {}
};

class oButtonTutorial : public rt::Instance {
  RT_OBJECT(oButtonTutorial, rt::Instance)

 public:
  bool key = false;
  rt::Sprite sprite{};
  int done = 0;
  rt::Colour color = rt::c_white;
  double speed = 1;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override;
};

class oFailTutorial : public rt::Instance {
  RT_OBJECT(oFailTutorial, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

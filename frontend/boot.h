// The boot route's two screens: the maker's logo (room LOGO) and the start-up warning (room
// WARNING). A first run goes on to the language setup and then into act 1; later runs go to the
// title.
#pragma once

#include "frontend/frontend_common.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oLogoIntro : public rt::Instance {
  RT_OBJECT(oLogoIntro, rt::Instance)

 public:
  bool start = false;    // shown, and can be skipped
  bool skip = false;     // skipped: the fade is the short one
  bool endAnim = false;  // the end animation may stop
  int debugCounter = 120;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;
};

class oWarning : public rt::Instance {
  RT_OBJECT(oWarning, rt::Instance)

 public:
  bool next = false;  // input is accepted
  frontend::PromptPulse pulse;
  double percent = 0;
  double scale = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;

 private:
  rt::RichText title_, body_;
};

// oTitle: the title screen of room TITLE. A press plays its exit and leads to the main menu; the
// theme ending unpressed leads to the attract film, which comes back here.
// oTitleSelect: three cursor buttons of an older title layout (Continue, Settings, Exit). No room
// places them; Continue leads to the continue screen LOADCH1.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oTitle : public rt::Instance {
  RT_OBJECT(oTitle, rt::Instance)

 public:
  int state = 0;  // 1 once the attract film was chosen
  bool accept = false;
  bool check = false;
  bool fade = false;  // pressed
  bool title = true;
  double a = 2;
  double aa = 0;
  int fade1 = 0;
  rt::Colour c = rt::make_colour_rgb(38, 30, 59);

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void on_draw_gui() override;

  /// A press the title counts: any key held, or "interact", "action" or "pause" pressed, with
  /// neither F11, F12 nor a direction held.
  static bool CountedPress();
};

class oTitleSelect : public rt::Instance {
  RT_OBJECT(oTitleSelect, rt::Instance)

 public:
  int buttonType = 0;  // `type`: 0 Continue, 1 Settings, 2 Exit
  std::string state = "ROLL";
  bool over = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;

 private:
  rt::Sprite Roll() const;
  rt::Sprite Select() const;
  rt::Sprite Hide() const;
  void Act();
};

// oZizVent: the vent puzzle's controller, one persistent instance across the vent rooms. At the
// choice (lvZizVentStart) one of two vents is good, drawn anew on every visit; a piano loop panned
// to its side and the light by it give it away. Four good picks in a row lead to lvZizVentEnd; a
// wrong one to the dead end, which starts the count again. Picks are made with the cursor: a
// single press on the desktop, a double tap on mobile.
#pragma once

#include "runtime/object.h"

class oZizVent : public rt::Instance {
  RT_OBJECT(oZizVent, rt::Instance)

 public:
  int side = 0;                  // 1 the left-hand vent is good, 0 the right-hand one
  rt::Handle enter = rt::noone;  // the good vent's zone at the choice
  rt::Handle deadend = rt::noone;
  int vent = 0;       // good picks in a row, 0..3
  int gameOvers = 0;  // dead ends reached
  // The double tap, kept for the cursor it was armed on (fields of that cursor in all but name).
  rt::Handle tapCursor = rt::noone;
  int double_click_timer = 0;
  bool mobile_clicked_once = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The dead end's scene, at its end: one more dead end, and a fresh draw 100 frames on.
  void DeadEndCounted();
  /// The end's scene, at its end: the draw is not needed any more but runs as after a return.
  void EndReached();

 private:
  bool Triggered(rt::Instance& cursor);
  void Pick(rt::Instance& cursor, const char* room, const char* word);
};

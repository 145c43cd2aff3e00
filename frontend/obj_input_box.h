// obj_input_box: the one-line field the Hand's name is typed into. It edits nothing itself: the
// platform keeps the typed text in its keyboard buffer (rt::keyboard_string), and the box copies
// that buffer every frame, keeps it to 15 characters, shows it with a blinking caret and hands a
// name that is not blank to the controller and the confirmation oNameCreatorEnd.
//
// The routines below work on the fields of the box that calls them, so another field could use
// them with other values.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class obj_input_box : public rt::Instance {
  RT_OBJECT(obj_input_box, rt::Instance)

 public:
  double left = 0, top = 0;
  double width = 115, height = 24;
  rt::Font font{};
  double xOffset = 4, yOffset = 2;
  rt::Colour textInactiveCol = rt::make_colour_rgb(64, 64, 64);
  rt::Colour textActiveCol = rt::c_black;
  bool active = false;
  std::string input;
  std::string drawInput;
  int pos = 0;      // characters before the caret
  int endPos = -1;  // the other end of a Shift selection, -1 for none
  std::string vbar = "|";
  int vbarInterval = 30;
  int moveInterval = 6;
  std::string state = "IDLE";  // "YES_NO" once the name is handed over
  bool start = false;          // the box's own checks run

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Submit();
};

inline constexpr double kNameBoxX = 103, kNameBoxY = 59;

void input_box_init(obj_input_box& box, double left, double top, double width, double height,
                    bool active, int vbar_interval, int move_interval, rt::Font font);
void input_set_active(obj_input_box& box);
void input_box_step(obj_input_box& box);
void input_box_alarm0(obj_input_box& box);
void input_box_move_left(obj_input_box& box);
void input_box_move_right(obj_input_box& box);
void input_box_draw(const obj_input_box& box);

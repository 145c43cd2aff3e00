// oBoardChoose: the entrance board of the room BOARDCHOOSE, where the player picks one of three
// ring entrances for the Hand's fights (stored in oSettings.handEntrance, saved with the
// progress). oBoardChooseEnd is its confirm screen, a yes/no of the same look as oYesNo that
// either sends the player on or gives the board back.
#pragma once

#include <memory>
#include <string>

#include "dialogue/oYesNo.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oBoardChoose : public rt::Instance {
  RT_OBJECT(oBoardChoose, rt::Instance)

 public:
  int c = 1;         // the entrance selected, 1 to 3
  rt::Sprite top{};  // the highlight of the selected entrance
  double topAlpha = 0;
  bool accept = true;  // left and right are taken
  double a = 0;        // 1 once "interact" is taken
  rt::Font font{};
  double yy = 0, yy1 = 0;  // the labels' offsets for the language

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oBoardChooseEnd : public rt::Instance {
  RT_OBJECT(oBoardChooseEnd, rt::Instance)

 public:
  yesno::YesNoLook look;
  int& selection = look.selection;
  double i = 1;  // the Yes hand starts raised
  bool accept = false;
  std::unique_ptr<rt::RichText> typist;   // the answer's label
  std::unique_ptr<rt::RichText> typist1;  // the question, ticking as it types
  std::string entrance;
  std::string text;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

// Naming the Hand, in room NAMECHOOSE: the backdrop, the two ways in (the keyboard entry that
// opens the text field obj_input_box, and the letter grid built from a table of characters) and
// the confirmation both end in. The room places the keyboard entry; a player on a pad, who has no
// keys to type with, gets the letter grid in its place.
//
// The name goes into oSettings.handName exactly as typed (no trimming, no change of case); lines
// that show it put it in through dialogue::TextWithName, which escapes it for rich text.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogue/oYesNo.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oNameCreatorBG : public rt::Instance {
  RT_OBJECT(oNameCreatorBG, rt::Instance)

 public:
  void on_create() override;
};

class oNameCreatorCheck : public rt::Instance {
  RT_OBJECT(oNameCreatorCheck, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oNameCreator : public rt::Instance {
  RT_OBJECT(oNameCreator, rt::Instance)

 public:
  static constexpr int xLetters = 10, yLetters = 4;
  static constexpr int maxLetters = 35;
  /// The characters of the grid in cell order: 32 letters, the space, the delete cell "`" and
  /// the case cell "_"; the cells after them are OK.
  static const char* const letterString;

  std::string currentName;
  bool showlowerCase = false;
  int gridX = 0, gridY = 0;
  std::vector<std::string> a_letters;  // the cells, row by row; ".." for OK
  bool accept = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The cell's text as the grid shows it (letters in lower case while that is on).
  std::string CellText(int column, int row) const;
};

class oNameCreatorEnd : public rt::Instance {
  RT_OBJECT(oNameCreatorEnd, rt::Instance)

 public:
  yesno::YesNoLook look;
  int& selection = look.selection;  // 1 Yes, 0 No
  double i = 0;                     // the Yes hand's frame
  bool accept = false;
  std::string entrance;  // the name asked about
  std::string text;      // the question, with the name escaped
  std::unique_ptr<rt::RichText> typist;   // the answer's label
  std::unique_ptr<rt::RichText> typist1;  // the question

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

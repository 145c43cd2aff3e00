// oLanguageChoose: the yes/no box that confirms a language. "Yes" stores the language with its
// locale column and fonts, saves the settings and goes to room EXIT, whose soft restart brings
// the player back to the main menu in the new language; "no" gives the list the input back.
#pragma once

#include <memory>
#include <string>

#include "runtime/object.h"
#include "runtime/richtext.h"

class oLanguageChoose : public rt::Instance {
  RT_OBJECT(oLanguageChoose, rt::Instance)

 public:
  /// The name of the language as the confirmation shows it ("[fntMain]Français[/f]").
  std::string language;
  int timer = 30;
  std::string title;
  double i = 0, i1 = 0;  // frames of the yes hand and of the no hand
  double aa = 0;         // shade over the unselected hand
  double percent = 0, xx = 480, xx1 = 0;
  double yy = 15;
  /// Set once "yes" has been chosen: nothing more is read.
  bool chosen = false;

  bool Yes() const { return image_index >= 0.5; }

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  std::unique_ptr<rt::RichText> typist;
};

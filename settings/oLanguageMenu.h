// oLanguageMenu: the settings' list of the ten languages in two columns of five. A language other
// than the current one opens the confirmation oLanguageChoose above the list; "action" leaves,
// saves and gives the input back to the hub two frames later.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"
#include "settings/language_list.h"

class oLanguageMenu : public rt::Instance {
  RT_OBJECT(oLanguageMenu, rt::Instance)

 public:
  /// The confirmation's "no" arms this timer; its end gives the list the input back.
  static constexpr int kTimerBack = 2;

  std::array<std::string, settings::kColumnRows> option, option1;
  settings::LanguageCursor cursor;
  bool accept = false;
  std::string title;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

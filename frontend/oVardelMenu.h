// oVardelMenu: the maker's menu over the main menu. On this build it shows the maker's logo under
// one line and closes on "action", handing the main menu back. oVardelIcon is a cursor button
// that opens the same menu; reached that way without a main menu, closing gives back what the
// icon took (its cursor, itself and the title buttons) so the screen is never left dead.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

class oVardelMenu : public rt::Instance {
  RT_OBJECT(oVardelMenu, rt::Instance)

 public:
  std::string title;
  int back = 0;
  double logoI = 0;
  /// The rows of the desktop builds' link list; this build draws none of them.
  std::array<std::string, 5> option;
  int menu_index = 0;
  bool accept = false;
  /// Opened by the maker icon, which took the cursor away.
  bool fromIcon = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// MenuHandBack: the main menu shown and listening again 10 frames later, the logo layer back.
  void Close();
};

class oVardelIcon : public rt::Instance {
  RT_OBJECT(oVardelIcon, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

// oDeleteSaveMenu: the delete-save menu, offered from the main menu only. A chosen deletion is
// carried out at once and the data-deleted screen oDeleteSave takes over; the return row gives
// the hub the input back through its timer 2.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/object.h"

class oDeleteSaveMenu : public rt::Instance {
  RT_OBJECT(oDeleteSaveMenu, rt::Instance)

 public:
  std::array<std::string, 4> option;
  int menu_index = 0;
  bool accept = false;
  std::string title;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Carries out a row: 0 chapter progress, 1 collectibles, 2 everything, 3 return.
  void Choose(int row, bool back_too);
};

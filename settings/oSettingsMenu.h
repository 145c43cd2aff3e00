// oSettingsMenu: the settings hub, opened from the main menu, the pause menu and the title's
// settings block. It lists the rows of the build's layout, opens each sub-screen above itself and
// takes the input back when the sub-screen closes (at once, or through its timer 2). Leaving
// saves the settings and gives the input back to whichever menu opened it, two frames later.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

class oSettingsMenu : public rt::Instance {
  RT_OBJECT(oSettingsMenu, rt::Instance)

 public:
  /// What a row does; the layouts differ only in which rows they list.
  enum class Row { Controls, Fullscreen, WindowSize, Vibration, Motion, Language, Brightness,
                   Volume, Delete, Return, Empty };

  /// The layout, fixed when the game is built (core/build_platform.h): 0 on the desktop.
  int os = 0;
  std::vector<std::string> option;
  std::vector<Row> rows;
  int maxMenu = 8;
  int menu_index = 0;
  bool accept = false;
  std::string title;
  int windowsize = 0;
  std::string size, fullscreen, vibration;
  /// The pause gate as the opener left it; leaving gives it back.
  bool pausingBefore = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Builds the rows of layout `os` (with the room rule applied).
  void BuildRows();
  /// Leaves: saves, shows the save icon and hands back two frames later.
  void Leave();

 private:
  void Confirm(bool back_too);
  std::string Label(Row r) const;
  void ApplyRoomRule();
};

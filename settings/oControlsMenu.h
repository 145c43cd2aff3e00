// oControlsMenu: the controls remapping screen. It shows what the movement directions and the
// verbs "interact", "action" and "run" are bound to, for the keyboard set or the gamepad set,
// and, once the controls sub-menu asks for a change, lets the player pick one of four rows,
// whose rebinding dialog it opens. It changes and saves nothing itself.
#pragma once

#include <string>

#include "core/CheckKeyImage.h"
#include "runtime/object.h"

class oControlsMenu : public rt::Instance {
  RT_OBJECT(oControlsMenu, rt::Instance)

 public:
  // The rows, as frames of the screen's picture (image_index).
  static constexpr int kChooserRow = 0, kMoveRow = 1, kInteractRow = 2, kActionRow = 3,
                       kRunRow = 4, kNoRow = 5;

  std::string state = "IDLE";  // "IDLE", "CHANGE", "CHANGE_INPUT", "MOVE", or "" (cursor speed)
  bool start = false;          // the sub-menu asks for the row choice
  int controls = 0;            // the set shown: 0 keyboard, 1 gamepad
  int select = 0;
  std::string text;
  double textA = 0, aaa = 0;
  double iconA = 0.3, icon1A = 0.3;
  KeyImageFrames frames;
  // Arming flags of the older key-picture rows (their own rebind is inert; see SetControls).
  bool change = false, change0 = false, change1 = false;

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Idle();
  void Change();
  void ChangeInput();
  /// Opens the rebinding dialog at a step, or refuses the row with the reason.
  void Confirm();
  void Refuse(const std::string& text_key);
  void Open(const char* step);
};

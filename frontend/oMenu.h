// oMenu: the main menu of room MENU, the hub of every play: PLAY (the chapter select),
// COLLECTIONS, SETTINGS, the maker's menu (VARDEL) and EXIT (back to the title).
//
// Child screens hand back by setting `visible` and either `accept` or timer 2 (10 frames), so the
// press that closed them is never read here too.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oMenu : public rt::Instance {
  RT_OBJECT(oMenu, rt::Instance)

 public:
  std::string menu = "PLAY";
  int menu_index = 0;
  bool accept = false;
  int cheatCodeState = 0;
  double i = 0, i1 = 0, i2 = 0, i3 = 0,
         i4 = 0;  // tile frames: PLAY, COLLECTIONS, SETTINGS, VARDEL, EXIT
  double a = 0;
  rt::Sprite playSprite{};
  int iC = 3;  // the platform icon: the mobile build's

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The hidden sequence, run by the main menu on itself: eight watched presses in order, then any
/// watched press, mark chapter 1 finished and restart through EXIT.
void MenuCheatCode(oMenu& self);

/// The five watched verbs in the order a frame's presses are looked at, and the eight presses the
/// sequence expects.
extern const char* const kCheatWatched[5];
extern const char* const kCheatSequence[8];

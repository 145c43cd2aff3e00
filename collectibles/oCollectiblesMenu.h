// oCollectiblesMenu: the collectibles hub, opened from the main menu and the pause menu. Three
// cards (figurines, clues, achievements) under a back button; a card opens its screen over the
// hub, whose music is four stems of one piece: the base stem, and one per card that takes over
// while its screen is open. Leaving saves the settings, which hold the whole collection.
// oCollectiblesMenuBG is its scrolling backdrop, living exactly as long as the hub.
#pragma once

#include <functional>

#include "runtime/object.h"
#include "runtime/types.h"

class oCollectiblesMenu : public rt::Instance {
  RT_OBJECT(oCollectiblesMenu, rt::Instance)

 public:
  int select = 0;  // 0 figurines, 1 clues, 2 achievements, -1 the back button
  int lastSelect = 0;
  bool cancel = false;
  bool accept = true;
  double i1 = 0, i2 = 0, i3 = 0;   // the cards' frames
  double a1 = 0, a2 = 0, a3 = 0;   // the veils over them
  double i = 0;                    // the back button's frame
  rt::Handle bg = rt::noone;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Leave();
  void OpenCard();
};

class oCollectiblesMenuBG : public rt::Instance {
  RT_OBJECT(oCollectiblesMenuBG, rt::Instance)

 public:
  double aBG = 0;  // the chosen card's colours, fading in after each change
  int iC = 5;      // 4 the back button, 5 figurines, 6 clues, 7 achievements
  double slow = 0, fast = 0;

  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The entry point of the main menu and the pause menu: once their wipe has covered the screen,
/// they call this and hide themselves. Makes the hub in front of everything.
oCollectiblesMenu* OpenCollectiblesHub();

/// What a card's screen does when it gives the hub back: the hub shown and listening again, the
/// base stem back to 0.7 and the screen's own stem to 0, over a second.
void MenuHandBack(rt::Sound own_stem);


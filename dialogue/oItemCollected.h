// oItemCollected: the item pop-up. The world dims, every sound pauses for a jingle, the item's
// picture and name show, and after a fixed wait "interact" closes it, which saves the game.
// The creator sets `sprite` and `item` right after creating it; objects that must wait for the
// player to read it test whether one exists.
#pragma once

#include <memory>
#include <string>

#include "runtime/object.h"
#include "runtime/richtext.h"

class oItemCollected : public rt::Instance {
  RT_OBJECT(oItemCollected, rt::Instance)

 public:
  rt::Sprite sprite;  // the item's picture (default: the mysterious page)
  std::string item;   // the item's name, already translated
  bool accept = false;
  rt::Colour c = rt::c_white;
  double a = 0, i = 0, ii = 0;
  std::unique_ptr<rt::RichText> typist;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_animation_end() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;
};

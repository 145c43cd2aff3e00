// The quests of garden day 1: three markers on the quest board (oQuest, their icons chosen by
// SetQuest), the quest card each opens (oQuestBorder), whose yes wipes into the quest room.
#pragma once

#include <memory>
#include <string>

#include "runtime/object.h"
#include "runtime/richtext.h"
#include "runtime/types.h"

class oQuest : public rt::Instance {
  RT_OBJECT(oQuest, rt::Instance)

 public:
  int quest = 0;  // 1 rock-paper-scissors, 2 hoops, 3 hide-and-seek: the flag q01..q03
  std::string name, desc;
  rt::Room rm = rt::no_room;
  rt::Handle point = rt::noone;
  bool accept = true;
  bool select = false;
  rt::Sprite sprite{};
  double a = 0;
  double i = 0;

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// Chooses the icon of each marker: the Hand on it or not, the quest won or not.
void SetQuest();

class oQuestBorder : public rt::Instance {
  RT_OBJECT(oQuestBorder, rt::Instance)

 public:
  std::string state = "IDLE";
  std::string name = "???";
  std::string desc;
  rt::Room rm = rt::no_room;
  double a = 0;
  bool destroy = false;
  std::unique_ptr<rt::RichText> typist;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void on_destroy() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Close();
};

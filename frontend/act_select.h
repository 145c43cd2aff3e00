// The act select of room SELECTCH1 (oActSelect) with the figure walking act 1's backdrop
// (oMouseSmall_ActSelect), the scene menus of acts 2, 4, 6, 7 and 8 (one family, oActSceneMenu,
// differing only in their entries) and the developer act menu of room TESTMENU.
#pragma once

#include <string>
#include <vector>

#include "runtime/object.h"

class oActSelect : public rt::Instance {
  RT_OBJECT(oActSelect, rt::Instance)

 public:
  int state = 0;  // the act shown, minus one
  int stateMax = 7;
  bool accept = false;
  bool draw = true;
  bool left = true, right = true;
  int li = 0, ri = 0;
  std::string text;
  bool fade = false;
  int t = 2;

  /// The selected row: 0 the back button, 1 the act row, 2 an act chosen.
  int Row() const { return static_cast<int>(image_index); }
  void SetRow(int r) { image_index = r; }

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void ShowAct();
  void StartAct();
};

class oMouseSmall_ActSelect : public rt::Instance {
  RT_OBJECT(oMouseSmall_ActSelect, rt::Instance)

 public:
  void on_create() override;
  void on_room_start() override;
  void on_step() override;

 private:
  bool started_ = false;
};

/// One scene of a scene menu: its room, and whether the fights start fresh from the story.
struct ActScene {
  const char* room;
  bool restartGarden = false;  // lvGarden is entered afresh even when kept
  bool clearAfterFight = false;
};

class oActSceneMenu : public rt::Instance {
  RT_OBJECT(oActSceneMenu, rt::Instance)

 public:
  std::string title;
  std::vector<std::string> option;  // the scenes, then "" for the back entry
  int menu_index = 0;
  bool accept = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;

 protected:
  virtual int Act() const { return 0; }
  virtual std::vector<ActScene> Scenes() const { return {}; }
  void Setup();

 private:
  void HandBack();
};

class oTestingMenuCH1ACT2 : public oActSceneMenu {
  RT_OBJECT(oTestingMenuCH1ACT2, oActSceneMenu)
 protected:
  int Act() const override { return 2; }
  std::vector<ActScene> Scenes() const override;
};
class oTestingMenuCH1ACT4 : public oActSceneMenu {
  RT_OBJECT(oTestingMenuCH1ACT4, oActSceneMenu)
 protected:
  int Act() const override { return 4; }
  std::vector<ActScene> Scenes() const override;
};
class oTestingMenuCH1ACT6 : public oActSceneMenu {
  RT_OBJECT(oTestingMenuCH1ACT6, oActSceneMenu)
 protected:
  int Act() const override { return 6; }
  std::vector<ActScene> Scenes() const override;
};
class oTestingMenuCH1ACT7 : public oActSceneMenu {
  RT_OBJECT(oTestingMenuCH1ACT7, oActSceneMenu)
 protected:
  int Act() const override { return 7; }
  std::vector<ActScene> Scenes() const override;
};
class oTestingMenuCH1ACT8 : public oActSceneMenu {
  RT_OBJECT(oTestingMenuCH1ACT8, oActSceneMenu)
 protected:
  int Act() const override { return 8; }
  std::vector<ActScene> Scenes() const override;
};

class oTestingMenuCH1 : public rt::Instance {
  RT_OBJECT(oTestingMenuCH1, rt::Instance)

 public:
  std::string title = "Use this MENU to access all of the ACTS for Chapter 1";
  std::string text =
      "If you're stuck and you need to restart the game, click ''R'' in your keyboard. "
      "COLLECTIBLES are not yet available. ";
  std::vector<std::string> option;
  int menu_index = 0;
  bool accept = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

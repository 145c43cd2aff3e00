// The chapter select of room CHAPTERSELECT (oChapterSelect), the chapter-1 card it opens
// (oMenuCH1: Continue, the act select, back), the card's locked notice (oActSelectStop) and the
// web-link overlay shown after chapter 2's store page (oLoadURL).
#pragma once

#include <array>
#include <string>

#include "frontend/frontend_common.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

/// Chapter 2's store identifier (configuration).
inline constexpr const char* kChapter2StoreId = "chapter2";

class oChapterSelect : public rt::Instance {
  RT_OBJECT(oChapterSelect, rt::Instance)

 public:
  std::string state = "CH1";
  bool accept = false;
  bool draw = true;
  bool drawText = true;
  int t = 30;
  int i = 1;  // the icon the rising menu icons show here
  bool shop = false;
  bool left = false, right = false;
  std::string text;

  /// The selected row: 0 the back button, 1 the chapter row (the border's frame).
  int Row() const { return static_cast<int>(image_index); }

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  rt::RichText title_;
};

class oMenuCH1 : public rt::Instance {
  RT_OBJECT(oMenuCH1, rt::Instance)

 public:
  std::array<std::string, 3> option;
  int menu_index = 0;  // 0 Continue, 1 Acts, 2 back
  bool accept = true;
  std::string act;
  int bg = 0;
  std::string playtime;
  rt::Handle speedLines = rt::noone;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Back();
  void Continue();
  void Acts();
};

class oActSelectStop : public rt::Instance {
  RT_OBJECT(oActSelectStop, rt::Instance)

 public:
  bool accept = false;
  frontend::PromptPulse pulse;
  std::string chapter;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oLoadURL : public rt::Instance {
  RT_OBJECT(oLoadURL, rt::Instance)

 public:
  bool accept = false;
  frontend::PromptPulse pulse;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

/// The act name key and the card's background frame for an act reached (0..8).
struct ActCard {
  const char* nameKey;
  int bg;
};
ActCard ActCardFor(int currentAct);

/// Any keyboard key went down this frame.
bool AnyKeyPressed();

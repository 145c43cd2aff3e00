// oAchievementsMenu: the achievements card of the collectibles hub. The twenty achievements in a
// list that scrolls to keep the chosen row in place, the chosen one's name and description, and
// each unlocked achievement's coin reward, claimed once.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/CheckKeyImage.h"
#include "core/platform/achievements.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oAchievementsMenu : public rt::Instance {
  RT_OBJECT(oAchievementsMenu, rt::Instance)

 public:
  static constexpr int total_options = kAchievementCount;
  int option_cur = 0;
  std::array<bool, kAchievementCount> unlocked{};  // as they were when the menu opened
  std::array<double, kAchievementCount> rowAlpha{};
  std::string name, desc;
  int reward = 0;
  int claimA = 0;
  double rewardA = 0;
  bool back = false;
  bool accept = false;
  double down = 0, up = 0;  // 1 a step is due, 0.1 waiting for the repeat
  double downA = 0, upA = 0;
  double y_draw_cur = 0, y_draw_begin = 0, y_draw_offset = 0;
  double scroll = 0;
  KeyImageFrames keys;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Leave();
  void Claim(int row);
  std::unique_ptr<rt::RichText> nameTypist_, descTypist_;
};

/// The translation keys of a row: "a" and its name, and that followed by "_desc".
std::string AchievementNameKey(int row);
std::string AchievementDescKey(int row);

// The figurines card of the collectibles hub: the figurines page oFigurinesMainMenu, which
// offers the collection and the capsule machine, and the collection viewer oFigurinesMenu, a
// shelf of the figures one category at a time (owned ones standing, the rest as shadows).
#pragma once

#include <array>
#include <vector>

#include "collectibles/figurine_table.h"
#include "collectibles/menu_common.h"
#include "runtime/object.h"

class oFigurinesMainMenu : public rt::Instance {
  RT_OBJECT(oFigurinesMainMenu, rt::Instance)

 public:
  int i = 0;  // 0 the collection, 1 the machine, 2 the back row
  int iPrev = 0;
  bool back = false;
  bool accept = false;
  double scroll = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void HandBack();
};

class oFigurinesMenu : public rt::Instance {
  RT_OBJECT(oFigurinesMenu, rt::Instance)

 public:
  int category = 0;  // `type` (type() is the class): the category shown
  int option_cur = 0, option_curLast = 0;
  int total_options = 16;
  bool back = false;
  bool accept = false;
  std::string name;
  int tries = 0;
  int rarity = 0;
  rt::Sound sound{};
  // The counts as they were at opening, per category and position: they decide who stands.
  std::array<std::vector<int>, kCategories> owned;
  double x_draw_cur = 0, x_draw_begin = 0;
  double y_draw_cur = 0, y_draw_begin = 0;
  std::array<double, kCategories> tabAlpha{};
  double a = 1;
  int bg = 0;
  double scroll = 0;
  collect::Glint sparkle;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

/// The figurines page on a given page (0 the collection, 1 the machine), in front of everything.
oFigurinesMainMenu* OpenFigurinesPage(int page);
/// A count as the shelf header shows it: the number, or "99+" from 99 on.
std::string FigureCountText(int count);

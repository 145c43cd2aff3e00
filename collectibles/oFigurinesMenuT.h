// oFigurinesMenuT: a shop-style figurine screen from before the capsule machine, one figure a
// page, bought for coins. Nothing in the game opens it; it stays for trying figure pages out.
// FigureMenu fills its page every frame.
#pragma once

#include <memory>
#include <string>

#include "collectibles/menu_common.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oFigurinesMenuT : public rt::Instance, public collect::card::Page {
  RT_OBJECT(oFigurinesMenuT, rt::Instance)

 public:
  oFigurinesMenuT() : Page(false) {}
  static constexpr int pageMax = 2;
  int price = 0;
  std::string state = "IDLE";
  std::string filler1, filler2;  // the placeholder lines of the unfinished pages
  collect::Glint sparkle;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Leave();
  std::unique_ptr<rt::RichText> typist_;
};

/// Fills the prototype's page: a page counts as owned once its figure's count is above 0, and the
/// first page always does.
void FigureMenu(oFigurinesMenuT& m);

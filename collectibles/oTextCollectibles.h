// oTextCollectibles: the clue viewer, the clues card of the collectibles hub. A book of the
// eighteen clues, one page each: a found clue shows its picture, name and, on request, its
// description; a clue not found shows a silhouette, "???" and a line saying it is locked.
#pragma once

#include <memory>
#include <string>

#include "collectibles/menu_common.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oTextCollectibles : public rt::Instance, public collect::card::Page {
  RT_OBJECT(oTextCollectibles, rt::Instance)

 public:
  oTextCollectibles() : Page(true) {}
  static constexpr int pageMax = 17;
  std::string locktext;
  collect::Glint glint;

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

/// Fills the viewer's current page from the clue table and the clue flags. A page outside the
/// book changes nothing.
void CluesMenu(oTextCollectibles& v);

// oPause: the pause menu. The controller creates it when "pause" opens the gate (and freezes
// the rest of the room); it shows the frozen picture, offers resume, collections, settings and
// quit, hands over to the collections and settings screens and takes control back from them.
#pragma once

#include <array>
#include <string>

#include "runtime/draw.h"
#include "runtime/object.h"

class oPause : public rt::Instance {
  RT_OBJECT(oPause, rt::Instance)

 public:
  std::array<std::string, 4> option;
  int menu_index = 0;
  /// Takes input and draws its entries; false while a child screen is open.
  bool accept = true;
  /// Choosing an entry, and leaving through the controller, are allowed (from frame 30).
  bool pauseAccept = false;
  std::string state = "PAUSE";
  /// The frame on screen when the menu opened; the menu owns it.
  rt::SurfaceId PauseBack;
  std::string playtime;
  double aa = 0;
  double percent = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Carries out the selected entry (the verb "interact" does this once the menu accepts).
  void Choose();
};

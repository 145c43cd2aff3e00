// The lake's fear vignette: the screen's edges darken and a low sound rises while an evil fish
// is near the Hand, and fade again once it has gone.
#pragma once

#include <string>

#include "runtime/audio.h"
#include "runtime/object.h"

class oVignetteGame : public rt::Instance {
  RT_OBJECT(oVignetteGame, rt::Instance)

 public:
  double a = 0;
  rt::Voice audio{};
  std::string state = "FADEOUT_END";

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void on_clean_up() override;
  void dump_fields(nlohmann::json& out) const override;
};

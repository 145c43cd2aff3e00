// oCTSLabyrinthHole: a drop through a hole of the labyrinth. The screen goes black, the Hand is
// put down where the hole leads (`xx`, `yy`, given by the zone that made it), and the black
// clears; the Hand is let go once, when it has cleared.
#pragma once

#include <nlohmann/json.hpp>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSLabyrinthHole : public CutsceneDirector {
  RT_OBJECT(oCTSLabyrinthHole, CutsceneDirector)

 public:
  double xx = 0, yy = 0;  // where the Hand lands
  bool fade = true;
  double a = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

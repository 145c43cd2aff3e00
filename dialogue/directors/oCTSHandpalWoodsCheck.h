// oCTSHandpalWoodsCheck: counts the ends of the two Handpal scenes of the woods by the lake. The
// first to end opens the narrator's one-page line, the second the four-page one; from the first
// end on, the gardener fishing at the lake is gone.
#pragma once

#include <nlohmann/json.hpp>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSHandpalWoodsCheck : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalWoodsCheck, CutsceneDirector)

 public:
  int check = 0;  // how many of the two Handpal scenes have ended

  void on_step() override;
  void dump_fields(nlohmann::json& out) const override { out["check"] = check; }
};

namespace woods {
/// A Handpal scene of the woods has ended: counted, and the narrator's line for the count opens.
void HandpalSceneEnded();
/// The black of the Handpal scenes: rises 0.03 a frame while `fade`, else falls to 0.
void StepBlack(bool fade, double& aa);
/// Draws that black over the screen.
void DrawBlack(double aa);
}  // namespace woods

/*
 * Both Handpal scenes report their end to one shared counter, which picks the narrator's line,
 * while the black's level stays with the caller, stepped and drawn through the helpers here.
 */
#include "dialogue/directors/oCTSHandpalWoodsCheck.h"

#include <algorithm>

#include "runtime/draw.h"

namespace {
constexpr double kBlackStep = 0.03;  // alpha per frame
constexpr double kScreenW = 320, kScreenH = 180;
}  // namespace

void oCTSHandpalWoodsCheck::on_step() {
  if (check > 0) cts::DestroyAll("oCTSRidaWoods");
}

RT_DEFINE_OBJECT(oCTSHandpalWoodsCheck)

namespace woods {

void HandpalSceneEnded() {
  oCTSHandpalWoodsCheck* c = rt::instance_first<oCTSHandpalWoodsCheck>();
  if (!c) return;
  ++c->check;
  if (c->check == 1) cts::OpenScene("oTextHandpalWoods");
  if (c->check == 2) cts::OpenScene("oTextHandpalWoods1");
}

void StepBlack(bool fade, double& aa) {
  // The rise has no cap: 60 frames bring `aa` to about 1.8, so the screen stays fully black some
  // 27 frames after `fade` drops.
  if (fade)
    aa += kBlackStep;
  else
    aa = std::max(0.0, aa - kBlackStep);
}

void DrawBlack(double aa) {
  if (aa <= 0) return;
  rt::draw_set_alpha(std::min(1.0, aa));
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_alpha(1);
}

}  // namespace woods

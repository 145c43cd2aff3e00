// oCTSHandPal1: a Handpal who walks off up the path for good once the Hand comes near.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/math.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kNearPx = 40;
constexpr double kLeaveSpd = 2, kLeaveFade = 0.02;
}  // namespace

class oCTSHandPal1 : public CutsceneDirector {
  RT_OBJECT(oCTSHandPal1, CutsceneDirector)

 public:
  bool leave = false;

  void on_step() override {
    const oMousePlayer* h = cts::Hand();
    if (!leave && h && rt::point_distance(x, y, h->x, h->y) < kNearPx) {
      leave = true;
      sprite_index = sHandpalUp8;
    }
    if (leave) {
      y -= kLeaveSpd;
      image_alpha -= kLeaveFade;
    }
  }
  void on_draw() override { draw_self(); }
};

RT_DEFINE_OBJECT(oCTSHandPal1)

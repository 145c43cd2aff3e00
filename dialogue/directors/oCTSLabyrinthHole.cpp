#include "dialogue/directors/oCTSLabyrinthHole.h"

#include <algorithm>

#include "runtime/draw.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kDropFrames = 100;
constexpr double kBlackStep = 0.05;
constexpr double kDown = 270;
constexpr double kScreenW = 320, kScreenH = 180;
}  // namespace

void oCTSLabyrinthHole::on_create() {
  fade = true;
  alarm[0] = kDropFrames;
}

void oCTSLabyrinthHole::on_step() {
  if (fade) {
    a += kBlackStep;
    return;
  }
  a -= kBlackStep;
  if (a >= 0) return;
  // Cleared: the Hand goes on, facing down, and the drop is over. Released here only, so a
  // chaser's hold taken while the black clears is not undone.
  if (oMousePlayer* h = cts::Hand()) {
    h->idle = false;
    h->dir = kDown;
  }
  rt::instance_destroy(this);
}

void oCTSLabyrinthHole::on_alarm(int n) {
  if (n != 0) return;
  oMousePlayer* h = cts::Hand();
  if (!h) {
    rt::instance_destroy(this);
    return;
  }
  h->Place(xx, yy);
  fade = false;
}

void oCTSLabyrinthHole::on_draw_gui() {
  if (a <= 0) return;
  rt::draw_set_alpha(std::min(1.0, a));
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_alpha(1);
}

void oCTSLabyrinthHole::dump_fields(nlohmann::json& out) const {
  out["fade"] = fade;
  out["a"] = a;
  out["xx"] = xx;
  out["yy"] = yy;
}

RT_DEFINE_OBJECT(oCTSLabyrinthHole)

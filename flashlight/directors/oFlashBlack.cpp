// oFlashBlack: the black veil of the strand's last beat, flickering at a random strength every
// frame (most frames nothing) until the room changes.
#include "runtime/object.h"
#include <nlohmann/json.hpp>

#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {

constexpr double kFirstMax = 0.7;
constexpr double kLow = -1, kHigh = 0.3;
constexpr double kScreenW = 320, kScreenH = 180;

class oFlashBlack : public rt::Instance {
  RT_OBJECT(oFlashBlack, rt::Instance)

 public:
  double a = 0;

  void on_create() override { a = rt::random_range(0, kFirstMax); }
  void on_step() override { a = rt::random_range(kLow, kHigh); }
  void on_draw() override {}
  void on_draw_gui() override {
    if (a <= 0) return;
    rt::draw_set_alpha(a);
    rt::draw_set_colour(0);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_set_colour(rt::c_white);
    rt::draw_set_alpha(1);
  }
  void dump_fields(nlohmann::json& out) const override { out["a"] = a; }
};

RT_DEFINE_OBJECT(oFlashBlack)

}  // namespace

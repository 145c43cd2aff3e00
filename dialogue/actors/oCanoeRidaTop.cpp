/*
 * Mirrors Rida's current picture: each step looks her sprite up in a table and takes the matching
 * top. Alpha is kept apart from this, so the top follows her even while unseen. `start` raises the
 * alpha over about 20 steps, while her scream timer writes `a` directly.
 */
#include "dialogue/actors/oCanoeRidaTop.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/actors/oCanoeRida.h"
#include "runtime/draw.h"

namespace {
constexpr double kRise = 0.05;  // alpha a frame once her eyes open

struct TopOf {
  rt::Sprite rida, top;
  bool sameFrame;  // on her very frame, else animating on its own
};
const TopOf kTops[] = {
    {sFishRidaCanoeTalkEvil2, sFishRidaCanoeTalkEvil2Top, false},
    {sFishRidaCanoeTalkEvil3, sFishRidaCanoeTalkEvil3Top, false},
    {sFishRidaCanoeTalkEvil4, sFishRidaCanoeTalkEvil4Top, false},
    {sFishRidaCanoeTalkEvil5, sFishRidaCanoeTalkEvil5Top, true},
    {sFishRidaCanoeScream, sFishRidaCanoeScreamTop, true},
    {sFishRidaCanoeScreamEnd, sFishRidaCanoeScreamEndTop, true},
    {sFishRidaCanoeScreamEnd1, sFishRidaCanoeScreamEndTop1, true},
};
}  // namespace

void oCanoeRidaTop::on_create() {
  sprite_index = sFishRidaCanoeTalkEvil2Top;  // a stand-in until she plays a picture with a top
  a = 0;
}

void oCanoeRidaTop::on_step() {
  if (const oCanoeRida* r = rt::instance_first<oCanoeRida>()) {
    // A picture that is not in the table leaves the last top in place.
    for (const TopOf& t : kTops) {
      if (r->sprite_index != t.rida) continue;
      if (t.sameFrame) {
        sprite_index = t.top;
        image_index = r->image_index;
        // Speed 0 keeps the top from advancing by itself between copies of her frame.
        image_speed = 0;
      } else if (sprite_index != t.top) {
        // Reached only when the top has to change; resetting the frame on each step would hold it
        // at 0.
        sprite_index = t.top;
        image_index = 0;
        image_speed = 1;
      }
      break;
    }
  }
  if (start) a = std::min(1.0, a + kRise);
}

void oCanoeRidaTop::on_draw() {
  if (a <= 0 || !sprite_index.valid()) return;
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                      std::min(1.0, a));
}

void oCanoeRidaTop::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
  out["start"] = start;
}

RT_DEFINE_OBJECT(oCanoeRidaTop)

/*
 * Draws the mash bar in layers, with the frame picture last so it covers the fill's edges.
 */
#include "minigames/fights/MashMeter.h"

#include <algorithm>

#include "assets/names.h"
#include "runtime/draw.h"

void MashMeter::Draw(rt::Sprite fill, rt::Sprite top, double top_frame, bool pressed) const {
  // 30 of 60 gives 64.5 px; a won mash is negative and gives 0.
  const double w = std::max(0.0, run / maxrun * runWidth);
  rt::draw_sprite(sRunBarBG, 0, runX, runY);
  rt::draw_sprite_stretched_ext(fill, 0, runX, runY, w, runHeight, rt::c_white, 1);
  if (pressed) rt::draw_sprite_stretched_ext(fill, 1, runX, runY, w, runHeight, rt::c_white, 1);
  rt::draw_sprite(top, top_frame, runX, runY);
}

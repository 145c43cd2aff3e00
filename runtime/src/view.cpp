// The current room's view and conversions between the screen space and the room.
#include "core.h"
#include "gfx/context.h"

namespace rt {

View& view() { return core().view; }

// Both directions use the rasteriser's own view transform, so a point drawn at a room position
// and the pointer over it always agree.
void room_to_screen(double rx, double ry, double& sx, double& sy) {
  gfx::view_transform(core().view, kScreenWidth, kScreenHeight).apply(rx, ry, sx, sy);
}

void screen_to_room(double sx, double sy, double& rx, double& ry) {
  const gfx::Affine t = gfx::view_transform(core().view, kScreenWidth, kScreenHeight);
  const double det = t.a * t.d - t.b * t.c;
  if (det == 0) {
    rx = sx;
    ry = sy;
    return;
  }
  const double x = sx - t.tx, y = sy - t.ty;
  rx = (t.d * x - t.c * y) / det;
  ry = (-t.b * x + t.a * y) / det;
}

}  // namespace rt

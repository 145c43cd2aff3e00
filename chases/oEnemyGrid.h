// oEnemyGrid: the path grid the room's grid chasers plan their routes over. One is placed in every
// room that holds a chaser, after the room's walls; it draws nothing.
#pragma once

#include "runtime/grid.h"
#include "runtime/object.h"

class oEnemyGrid : public rt::Instance {
  RT_OBJECT(oEnemyGrid, rt::Instance)

 public:
  void on_create() override;
  void on_clean_up() override;
  void on_draw() override {}
};

namespace chases {

/// Width and height of a grid cell, pixels.
inline constexpr double kCellPx = 16;

/// The room's path grid, shared by every chaser in it; null while no oEnemyGrid made one.
const rt::MotionGrid* Grid();

/// A goal coordinate as the chasers aim at it: the lower-right corner of the cell that holds v.
double SnapToGrid(double v);

/// Plans the shortest route over the grid's free cells from where `self` stands to the snapped
/// goal (8 directions; no diagonal step past a blocked corner; among equal routes the one the
/// search opened first) and writes it into `path`. False, path untouched, when there is no grid,
/// either end is walled in or off the grid (a goal past the right or bottom edge), or no route.
bool PlanTo(const rt::Instance& self, rt::Path path, double goal_x, double goal_y);

/// A chaser's own path: an emptied one given back earlier, else a new one. Paths live as long as
/// the game, so chasers made again and again (every respawn in the labyrinth) reuse them.
rt::Path TakePath();
/// Empties the path and keeps it for the next chaser.
void GivePathBack(rt::Path path);

}  // namespace chases

#include "chases/oEnemyGrid.h"

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/paths.h"
#include "runtime/room.h"
#include "world/avatar/oCollision.h"

namespace {

// One grid per room: a second grid placed by mistake replaces the first, it never adds to it.
std::unique_ptr<rt::MotionGrid>& grid_slot() {
  static std::unique_ptr<rt::MotionGrid> grid;
  return grid;
}

}  // namespace

void oEnemyGrid::on_create() {
  visible = false;
  // A strip narrower than a cell at the right or bottom edge lies outside the grid.
  const int columns = static_cast<int>(std::floor(rt::room_width() / chases::kCellPx));
  const int rows = static_cast<int>(std::floor(rt::room_height() / chases::kCellPx));
  auto grid = std::make_unique<rt::MotionGrid>(0, 0, columns, rows, chases::kCellPx,
                                               chases::kCellPx);
  // Built once, from the walls that stand now: bounding boxes, not precise masks.
  grid->add_instances<oCollision>();
  grid_slot() = std::move(grid);
}

void oEnemyGrid::on_clean_up() {
  grid_slot().reset();
}

namespace chases {

const rt::MotionGrid* Grid() {
  return grid_slot().get();
}

double SnapToGrid(double v) {
  return std::floor(v / kCellPx) * kCellPx + kCellPx;
}

bool PlanTo(const rt::Instance& self, rt::Path path, double goal_x, double goal_y) {
  const rt::MotionGrid* grid = Grid();
  if (!grid) return false;
  // The planner treats every cell off the grid as blocked, so a goal past an edge is no route.
  return rt::find_path(*grid, path, self.x, self.y, SnapToGrid(goal_x), SnapToGrid(goal_y), true);
}

std::vector<rt::Path>& spare_paths() {
  static std::vector<rt::Path> spare;
  return spare;
}

rt::Path TakePath() {
  while (!spare_paths().empty()) {
    const rt::Path p = spare_paths().back();
    spare_paths().pop_back();
    if (rt::path_exists(p)) return p;
  }
  return rt::path_add();
}

void GivePathBack(rt::Path path) {
  if (!rt::path_exists(path)) return;
  rt::path_delete(path);
  spare_paths().push_back(path);
}

}  // namespace chases

RT_DEFINE_OBJECT(oEnemyGrid)

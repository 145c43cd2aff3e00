// Grid path planning: A* over the cells with the octile distance as its estimate.
#include "runtime/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "runtime/paths.h"

namespace rt {

MotionGrid::MotionGrid(double left, double top, int columns, int rows, double cell_w, double cell_h)
    : left_(left),
      top_(top),
      columns_(std::max(0, columns)),
      rows_(std::max(0, rows)),
      cell_w_(cell_w > 0 ? cell_w : 1),
      cell_h_(cell_h > 0 ? cell_h : 1),
      cells_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {}

void MotionGrid::add_cell(int column, int row) {
  if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
    cells_[static_cast<size_t>(row) * columns_ + column] = 1;
}

void MotionGrid::clear_cell(int column, int row) {
  if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
    cells_[static_cast<size_t>(row) * columns_ + column] = 0;
}

bool MotionGrid::blocked(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return true;
  return cells_[static_cast<size_t>(row) * columns_ + column] != 0;
}

int MotionGrid::column_of(double x) const {
  return static_cast<int>(std::floor((x - left_) / cell_w_));
}

int MotionGrid::row_of(double y) const {
  return static_cast<int>(std::floor((y - top_) / cell_h_));
}

void MotionGrid::add_rectangle(double x1, double y1, double x2, double y2) {
  const int c0 = std::max(0, column_of(std::min(x1, x2)));
  const int c1 = std::min(columns_ - 1, column_of(std::max(x1, x2)));
  const int r0 = std::max(0, row_of(std::min(y1, y2)));
  const int r1 = std::min(rows_ - 1, row_of(std::max(y1, y2)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cells_[static_cast<size_t>(r) * columns_ + c] = 1;
}

void MotionGrid::clear_rectangle(double x1, double y1, double x2, double y2) {
  const int c0 = std::max(0, column_of(std::min(x1, x2)));
  const int c1 = std::min(columns_ - 1, column_of(std::max(x1, x2)));
  const int r0 = std::max(0, row_of(std::min(y1, y2)));
  const int r1 = std::min(rows_ - 1, row_of(std::max(y1, y2)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cells_[static_cast<size_t>(r) * columns_ + c] = 0;
}

void MotionGrid::add_instances(const ObjectType& type) {
  for_each_instance(type, [this](Instance& i) {
    if (!i.mask_index.valid() && !i.sprite_index.valid()) return;
    // bbox_right and bbox_bottom are the last pixels inside, so a 16-pixel box at a cell's edge
    // stays in that one cell.
    add_rectangle(i.bbox_left(), i.bbox_top(), i.bbox_right(), i.bbox_bottom());
  });
}

void MotionGrid::clear_all() {
  std::fill(cells_.begin(), cells_.end(), 0);
}

bool find_path(const MotionGrid& grid, Path path, double x1, double y1, double x2, double y2,
               bool allow_diagonal) {
  if (!path_exists(path)) return false;
  const int sc = grid.column_of(x1), sr = grid.row_of(y1);
  const int gc = grid.column_of(x2), gr = grid.row_of(y2);
  if (grid.blocked(sc, sr) || grid.blocked(gc, gr)) return false;

  const int w = grid.columns();
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(grid.rows());
  const auto id = [w](int c, int r) { return static_cast<size_t>(r) * w + c; };
  constexpr double kDiag = 1.41421356237309504880;
  const auto estimate = [&](int c, int r) {
    const double dx = std::abs(c - gc), dy = std::abs(r - gr);
    return allow_diagonal ? (dx + dy) + (kDiag - 2) * std::min(dx, dy) : dx + dy;
  };

  std::vector<double> cost(n, std::numeric_limits<double>::infinity());
  std::vector<std::int32_t> from(n, -1);
  std::vector<std::uint8_t> closed(n, 0);
  struct Open {
    double f, g;
    std::uint32_t seq;  // ties go to the cell opened first, so the route is repeatable
    std::int32_t cell;
    bool operator>(const Open& o) const {
      if (f != o.f) return f > o.f;
      return seq > o.seq;
    }
  };
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::uint32_t seq = 0;
  const size_t start = id(sc, sr), goal = id(gc, gr);
  cost[start] = 0;
  open.push({estimate(sc, sr), 0, seq++, static_cast<std::int32_t>(start)});

  // Orthogonal steps first, then diagonals.
  static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
  static constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
  const int dirs = allow_diagonal ? 8 : 4;
  bool found = false;
  while (!open.empty()) {
    const Open cur = open.top();
    open.pop();
    const size_t ci = static_cast<size_t>(cur.cell);
    if (closed[ci]) continue;
    closed[ci] = 1;
    if (ci == goal) {
      found = true;
      break;
    }
    const int c = static_cast<int>(ci % static_cast<size_t>(w));
    const int r = static_cast<int>(ci / static_cast<size_t>(w));
    for (int k = 0; k < dirs; ++k) {
      const int nc = c + kDx[k], nr = r + kDy[k];
      if (grid.blocked(nc, nr)) continue;
      // No cutting a corner: both cells beside a diagonal step must be free.
      if (k >= 4 && (grid.blocked(c + kDx[k], r) || grid.blocked(c, r + kDy[k]))) continue;
      const size_t ni = id(nc, nr);
      if (closed[ni]) continue;
      const double g = cur.g + (k >= 4 ? kDiag : 1.0);
      if (g < cost[ni]) {
        cost[ni] = g;
        from[ni] = static_cast<std::int32_t>(ci);
        open.push({g + estimate(nc, nr), g, seq++, static_cast<std::int32_t>(ni)});
      }
    }
  }
  if (!found) return false;

  std::vector<size_t> cells;
  for (std::int32_t k = static_cast<std::int32_t>(goal); k >= 0; k = from[static_cast<size_t>(k)])
    cells.push_back(static_cast<size_t>(k));
  std::reverse(cells.begin(), cells.end());

  path_clear_points(path);
  path_set_closed(path, false);
  path_set_kind(path, false);
  path_add_point(path, x1, y1);
  // The start and goal cells are stood in for by the exact points.
  for (size_t k = 1; k + 1 < cells.size(); ++k) {
    const int c = static_cast<int>(cells[k] % static_cast<size_t>(w));
    const int r = static_cast<int>(cells[k] / static_cast<size_t>(w));
    path_add_point(path, grid.left() + (c + 0.5) * grid.cell_width(),
                   grid.top() + (r + 0.5) * grid.cell_height());
  }
  path_add_point(path, x2, y2);
  return true;
}

}  // namespace rt

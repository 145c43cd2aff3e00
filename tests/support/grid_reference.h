// A plain grid route search for tests to hold the runtime's planner against: A* cell by cell
// (octile estimate, orthogonal steps opened before diagonals, no corner cutting, among open cells
// of equal estimate the one opened first), written the obvious way, with fresh arrays and the
// standard priority queue every call. It answers with the route's points as find_path writes
// them, or nothing. Four ways the planner makes the same search, so its routes are these point
// for point; eight ways it searches otherwise, so its routes are as long as these (the same count
// of straight and of diagonal steps) but may be others of that length.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "runtime/grid.h"
#include "runtime/paths.h"

namespace test {

using RoutePoints = std::vector<std::pair<double, double>>;

/// Which of two open cells of equal estimate the search takes.
enum class GridTies { FirstOpened, LastOpened };

inline std::optional<RoutePoints> ReferenceRoute(const rt::MotionGrid& grid, double x1, double y1,
                                                 double x2, double y2, bool allow_diagonal,
                                                 GridTies ties = GridTies::FirstOpened) {
  const int sc = grid.column_of(x1), sr = grid.row_of(y1);
  const int gc = grid.column_of(x2), gr = grid.row_of(y2);
  if (grid.blocked(sc, sr) || grid.blocked(gc, gr)) return std::nullopt;
  const int w = grid.columns();
  const size_t n = static_cast<size_t>(w) * static_cast<size_t>(grid.rows());
  const auto id = [w](int c, int r) { return static_cast<size_t>(r) * w + c; };
  constexpr double kDiag = 1.41421356237309504880;
  const auto estimate = [&](int c, int r) {
    const double dx = std::abs(c - gc), dy = std::abs(r - gr);
    return allow_diagonal ? (dx + dy) + (kDiag - 2) * std::min(dx, dy) : dx + dy;
  };
  std::vector<double> cost(n, std::numeric_limits<double>::infinity());
  std::vector<std::int64_t> from(n, -1);
  std::vector<bool> closed(n, false);
  struct Open {
    double f, g;
    std::int64_t order;  // smaller is taken first among equal estimates
    size_t cell;
    bool operator>(const Open& o) const { return f != o.f ? f > o.f : order > o.order; }
  };
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
  std::int64_t seq = 0;
  const auto order = [&] { return ties == GridTies::FirstOpened ? seq++ : -(seq++); };
  const size_t start = id(sc, sr), goal = id(gc, gr);
  cost[start] = 0;
  open.push({estimate(sc, sr), 0, order(), start});
  static constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
  static constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
  bool found = false;
  while (!open.empty()) {
    const Open cur = open.top();
    open.pop();
    if (closed[cur.cell]) continue;
    closed[cur.cell] = true;
    if (cur.cell == goal) {
      found = true;
      break;
    }
    const int c = static_cast<int>(cur.cell % w), r = static_cast<int>(cur.cell / w);
    for (int k = 0; k < (allow_diagonal ? 8 : 4); ++k) {
      const int nc = c + kDx[k], nr = r + kDy[k];
      if (grid.blocked(nc, nr)) continue;
      if (k >= 4 && (grid.blocked(nc, r) || grid.blocked(c, nr))) continue;
      const size_t ni = id(nc, nr);
      if (closed[ni]) continue;
      const double g = cur.g + (k >= 4 ? kDiag : 1.0);
      if (g < cost[ni]) {
        cost[ni] = g;
        from[ni] = static_cast<std::int64_t>(cur.cell);
        open.push({g + estimate(nc, nr), g, order(), ni});
      }
    }
  }
  if (!found) return std::nullopt;
  std::vector<size_t> cells;
  for (std::int64_t k = static_cast<std::int64_t>(goal); k >= 0; k = from[static_cast<size_t>(k)])
    cells.push_back(static_cast<size_t>(k));
  std::reverse(cells.begin(), cells.end());
  RoutePoints out{{x1, y1}};
  for (size_t k = 1; k + 1 < cells.size(); ++k)
    out.emplace_back(grid.left() + (static_cast<int>(cells[k] % w) + 0.5) * grid.cell_width(),
                     grid.top() + (static_cast<int>(cells[k] / w) + 0.5) * grid.cell_height());
  out.emplace_back(x2, y2);
  return out;
}

/// A route's steps between cells: straight ones and diagonal ones. Two routes are as long only
/// when both counts agree.
struct RouteSteps {
  int straight = 0, diagonal = 0;
  bool operator==(const RouteSteps&) const = default;
};

inline RouteSteps StepsOf(const rt::MotionGrid& grid, const RoutePoints& points) {
  RouteSteps steps;
  for (size_t k = 1; k < points.size(); ++k) {
    const bool across = grid.column_of(points[k].first) != grid.column_of(points[k - 1].first);
    const bool down = grid.row_of(points[k].second) != grid.row_of(points[k - 1].second);
    if (across && down) {
      ++steps.diagonal;
    } else if (across || down) {
      ++steps.straight;
    }
  }
  return steps;
}

/// The route the planner finds on a copy of the grid: a copy starts with none of the grid's
/// remembered answers or working memory, so this is the planner's answer from scratch.
inline std::optional<RoutePoints> FreshRoute(const rt::MotionGrid& grid, double x1, double y1,
                                             double x2, double y2, bool allow_diagonal) {
  const rt::MotionGrid fresh = grid;
  const rt::Path p = rt::path_add();
  std::optional<RoutePoints> out;
  if (rt::find_path(fresh, p, x1, y1, x2, y2, allow_diagonal)) {
    out.emplace();
    for (int n = 0; n < rt::path_get_number(p); ++n)
      out->emplace_back(rt::path_get_point_x(p, n), rt::path_get_point_y(p, n));
  }
  rt::path_delete(p);
  return out;
}

}  // namespace test

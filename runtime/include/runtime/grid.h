// Grid path planning: a grid of cells over a part of the room, some of them blocked, and the
// shortest route between two points over the free cells, written into a path.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/object.h"
#include "runtime/types.h"

namespace rt {

namespace grid_detail {

struct Planner;

// The planner's working memory for one grid, kept between routes; a copy of the grid, or a grid
// assigned another, starts without one.
class PlannerSlot {
 public:
  PlannerSlot();
  PlannerSlot(const PlannerSlot&);
  PlannerSlot& operator=(const PlannerSlot&);
  ~PlannerSlot();
  Planner& get(size_t cells) const;

 private:
  mutable std::unique_ptr<Planner> planner_;
};

}  // namespace grid_detail

/// Cells of cell_w x cell_h pixels, columns x rows of them, from (left, top). Cells start free.
/// A grid keeps what its routes need between them, so once that has grown to the routes it plans
/// a route allocates nothing, and it remembers its last few answers, so a route asked again
/// between the same cells while no cell has changed is not searched again; a grid is for one
/// thread at a time.
class MotionGrid {
 public:
  MotionGrid(double left, double top, int columns, int rows, double cell_w, double cell_h);

  double left() const { return left_; }
  double top() const { return top_; }
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  double cell_width() const { return cell_w_; }
  double cell_height() const { return cell_h_; }

  /// Blocks one cell (outside the grid: nothing happens).
  void add_cell(int column, int row);
  /// Frees one cell.
  void clear_cell(int column, int row);
  /// True for a blocked cell, and for every cell outside the grid.
  bool blocked(int column, int row) const;
  /// Blocks every cell that the rectangle (room pixels, right and bottom included) touches.
  void add_rectangle(double x1, double y1, double x2, double y2);
  void clear_rectangle(double x1, double y1, double x2, double y2);
  /// Blocks the cells under the bounding box of every active instance of the type (and its
  /// descendants); instances without a mask or sprite block nothing.
  void add_instances(const ObjectType& type);
  template <class T>
  void add_instances() {
    add_instances(T::object_type());
  }
  /// Frees every cell.
  void clear_all();

  /// Column and row of the cell holding a room position (may lie outside the grid).
  int column_of(double x) const;
  int row_of(double y) const;

 private:
  friend bool find_path(const MotionGrid&, Path, double, double, double, double, bool);

  double left_, top_;
  int columns_, rows_;
  double cell_w_, cell_h_;
  std::vector<std::uint8_t> cells_;  // 1 = blocked, row by row
  std::uint64_t changes_ = 0;        // counts changes of the cells
  grid_detail::PlannerSlot planner_;
};

/// The shortest route over free cells from (x1, y1) to (x2, y2), in 4 directions or, with
/// allow_diagonal, 8 (a diagonal step never squeezes between two blocked cells). Of equal routes
/// it is always the same one; 8 ways, in the open, it goes diagonally first, then straight. On
/// success the path is replaced by it: open, straight, starting and ending at the exact points,
/// with the centres of the cells between. False, path untouched, when either end lies in a
/// blocked cell or outside the grid, or no route exists.
bool find_path(const MotionGrid& grid, Path path, double x1, double y1, double x2, double y2,
               bool allow_diagonal);

}  // namespace rt

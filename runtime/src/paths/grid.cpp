// Grid path planning. Routes in eight directions are a jump point search: from each cell it
// opens, the search runs straight or diagonally over the free cells until it meets a cell where a
// shortest route may turn (a side cell that opens where the one before it was blocked), the goal,
// or a wall, and only those cells enter the open list. In the corridors of a large maze that
// opens a few hundred cells where a cell-by-cell search opens thousands, and the route is as
// short. Routes in four directions are A* cell by cell. Both use the octile (or, four ways, the
// Manhattan) distance as their estimate.
//
// The tie rule between routes of equal length: among open cells of equal estimate the one opened
// first is taken, and a cell's successors open in a fixed order (orthogonal steps first, then
// diagonals). Eight ways, lengths are counted exactly (straight and diagonal steps apart), so two
// routes tie only when they truly are as long; in the open a route goes diagonally first and then
// straight. What a route needs is kept with the grid between routes: the free cells with a blocked
// border (made again after the cells change), the cells' costs and marks (a cell counts for the
// current route only when it bears the route's mark, so nothing is cleared per route), the open
// list's storage, and the last few answers.
//
// A chaser asks again every few frames, mostly from the cell it asked from before and for the
// same goal cell, and a route depends on nothing but the cells, the two end cells and whether
// diagonals are allowed. So each answer (a route or none) is remembered with the grid's change
// count and given again without a search while the cells stay as they were: the same route,
// tie for tie, only the exact end points put in afresh.
#include "runtime/grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "runtime/paths.h"

namespace rt {

namespace {

// The eight directions in the order their cells open: orthogonal steps first, then diagonals.
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDy[8] = {0, -1, 0, 1, -1, -1, 1, 1};
constexpr double kDiag = 1.41421356237309504880;
constexpr unsigned kOrthogonalSteps = 0x0f;

// A cell's state in `Planner::state`: the route's mark above the direction its best step so far
// came in by (in `Planner::jump_state`, the mark alone). Each route takes two marks (opened,
// closed); any other mark reads as untouched.
constexpr int kDirectionBits = 3;
constexpr unsigned kDirectionMask = (1u << kDirectionBits) - 1;
constexpr unsigned kLastRound = (0xffffu >> kDirectionBits) / 2;  // then the marks start over

}  // namespace

namespace grid_detail {

// One open cell: its cost so far, where it is, and the next cell opened with the same estimate.
struct OpenCell {
  double g;
  std::int32_t cell, column, row, next;
};

// The cells open with one estimate, first and last opened (`next` links given-back storage).
struct Estimate {
  double f;
  std::int32_t first, last, next;
};

// An estimate in the heap of estimates.
struct EstimateKey {
  double f;
  std::int32_t estimate;
};

// An answer given before: the route's cells from start to goal, or none.
struct Answer {
  std::uint64_t made_at = ~std::uint64_t{0};  // the grid's change count it was found at
  std::int32_t start = -1, goal = -1;
  bool diagonal = false;
  bool found = false;
  std::vector<std::int32_t> cells;
};

// Enough for a few chasers on one grid asking in turn.
constexpr size_t kAnswersKept = 4;

struct Planner {
  std::array<Answer, kAnswersKept> answers;
  size_t next_answer = 0;  // the one given up for the next new answer
  std::uint64_t moves_made_at = ~std::uint64_t{0};  // the grid's change count they were made at
  std::uint64_t free_made_at = ~std::uint64_t{0};   // and the free cells'
  std::vector<std::uint8_t> moves;  // four ways: bit k, the cell may step in direction k
  std::vector<std::uint8_t> free;   // 1 for a free cell, over the grid and a blocked border
  std::vector<std::uint16_t> state;
  std::vector<double> cost;
  unsigned round = 0;
  // The jump search's cells, border included: marks, the jump point each was reached from, and
  // its route's length so far in straight and in diagonal steps.
  std::vector<std::uint16_t> jump_state;
  std::vector<std::int32_t> jump_from;
  std::vector<std::int32_t> straight_steps, diagonal_steps;
  unsigned jump_round = 0;
  // The open list (see OpenList); storage given back is linked by `next` for reuse.
  std::vector<OpenCell> open;
  std::int32_t spare_open = -1;
  std::vector<Estimate> estimates;
  std::int32_t spare_estimate = -1;
  std::vector<EstimateKey> heap;     // the open estimates, least first
  std::vector<std::int32_t> lookup;  // the open estimates by value: hash slots, -1 when free
};

PlannerSlot::PlannerSlot() = default;
PlannerSlot::PlannerSlot(const PlannerSlot&) {}
// What was worked out for the grid before holds nothing for the cells assigned to it, even where
// the change counts agree.
PlannerSlot& PlannerSlot::operator=(const PlannerSlot& other) {
  if (this != &other) planner_.reset();
  return *this;
}
PlannerSlot::~PlannerSlot() = default;

Planner& PlannerSlot::get(size_t cells) const {
  if (!planner_) planner_ = std::make_unique<Planner>();
  if (planner_->state.size() != cells) {
    planner_->state.assign(cells, 0);
    planner_->cost.assign(cells, 0);
    planner_->round = 0;
    planner_->jump_state.clear();
    planner_->moves_made_at = planner_->free_made_at = ~std::uint64_t{0};
  }
  return *planner_;
}

}  // namespace grid_detail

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
  ++changes_;
}

void MotionGrid::clear_cell(int column, int row) {
  if (column >= 0 && row >= 0 && column < columns_ && row < rows_)
    cells_[static_cast<size_t>(row) * columns_ + column] = 0;
  ++changes_;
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
  ++changes_;
}

void MotionGrid::clear_rectangle(double x1, double y1, double x2, double y2) {
  const int c0 = std::max(0, column_of(std::min(x1, x2)));
  const int c1 = std::min(columns_ - 1, column_of(std::max(x1, x2)));
  const int r0 = std::max(0, row_of(std::min(y1, y2)));
  const int r1 = std::min(rows_ - 1, row_of(std::max(y1, y2)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) cells_[static_cast<size_t>(r) * columns_ + c] = 0;
  ++changes_;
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
  ++changes_;
}

namespace {

using grid_detail::Estimate;
using grid_detail::EstimateKey;
using grid_detail::OpenCell;
using grid_detail::Planner;

// The straight steps each cell of the grid may take: to a free neighbour.
void make_moves(const MotionGrid& grid, Planner& planner) {
  const int w = grid.columns(), h = grid.rows();
  planner.moves.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      if (grid.blocked(c, r)) continue;
      unsigned bits = 0;
      for (int k = 0; k < 4; ++k)
        if (!grid.blocked(c + kDx[k], r + kDy[k])) bits |= 1u << k;
      planner.moves[static_cast<size_t>(r) * w + c] = static_cast<std::uint8_t>(bits);
    }
}

// The free cells with a border of blocked ones around the grid, so a step off the grid needs no
// test of its own: cell (c, r) is at (r + 1) * (columns + 2) + c + 1.
void make_free(const MotionGrid& grid, Planner& planner) {
  const int w = grid.columns(), h = grid.rows(), pw = w + 2;
  planner.free.assign(static_cast<size_t>(pw) * static_cast<size_t>(h + 2), 0);
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c)
      planner.free[static_cast<size_t>(r + 1) * pw + c + 1] = grid.blocked(c, r) ? 0 : 1;
}

// The open list: the least estimate first and, of equal ones, the cell opened first. Each
// estimate open holds its cells in a list in the order they were opened; the estimates are found
// by value in a hash table and kept in order in a heap, so opening a cell with an estimate
// already open is a look-up, and the heap moves only when an estimate comes or goes.
class OpenList {
 public:
  explicit OpenList(Planner& planner) : p_(planner) {
    p_.open.clear();
    p_.spare_open = -1;
    p_.estimates.clear();
    p_.spare_estimate = -1;
    p_.heap.clear();
    if (p_.lookup.empty()) p_.lookup.resize(kFirstLookupSize);
    std::fill(p_.lookup.begin(), p_.lookup.end(), -1);
  }
  bool empty() const { return p_.heap.empty(); }

  void push(double f, const OpenCell& cell) {
    const std::int32_t at = take(p_.open, p_.spare_open, cell);
    size_t slot = find(f);
    if (const std::int32_t e = p_.lookup[slot]; e >= 0) {
      Estimate& same = p_.estimates[static_cast<size_t>(e)];
      p_.open[static_cast<size_t>(same.last)].next = at;
      same.last = at;
      return;
    }
    const std::int32_t added = take(p_.estimates, p_.spare_estimate, Estimate{f, at, at, -1});
    if (2 * (p_.heap.size() + 1) > p_.lookup.size()) {
      grow_lookup();
      slot = find(f);
    }
    p_.lookup[slot] = added;
    heap_push({f, added});
  }

  OpenCell pop() {
    const std::int32_t e = p_.heap.front().estimate;
    Estimate& least = p_.estimates[static_cast<size_t>(e)];
    const std::int32_t at = least.first;
    OpenCell& slot = p_.open[static_cast<size_t>(at)];
    const OpenCell cell = slot;
    if (at == least.last) {
      erase(least.f);
      heap_pop();
      least.next = p_.spare_estimate;
      p_.spare_estimate = e;
    } else {
      least.first = cell.next;
    }
    slot.next = p_.spare_open;
    p_.spare_open = at;
    return cell;
  }

 private:
  static constexpr size_t kFirstLookupSize = 1024;  // a power of two

  size_t home(double f) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(f);
    return static_cast<size_t>((bits * 0x9e3779b97f4a7c15ull) >> 32) & (p_.lookup.size() - 1);
  }
  // The slot holding estimate f, or the free slot where it would go.
  size_t find(double f) const {
    const size_t mask = p_.lookup.size() - 1;
    size_t i = home(f);
    while (p_.lookup[i] >= 0 && p_.estimates[static_cast<size_t>(p_.lookup[i])].f != f)
      i = (i + 1) & mask;
    return i;
  }
  // Frees f's slot, moving back the entries after it that would no longer be found.
  void erase(double f) {
    const size_t mask = p_.lookup.size() - 1;
    size_t hole = find(f);
    for (size_t i = (hole + 1) & mask; p_.lookup[i] >= 0; i = (i + 1) & mask) {
      const size_t want = home(p_.estimates[static_cast<size_t>(p_.lookup[i])].f);
      // The entry stays unless the hole lies on its way from its home slot to where it is.
      if (((i - want) & mask) >= ((i - hole) & mask)) {
        p_.lookup[hole] = p_.lookup[i];
        hole = i;
      }
    }
    p_.lookup[hole] = -1;
  }
  void grow_lookup() {
    std::vector<std::int32_t> old(p_.lookup.size() * 2, -1);
    old.swap(p_.lookup);
    for (const std::int32_t e : old)
      if (e >= 0) p_.lookup[find(p_.estimates[static_cast<size_t>(e)].f)] = e;
  }

  void heap_push(const EstimateKey& key) {
    std::vector<EstimateKey>& h = p_.heap;
    size_t i = h.size();
    h.push_back(key);
    while (i > 0) {
      const size_t parent = (i - 1) / 2;
      if (!(key.f < h[parent].f)) break;
      h[i] = h[parent];
      i = parent;
    }
    h[i] = key;
  }
  void heap_pop() {
    std::vector<EstimateKey>& h = p_.heap;
    const EstimateKey last = h.back();
    h.pop_back();
    const size_t n = h.size();
    if (n == 0) return;
    size_t i = 0;
    for (;;) {
      size_t child = 2 * i + 1;
      if (child >= n) break;
      if (child + 1 < n && h[child + 1].f < h[child].f) ++child;
      if (!(h[child].f < last.f)) break;
      h[i] = h[child];
      i = child;
    }
    h[i] = last;
  }

  // A place in the storage for `item`: one given back (linked through `next`), else a new one.
  template <class T>
  static std::int32_t take(std::vector<T>& storage, std::int32_t& spare, const T& item) {
    std::int32_t at = spare;
    if (at >= 0) {
      spare = storage[static_cast<size_t>(at)].next;
      storage[static_cast<size_t>(at)] = item;
    } else {
      at = static_cast<std::int32_t>(storage.size());
      storage.push_back(item);
    }
    return at;
  }

  Planner& p_;
};

// The path through the route's cells: the start and goal cells are stood in for by the exact
// points.
void write_route(const MotionGrid& grid, Path path, const std::vector<std::int32_t>& cells,
                 double x1, double y1, double x2, double y2) {
  const int w = grid.columns();
  path_clear_points(path);
  path_set_closed(path, false);
  path_set_kind(path, false);
  path_add_point(path, x1, y1);
  for (size_t k = 1; k + 1 < cells.size(); ++k) {
    const int c = cells[k] % w;
    const int r = cells[k] / w;
    path_add_point(path, grid.left() + (c + 0.5) * grid.cell_width(),
                   grid.top() + (r + 0.5) * grid.cell_height());
  }
  path_add_point(path, x2, y2);
}

// Four ways: A* cell by cell, each cell's cheapest way in kept as the direction it came in by.
bool search_four_ways(const MotionGrid& grid, Planner& p, int sc, int sr, int gc, int gr,
                      std::vector<std::int32_t>& cells) {
  const int w = grid.columns();
  const auto estimate = [&](int c, int r) {
    return static_cast<double>(std::abs(c - gc) + std::abs(r - gr));
  };
  const std::int32_t start = sr * w + sc, goal = gr * w + gc;
  if (++p.round > kLastRound) {
    std::fill(p.state.begin(), p.state.end(), std::uint16_t{0});
    p.round = 1;
  }
  const unsigned opened = p.round * 2, closed = opened + 1;
  std::int32_t step[4];
  for (int k = 0; k < 4; ++k) step[k] = kDx[k] + kDy[k] * w;
  std::uint16_t* const state = p.state.data();
  double* const cost = p.cost.data();
  const std::uint8_t* const moves = p.moves.data();

  OpenList open(p);
  state[start] = static_cast<std::uint16_t>(opened << kDirectionBits);
  cost[start] = 0;
  open.push(estimate(sc, sr), {0, start, sc, sr, -1});

  bool found = false;
  while (!open.empty()) {
    const OpenCell cur = open.pop();
    std::uint16_t& here = state[cur.cell];
    if ((here >> kDirectionBits) == closed) continue;
    here = static_cast<std::uint16_t>((closed << kDirectionBits) | (here & kDirectionMask));
    if (cur.cell == goal) {
      found = true;
      break;
    }
    for (unsigned bits = moves[cur.cell] & kOrthogonalSteps; bits != 0; bits &= bits - 1) {
      const int k = std::countr_zero(bits);
      const std::int32_t next = cur.cell + step[k];
      const unsigned mark = state[next] >> kDirectionBits;
      if (mark == closed) continue;
      const double g = cur.g + 1;
      if (mark != opened || g < cost[next]) {
        state[next] = static_cast<std::uint16_t>((opened << kDirectionBits) | unsigned(k));
        cost[next] = g;
        const int nc = cur.column + kDx[k], nr = cur.row + kDy[k];
        open.push(g + estimate(nc, nr), {g, next, nc, nr, -1});
      }
    }
  }
  if (!found) return false;
  for (std::int32_t k = goal; k != start; k -= step[state[k] & kDirectionMask]) cells.push_back(k);
  cells.push_back(start);
  std::reverse(cells.begin(), cells.end());
  return true;
}

// Eight ways: the jump point search over the free cells with their blocked border. A route's
// length is kept as its count of straight and of diagonal steps, and compared as
// straight + diagonal * sqrt(2): two routes compare equal exactly when both counts agree.
class JumpSearch {
 public:
  JumpSearch(const MotionGrid& grid, Planner& p, int sc, int sr, int gc, int gr)
      : p_(p),
        pw_(grid.columns() + 2),
        w_(grid.columns()),
        free_(p.free.data()),
        start_(at(sc, sr)),
        goal_(at(gc, gr)),
        gc_(gc),
        gr_(gr) {
    if (p_.jump_state.size() != p_.free.size()) {
      p_.jump_state.assign(p_.free.size(), 0);
      p_.jump_from.assign(p_.free.size(), -1);
      p_.straight_steps.assign(p_.free.size(), 0);
      p_.diagonal_steps.assign(p_.free.size(), 0);
      p_.jump_round = 0;
    }
    if (++p_.jump_round > kLastRound) {
      std::fill(p_.jump_state.begin(), p_.jump_state.end(), std::uint16_t{0});
      p_.jump_round = 1;
    }
    opened_ = static_cast<std::uint16_t>(p_.jump_round * 2);
    closed_ = static_cast<std::uint16_t>(opened_ + 1);
    state_ = p_.jump_state.data();
  }

  // The route's cells (of the grid, not the border), from start to goal; false when none.
  bool route(std::vector<std::int32_t>& cells) {
    OpenList open(p_);
    state_[start_] = opened_;
    p_.jump_from[start_] = -1;
    p_.straight_steps[start_] = p_.diagonal_steps[start_] = 0;
    open.push(estimate(start_, 0, 0), {0, start_, 0, 0, -1});
    bool found = false;
    while (!open.empty()) {
      const std::int32_t cell = open.pop().cell;
      if (state_[cell] == closed_) continue;
      state_[cell] = closed_;
      if (cell == goal_) {
        found = true;
        break;
      }
      expand(cell, open);
    }
    if (!found) return false;
    // Each jump is a straight or diagonal line: its cells are put back one step at a time.
    for (std::int32_t k = goal_; k != start_;) {
      const std::int32_t from = p_.jump_from[k];
      const std::int32_t step = unit_step(from, k);
      for (; k != from; k -= step) cells.push_back(grid_cell(k));
    }
    cells.push_back(grid_cell(start_));
    std::reverse(cells.begin(), cells.end());
    return true;
  }

 private:
  std::int32_t at(int c, int r) const { return (r + 1) * pw_ + c + 1; }
  int column(std::int32_t k) const { return k % pw_ - 1; }
  int row(std::int32_t k) const { return k / pw_ - 1; }
  std::int32_t grid_cell(std::int32_t k) const { return row(k) * w_ + column(k); }
  bool open_at(std::int32_t k) const { return free_[k] != 0; }

  // The one step (straight or diagonal) that leads from `from` toward `to` on their line.
  std::int32_t unit_step(std::int32_t from, std::int32_t to) const {
    const int dc = column(to) - column(from), dr = row(to) - row(from);
    return (dc > 0) - (dc < 0) + ((dr > 0) - (dr < 0)) * pw_;
  }

  // The estimate of a route through `k` that has come this far in the given steps.
  double estimate(std::int32_t k, std::int32_t straight, std::int32_t diagonal) const {
    const int dx = std::abs(column(k) - gc_), dy = std::abs(row(k) - gr_);
    return static_cast<double>(straight + std::abs(dx - dy)) +
           static_cast<double>(diagonal + std::min(dx, dy)) * kDiag;
  }

  // From `k` straight on by `step` (one column or one row): the first cell where a route may
  // turn, because a side cell opens where the one before it was blocked, or the goal; -1 at a
  // wall. `side` is the step across.
  std::int32_t jump_straight(std::int32_t k, std::int32_t step, std::int32_t side) const {
    for (;;) {
      k += step;
      if (!open_at(k)) return -1;
      if (k == goal_) return k;
      if ((open_at(k + side) && !open_at(k - step + side)) ||
          (open_at(k - side) && !open_at(k - step - side)))
        return k;
    }
  }

  // From `k` diagonally by `across` (one column) and `down` (one row), never between two blocked
  // cells: the first cell from which a straight run meets a turn or the goal, or the goal itself.
  std::int32_t jump_diagonal(std::int32_t k, std::int32_t across, std::int32_t down) const {
    for (;;) {
      if (!open_at(k + across) || !open_at(k + down)) return -1;
      k += across + down;
      if (!open_at(k)) return -1;
      if (k == goal_) return k;
      if (jump_straight(k, across, pw_) >= 0 || jump_straight(k, down, 1) >= 0) return k;
    }
  }

  // Opens the jump points reached from `cell` in the directions a shortest route may leave it
  // by, given the way it came in: from the start every way; after a straight run on, and to the
  // sides where a side cell opened (straight and diagonally forward); after a diagonal run its
  // two straight parts and on.
  void expand(std::int32_t cell, OpenList& open) {
    const std::int32_t from = p_.jump_from[cell];
    int dc = 0, dr = 0;
    if (from >= 0) {
      const int c = column(cell) - column(from), r = row(cell) - row(from);
      dc = (c > 0) - (c < 0);
      dr = (r > 0) - (r < 0);
    }
    for (int k = 0; k < 8; ++k) {
      const int kc = kDx[k], kr = kDy[k];
      if (from >= 0 && !leaves_by(cell, dc, dr, kc, kr)) continue;
      const std::int32_t next = kc != 0 && kr != 0
                                    ? jump_diagonal(cell, kc, kr * pw_)
                                    : jump_straight(cell, kc + kr * pw_, kc != 0 ? pw_ : 1);
      if (next >= 0) reach(cell, next, kc != 0 && kr != 0, open);
    }
  }

  // Whether a shortest route that came into `cell` by (dc, dr) may leave it by (kc, kr).
  bool leaves_by(std::int32_t cell, int dc, int dr, int kc, int kr) const {
    if (dc != 0 && dr != 0)
      return (kc == dc && kr == 0) || (kc == 0 && kr == dr) || (kc == dc && kr == dr);
    // Came in straight: on, or toward a side that opened here.
    const std::int32_t step = dc + dr * pw_;
    const int sc = dr != 0 ? 1 : 0, sr = dc != 0 ? 1 : 0;  // the side axis
    if (kc == dc && kr == dr) return true;
    for (const int s : {1, -1}) {
      const std::int32_t side = (sc + sr * pw_) * s;
      if (!open_at(cell + side) || open_at(cell - step + side)) continue;
      const int side_c = sc * s, side_r = sr * s;
      if (kc == side_c && kr == side_r) return true;            // the turn to the side
      if (kc == dc + side_c && kr == dr + side_r) return true;  // forward toward that side
    }
    return false;
  }

  void reach(std::int32_t cell, std::int32_t next, bool diagonal, OpenList& open) {
    if (state_[next] == closed_) return;
    const int run =
        std::max(std::abs(column(next) - column(cell)), std::abs(row(next) - row(cell)));
    const std::int32_t straight = p_.straight_steps[cell] + (diagonal ? 0 : run);
    const std::int32_t diagonals = p_.diagonal_steps[cell] + (diagonal ? run : 0);
    if (state_[next] == opened_ && !(length(straight, diagonals) < length(next))) return;
    state_[next] = opened_;
    p_.jump_from[next] = cell;
    p_.straight_steps[next] = straight;
    p_.diagonal_steps[next] = diagonals;
    open.push(estimate(next, straight, diagonals), {0, next, 0, 0, -1});
  }

  static double length(std::int32_t straight, std::int32_t diagonal) {
    return static_cast<double>(straight) + static_cast<double>(diagonal) * kDiag;
  }
  double length(std::int32_t k) const { return length(p_.straight_steps[k], p_.diagonal_steps[k]); }

  Planner& p_;
  const std::int32_t pw_, w_;
  const std::uint8_t* free_;
  const std::int32_t start_, goal_;
  const int gc_, gr_;
  std::uint16_t opened_ = 0, closed_ = 0;
  std::uint16_t* state_ = nullptr;
};

}  // namespace

bool find_path(const MotionGrid& grid, Path path, double x1, double y1, double x2, double y2,
               bool allow_diagonal) {
  if (!path_exists(path)) return false;
  const int sc = grid.column_of(x1), sr = grid.row_of(y1);
  const int gc = grid.column_of(x2), gr = grid.row_of(y2);
  if (grid.blocked(sc, sr) || grid.blocked(gc, gr)) return false;

  const int w = grid.columns();
  Planner& p = grid.planner_.get(grid.cells_.size());
  const std::int32_t start = sr * w + sc, goal = gr * w + gc;
  for (const grid_detail::Answer& a : p.answers)
    if (a.made_at == grid.changes_ && a.start == start && a.goal == goal &&
        a.diagonal == allow_diagonal) {
      if (a.found) write_route(grid, path, a.cells, x1, y1, x2, y2);
      return a.found;
    }
  grid_detail::Answer& answer = p.answers[p.next_answer];
  p.next_answer = (p.next_answer + 1) % p.answers.size();
  answer.made_at = grid.changes_;
  answer.start = start;
  answer.goal = goal;
  answer.diagonal = allow_diagonal;
  answer.found = false;
  answer.cells.clear();

  if (allow_diagonal) {
    if (p.free_made_at != grid.changes_) {
      make_free(grid, p);
      p.free_made_at = grid.changes_;
    }
    answer.found = JumpSearch(grid, p, sc, sr, gc, gr).route(answer.cells);
  } else {
    if (p.moves_made_at != grid.changes_) {
      make_moves(grid, p);
      p.moves_made_at = grid.changes_;
    }
    answer.found = search_four_ways(grid, p, sc, sr, gc, gr, answer.cells);
  }
  if (answer.found) write_route(grid, path, answer.cells, x1, y1, x2, y2);
  return answer.found;
}

}  // namespace rt

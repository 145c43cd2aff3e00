/*
 * Judges whether an entered room loaded without trouble and can be walked, and whether the class
 * names used by sources and maps exist. The room checks read the runtime's log and current room,
 * so the log is cleared before entering and the checks run after. The walk floods a grid from the
 * Hand and reports the placed instances, picked by a caller's predicate, that it never touches.
 * The name checks work on files instead: two scans build maps from a class to the places using it,
 * and a last step keeps the names neither registered nor expected.
 */
#include "room_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <utility>

#include "runtime/log.h"
#include "dialogue/actors/oHandFall.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace worldtest {

// Phrases match anywhere in the line and must be written in lower case here, as the line is
// lowered first. A harmless new log message has to avoid them, or the room tours fail.
bool IsErrorLine(std::string line) {
  // The `unsigned char` matters: `tolower` is undefined for the negative values a plain `char` may
  // hold.
  std::transform(line.begin(), line.end(), line.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* bad :
       {"error", "cannot", "no sprite named", "should be", "out of range", "no usable",
        "no such file", "no such room", "not valid", "knows no field", "has no layer",
        "is not in the manifest"})
    if (line.find(bad) != std::string::npos) return true;
  return false;
}

void ExpectEnteredCleanly(const std::string& room) {
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_ASSET_DIR) / "rooms" /
                                      (room + ".tmj")))
      << room << " has no map";
  for (const std::string& l : rt::log_lines()) EXPECT_FALSE(IsErrorLine(l)) << room << ": " << l;
  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
    EXPECT_GT(h->x, 0) << room;
    EXPECT_LT(h->x, rt::room_width()) << room;
    EXPECT_GT(h->y, 0) << room;
    EXPECT_LT(h->y, rt::room_height()) << room;
  }
}

bool HandStillComing() {
  if (rt::instance_exists<oMousePlayer>()) return false;
  if (world::exists_named("oCTSHandWell")) return true;
  const oHandFall* f = rt::instance_first<oHandFall>();
  // Any other state of the fall gives false, so a tour does not wait for a Hand that is not about
  // to get up.
  return f && (f->state == "LAND" || f->state == "FALL_END");
}

// A missing size reads as 0, which leaves a button out: 20 by 20 counts, 19 by 40 does not. The
// other two classes count at any size.
bool IsRouteTarget(const rt::PlacedInstance& p) {
  const double w = p.properties.value("width", 0.0), h = p.properties.value("height", 0.0);
  return p.object == "oColText" || p.object == "oColQuestion" ||
         (p.object == "oColButton" && w >= 20 && h >= 20);
}

// The returned pointers point into the room definition's own list, so use them before that
// definition is changed or reloaded.
std::vector<const rt::PlacedInstance*> Unreachable(
    const oMousePlayer& hand, const std::function<bool(const rt::PlacedInstance&)>& target,
    int& targets) {
  constexpr int kCell = 4;
  // Growing walls and zones by this half size lets the search treat the Hand as a single point.
  const double half = (hand.bbox_right() - hand.bbox_left()) / 2;
  const int cols = rt::room_width() / kCell, rows = rt::room_height() / kCell;
  const auto& placed = rt::room_def(rt::room())->instances;
  const auto centre = [](int c) { return c * kCell + kCell / 2.0; };

  std::vector<char> blocked(static_cast<size_t>(cols * rows), 0);
  for (const rt::PlacedInstance& p : placed) {
    if (p.object != "oCollision") continue;
    // With half = 6, a wall at x 100 and 16 wide spans 94 to 122. Cell centres lie at 4c + 2 and
    // must be strictly inside, so columns 24 (98) to 29 (118) are blocked, while 94 and 122 stay
    // free for a Hand flush with the wall.
    const double l = p.x - half, t = p.y - half;
    const double r = p.x + p.properties.value("width", 0.0) + half;
    const double b = p.y + p.properties.value("height", 0.0) + half;
    // The lower clamp keeps a wall that sticks out past the top or left edge from giving negative
    // indices.
    for (int cy = std::max(0, static_cast<int>(t / kCell)); cy < rows && cy * kCell < b; ++cy)
      for (int cx = std::max(0, static_cast<int>(l / kCell)); cx < cols && cx * kCell < r; ++cx)
        if (centre(cx) > l && centre(cx) < r && centre(cy) > t && centre(cy) < b)
          blocked[static_cast<size_t>(cy * cols + cx)] = 1;
  }

  std::vector<char> seen(blocked.size(), 0);
  std::vector<std::pair<int, int>> todo{
      {static_cast<int>(hand.x) / kCell, static_cast<int>(hand.y) / kCell}};
  // The start cell is marked without asking `blocked`, so a Hand standing within a wall's grown
  // margin can still walk out.
  seen[static_cast<size_t>(todo[0].second * cols + todo[0].first)] = 1;
  // Walks by index because the list grows inside the loop, which could invalidate iterators.
  for (size_t n = 0; n < todo.size(); ++n) {
    // The pair is copied, so `x` and `y` stay valid when `push_back` moves the storage.
    const auto [x, y] = todo[n];
    // No diagonal steps: the walk can't slip between two blocked cells that meet only at a corner.
    const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const int nx = x + dx[k], ny = y + dy[k];
      if (nx < 0 || ny < 0 || nx >= cols || ny >= rows) continue;
      const size_t at = static_cast<size_t>(ny * cols + nx);
      if (seen[at] || blocked[at]) continue;
      // Marked when queued, not when visited, so a cell enters the list once at most.
      seen[at] = 1;
      todo.push_back({nx, ny});
    }
  }

  std::vector<const rt::PlacedInstance*> out;
  targets = 0;
  for (const rt::PlacedInstance& p : placed) {
    if (!target(p)) continue;
    ++targets;
    // A zone without a size still gets one pixel, so it has cells to touch.
    const double w = std::max(p.properties.value("width", 0.0), 1.0);
    const double h = std::max(p.properties.value("height", 0.0), 1.0);
    bool reached = false;
    for (int cy = std::max(0, static_cast<int>((p.y - half) / kCell));
         cy < rows && cy * kCell < p.y + h + half && !reached; ++cy)
      for (int cx = std::max(0, static_cast<int>((p.x - half) / kCell));
           cx < cols && cx * kCell < p.x + w + half && !reached; ++cx)
        reached = seen[static_cast<size_t>(cy * cols + cx)] != 0;
    if (!reached) out.push_back(&p);
  }
  return out;
}

std::map<std::string, std::set<std::string>> ClassNamesInSources(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // A quoted class name: o and a capital (the tunnels' own classes start oqmr); sprites, sounds,
  // rooms and keys start otherwise, and plain words ("on", "open") have no capital after the o.
  static const std::regex kQuoted("\"(o(?:qmr)?[A-Z][A-Za-z0-9_]*)\"");
  std::map<std::string, std::set<std::string>> out;
  for (const char* folder : {"app", "core", "world", "dialogue", "frontend", "cursor", "minigames",
                             "chases", "collectibles", "settings", "flashlight"}) {
    const fs::path dir = root / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      // Held in a named string because the regex matches refer into it while the loop runs.
      const std::string s = text.str();
      const std::string file = fs::relative(e.path(), root).string();
      for (std::sregex_iterator m(s.begin(), s.end(), kQuoted), end; m != end; ++m)
        out[(*m)[1].str()].insert(file);
    }
  }
  return out;
}

std::map<std::string, std::set<std::string>> PlacedClasses(const std::filesystem::path& dir) {
  std::map<std::string, std::set<std::string>> out;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    if (e.path().extension() != ".tmj") continue;
    std::optional<rt::RoomDef> def = rt::room_load_file(e.path());
    if (!def) continue;  // the map check of the data test reports it
    for (const rt::PlacedInstance& p : def->instances) out[p.object].insert(def->name);
  }
  return out;
}

std::vector<std::string> UnknownClassNames(const std::map<std::string, std::set<std::string>>& named,
                                           const std::function<bool(const std::string&)>& to_come) {
  std::vector<std::string> out;
  // Both scans insert a place along with each class, so `where` is never empty when it comes from
  // them; its first entry is the first in sort order.
  for (const auto& [cls, where] : named)
    if (!rt::object_find(cls) && !to_come(cls)) out.push_back(cls + " (in " + *where.begin() + ")");
  return out;
}

}  // namespace worldtest

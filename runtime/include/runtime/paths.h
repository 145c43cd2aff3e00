// Paths: lists of points that instances follow at a speed.
//
// Path assets come from assets/paths.json, an object keyed by path name (name order = index, the
// order of the generated constants):
//   {"pGate": {"points": [[x, y, speed], ...], "closed": false, "smooth": false, "precision": 4}}
// A point's speed is a factor in percent (100 = the follower's own speed; the third number may be
// left out). A smooth path rounds its corners with quadratic curves through the midpoints of its
// edges (open paths still start and end at their first and last points); precision 1..8 is how
// finely each corner is divided (2^precision pieces).
//
// Following is advanced once per frame, after the step and before the end step. Positions on a
// path are fractions of its length, 0 at the start and 1 at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "runtime/object.h"
#include "runtime/types.h"

namespace rt {

// --- Path assets --------------------------------------------------------------------------------

/// Adds an empty path (open, straight, precision 4); name may be empty.
Path path_add(std::string name = {});
/// Loads a path manifest (JSON object: name -> path); paths are added in name order.
/// A missing or malformed file or entry is logged with the file name and what is wrong.
bool path_manifest_load(const std::filesystem::path& file);
/// The path of that name; a name the manifest lacks gives none and is logged once (rt::warn),
/// naming it and the object that asked.
Path path_find(std::string_view name);
/// Whether a path of that name exists, saying nothing either way.
bool path_exists(std::string_view name);
bool path_exists(Path p);
const std::string& path_get_name(Path p);
int path_count();
/// Empties the path's points (its followers stand still until points are added).
void path_delete(Path p);

void path_add_point(Path p, double x, double y, double speed = 100);
void path_insert_point(Path p, int n, double x, double y, double speed = 100);
void path_change_point(Path p, int n, double x, double y, double speed = 100);
void path_delete_point(Path p, int n);
/// Removes every point.
void path_clear_points(Path p);
/// Reverses the order of the points.
void path_reverse(Path p);
void path_set_closed(Path p, bool closed);
/// Straight (false) or smooth (true) corners.
void path_set_kind(Path p, bool smooth);
void path_set_precision(Path p, int precision);
bool path_get_closed(Path p);
bool path_get_kind(Path p);
int path_get_precision(Path p);

/// Number of points given to the path (not counting what smoothing adds).
int path_get_number(Path p);
double path_get_point_x(Path p, int n);
double path_get_point_y(Path p, int n);
double path_get_point_speed(Path p, int n);
/// Length in pixels along the (smoothed) path, closing edge included for a closed path.
double path_get_length(Path p);
/// Position at a fraction pos (0..1) of the length.
double path_get_x(Path p, double pos);
double path_get_y(Path p, double pos);
/// Speed factor (percent) at a fraction of the length.
double path_get_speed(Path p, double pos);

// --- Following ----------------------------------------------------------------------------------

/// What a follower does when it runs off an end of its path.
enum class PathEnd {
  Stop,      // stays at the end; path_at_end() turns true
  Restart,   // jumps back to the start and goes on
  Continue,  // an open path goes on from where it ended (the path shifted to there)
  Reverse,   // turns round and goes back
};

/// Starts the instance along the path at speed pixels per frame (negative: from the end
/// backwards). absolute: the path's points are room positions and the instance jumps to the
/// start; otherwise the path is moved so that its start is where the instance stands.
void path_start(Instance& inst, Path p, double speed, PathEnd end_action, bool absolute);
/// Stops following; the instance stays where it is.
void path_end(Instance& inst);
/// The path the instance follows (or finished with a Stop end), or none.
Path path_index(const Instance& inst);
/// True while the instance moves along a path.
bool path_is_following(const Instance& inst);
/// True once the instance stopped at the end of its path (end action Stop).
bool path_at_end(const Instance& inst);
/// Fraction of the path covered, 0..1 (0 when on no path).
double path_position(const Instance& inst);
/// Moves the instance to a fraction of its path at once.
void path_set_position(Instance& inst, double pos);
/// Speed along the path in pixels per frame (0 when on no path).
double path_speed(const Instance& inst);
/// Changes the speed; takes effect from the next advance.
void path_set_speed(Instance& inst, double speed);
/// Turns the follower round (its speed changes sign).
void path_follow_reverse(Instance& inst);
/// Rotation (degrees, counter-clockwise) and scale of the followed path about its start.
void path_set_orientation(Instance& inst, double degrees);
void path_set_scale(Instance& inst, double scale);
/// Direction of the follower's last movement in degrees (0 when it has not moved).
double path_get_direction(const Instance& inst);

}  // namespace rt

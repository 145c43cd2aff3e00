// The chapter's autoplayer: the real game's rooms and code from its first room, played frame by
// frame as a player would. Each frame it reads the game's state and presses what a player would
// press (pages turned on the first frame they can be, questions answered from a table, the route
// to the next zone walked), writes down every input it gave as a `--script` file, and checks as it
// goes: every checkpoint room's save files, and that the Hand is never frozen for long with
// nothing holding it.
//
// A stretch of the chapter is a table of `Step`s; each runs frames until its goal holds. Later
// stretches start from checkpoint save files (tests/data/chapter/NAME/) and continue from the main
// menu the way a player does.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/runtime.h"
#include "runtime/vibration.h"

namespace chapter {

namespace fs = std::filesystem;

/// The seed of every chapter run and of its replay.
inline constexpr std::uint64_t kSeed = 7;
/// The stuck rule: never longer than this with the Hand frozen while nothing holds it.
inline constexpr long kStuckFrames = 1800;

class Autoplayer;

/// One step of a stretch: each frame `act` presses what a player would, until `done` holds.
struct Step {
  std::string name;
  std::function<bool(Autoplayer&)> done;
  std::function<void(Autoplayer&)> act;  // may be empty: the step only waits (and reads)
  long limit = 3000;                     // frames before the step is given up as stuck
  std::vector<std::string> needs;        // classes the step can't be played without
  std::function<void(Autoplayer&)> then;  // the checks once the goal holds (gtest assertions)
};

/// What a question is answered with in a room (the first question there, then the second ...).
using Answers = std::map<std::string, std::vector<bool>>;

class Autoplayer {
 public:
  /// A runtime set up as `game --headless --seed kSeed --save-dir DIR` sets it up, starting in
  /// the first room of the room order (or `start`, as `--room` starts there). Files in `fixture`
  /// are copied into the save folder first.
  explicit Autoplayer(const fs::path& save_dir, const fs::path& fixture = {},
                      const std::string& start = {});
  ~Autoplayer();

  // --- The run --------------------------------------------------------------------------------
  /// Runs one frame: the input asked for it is given (and written down), the frame runs, the
  /// checks look at the result.
  void frame();
  /// Plays a table of steps. Returns "" when all were played, else why it stopped: a step's class
  /// is not built yet ("... waits on oClass, not built yet") or a step never reached its goal.
  /// `blocked` is set for the first kind (the stretch ends there, green).
  std::string play(const std::vector<Step>& steps, bool& blocked);
  long frames() const;
  std::string room() const;

  // --- Input, given at the start of the next frame and written into the script ----------------
  void key(const std::string& name, bool down);
  /// Down next frame, up the frame after (a key already down is left alone).
  void tap(const std::string& name);
  bool held(const std::string& name) const { return down_.count(name) > 0; }
  /// Lets go of every held key.
  void release_all();
  void mouse(double sx, double sy);
  /// A click of the left button at a screen point (down next frame, up the frame after).
  void click(double sx, double sy);
  /// The left button pressed or let go where the pointer stands (held across frames: a drag).
  void button(bool down);
  /// A click on a point of the room, through the view.
  void click_room(double x, double y);

  // --- Reading the game ------------------------------------------------------------------------
  /// The first instance of a class by name (descendants included), or null.
  static rt::Instance* find(const std::string& cls);
  static bool exists(const std::string& cls) { return find(cls) != nullptr; }
  /// The dump fields of an instance.
  static nlohmann::json fields(const rt::Instance& i);
  static bool built(const std::string& cls);
  /// What holds the Hand now (a scene, director, fade, banner, pop-up, mini-game), or "".
  static std::string holder();

  // --- The player's habits ---------------------------------------------------------------------
  /// Each frame before a step's own act: pages turned on the first frame they can be, questions
  /// answered from the table, pop-ups closed. On unless a step turns it off.
  bool reading = true;
  Answers answers;
  /// The avatar `walk_to` walks (a class by name): the Hand, or another road's own.
  std::string avatar = "oMousePlayer";
  /// Walks the Hand toward a room point along a route around the walls; true once there.
  bool walk_to(double x, double y, double near = 4);
  /// Walks onto the middle of the first trigger zone with this button number; true once there.
  bool walk_to_zone(int button);

  // --- What the run saw ------------------------------------------------------------------------
  const std::set<std::string>& rooms_entered() const { return rooms_; }
  /// The frame a room was first entered (-1: never).
  long entered(const std::string& room) const {
    const auto it = entered_.find(room);
    return it == entered_.end() ? -1 : it->second;
  }
  /// Every rumble the run asked for.
  const std::vector<rt::VibrationRequest>& rumbles() const { return rumbles_.requests; }
  /// True while the sound plays.
  static bool playing(const std::string& sound);
  /// Every checkpoint room entered, with what its save files said ("" when they agreed).
  const std::vector<std::string>& checkpoint_faults() const { return checkpoint_faults_; }
  /// The checkpoint rooms whose save files were read.
  const std::vector<std::string>& checkpoints_read() const { return checkpoints_read_; }
  /// Non-empty once the stuck rule was broken: where and when.
  const std::string& stuck() const { return stuck_; }
  /// The input given so far, as a script.
  std::string script() const;
  const fs::path& save_dir() const { return save_dir_; }
  nlohmann::json saved_progress() const;
  nlohmann::json saved_settings() const;

  // --- Added for later stretches ----------------------------------------------------------------
  /// Typed text, as a keyboard gives it to a text field ("\n" is the done key).
  void text(const std::string& typed);
  // --- By the screen alone -----------------------------------------------------------------------
  /// Plays as a touch-screen player: the arrows are a finger leaning on the on-screen stick, a
  /// tap of "z" is a tap of the touch "interact" button (or of the screen, while a scene or a
  /// cursor hides the buttons), the pointer is a finger that touches only while the button is
  /// held, and a click is a tap. Set before the first input.
  bool by_touch = false;
  /// A finger put on (or moved over, or lifted from) a screen point.
  void touch(double sx, double sy, bool down, int finger);

 private:
  void read_frame();
  void check_frame();

  fs::path save_dir_;
  bool verbose_ = false;  // CHAPTER_VERBOSE: each step reached and each room entered, with its frame
  std::unique_ptr<rt::Runtime> runtime_;
  std::vector<std::pair<std::int64_t, std::string>> script_;
  std::vector<rt::InputEvent> pending_;
  std::vector<std::string> pending_lines_;
  std::vector<std::string> release_next_;
  bool release_button_next_ = false;
  std::set<std::string> down_;
  double mx_ = 0, my_ = 0;
  std::set<std::string> rooms_;
  std::map<std::string, long> entered_;
  rt::VibrationRecorder rumbles_;
  std::string last_room_;
  long in_room_ = 0;
  std::vector<std::string> checkpoint_faults_;
  std::vector<std::string> checkpoints_read_;
  long frozen_ = 0;
  std::string stuck_;
  std::map<std::string, size_t> asked_;
  long question_frames_ = 0;
  long popup_frames_ = 0;
  long last_turn_ = -100;
  std::vector<std::pair<double, double>> route_;
  double route_goal_x_ = -1e9, route_goal_y_ = -1e9;
  long route_age_ = 0;
  // By touch: the stick's finger, where it leans, and whether it goes down again next frame.
  void touch_stick();
  void touch_tap(double sx, double sy, int finger);
  bool stick_down_ = false, stick_again_ = false, buttons_shown_ = true, pointer_down_ = false;
  double stick_x_ = 0, stick_y_ = 0;
  std::vector<std::pair<int, std::pair<double, double>>> lift_next_;

 public:
  /// Room rectangles (left, top, right, bottom) a route keeps out of while a way around exists:
  /// gates that shut on whoever stands in them.
  std::vector<std::array<double, 4>> avoid;
  /// The points `walk_to` steers at next, the goal last.
  const std::vector<std::pair<double, double>>& route() const { return route_; }
  /// Plans the route again at the next `walk_to`: for a step that moved the avatar off its route
  /// by other keys, so that it does not walk back to a point it left behind.
  void forget_route() { route_.clear(); }
};

/// Runs `game --headless --script` of a script from an empty (or fixture) save folder for a
/// number of frames; the room it ends in, and its save folder's files.
struct Replay {
  std::string room;
  std::string save, settings;
  std::string error;
  double cpu_s = 0, wall_s = 0;  // the executable's own CPU time, and the time it took
};
Replay ReplayScript(const std::string& script, long frames, const fs::path& work,
                    const fs::path& fixture = {}, const std::string& start = {});

std::string ReadFile(const fs::path& p);

/// Replays a road's input through the executable (`ReplayScript`, in `work`) and expects it to
/// end in the room the road ended in, with the same save files (gtest expectations). Under the
/// sanitizers the replay is left to the default build.
void ExpectTheReplayEndsTheSame(const Autoplayer& p, const fs::path& work,
                                const fs::path& fixture = {}, const std::string& start = {});

/// The words of a space-separated list (of rooms).
std::vector<std::string> Words(const std::string& text);

/// After a road's last step: two frames more so the last room's checkpoint is read, then the
/// stuck rule, the checkpoints' own checks and every room of `rooms` (space-separated) entered
/// (gtest expectations).
void ExpectTheRoadsEnd(Autoplayer& p, const std::string& rooms);

/// "" when a save folder ends as a fixture holds it, else what differs. What a road continued
/// from a fixture may end with otherwise than the whole chapter in one run, whose files the
/// fixtures are, is left aside: the play time (the boot's and the loading screen's frames count
/// as play, and the steps after a continue fall on other frames of their beats), and what the
/// run's draws decide, which go otherwise after a continue (the seeded generator is not saved):
/// the fish the lake's contests catch and the coins they bring. `progress` is false for a run
/// started in its room by `--room`, which starts on the settings file alone, as a new game's
/// progress: its save.txt can't carry what the road before it did.
std::string DiffersFromFixture(const fs::path& saves, const fs::path& fixture, bool progress);

/// Keeps a save folder's files as the fixture DIR/ROOM/.
void WriteFixture(const fs::path& saves, const fs::path& dir);

// --- Small steps shared by the roads ------------------------------------------------------------

inline bool In(Autoplayer& p, const std::string& room) { return p.room() == room; }

/// A step that only waits until the room is `room`.
inline Step WaitFor(const std::string& name, const std::string& room, long limit) {
  return {name, [room](Autoplayer& p) { return In(p, room); }, {}, limit, {}, {}};
}

/// The steps of a road before the step called `name`, and the steps from it on (either throws
/// when no step is called so): a side road plays a stretch up to a game, plays the game its own
/// way, then goes on.
std::vector<Step> StepsBefore(const std::vector<Step>& steps, const std::string& name);
std::vector<Step> StepsFrom(const std::vector<Step>& steps, const std::string& name);

/// A road other than the chapter's stretches (a losing road, a side road) and the rooms of the
/// order it enters, so the room check counts them. The road's own test checks it enters them.
/// Registered at start-up: `const bool kRegistered = AddOtherRoad("Name", "ROOM1 ROOM2");`
struct OtherRoad {
  std::string name;
  std::string rooms;  // space-separated
};
const std::vector<OtherRoad>& OtherRoads();
bool AddOtherRoad(const char* name, const char* rooms);

}  // namespace chapter

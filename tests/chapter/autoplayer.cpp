/*
 * Plays the game headless inside the test from a list of steps and leaves a script the real
 * executable can replay. Input calls only queue events and matching script lines; frame() posts
 * them, stamps the lines with the frame number, runs one game frame and then queues the releases
 * that fall due. play() drives this loop, testing a step's goal before each frame, while
 * read_frame() answers questions and turns pages and check_frame() watches rooms, checkpoints and
 * a frozen Hand. ReplayScript() feeds the finished script to the executable with the same seed,
 * and the Expect functions compare what both runs leave.
 */
#include "chapter/autoplayer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "core/globals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/transitions/oWarpRoom.h"
#include "world/zones/oColButton.h"
#include "core/oTouchControls.h"

namespace chapter {

namespace {

// A question is answered this long after it shows (its hands slide in first), a pop-up closed
// this long after it shows, and pressed again this often while it stays.
constexpr long kAnswerFrames = 60;
constexpr long kPopUpFrames = 90;
constexpr long kPressAgainFrames = 30;
// A page still turnable after a press is pressed again this many frames on.
constexpr long kTurnGapFrames = 3;
// The checkpoint's files are read this many frames into the room (its start code saved them).
constexpr long kCheckpointReadFrames = 2;
// The route's cells, and how often a route is planned again on the way.
constexpr double kCellPx = 8;
constexpr long kRouteAgainFrames = 120;
// Within this distance on an axis neither of its two keys is held, so the walker does not swing
// left and right over its point.
constexpr double kSteerDeadPx = 1.5;

// Matched against the start of an instance's own type name, so "oCTS" covers every type whose name
// begins that way. Parent types are not looked at here.
const char* const kHolderPrefixes[] = {"oCTS", "oFade", "oTransition", "oWarp", "oJumpscare",
                                       "oGameOver", "oGardenStart", "oGoodJob", "oTooBad",
                                       "oItemCollected", "oYesNo", "oStayLeave", "oBoardChoose",
                                       "oQuestBorder", "oPause", "oDayCard", "oWaterTransition"};

// rfind with position 0 can match only at the very start, so the rest of a long name is not
// searched.
bool starts_with(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The touch screen: the stick's centre and how far a finger leans from it, the "interact"
// button, where a page-turning tap lands, and which finger does what.
constexpr double kStickX = 40, kStickY = 135, kStickLean = 22;
constexpr double kTouchInteractX = 248, kTouchInteractY = 144;
constexpr double kTouchPageX = 160, kTouchPageY = 60;
// Separate fingers let the stick stay held while another one taps. Two taps by the same finger
// cannot overlap: touch_tap() drops the second until the first is lifted.
constexpr int kPointerFinger = 0, kStickFinger = 1, kInteractFinger = 2;

}  // namespace

// A missing file reads as an empty string, which the JSON readers below turn into a value that is
// not an object.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The fixture's files are copied before the runtime opens on the save folder, so the run begins
// from them. Sink, seed and asset roots are set here too, and start() comes last, once the assets
// that give room names their index are loaded.
Autoplayer::Autoplayer(const fs::path& save_dir, const fs::path& fixture, const std::string& start)
    : save_dir_(save_dir) {
  fs::create_directories(save_dir_);
  if (!fixture.empty())
    for (const auto& e : fs::directory_iterator(fixture))
      fs::copy_file(e.path(), save_dir_ / e.path().filename(), fs::copy_options::overwrite_existing);
  // The globals outlive a single player in the test process, so what an earlier run left in them
  // is wiped before the game opens.
  global = Globals{};
  rt::Config config;
  config.save_dir = save_dir_;
  config.seed = kSeed;
  config.asset_roots = app::game_asset_roots();
  runtime_ = std::make_unique<rt::Runtime>(config, rt::make_headless_backend());
  std::string error;
  runtime_->open(error);
  app::load_game_assets();
  rt::vibration_set_sink(&rumbles_);
  // An empty start means room 0. ReplayScript() leaves out --room in the same case, so both runs
  // begin alike.
  runtime_->start(start.empty() ? rt::Room{0} : rt::room_get_index(start));
  verbose_ = std::getenv("CHAPTER_VERBOSE") != nullptr;
  last_room_ = room();
  rooms_.insert(last_room_);
  entered_.emplace(last_room_, 0);
}

Autoplayer::~Autoplayer() {
  // The sink points at a member of this object, so it is taken away before the runtime and the
  // members are destroyed.
  rt::vibration_set_sink(nullptr);
  runtime_.reset();
}

bool Autoplayer::playing(const std::string& sound) {
  const rt::Sound s = rt::sound_find(sound);
  return s.valid() && rt::audio_is_playing(s);
}

long Autoplayer::frames() const { return static_cast<long>(runtime_->frame_number()); }
std::string Autoplayer::room() const { return rt::room_get_name(rt::room()); }

// --- Input ----------------------------------------------------------------------------------------

void Autoplayer::key(const std::string& name, bool down) {
  const auto k = rt::key_from_name(name);
  if (!k) {
    ADD_FAILURE() << "no key named " << name;
    return;
  }
  // A key already in the wanted state sends nothing, so walk_to() can set all four directions on
  // every frame without filling the script.
  if (down == held(name)) return;
  if (down)
    down_.insert(name);
  else
    down_.erase(name);
  // By touch no key event is posted. The stick's lean is worked out from the whole held set, which
  // is why down_ is updated before this.
  if (by_touch) {
    touch_stick();
    return;
  }
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::Key;
  e.code = static_cast<int>(*k);
  e.down = down;
  pending_.push_back(e);
  pending_lines_.push_back("key " + name + (down ? " down" : " up"));
}

// Presses for a single frame: the press goes out with the next frame() and the release is queued
// right after it, for the frame that follows.
void Autoplayer::tap(const std::string& name) {
  if (by_touch && name == "z") {
    const oTouchControls* tc = rt::instance_first<oTouchControls>();
    // By touch "z" has three places: the on-screen button while the controls show, else the
    // cursor's own spot so that the tap does not move it, else a fixed point on the page.
    if (tc && tc->touch_visible)
      touch_tap(kTouchInteractX, kTouchInteractY, kInteractFinger);
    else if (exists("oMouse"))
      touch_tap(mx_, my_, kPointerFinger);  // the cursor stays where it is
    else
      touch_tap(kTouchPageX, kTouchPageY, kPointerFinger);
    return;
  }
  // A key that a step is holding is left alone, since the release queued by a tap would end the
  // hold.
  if (held(name)) return;
  key(name, true);
  release_next_.push_back(name);
}

void Autoplayer::release_all() {
  // A copy is walked because key() erases from down_ as each key goes up, which would spoil the
  // iteration.
  const std::set<std::string> keys = down_;
  for (const std::string& k : keys) key(k, false);
}

void Autoplayer::mouse(double sx, double sy) {
  // Whole pixels keep the posted event and its script line on the same numbers: 10.6 is sent and
  // written as 11.
  sx = std::round(sx);
  sy = std::round(sy);
  mx_ = sx;
  my_ = sy;
  if (by_touch) {  // a finger points only while it touches
    if (pointer_down_) touch(sx, sy, true, kPointerFinger);
    return;
  }
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::MouseMove;
  e.x = sx;
  e.y = sy;
  pending_.push_back(e);
  std::ostringstream line;
  line << "mouse " << sx << " " << sy;
  pending_lines_.push_back(line.str());
}

void Autoplayer::click(double sx, double sy) {
  // The pointer is moved first because the script's button line carries no position of its own. By
  // touch, with no finger held down, this only stores the spot for the tap.
  mouse(sx, sy);
  if (by_touch) {
    touch_tap(mx_, my_, kPointerFinger);
    return;
  }
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::MouseButton;
  e.code = 1;
  e.down = true;
  e.x = mx_;
  e.y = my_;
  pending_.push_back(e);
  pending_lines_.push_back("button 1 down");
  release_button_next_ = true;
}

// Holds until called again with false, unlike click(). By touch pointer_down_ also makes later
// mouse() calls drag the finger along.
void Autoplayer::button(bool down) {
  if (by_touch) {
    pointer_down_ = down;
    touch(mx_, my_, down, kPointerFinger);
    return;
  }
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::MouseButton;
  e.code = 1;
  e.down = down;
  e.x = mx_;
  e.y = my_;
  pending_.push_back(e);
  pending_lines_.push_back(down ? "button 1 down" : "button 1 up");
}

// The room point is turned into a screen point with the view as it stands now, so work it out
// afresh for each click while the view moves.
void Autoplayer::click_room(double x, double y) {
  double sx = 0, sy = 0;
  rt::room_to_screen(x, y, sx, sy);
  click(sx, sy);
}

// --- Reading ----------------------------------------------------------------------------------------

rt::Instance* Autoplayer::find(const std::string& cls) {
  // Returns the first instance of the type or of a type derived from it, found by climbing the
  // parents. An unknown type name gives null, as does a known type with no instance.
  const rt::ObjectType* t = rt::object_find(cls);
  if (!t) return nullptr;
  rt::Instance* found = nullptr;
  rt::with<rt::Instance>([&](rt::Instance& i) {
    if (found) return;
    for (const rt::ObjectType* k = &i.type(); k; k = k->parent())
      if (k == t) {
        found = &i;
        return;
      }
  });
  return found;
}

nlohmann::json Autoplayer::fields(const rt::Instance& i) {
  nlohmann::json out = nlohmann::json::object();
  i.dump_fields(out);
  return out;
}

// Asks whether the type is registered, not whether an instance stands in the room.
bool Autoplayer::built(const std::string& cls) { return rt::object_find(cls) != nullptr; }

// Names what currently has a reason to keep the Hand frozen, or gives an empty string. The stuck
// rule in check_frame() rests on it: a new kind of scene that freezes the Hand has to be
// recognised here, or a long one is reported as stuck.
std::string Autoplayer::holder() {
  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>(); h && h->alarm[1] >= 0)
    return "the Hand's release timer";
  std::string what;
  // The exceptions have to come before the prefix test: "oCTSHandPal1" begins with "oCTS" and
  // would otherwise count as a holder.
  rt::with<rt::Instance>([&](rt::Instance& i) {
    if (!what.empty()) return;
    const std::string name = i.type().name();
    if (name == "oCTSHandPal1") return;  // the Handpal walking off for good holds nothing
    // Ziz's crying film stays to the room's end once it has faded back in.
    if (name == "oCTSZizCries" && fields(i).value("state", "") == "FADEOUT") return;
    // A director holds while a beat of it is still to come. One placed in its room that waits
    // for its zone, or one done with its beats, holds nothing (its scenes and fades hold for
    // themselves).
    if (i.is<CutsceneDirector>() &&
        std::none_of(i.alarm.begin(), i.alarm.end(), [](int a) { return a >= 0; }))
      return;
    // An in-room warp holds while it walks the Hand out and sets it down, not while it waits.
    if (const auto* w = dynamic_cast<const oWarpRoom*>(&i); w && !w->fade && w->aa <= 0) return;
    // Tested by type rather than by name, so text boxes of derived types hold as well.
    if (i.is<oText>()) {
      what = name;
      return;
    }
    for (const char* p : kHolderPrefixes)
      if (starts_with(name, p)) {
        what = name;
        return;
      }
  });
  return what;
}

// --- The frame ----------------------------------------------------------------------------------------

void Autoplayer::frame() {
  // Reading comes first so that a page turn or an answer goes out with this very frame.
  if (reading) read_frame();
  // Taken before the game frame runs, so each line carries the number of the frame that receives
  // its event. The replay has to post it on that same frame to end alike.
  const std::int64_t f = runtime_->frame_number();
  for (const rt::InputEvent& e : pending_) rt::input_post(e);
  for (const std::string& l : pending_lines_) script_.emplace_back(f, l);
  pending_.clear();
  pending_lines_.clear();
  runtime_->frame();
  // These calls queue for the next frame. A tap posted on frame 50 is thus released on frame 51,
  // and both show up in the script.
  for (const std::string& k : release_next_) key(k, false);
  release_next_.clear();
  for (const auto& [finger, at] : lift_next_) touch(at.first, at.second, false, finger);
  lift_next_.clear();
  if (by_touch) {
    // The stick lets go of a finger while a scene or a cursor hides it: put it down again.
    const oTouchControls* tc = rt::instance_first<oTouchControls>();
    // The moment that matters is the controls turning from hidden to shown with the stick still
    // leaning. If they show after frame 100, the finger is lifted on frame 101 and put down again
    // on frame 102.
    const bool shown = tc && tc->touch_visible;
    if (stick_again_) {
      stick_again_ = false;
      touch(stick_x_, stick_y_, true, kStickFinger);
    } else if (stick_down_ && shown && !buttons_shown_) {
      touch(stick_x_, stick_y_, false, kStickFinger);
      stick_again_ = true;
    }
    buttons_shown_ = shown;
  }
  if (release_button_next_) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::MouseButton;
    e.code = 1;
    e.down = false;
    e.x = mx_;
    e.y = my_;
    pending_.push_back(e);
    pending_lines_.push_back("button 1 up");
    release_button_next_ = false;
  }
  check_frame();
}

void Autoplayer::read_frame() {
  // A question: the answer of the table for this room (Yes where the table says nothing).
  if (rt::Instance* q = find("oYesNo")) {
    const std::string r = room();
    // The answer is picked once, on the question's first frame, and kept under "?" plus the room
    // while the box stays. With a table of {No, Yes} the first question gets No, the second Yes,
    // and a third, past the table's end, Yes again.
    if (question_frames_++ == 0) {
      const size_t n = asked_[r]++;
      const auto it = answers.find(r);
      const bool yes = it == answers.end() || n >= it->second.size() || it->second[n];
      asked_["?" + r] = yes ? 1 : 0;
    }
    const bool yes = asked_["?" + r] == 1;
    const int selection = fields(*q).value("selection", 1);
    // The side is pressed again now and then until it shows: a press in the box's deaf frames
    // is lost, and taps on every frame would merge into one held key.
    if (question_frames_ >= kAnswerFrames / 2 && selection != (yes ? 1 : 0)) {
      if (question_frames_ % kTurnGapFrames == 0) tap(yes ? "left" : "right");
    }
    else if (question_frames_ >= kAnswerFrames && question_frames_ % kPressAgainFrames == 0)
      tap("z");
    // Returning here keeps the page-turning "z" below from confirming a question before its side
    // is chosen.
    return;
  }
  // Back to zero once no question shows, so the next one counts as new and takes the next answer
  // of the table.
  question_frames_ = 0;
  if (exists("oItemCollected")) {
    // The presses fall on frames 90, 120, 150 and so on of the pop-up's stay.
    if (++popup_frames_ >= kPopUpFrames && popup_frames_ % kPressAgainFrames == 0) tap("z");
    return;
  }
  popup_frames_ = 0;
  bool turnable = false;
  rt::with<oText>([&](oText& t) { turnable = turnable || t.skip; });
  // The first frame a page can be turned, it is; a page that stays turnable is pressed again.
  if (turnable && !held("z") && frames() - last_turn_ >= kTurnGapFrames) {
    tap("z");
    last_turn_ = frames();
  }
}

void Autoplayer::check_frame() {
  const std::string r = room();
  if (r != last_room_) {
    if (verbose_) std::printf("[ chapter  ] %6ld   -> %s\n", frames(), r.c_str());
    last_room_ = r;
    // The count starts over and is raised just below, so the first frame seen in a room is number
    // 1 and the checkpoint is read on number 2.
    in_room_ = 0;
    rooms_.insert(r);
    // frames() has already moved past the frame that was just run, hence the minus one. emplace
    // keeps the first entry when a room is visited again.
    entered_.emplace(r, frames() - 1);
    // Route points are positions in the room just left and mean nothing in the new one.
    route_.clear();
  }
  ++in_room_;
  if (in_room_ == kCheckpointReadFrames) {
    if (const Checkpoint* c = CheckpointFor(r); c && c->save != CheckpointSave::None) {
      checkpoints_read_.push_back(r);
      const nlohmann::json p = saved_progress();
      const nlohmann::json s = saved_settings();
      std::string fault;
      if (!p.is_object() || p.value("deathRoom", "") != std::string(c->resume))
        fault += " save.txt's deathRoom is " + (p.is_object() ? p.value("deathRoom", "?") : "unreadable") +
                 ", not " + std::string(c->resume) + ";";
      // An act of 0 in the checkpoint table means there is no act to compare.
      if (c->act != 0 && (!s.is_object() || s.value("currentAct", -1) != c->act))
        fault += " settings.txt's currentAct is " +
                 std::to_string(s.is_object() ? s.value("currentAct", -1) : -1) + ", not " +
                 std::to_string(c->act) + ";";
      // Only a SaveGame checkpoint can be at fault. Other saving kinds are still listed as read,
      // but a difference there is not held against the run.
      if (!fault.empty() && c->save == CheckpointSave::SaveGame)
        checkpoint_faults_.push_back(r + " at frame " + std::to_string(frames()) + ":" + fault);
    }
  }
  // The stuck rule.
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  // The count must be unbroken: one frame in which the Hand is free or something holds it sets it
  // back to zero. Only the first message is kept, and it ends play().
  if (h && h->idle && holder().empty()) {
    if (++frozen_ > kStuckFrames && stuck_.empty())
      stuck_ = "the Hand has been frozen with nothing holding it for " +
               std::to_string(kStuckFrames) + " frames in " + r + " (frame " +
               std::to_string(frames()) + ", state " + h->state + ")";
  } else {
    frozen_ = 0;
  }
}

// Returns an empty string when all steps reach their goals, otherwise the reason. blocked tells a
// road that waits on an unregistered type from one that failed.
std::string Autoplayer::play(const std::vector<Step>& steps, bool& blocked) {
  blocked = false;
  for (const Step& s : steps) {
    // Checked as each step comes up, so the steps ahead of a blocked one are still played.
    for (const std::string& cls : s.needs)
      if (!built(cls)) {
        blocked = true;
        release_all();
        return "the step \"" + s.name + "\" waits on " + cls + ", not built yet";
      }
    long n = 0;
    for (; n <= s.limit; ++n) {
      // Tested before acting, so a step whose goal already holds costs no frame. Input queued by
      // its "then" goes out with the next step's first frame.
      if (s.done(*this)) {
        if (verbose_) std::printf("[ chapter  ] %6ld %-24s %s\n", frames(), room().c_str(), s.name.c_str());
        if (s.then) s.then(*this);
        break;
      }
      if (s.act) s.act(*this);
      frame();
      if (!stuck_.empty()) return "the step \"" + s.name + "\": " + stuck_;
    }
    // A reached goal leaves the loop with n at most the limit, so a larger n can only mean that
    // the frames ran out.
    if (n > s.limit) {
      release_all();
      const oMousePlayer* h = rt::instance_first<oMousePlayer>();
      return "the step \"" + s.name + "\" did not reach its goal in " + std::to_string(s.limit) +
             " frames (room " + room() + ", frame " + std::to_string(frames()) + ", holder '" +
             holder() + "', the Hand " +
             (h ? std::string(h->idle ? "frozen" : "free") + " in state " + h->state : "absent") + ")";
    }
    // Keys held by this step's act must not leak into the next step.
    release_all();
  }
  return "";
}

// --- Walking ----------------------------------------------------------------------------------------

bool Autoplayer::walk_to(double x, double y, double near) {
  // Made to be called once per frame: each call sets the direction keys for one frame and returns
  // true when the walker is within "near" of the goal. With no walker in the room it returns false
  // and leaves the keys as they are.
  rt::Instance* h = avatar == "oMousePlayer" ? rt::instance_first<oMousePlayer>() : find(avatar);
  if (!h) return false;
  if (std::hypot(h->x - x, h->y - y) <= near) {
    for (const char* k : {"left", "right", "up", "down"}) key(k, false);
    return true;
  }
  // A route over the room's cells around the walls, planned again now and then.
  if (route_.empty() || route_goal_x_ != x || route_goal_y_ != y || ++route_age_ > kRouteAgainFrames) {
    route_age_ = 0;
    route_goal_x_ = x;
    route_goal_y_ = y;
    route_.clear();
    const int cols = static_cast<int>(std::ceil(rt::room_width() / kCellPx));
    const int rows = static_cast<int>(std::ceil(rt::room_height() / kCellPx));
    std::vector<char> blocked(static_cast<size_t>(cols * rows), 0);
    // Half the walker's box plus a pixel of margin. Walls are widened by this much, so the search
    // can treat the walker as a single point.
    const double hw = (h->bbox_right() - h->bbox_left()) / 2 + 1;
    const double hh = (h->bbox_bottom() - h->bbox_top()) / 2 + 1;
    // The route is made of positions of the walker's origin, which need not be the centre of its
    // box. This offset shifts the walls to match.
    const double ox = h->x - (h->bbox_left() + h->bbox_right()) / 2;
    const double oy = h->y - (h->bbox_top() + h->bbox_bottom()) / 2;
    const rt::ObjectType* wall = rt::object_find("oCollision");
    rt::with<rt::Instance>([&](rt::Instance& i) {
      bool is_wall = false;
      for (const rt::ObjectType* k = &i.type(); k; k = k->parent()) is_wall = is_wall || k == wall;
      if (!is_wall) return;
      // For a wall from 40 to 56, a walker 12 wide (hw 7) and no offset, the cells run from 33/8
      // to 63/8, so columns 4 to 7 are closed.
      const int c0 = std::max(0, static_cast<int>((i.bbox_left() - hw + ox) / kCellPx));
      const int c1 = std::min(cols - 1, static_cast<int>((i.bbox_right() + hw + ox) / kCellPx));
      const int r0 = std::max(0, static_cast<int>((i.bbox_top() - hh + oy) / kCellPx));
      const int r1 = std::min(rows - 1, static_cast<int>((i.bbox_bottom() + hh + oy) / kCellPx));
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) blocked[static_cast<size_t>(r * cols + c)] = 1;
    });
    auto cell = [&](double px, double py) {
      const int c = std::clamp(static_cast<int>(px / kCellPx), 0, cols - 1);
      const int r = std::clamp(static_cast<int>(py / kCellPx), 0, rows - 1);
      return r * cols + c;
    };
    const int from = cell(h->x, h->y), to = cell(x, y);
    std::vector<int> prev;
    // Breadth-first search in four directions, so the route has the fewest cells. In prev, -2
    // marks a cell not reached, -1 the start, and any other number the cell it was reached from.
    auto search = [&](const std::vector<char>& walls) {
      prev.assign(walls.size(), -2);
      std::deque<int> open{from};
      prev[static_cast<size_t>(from)] = -1;
      while (!open.empty() && prev[static_cast<size_t>(to)] == -2) {
        const int c = open.front();
        open.pop_front();
        const int cx = c % cols, cy = c / cols;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = cx + dx, ny = cy + dy;
          if (nx < 0 || ny < 0 || nx >= cols || ny >= rows) continue;
          const int n = ny * cols + nx;
          // The goal's cell may be entered even when it counts as wall, since a goal close to a
          // wall often falls in a closed cell.
          if (n != to && (walls[static_cast<size_t>(n)] || prev[static_cast<size_t>(n)] != -2)) continue;
          if (prev[static_cast<size_t>(n)] != -2) continue;
          prev[static_cast<size_t>(n)] = c;
          open.push_back(n);
        }
      }
    };
    bool found = false;
    if (!avoid.empty()) {
      std::vector<char> walls = blocked;
      // Each area to avoid is given as left, top, right, bottom and is widened like a wall.
      for (const auto& a : avoid) {
        const int c0 = std::max(0, static_cast<int>((a[0] - hw + ox) / kCellPx));
        const int c1 = std::min(cols - 1, static_cast<int>((a[2] + hw + ox) / kCellPx));
        const int r0 = std::max(0, static_cast<int>((a[1] - hh + oy) / kCellPx));
        const int r1 = std::min(rows - 1, static_cast<int>((a[3] + hh + oy) / kCellPx));
        for (int r = r0; r <= r1; ++r)
          for (int c = c0; c <= c1; ++c) walls[static_cast<size_t>(r * cols + c)] = 1;
      }
      search(walls);
      found = prev[static_cast<size_t>(to)] != -2;
    }
    // Avoiding is a wish, not a rule: when the areas cut off every way, the search runs again with
    // the real walls alone.
    if (!found) search(blocked);
    if (prev[static_cast<size_t>(to)] != -2) {
      // Walks back from the goal to the start, leaving both cells out. Each cell gives its centre:
      // column 3, row 2 becomes (28, 20).
      for (int c = prev[static_cast<size_t>(to)]; c >= 0 && c != from; c = prev[static_cast<size_t>(c)])
        route_.emplace_back((c % cols + 0.5) * kCellPx, (c / cols + 0.5) * kCellPx);
      std::reverse(route_.begin(), route_.end());
    }
    // The exact goal closes the route, so there is a point to steer at even when no way was found;
    // the walker then heads straight for it.
    route_.emplace_back(x, y);
  }
  // Steer at the next point of the route.
  while (route_.size() > 1 && std::hypot(h->x - route_.front().first, h->y - route_.front().second) < kCellPx / 2)
    route_.erase(route_.begin());
  const double dx = route_.front().first - h->x, dy = route_.front().second - h->y;
  // Each axis is judged alone, so diagonals come about by holding two keys. With dx 5 and dy -1
  // only "right" is held.
  key("right", dx > kSteerDeadPx);
  key("left", dx < -kSteerDeadPx);
  key("down", dy > kSteerDeadPx);
  key("up", dy < -kSteerDeadPx);
  return false;
}

// Arrival is judged by the Hand overlapping the zone, not by distance, so walk_to() is given a
// "near" of 0 and its result is ignored. Returns false while no zone with this number is in the
// room.
bool Autoplayer::walk_to_zone(int button) {
  const oColButton* z = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (b.button == button && !z) z = &b;
  });
  if (!z) return false;
  const rt::Instance* h = rt::instance_first<oMousePlayer>();
  if (h && rt::instance_overlaps(*h, *z)) {
    for (const char* k : {"left", "right", "up", "down"}) key(k, false);
    return true;
  }
  walk_to((z->bbox_left() + z->bbox_right()) / 2, (z->bbox_top() + z->bbox_bottom()) / 2, 0);
  return false;
}

// --- What the run leaves ------------------------------------------------------------------------------

std::string Autoplayer::script() const {
  std::string text = "# The chapter run's input, seed " + std::to_string(kSeed) + "\n";
  // Lines stay in the order they were posted, also within a frame: a button line relies on the
  // mouse line before it.
  for (const auto& [f, l] : script_) text += std::to_string(f) + " " + l + "\n";
  return text;
}

nlohmann::json Autoplayer::saved_progress() const {
  // With exceptions off, a missing or broken file gives a discarded value, so callers ask
  // is_object() before reading it.
  return nlohmann::json::parse(ReadFile(save_dir_ / "save.txt"), nullptr, false);
}

nlohmann::json Autoplayer::saved_settings() const {
  // settings.txt is JSON wrapped in base64, unlike save.txt. Text that does not decode gives a
  // null value.
  const auto decoded = rt::base64_decode(ReadFile(save_dir_ / "settings.txt"));
  if (!decoded) return nlohmann::json();
  return nlohmann::json::parse(*decoded, nullptr, false);
}

Replay ReplayScript(const std::string& script, long frames, const fs::path& work,
                    const fs::path& fixture, const std::string& start) {
  Replay r;
  fs::create_directories(work);
  const fs::path save = work / "replay-save";
  // Saves left by an earlier replay in the same work folder would change how this one starts, so
  // the folder is emptied before the fixture goes in.
  fs::remove_all(save);
  fs::create_directories(save);
  if (!fixture.empty())
    for (const auto& e : fs::directory_iterator(fixture))
      fs::copy_file(e.path(), save / e.path().filename(), fs::copy_options::overwrite_existing);
  const fs::path file = work / "chapter.txt";
  std::ofstream(file, std::ios::binary) << script;
  const fs::path state = work / "state.json";
  const fs::path err = work / "err.txt";
  const std::string cmd = "'" + std::string(GAME_EXECUTABLE) + "' --headless --seed " +
                          std::to_string(kSeed) + (start.empty() ? "" : " --room " + start) +
                          " --frames " + std::to_string(frames) +
                          " --script '" + file.string() + "' --dump-state '" + state.string() +
                          "' --save-dir '" + save.string() + "' >/dev/null 2>'" + err.string() + "'";
  // The replay's speed is printed by the tests that run one: the child's CPU time holds on a
  // loaded machine, where its wall time does not.
  auto children_cpu_s = [] {
    // The system gives one total for all child processes waited for so far, so the replay's share
    // is the difference between a reading before and one after.
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
  };
  const double cpu0 = children_cpu_s();
  const auto t0 = std::chrono::steady_clock::now();
  const int rc = std::system(cmd.c_str());
  r.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  r.cpu_s = children_cpu_s() - cpu0;
  // The value from system() is a wait status, not an exit code, and has to be taken apart first.
  // The child's error output becomes the message.
  if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) r.error = "the replay failed: " + ReadFile(err);
  const nlohmann::json st = nlohmann::json::parse(ReadFile(state), nullptr, false);
  if (st.is_object()) r.room = st.value("room", "");
  r.save = ReadFile(save / "save.txt");
  r.settings = ReadFile(save / "settings.txt");
  return r;
}

void Autoplayer::text(const std::string& typed) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::Text;
  e.text = typed;
  pending_.push_back(e);
  std::string line = "text \"";
  // Line breaks, quotes and backslashes are escaped so that one text event stays one script line:
  // a"b is written as a\"b.
  for (const char c : typed) {
    if (c == '\n')
      line += "\\n";
    else if (c == '"' || c == '\\')
      line += std::string("\\") + c;
    else
      line += c;
  }
  pending_lines_.push_back(line + "\"");
}

// --- By touch ------------------------------------------------------------------------------------

void Autoplayer::touch(double sx, double sy, bool down, int finger) {
  sx = std::round(sx);
  sy = std::round(sy);
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::Touch;
  e.code = finger;
  e.down = down;
  e.x = sx;
  e.y = sy;
  pending_.push_back(e);
  std::ostringstream line;
  line << "touch " << sx << " " << sy << (down ? " down " : " up ") << finger;
  pending_lines_.push_back(line.str());
}

void Autoplayer::touch_tap(double sx, double sy, int finger) {
  for (const auto& [f, at] : lift_next_)
    if (f == finger) return;  // that finger is already tapping
  touch(sx, sy, true, finger);
  // The lift is stored at the rounded point, so the finger goes up exactly where it came down.
  lift_next_.push_back({finger, {std::round(sx), std::round(sy)}});
}

void Autoplayer::touch_stick() {
  // Opposite keys cancel out: left and right held together give no lean.
  const double dx = (held("right") ? 1 : 0) - (held("left") ? 1 : 0);
  const double dy = (held("down") ? 1 : 0) - (held("up") ? 1 : 0);
  if (dx == 0 && dy == 0) {
    if (stick_down_) touch(stick_x_, stick_y_, false, kStickFinger);
    // stick_again_ is cleared as well, or frame() would put the finger back after the last
    // direction key was let go.
    stick_down_ = stick_again_ = false;
    return;
  }
  // Right and down together put the finger at (62, 157), 22 from the centre on both axes.
  stick_x_ = kStickX + dx * kStickLean;
  stick_y_ = kStickY + dy * kStickLean;
  stick_down_ = true;
  // While frame() is about to put the finger down again, only the new position is stored, and that
  // press uses it.
  if (!stick_again_) touch(stick_x_, stick_y_, true, kStickFinger);
}

namespace {
std::vector<OtherRoad>& Roads() {
  // Built on the first call, so roads can be added from other source files while static objects
  // are still being set up, in whatever order that happens.
  static std::vector<OtherRoad> roads;
  return roads;
}
}  // namespace

namespace {
// The fields DiffersFromFixture leaves aside.
const char* const kRunOwnProgress[] = {"handFish"};
const char* const kRunOwnSettings[] = {"playtimeHours", "playtimeMinutes", "playtimeSeconds",
                                       "playtimeMiliseconds", "coins"};

// Works on its own copy of the JSON. A value that is not an object passes through unchanged, so
// the comparison can still report it.
template <size_t N>
nlohmann::json Less(nlohmann::json file, const char* const (&fields)[N]) {
  if (file.is_object())
    for (const char* f : fields) file.erase(f);
  return file;
}
nlohmann::json SettingsFile(const std::string& text) {
  const auto decoded = rt::base64_decode(text);
  return decoded ? nlohmann::json::parse(*decoded, nullptr, false) : nlohmann::json();
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

void ExpectTheRoadsEnd(Autoplayer& p, const std::string& rooms) {
  // Two frames send the key releases still queued by the last step. They also bring a room entered
  // on the road's last frame to the point where its checkpoint is read.
  p.frame();
  p.frame();
  EXPECT_EQ(p.stuck(), "");
  for (const std::string& f : p.checkpoint_faults()) ADD_FAILURE() << "checkpoint " << f;
  for (const std::string& r : Words(rooms))
    EXPECT_TRUE(p.rooms_entered().count(r)) << r << " was never entered";
}

// Gives an empty string when nothing differs. With progress false, save.txt is left out and only
// the settings count.
std::string DiffersFromFixture(const fs::path& saves, const fs::path& fixture, bool progress) {
  std::string out;
  auto compare = [&](const char* name, const nlohmann::json& mine, const nlohmann::json& theirs) {
    // A file of the run that cannot be read counts as different whatever the fixture holds. The
    // diff reads as the changes that lead from the fixture to the run.
    if (!mine.is_object() || mine != theirs)
      out += std::string(name) + " differs: " + nlohmann::json::diff(theirs, mine).dump() + "\n";
  };
  if (progress)
    compare("save.txt",
            Less(nlohmann::json::parse(ReadFile(saves / "save.txt"), nullptr, false), kRunOwnProgress),
            Less(nlohmann::json::parse(ReadFile(fixture / "save.txt"), nullptr, false), kRunOwnProgress));
  compare("settings.txt", Less(SettingsFile(ReadFile(saves / "settings.txt")), kRunOwnSettings),
          Less(SettingsFile(ReadFile(fixture / "settings.txt")), kRunOwnSettings));
  return out;
}

void WriteFixture(const fs::path& saves, const fs::path& dir) {
  fs::create_directories(dir);
  // Just the two files DiffersFromFixture() reads. If the run has not written one of them,
  // copy_file throws.
  for (const char* f : {"save.txt", "settings.txt"})
    fs::copy_file(saves / f, dir / f, fs::copy_options::overwrite_existing);
}

void ExpectTheReplayEndsTheSame(const Autoplayer& p, const fs::path& work,
                                const fs::path& fixture, const std::string& start) {
#if defined(__SANITIZE_ADDRESS__)
  // Under the sanitizers a road is played once, in the test: its replay, the same frames again
  // through the executable, is what made the sanitizer suite long, and every road is replayed in
  // the default build, where determinism is what the replay shows.
  (void)p, (void)work, (void)fixture, (void)start;
  ::testing::Test::RecordProperty("replay", "in the default build");
  return;
#endif
  // The replay gets exactly as many frames as the player has run, so call this before the player
  // goes any further.
  const Replay r = ReplayScript(p.script(), p.frames(), work, fixture, start);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.room, p.room());
  EXPECT_EQ(r.save, ReadFile(p.save_dir() / "save.txt")) << "save.txt differs in the replay";
  EXPECT_EQ(r.settings, ReadFile(p.save_dir() / "settings.txt"))
      << "settings.txt differs in the replay";
}

namespace {
// The result points into the caller's vector and is good only while that stays unchanged. When two
// steps share a name, the first is taken.
std::vector<Step>::const_iterator StepCalled(const std::vector<Step>& steps,
                                             const std::string& name) {
  const auto at = std::find_if(steps.begin(), steps.end(),
                               [&](const Step& s) { return s.name == name; });
  // A renamed step must not quietly turn a side road into the whole stretch or into nothing.
  if (at == steps.end()) throw std::invalid_argument("no step is called \"" + name + "\"");
  return at;
}
}  // namespace

// Leaves out the named step, while StepsFrom() begins with it, so the two split a road without gap
// or overlap: for A, B, C and "B" they give A, and B with C.
std::vector<Step> StepsBefore(const std::vector<Step>& steps, const std::string& name) {
  return {steps.begin(), StepCalled(steps, name)};
}

std::vector<Step> StepsFrom(const std::vector<Step>& steps, const std::string& name) {
  return {StepCalled(steps, name), steps.end()};
}

const std::vector<OtherRoad>& OtherRoads() { return Roads(); }

bool AddOtherRoad(const char* name, const char* rooms) {
  Roads().push_back({name, rooms});
  // The constant result lets a call serve as the initial value of a static, which registers a road
  // before main runs.
  return true;
}

}  // namespace chapter

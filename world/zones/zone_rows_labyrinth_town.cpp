// The trigger zones of the labyrinth and its tunnels, the town, and the flashlight strand's doors.
#include <initializer_list>
#include <string>
#include <variant>

#include "collectibles/documents.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "cursor/oMouseQmr.h"
#include "dialogue/directors/oCTSLabyrinthHole.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oPlayer.h"
#include "flashlight/oSpirit.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/oColButton.h"
#include "world/zones/zone_actions.h"
#include "world/zones/zone_table.h"

namespace {

using namespace zone;

constexpr double kHole1X = 2601, kHole1Y = 4129;
constexpr double kHole2X = 297, kHole2Y = 4255;
constexpr int kLabyrinthExitFadeFrames = 100;
constexpr double kTunnelFadeDepth = -999999;
constexpr double kMazeIntroDepth = 350;
constexpr int kPageOpenFrames = 20;
constexpr double kVoidX = 330, kVoidY = 295;
constexpr double kScaredCursorDepth = -999;
constexpr double kPlaygroundX = 1416, kPlaygroundY = 2026;
constexpr double kStepsDepth = -9999999;
constexpr double kTrapDoorX = 1138, kTrapDoorY = 1349;
constexpr double kStreetStartX = 50, kStreetStartY = 2375;
constexpr double kStreet2CameraShare = 0.1;  // of the way to Rida, on top of the camera's own ease
constexpr double kStreet2CameraAbove = 90;
constexpr double kYardCameraY = 640;
constexpr int kShoesKey = 2;
constexpr int kStreetCutscene = 3;

// Null when she is not in the room. Some rows guarded by WalkIn::Rida use the result unchecked,
// since that guard holds only while the zone touches an oPlayer.
oPlayer* rida() {
  return rt::instance_first<oPlayer>();
}

// The labyrinth's and the town's fades stand in front of the scenes as well.
constexpr double kFadeDepth = world::kTopDepth;

// --- The hedge labyrinth -----------------------------------------------------------------------

// The hole drops the Hand to where it comes out; the drop frees it again.
void hole_fall(double xx, double yy) {
  auto* fall = rt::instance_create_depth<oCTSLabyrinthHole>(0, 0, world::kTopDepth);
  fall->xx = xx;
  fall->yy = yy;
  // Holding the Hand also ends the `free` guard that both hole rows ask for, so another press
  // during the fall starts no second one.
  freeze();
}

// Runs on a walk-in with no key press, so its row must be `once`: the guard goes on holding while
// the Hand stands there, and each frame would make another fade.
void labyrinth_exit(oColButton&) {
  // This look lasts through the fade because fade_to only sets `idle`; freeze_still would
  // overwrite it with "IDLE".
  if (oMousePlayer* h = hand()) h->state = "UP";
  oFadeIn* f = fade_to("qmrLabyrinth", kFadeDepth);
  f->timer = kLabyrinthExitFadeFrames;
  gain("aAmbienceLabyrinth", 0, 1500);
  if (world::exists_named("oRuviduLabyrinth")) {
    stop("aCaughtFish");
    world::with_named("oRuviduLabyrinth", [](rt::Instance& chaser) {
      world::set_field(chaser, "state", std::string());
      chaser.image_speed = 0;
      // Stopping the animation does not stop the movement; the path has to be ended too, or the
      // chaser would go on along it.
      rt::path_end(chaser);
    });
  }
}

// --- The tunnels -------------------------------------------------------------------------------

void remove_cursors() {
  // A zone needs an oMouse over it for `meet`, and without `meet` no tap is counted. Removing the
  // cursors therefore also keeps a second double tap from starting another fade.
  rt::with<oMouse>([](oMouse& m) { rt::instance_destroy(&m); });
}

// The way the tunnel cue says leads on: 0 the right tunnel, 1 the left. Without the cue the way
// is what a new cue holds, the right tunnel.
int tunnel_path() {
  const rt::Instance* cue = world::first_named("oLabyrinthTunnel");
  if (!cue) {
    rt::log_once("the tunnel cue (oLabyrinthTunnel) is not here: the right tunnel leads on");
    return 0;
  }
  const std::optional<ActorFieldValue> v = world::get_field(*cue, "path");
  // A field that is absent or not a number falls through to 0. A number is cut to its whole part,
  // so 1.0 gives 1.
  if (const double* d = v ? std::get_if<double>(&*v) : nullptr) return static_cast<int>(*d);
  return 0;
}

// A tunnel's end: on to the next choice when this side is the way, else to the wrong way.
ZoneRow tunnel_row(const char* room, int side, const char* next, int button = kAnyZone) {
  // The room and target names are held as views and pointers, not copied, so callers must pass
  // literals or other strings that last as long as the row.
  return {.room = room,
          .button = button,
          .when = {.cursorAction = true},
          .act = [side, next](oColButton&) {
            remove_cursors();
            // The path is read when the zone is tapped, not when the row is built. In
            // qmrLabyrinthL1 the side is 1, so path 1 leads to qmrLabyrinth3 and path 0 to
            // qmrLabyrinthWrong.
            fade_to(tunnel_path() == side ? next : "qmrLabyrinthWrong", kFadeDepth);
          }};
}

// Unlike a tunnel's end, a choice does not ask the cue: either side may be entered, and the answer
// is judged at the end of that tunnel.
ZoneRow choice_row(const char* room, int button, const char* tunnel) {
  return {.room = room,
          .button = button,
          .when = {.cursorAction = true},
          .act = [tunnel](oColButton&) {
            remove_cursors();
            fade_to(tunnel, kFadeDepth);
          }};
}

// While the intro text exists, the three tap rows of qmrLabyrinth1 stay shut, so the text cannot
// be opened twice and no tunnel can be entered under it.
bool no_maze_intro(const oColButton&) {
  return !world::exists_named("oTextLabyrinth");
}

// In every tunnel room the cursor shows its select look over the zones.
ZoneRow cursor_detects(const char* room) {
  // The row sets no guards, so it runs every frame for each zone of the room, whether or not the
  // cursor is over that zone.
  return {.room = room, .act = [](oColButton&) {
            rt::with<oMouse>([](oMouse& m) { m.detect = true; });
          }};
}

// A new tunnel room has to be named here as well as in the tunnel rows, or these rows will not
// give its cursor the select look.
constexpr const char* kTunnelRooms[] = {
    "qmrLabyrinth",   "qmrLabyrinth1",  "qmrLabyrinth2",  "qmrLabyrinth3",  "qmrLabyrinth4",
    "qmrLabyrinth5",  "qmrLabyrinthL",  "qmrLabyrinthL1", "qmrLabyrinthL2", "qmrLabyrinthL3",
    "qmrLabyrinthL4", "qmrLabyrinthR",  "qmrLabyrinthR1", "qmrLabyrinthR2", "qmrLabyrinthR3",
    "qmrLabyrinthR4"};

// No page and a page that is not accepting both refuse, which is what lets open_tunnel_page use
// the page without a null check.
bool page_accepts(const oColButton&) {
  const oCPage* p = rt::instance_first<oCPage>();
  return p && p->accept;
}

void open_tunnel_page(oColButton&) {
  oCPage* p = rt::instance_first<oCPage>();
  play("aOpen");
  // Closes the page_accepts guard, so another double tap does nothing until `accept` is set again.
  p->accept = false;
  rt::instance_destroy_all<oMouseQmr>();
  p->alarm[0] = kPageOpenFrames;
  p->state = "SHOW";
}

// --- The flashlight strand -------------------------------------------------------------------------

bool rida_exists(const oColButton&) {
  return rida() != nullptr;
}

// Without a settings object the answer is no, which counts as a key other than 2 and so picks the
// trap door row in lvStreet1.
bool shoes_key(const oColButton&) {
  const oSettings* s = Controller();
  return s && s->key == kShoesKey;
}

// A persistent instance is carried over a room change; clearing the flag leaves Rida behind with
// her room. Callers do this before go. The flashlight is destroyed outright.
void rida_stays_behind() {
  if (oPlayer* r = rida()) r->persistent = false;
  rt::instance_destroy_all<oFlashlight>();
}

void go(const char* room) {
  rt::room_goto(rt::room_get_index(room));
}

}  // namespace

// Returns a new list on each call. Order matters where a room has several rows: in lvStreet the
// row that makes the fade comes before the one that gives it a room.
std::vector<ZoneRow> LabyrinthAndTownZoneRows() {
  std::vector<ZoneRow> rows{
      // The hedge labyrinth: the holes on interact, the way out on touch.
      {.room = "lvLabyrinth",
       .zoneType = 1,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true},
       .act = [](oColButton&) { hole_fall(kHole1X, kHole1Y); }},
      {.room = "lvLabyrinth",
       .zoneType = 2,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true},
       .act = [](oColButton&) { hole_fall(kHole2X, kHole2Y); }},
      {.room = "lvLabyrinth",
       .zoneType = 3,
       .when = {.walkIn = WalkIn::Hand},
       .act = labyrinth_exit,
       .once = ZoneOnce::Yes},
  };
  for (const char* room : kTunnelRooms) rows.push_back(cursor_detects(room));
  // The way through is five choices long: qmrLabyrinth1 leads to L or R, the correct one of those
  // to qmrLabyrinth2, then L1 or R1 to qmrLabyrinth3, and so on until L4 or R4 leads to
  // lvGardenLabyrinth2. qmrLabyrinthL2 limits its exit to zone 0 because its other zones open the
  // clue page.
  const std::vector<ZoneRow> tunnels{
      {.room = "qmrLabyrinth",
       .when = {.cursorAction = true},
       .act =
           [](oColButton&) {
             remove_cursors();
             // Made directly rather than through fade_to: this fade gets `next` instead of a room
             // name, and the Hand is not held.
             oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, kTunnelFadeDepth);
             f->next = true;
           }},
      {.room = "qmrLabyrinth1",
       .button = 0,
       .when = {.cursorAction = true, .when = no_maze_intro},
       .act =
           [](oColButton&) {
             remove_cursors();
             fade_to("qmrLabyrinthR", kFadeDepth);
           }},
      {.room = "qmrLabyrinth1",
       .button = 1,
       .when = {.cursorAction = true, .when = no_maze_intro},
       .act =
           [](oColButton&) {
             remove_cursors();
             fade_to("qmrLabyrinthL", kFadeDepth);
           }},
      {.room = "qmrLabyrinth1",
       .button = 2,
       .when = {.cursorAction = true, .when = no_maze_intro},
       .act =
           [](oColButton&) {
             remove_cursors();
             make("oTextLabyrinth", 0, 0, kMazeIntroDepth);
           }},
      choice_row("qmrLabyrinth2", 1, "qmrLabyrinthL1"),
      choice_row("qmrLabyrinth3", 1, "qmrLabyrinthL2"),
      choice_row("qmrLabyrinth4", 1, "qmrLabyrinthL3"),
      choice_row("qmrLabyrinth5", 1, "qmrLabyrinthL4"),
      choice_row("qmrLabyrinth2", 0, "qmrLabyrinthR1"),
      choice_row("qmrLabyrinth3", 0, "qmrLabyrinthR2"),
      choice_row("qmrLabyrinth4", 0, "qmrLabyrinthR3"),
      choice_row("qmrLabyrinth5", 0, "qmrLabyrinthR4"),
      tunnel_row("qmrLabyrinthR", 0, "qmrLabyrinth2"),
      tunnel_row("qmrLabyrinthR1", 0, "qmrLabyrinth3"),
      tunnel_row("qmrLabyrinthR2", 0, "qmrLabyrinth4"),
      tunnel_row("qmrLabyrinthR3", 0, "qmrLabyrinth5"),
      tunnel_row("qmrLabyrinthR4", 0, "lvGardenLabyrinth2"),
      tunnel_row("qmrLabyrinthL", 1, "qmrLabyrinth2"),
      tunnel_row("qmrLabyrinthL1", 1, "qmrLabyrinth3"),
      tunnel_row("qmrLabyrinthL2", 1, "qmrLabyrinth4", 0),
      tunnel_row("qmrLabyrinthL3", 1, "qmrLabyrinth5"),
      tunnel_row("qmrLabyrinthL4", 1, "lvGardenLabyrinth2"),
      // The clue page lying in the left tunnel opens while it accepts.
      {.room = "qmrLabyrinthL2",
       .except = 0,
       .when = {.cursorAction = true, .when = page_accepts},
       .act = open_tunnel_page},
      // Out of the labyrinth, its end and the town.
      {.room = "lvGardenLabyrinth2",
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             if (oMousePlayer* h = hand()) h->state = "UP";
             fade_to("lvLabyrinthEnd", kFadeDepth);
             gain("aAmbienceLabyrinth", 0, 1500);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvLabyrinthEnd",
       .when = {.marker = {"the void", 0}, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             // The row has no walk-in guard. It asks the room's first question marker instead, so
             // where the zone itself lies does not matter.
             if (oCamera* c = rt::instance_first<oCamera>()) {
               c->xTo = kVoidX;
               c->yTo = kVoidY;
             }
             make("oTextHandpalVoid", z.x, z.y, world::kTopDepth);
           }},
      {.room = "lvDunmere",
       .when = {.marker = {"house door", 0}, .handExists = true, .free = true, .interact = true},
       .act = [](oColButton& z) { make("oTextHandpalHouseKnock", z.x, z.y, world::kTopDepth); }},
      // The in-fiction screens of the Watcher.
      {.room = "qmrHome",
       .when = {.cursorClick = true},
       .act =
           [](oColButton&) {
             rt::instance_destroy_all<oMouseQmr>();
             play("aPage");
             make("oPage1", 0, 0, world::kTopDepth);
           },
       .once = ZoneOnce::Yes},
      {.room = "qmrLabyrinthEnd",
       .when = {.cursorClick = true},
       .act =
           [](oColButton& z) {
             make("oTextGardenWatcher2", z.x, z.y, world::kTopDepth);
             // The cursor's place has to be read before the oMouseQmr instances are destroyed
             // below. An oMouse stands in when there is no oMouseQmr, and with neither no scared
             // cursor is made.
             const rt::Instance* cursor = rt::instance_first<oMouseQmr>();
             if (!cursor) cursor = rt::instance_first<oMouse>();
             if (cursor) make("oMouseScared", cursor->x, cursor->y, kScaredCursorDepth);
             rt::instance_destroy_all<oMouseQmr>();
           }},
      // The flashlight strand: Rida's doors.
      {.room = "lvHouse",
       .when = {.walkIn = WalkIn::Rida, .interact = true, .when = rida_exists},
       .act =
           [](oColButton&) {
             rt::instance_destroy_all<oFlashlight>();
             const rt::Sound open = rt::sound_find("aOpen");
             // Started only when it is not already sounding, so a repeated press does not lay a
             // second copy over the first.
             if (open.valid() && !rt::audio_is_playing(open)) rt::audio_play_sound(open, 10, false);
             go("lvBed");
           }},
      {.room = "lvHouse1",
       .when = {.walkIn = WalkIn::Rida, .interact = true},
       .act =
           [](oColButton&) {
             rida_stays_behind();
             go("lvSink");
           }},
      {.room = "lvHouse2",
       .button = 0,
       .when = {.walkIn = WalkIn::Rida, .interact = true},
       .act =
           [](oColButton&) {
             stop("aOpen");
             make("oTextHouse1", 0, 0, world::kTopDepth);
             rt::instance_destroy_all<oFlashlight>();
           },
       .once = ZoneOnce::Yes},
      {.room = "lvHouse2", .button = 1, .when = {.walkIn = WalkIn::Rida, .interact = true}},
      {.room = "lvHouseOutside",
       .when = {.walkIn = WalkIn::Rida},
       .act =
           [](oColButton&) {
             // The row has no `once`; removing Rida is what ends it, since the walk-in guard then
             // has no oPlayer to find. The camera is given a fixed point to follow in her place.
             if (oPlayer* r = rida()) rt::instance_destroy(r);
             if (oCamera* c = rt::instance_first<oCamera>()) {
               c->y = kYardCameraY;
               c->follow = rt::instance_first<oPoint>();
             }
           }},
      {.room = "lvStreetSave",
       .when = {.walkIn = WalkIn::Rida, .interact = true, .when = rida_exists},
       .act =
           [](oColButton&) {
             rida_stays_behind();
             go("lvNewspaper");
           }},
      {.room = "lvStreet",
       .when = {.walkIn = WalkIn::Rida},
       .act =
           [](oColButton&) {
             rt::with<oGhabitt>([](oGhabitt& g) { g.state = "END"; });
             if (oPlayer* r = rida()) rt::instance_destroy(r);
             // No room is given here. The next lvStreet row finds the fade and sets `rm` to
             // lvStreetSave on every frame the fade lasts, and it does not need Rida, who is
             // already destroyed.
             rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
           }},
      {.room = "lvStreet",
       .when = {.when = [](const oColButton&) { return rt::instance_exists<oFadeIn>(); }},
       .act =
           [](oColButton&) {
             const rt::Room save = rt::room_get_index("lvStreetSave");
             rt::with<oFadeIn>([save](oFadeIn& f) { f.rm = save; });
           }},
      {.room = "lvStreet1",
       .button = 0,
       .when = {.walkIn = WalkIn::Rida,
                .interact = true,
                .when =
                    [](const oColButton& z) {
                      // Zone 0 of lvStreet1 splits into three separate cases: key 2 with no spirit
                      // leads to the shoes, key 2 with a spirit only stops aOpen and clears the
                      // question, and any other key sets the trap door going.
                      return shoes_key(z) && !rt::instance_exists<oSpirit>();
                    }},
       .act =
           [](oColButton&) {
             rida_stays_behind();
             go("lvShoes");
           }},
      {.room = "lvStreet1",
       .button = 0,
       .when = {.walkIn = WalkIn::Rida,
                .interact = true,
                .when =
                    [](const oColButton& z) {
                      return shoes_key(z) && rt::instance_exists<oSpirit>();
                    }},
       .act =
           [](oColButton&) {
             stop("aOpen");
             if (oPlayer* r = rida()) r->question = false;
           }},
      {.room = "lvStreet1",
       .button = 0,
       .when = {.when = [](const oColButton& z) { return !shoes_key(z); }},
       .act =
           [](oColButton&) {
             // This needs neither a walk-in nor a key press. A trap door is made only when Rida is
             // here and none exists; the call after it then animates a placed one and a new one
             // alike.
             if (rida() && !world::exists_named("oTrapDoor"))
               make_on_layer("oTrapDoor", kTrapDoorX, kTrapDoorY, "Door");
             world::with_named("oTrapDoor", [](rt::Instance& d) { d.image_speed = 1; });
           },
       .once = ZoneOnce::Yes},
      // The start zone places Rida at the street's start on its first frame and goes: acting on
      // every frame would make her anew each frame and she could never walk.
      {.room = "lvStreet1",
       .button = 1,
       .act =
           [](oColButton&) {
             if (oPlayer* r = rida()) rt::instance_destroy(r);
             rt::instance_create_depth<oPlayer>(kStreetStartX, kStreetStartY, 0);
             if (oSettings* s = Controller()) s->cutscene = kStreetCutscene;
           },
       .once = ZoneOnce::Yes},
      {.room = "lvStreet2",
       .when = {.walkIn = WalkIn::Rida},
       .act =
           [](oColButton&) {
             oPlayer* r = rida();
             r->question = false;
             // The row runs every frame Rida stands here, hence the existence tests: without them
             // each frame would add another of these objects.
             if (!rt::instance_exists<oGhabittDown>())
               rt::instance_create_layer<oGhabittDown>(0, 0, "Text");
             if (!rt::instance_exists<oFlashlight>()) {
               rt::instance_create_layer<oFlashlight>(r->x, r->y, "Lights");
             } else if (oCamera* c = rt::instance_first<oCamera>()) {
               c->follow = r;
               // Closes a tenth of the gap each frame. With Rida at x 500 and the camera at 400,
               // this line moves it 10, to 410. On y the goal is 90 above her.
               c->x += (r->x - c->x) * kStreet2CameraShare;
               c->y += (r->y - kStreet2CameraAbove - c->y) * kStreet2CameraShare;
             }
           },
       .otherwise =
           [](oColButton&) {
             // Runs on every frame Rida is off the zone, not just on the one when she leaves it.
             rt::with<oGhabittDown>([](oGhabittDown& g) { g.state = "END"; });
           }},
      {.room = "lvPlayground",
       .when = {.when = rida_exists},
       .act = [](oColButton&) { rida()->question = false; }},
      {.room = "lvPlayground",
       .button = 0,
       .when = {.walkIn = WalkIn::Rida},
       .act =
           [](oColButton&) {
             oPlayer* r = rida();
             global.keyUp = true;  // for the rest of this frame
             // The row is `once`, so this hold is applied a single time. If the zone stayed, it
             // would hold her again on each frame she stood there, even after a release.
             r->idle = true;
             r->face = 90;
             make("oCTSAragor", kPlaygroundX, kPlaygroundY, r->depth);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvPlayground",
       .button = 1,
       .when = {.walkIn = WalkIn::Rida},
       .act =
           [](oColButton&) {
             oPlayer* r = rida();
             r->idle = true;
             r->face = 180;
             make("oTextAragorSteps", kPlaygroundX, kPlaygroundY, kStepsDepth);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvPlayground",
       .button = 2,
       .when = {.walkIn = WalkIn::Rida},
       .act = [](oColButton&) { rida()->flashlight = true; },
       .once = ZoneOnce::Yes},
  };
  // Appended last, so the cursor rows have run before a tunnel row takes the cursors away.
  rows.insert(rows.end(), tunnels.begin(), tunnels.end());
  return rows;
}

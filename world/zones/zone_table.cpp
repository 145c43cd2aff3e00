/*
 * Drives the trigger zones from one ordered table in which each row names a room, the zones it
 * serves, its guards and its actions. RunZoneRows() takes a zone down the table: row_serves()
 * picks the rows for this room and zone, guards_hold() tests their conditions, and the row's
 * functions then start doors, scenes, sounds or camera moves. A zone can be served by several rows
 * in one pass, until one of them uses it up and it is destroyed. The rows keep no state of their
 * own; what must last between passes sits in the zone, the Hand, the settings or the room's
 * actors.
 */
#include "world/zones/zone_table.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "minigames/fights/oBattleHUD.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/shared/still_to_come.h"
#include "world/camera/oCamera.h"
#include "world/zones/oColButton.h"
#include "world/zones/zone_actions.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"
#include "dialogue/scenes/well/oWellHandSight.h"

namespace {

using namespace zone;

// Without a Hand nothing happens, so the rows can clear the prompt at any time.
void set_question(bool on) {
  if (oMousePlayer* h = hand()) h->question = on;
}

// This and prompt() ignore the zone; the parameter lets them be put straight into a row as act or
// otherwise.
void clear_question(oColButton&) {
  set_question(false);
}

void prompt(oColButton&) {
  set_question(true);
}

// Door by fade, in front of everything or on a layer of the room.
oFadeIn* door(const char* room, const char* layer = nullptr) {
  // With a layer name the fade is made on that layer, which must belong to the room being left;
  // without one it takes the plain fade.
  return layer ? fade_on_layer(room, layer) : fade_to(room);
}

// Scene start by name: scenes belong to the dialogue subsystem; one not built yet is skipped.
void scene_at_zone(const oColButton& zone, const char* object, bool unless_exists) {
  // A class that can't be found ends the call quietly, and the row counts as having acted: one
  // marked once still loses its zone. With unless_exists set, a second pass over the same zone
  // finds the scene and doesn't start another.
  const rt::ObjectType* t = later_class(object);
  if (!t) return;
  if (unless_exists && rt::instance_number(*t) > 0) return;
  rt::instance_create_depth(zone.x, zone.y, zone.depth, *t);
}

void scene_on_text(const char* object) {
  // The scene gets no place of its own, just the origin and the Text layer, so that layer has to
  // exist in the room.
  make_on_layer(object, 0, 0, "Text");
}

// A marker by its place among the room's markers, as it saw the Hand in its last step.
bool marker_met(const ZoneMarker& m) {
  // The cast holds because the search is by oColQuestion's own type. A position past the last
  // marker gives null, which counts as not met.
  const auto* marker = static_cast<const oColQuestion*>(
      rt::instance_find(oColQuestion::object_type(), m.index));
  return marker && marker->meet;
}

// The doorway nudge: the zone's timer moves the Hand out of the doorway when it fires.
void nudge(oColButton& zone) {
  // Loading the timer also makes pushed_out() false until it has run down, which the hallway rows
  // rely on.
  zone.alarm[0] = zone.fadetime;
}

// The room's first placed camera point: the rooms whose rows turn the camera place one.
oPoint* placed_point() {
  // With several points in a room the first one wins, and with none the result is null, so callers
  // test it before moving the camera.
  return rt::instance_first<oPoint>();
}

// The small PC cursor on the zone and a click of it: "interact", the snapshot's click or the left
// button.
bool small_cursor_clicks(const oColButton& zone) {
  // Being on the zone comes first: a press elsewhere on the screen doesn't count, and without a
  // small cursor the answer is false.
  if (!world::meeting_named(zone, "oMouseSmall")) return false;
  return rt::verb_check_pressed("interact") || global.mouseClickPressed ||
         rt::mouse_check_button_pressed(1);
}

void set_layers(std::initializer_list<const char*> layers, bool visible) {
  for (const char* l : layers) rt::layer_set_visible(l, visible);
}

// The maze: on contact the next maze room at once, with the jingle but for the last.
ZoneRow maze_row(const char* room, const char* next, bool jingle) {
  // The action keeps the pointer next, not a copy of the text, so callers must pass string
  // literals or others that live as long as the table.
  return {.room = room,
          .when = {.walkIn = WalkIn::Actor, .actor = "oMousePlayerSmall"},
          .act = [next, jingle](oColButton&) {
            if (jingle) play("aJinglePC");
            // The room is changed directly, with no fade and no hold on the player.
            rt::room_goto(rt::room_get_index(next));
          }};
}

// The room between the upper hub and the far hallway keeps its state while the player is away, so
// a Hand that left by a door is found in that doorway on return, and freed by the fade before the
// door's push has moved it out: a door whose push is still to come doesn't take the Hand again.
bool pushed_out(const oColButton& zone) { return zone.alarm[0] < 0; }

// The well's marker rooms: the markers by their place among the room's markers in its layout.
namespace marker {
// The numbers count the markers inside one room, so they start again at 0 for each room. They have
// to follow the order in the layout: if the storage room's marker moved from 3 to 2, the waiting
// room's row would open in its place.
constexpr ZoneMarker kWell1Elevator{"elevator", 0};
constexpr ZoneMarker kWell1Hallway{"door to the hallway", 1};
constexpr ZoneMarker kWell2Training{"training room door", 0};
constexpr ZoneMarker kWell2Elevator{"elevator", 1};
constexpr ZoneMarker kWell2Waiting{"waiting room door", 2};
constexpr ZoneMarker kWell2Storage{"storage room door", 3};
constexpr ZoneMarker kWell2Sleeping{"sleeping quarters door", 4};
constexpr ZoneMarker kWell2Fight{"fight challenge", 5};
constexpr ZoneMarker kWell3Back{"door back", 0};
constexpr ZoneMarker kWell3Bed{"bed", 1};
constexpr ZoneMarker kTrainingDummy{"training dummy", 0};
constexpr ZoneMarker kWaitingBoard{"entrance board", 0};
constexpr ZoneMarker kCtsWell3Door{"door", 0};
}  // namespace marker

// Tells whether the visitor that the row asks for is on the zone. A row without a visitor passes
// here and depends on its other guards.
bool walked_in(const ZoneGuards& g, const oColButton& zone) {
  switch (g.walkIn) {
    case WalkIn::None:
      return true;
    case WalkIn::Hand: {
      const oMousePlayer* h = hand();
      return h && rt::instance_overlaps(zone, *h);
    }
    case WalkIn::Rida:
      // Tests the zone where it stands, so the result is a plain overlap with oPlayer, the figure
      // of another part of the game than the Hand.
      return rt::place_meeting<oPlayer>(zone, zone.x, zone.y);
    case WalkIn::Actor:
      // The visitor is looked up by name, which lets a row wait for an object whose class isn't
      // included here.
      return world::meeting_named(zone, g.actor) != nullptr;
  }
  // Reached only by a value outside the enumeration; refusing it keeps such a row from acting.
  return false;
}

// Each guard that is set must hold, and a guard left unset doesn't restrict anything. The row's
// own when function comes last, so it is called only after the simpler tests have passed and may
// count on them.
bool guards_hold(const ZoneGuards& g, const oColButton& zone) {
  const oMousePlayer* h = hand();
  if (!walked_in(g, zone)) return false;
  // A negative index means that the row asks for no marker; 0 is a real marker, the first in the
  // room.
  if (g.marker.index >= 0 && !marker_met(g.marker)) return false;
  if (g.handExists && !h) return false;
  // Asks for more than its name says: there must be a Hand and it must not be held. A row with
  // free set therefore needs no handExists.
  if (g.free && !(h && !h->idle)) return false;
  if (g.interact && !rt::verb_check_pressed("interact")) return false;
  if (g.noFade && rt::instance_exists<oFadeIn>()) return false;
  if (g.noDialogue && DialogueOpen()) return false;
  // The click is global, so zone.meet is what ties it to the zone under the cursor.
  if (g.cursorClick && !(zone.meet && global.mouseClickPressed)) return false;
  if (g.cursorAction && !zone.tapAction) return false;
  if (g.when && !g.when(zone)) return false;
  return true;
}

// Decides by room and zone alone, before any guard. This matters for otherwise, which runs when
// the guards fail: a row for another room or button is skipped here and its otherwise isn't
// called.
bool row_serves(const ZoneRow& row, std::string_view here, const oColButton& zone) {
  if (row.room != kEveryRoom && row.room != here) return false;
  if (row.button != kAnyZone && row.button != zone.button) return false;
  // The reverse of button: with except 0, zone 0 is refused while zones 1 and 2 pass. A row for
  // button 0 and one for except 0 split a room's zones between them with no overlap.
  if (row.except != kAnyZone && row.except == zone.button) return false;
  if (row.zoneType != kAnyZone && row.zoneType != zone.zoneType) return false;
  return true;
}

constexpr double kDay2StopLineY = 1016;  // the storm garden's stop line puts the Hand back here
// Far below the zones' own depth, given to the labyrinth scene in place of the depth of the zone
// that starts it.
constexpr double kSceneDepth = -999999;
constexpr int kBoxersShowFrames = 120;
constexpr int kSleepFrames = 160;
// At namespace scope the array behind the list lasts for the whole program. Made a plain local,
// the list could outlive its array.
constexpr std::initializer_list<const char*> kHeartBeatLayers = {"BGHeartBeatHUD1", "BGHeartBeat1",
                                                                 "BGHeartBeatBack1"};

// Without settings the answer is false, so the hand sight scene in lvBoxersWell4 would play as if
// it hadn't been found. Two rows test this from opposite sides, so one of them serves the zone
// whichever way it goes.
bool found_hand_sight(const oColButton&) {
  const oSettings* s = Controller();
  return s && s->foundHandSight;
}

}  // namespace

namespace {

// The order of these rows is the order in which they are tried, and they come before those of the
// other areas. A row that destroys its zone hides the later rows for the same zone.
std::vector<ZoneRow> DesktopGardenAndWellZoneRows() {
  return {
      // Tested before every other row of their rooms.
      {.room = "CONTROLTEST",
       .when = {.walkIn = WalkIn::Actor, .actor = "oPlayerTest"},
       .act =
           [](oColButton&) {
             // The test figure goes before the room change is asked for, so it isn't there to
             // touch the zone again.
             world::with_named("oPlayerTest", [](rt::Instance& p) { rt::instance_destroy(&p); });
             rt::room_goto(rt::room_get_index("CONTROLSETUP"));
           }},
      // The legacy battle's menu: the zone under the cursor picks the HUD's entry.
      {.room = "lvBattle",
       .when = {.when =
                    [](const oColButton& z) {
                      // The action below uses the first HUD without a null test, which holds
                      // because this guard has found it in the same pass.
                      const oBattleHUD* hud = rt::instance_first<oBattleHUD>();
                      return hud && z.meet && hud->state == "SELECT";
                    }},
       .act = [](oColButton& z) { rt::instance_first<oBattleHUD>()->image_index = z.button; }},
      // The close button of the PC's apps: any zone 0 where the small cursor is.
      {.room = kEveryRoom,
       .button = 0,
       .when = {.when = small_cursor_clicks},
       .act =
           [](oColButton&) {
             // The small cursor is destroyed first, which also makes small_cursor_clicks() false
             // for the rows that are still to be tried in this pass.
             world::with_named("oMouseSmall", [](rt::Instance& m) { rt::instance_destroy(&m); });
             rt::room_goto(rt::room_get_index("PCINTRO"));
           }},
      // Act 1: the heartbeat app's switches and the maze.
      {.room = "PCHEARTBEAT",
       .button = 1,
       .when = {.when = small_cursor_clicks},
       .act = [](oColButton&) { set_layers(kHeartBeatLayers, true); }},
      {.room = "PCHEARTBEAT",
       .button = 2,
       .when = {.when = small_cursor_clicks},
       .act = [](oColButton&) { set_layers(kHeartBeatLayers, false); }},
      maze_row("PCINTROMAZE", "PCINTROMAZE1", true),
      maze_row("PCINTROMAZE1", "PCINTROMAZE2", true),
      maze_row("PCINTROMAZE2", "PCINTROMAZE3", true),
      maze_row("PCINTROMAZE3", "PCINTROMAZE4", true),
      maze_row("PCINTROMAZE4", "PCINTROMAZE5", true),
      maze_row("PCINTROMAZE5", "PCINTROMAZE6", true),
      maze_row("PCINTROMAZE6", "PCINTROMAZE7", true),
      maze_row("PCINTROMAZE7", "PCINTROMAZE8", true),
      maze_row("PCINTROMAZE8", "PCINTRO1", false),
      // The garden (act 2).
      {.room = "lvGarden",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act = [](oColButton& z) { scene_at_zone(z, "oCTSBush", true); }},
      {.room = "lvGarden",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act = [](oColButton& z) { scene_at_zone(z, "oCTSBushRida", false); },
       .once = ZoneOnce::Yes},
      {.room = "lvGarden",
       .button = 2,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The garden's sound sinks to nothing over 1000 ms while the scene starts at once.
             gain("aGarden", 0, 1000);
             // The smiling gardener looks up as the scene begins.
             rt::with<oGardenerSmile>([](oGardenerSmile& g) { g.sprite_index = sGardenerUp; });
             scene_on_text("oCTSBushRida1");
           },
       .once = ZoneOnce::Yes},
      {.room = "lvGarden",
       .button = 3,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The shadow waits frozen from its creation; the zone plays it once from the start.
             rt::with<oBoxersShadow>([](oBoxersShadow& s) {
               // Both values are needed: the speed sets the shadow going, and the index makes it
               // begin at the first image.
               s.image_index = 0;
               s.image_speed = 1;
             });
             const rt::Sound whip = rt::sound_find("aFabricWhip");
             // A missing sound is skipped and the shadow still plays.
             if (whip.valid()) {
               rt::audio_play_sound(whip, 0, false);
               // The gain is set right after the start with no fade time, so the sound is heard at
               // a hundredth of full gain from the outset.
               rt::audio_sound_gain(whip, 0.01, 0);
             }
           },
       .once = ZoneOnce::Yes},
      // The garden hub's well door: a question prompt on the zone, the door on interact.
      {.room = "lvGardenDay1",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act = prompt,
       .then = {.interact = true, .noFade = true},
       .main =
           [](oColButton& z) {
             // The prompt row shows the question on each pass with the Hand on the zone, and this
             // part runs on top of it when interact is pressed. The noFade guard stops a second
             // press from starting another door during the fade.
             door("lvGardenWell");
             // These three fades are undone by the way back up in lvGardenWell, which restores
             // 0.39 and 0.28 and silences the ambience. A new garden level belongs in both places.
             gain("aGardenBG", 0, 300);
             gain("aGardenEnd", 0, 1000);
             gain("aAmbienceSlow", 1, 300);
             reset_on_arrival(z, "lvGardenWell");
             set_question(false);
           },
       .otherwise = clear_question},
      // The handpals' first scene, unless the Boxers' pages have come first.
      {.room = "lvGardenDay1",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand,
                .when = [](const oColButton&) { return !world::exists_named("oCTSBoxersPages"); }},
       .act = [](oColButton&) { scene_on_text("oTextHandpal1"); },
       .once = ZoneOnce::Yes},
      {.room = "lvGardenDay1",
       .button = 1,
       .when = {.when = [](const oColButton&) { return world::exists_named("oCTSBoxersPages"); }},
       .once = ZoneOnce::Yes},
      // The garden in the storm (day 2).
      {.room = "lvGardenDay2",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand, .interact = true, .noFade = true},
       .act =
           [](oColButton&) {
             // The zone is used up after this one press, so the scene can't be started twice.
             scene_on_text("oCTSDead8");
             // The handpal by the find and its marker give way to the scene.
             world::with_named("oHandpalNPC1", [](rt::Instance& i) { rt::instance_destroy(&i); });
             // Every question marker in the room is destroyed, not just the one beside the
             // handpal.
             rt::with<oColQuestion>([](oColQuestion& i) { rt::instance_destroy(&i); });
           },
       .once = ZoneOnce::Yes},
      {.room = "lvGardenDay2",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Held before the scene is made, so the Hand can't walk on while it starts.
             freeze();
             scene_on_text("oCTSBushRida2");
           },
       .once = ZoneOnce::Yes},
      {.room = "lvGardenDay2",
       .button = 2,
       .when = {.walkIn = WalkIn::Hand},
       .act = [](oColButton&) { scene_on_text("oTextHandpalDay2"); },
       .once = ZoneOnce::Yes},
      // A stop line: the Hand is put back behind it.
      {.room = "lvGardenDay2",
       .button = 3,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Only the height is forced to 1016: a Hand at x 500 stays at x 500. The zone isn't
             // used up, so the line stops the Hand again at the next try.
             if (oMousePlayer* h = hand()) h->Place(h->x, kDay2StopLineY);
             scene_on_text("oTextHandpalDay2Stop");
           }},
      {.room = "lvGardenDay2Night",
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Repeated on each pass while the Hand is on the zone, which does no harm since the
             // target stays the same.
             if (oPoint* p = placed_point()) camera_follows(p);
           },
       .otherwise =
           [](oColButton&) {
             const oMousePlayer* h = hand();
             // Runs on each pass with the Hand off the zone. A held Hand is left out, so a scene
             // that holds it and has placed the camera elsewhere doesn't lose the view.
             if (h && !h->idle) camera_follows(oMousePlayer::object_type());
           }},
      {.room = "lvCabin",
       .when = {.walkIn = WalkIn::Hand},
       .act = prompt,
       .then = {.interact = true},
       .main =
           [](oColButton&) {
             // The prompt is cleared here because the act part has just set it in this same pass.
             door("lvCabinNight", "Text");
             set_question(false);
           },
       .otherwise = clear_question},
      {.room = "lvCabinNight",
       .when = {.walkIn = WalkIn::Hand, .handExists = true},
       .act = prompt,
       .then = {.interact = true},
       .main =
           [](oColButton&) {
             // Marked OnActing: standing on the zone only shows the prompt, and the zone is
             // destroyed when the door is opened. With Yes it would be gone at the first touch,
             // before interact could be pressed.
             door("lvGardenDay1Night", "Text");
             set_question(false);
           },
       .otherwise = clear_question,
       .once = ZoneOnce::OnActing},
      {.room = "lvWoods",
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             const oMousePlayer* h = hand();
             // A held Hand gets no question, though this does not clear one that is already shown;
             // that happens when the Hand steps off.
             if (h && !h->idle) set_question(true);
           },
       .then = {.interact = true},
       .main = [](oColButton& z) { scene_at_zone(z, "oCTSBridge", true); },
       .otherwise = clear_question},
      {.room = "lvGardenLabyrinth",
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton& z) {
             // The walk is ended by state before the camera turns away from the Hand.
             if (oMousePlayer* h = hand()) h->state = "IDLE";
             if (oPoint* p = placed_point()) camera_follows(p);
             // The scene class is looked up by name, and when it isn't found that is logged. The
             // camera has turned and the zone is used up either way.
             if (const rt::ObjectType* t = rt::object_find("oCTSLabyrinthEntrance"))
               rt::instance_create_depth(z.x, z.y, kSceneDepth, *t);
             else
               world::log_not_built("oCTSLabyrinthEntrance");
           },
       .once = ZoneOnce::Yes},
      // The well's way back up.
      {.room = "lvGardenWell",
       .when = {.walkIn = WalkIn::Hand, .interact = true, .noFade = true},
       .act =
           [](oColButton&) {
             // Mirrors the well door in lvGardenDay1: the two garden sounds come back with the
             // same fade times, 300 and 1000 ms, and the ambience goes out.
             gain("aGardenBG", 0.39, 300);
             gain("aGardenEnd", 0.28, 1000);
             gain("aAmbienceSlow", 0, 300);
             door("lvGardenDay1", "Text");
           }},
      {.room = "lvGardenWellHallway",
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act =
           [](oColButton&) {
             // No interact is needed to pass through, so the free guard is what limits this door
             // to a Hand that nobody holds.
             door("lvGardenWellHallway1", "Text");
             stop("aLamppostBroken");
           }},
      {.room = "lvGardenWellHallway1",
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act = [](oColButton&) { door("lvGardenWell1", "Text"); }},
      // The light switch: the room lights up and the Boxers start their show.
      {.room = "lvGardenWell1",
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true},
       .act =
           [](oColButton&) {
             const std::vector<rt::Instance*> lights = RoomLights();
             // At most two lights are lit, however many the room has; with one or none the loop
             // simply ends sooner.
             for (size_t n = 0; n < lights.size() && n < 2; ++n)
               world::set_field(*lights[n], "a", 1.0);
             rt::with<oBoxers>([](oBoxers& b) {
               // The show starts from the first image, and alarm 0 gives it 120 frames before the
               // Boxers' own timer code runs.
               b.dark = false;
               b.alarm[0] = kBoxersShowFrames;
               b.image_index = 0;
               b.image_speed = 1;
               b.state = "SHOW";
             });
             play("aLightSwitch");
             play("aBoxersHaha");
             // The Hand is held before the camera turns to the point, so the player can't wander
             // off out of view.
             freeze();
             if (oPoint* p = placed_point()) camera_follows(p);
           }},
      {.room = "lvWellTrainingRoom",
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act = [](oColButton&) { door("lvGardenWell2", "Text"); }},
      // The Boxers' hall: no door opens while someone is talking, even with the Hand free.
      {.room = "lvGardenWell2",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true, .noDialogue = true},
       .act = [](oColButton&) { door("lvWellTrainingRoom", "Text"); }},
      {.room = "lvGardenWell2",
       .except = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true, .noDialogue = true},
       .act = [](oColButton&) { door("ctsWellWaitingRoom", "Text"); }},
      {.room = "lvBoxersWellHallway",
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act =
           [](oColButton&) {
             door("lvBoxersWellHallway1", "Text");
             stop("aLamppostBroken");
           }},
      {.room = "lvBoxersWellHallway1",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand, .free = true, .when = pushed_out},
       .act =
           [](oColButton& z) {
             // The nudge loads the zone's timer, and from then on pushed_out() refuses this row
             // until the timer has fired. That is what stops a Hand still standing in the doorway
             // from opening the door again.
             door("lvBoxersWellHallway", "Text");
             nudge(z);
             release_after(z);
           }},
      {.room = "lvBoxersWellHallway1",
       .except = 1,
       .when = {.walkIn = WalkIn::Hand, .free = true, .when = pushed_out},
       .act =
           [](oColButton& z) {
             // The other end of the hallway, served by every zone but 1. It also takes the
             // ambience out over 1500 ms, which the way back through zone 1 doesn't do.
             door("lvBoxersWell1", "Text");
             gain("aAmbienceSlow", 0, 1500);
             nudge(z);
             release_after(z);
           }},
      {.room = "lvBoxersWell1",
       .when = {.marker = marker::kWell1Elevator, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextHandpalElevator"); }},
      {.room = "lvBoxersWell1",
       .when = {.marker = marker::kWell1Hallway, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             // Leaving the well by this marker fades the Boxers' sound out and asks for a reset of
             // the hallway.
             door("lvBoxersWellHallway1");
             gain("aBoxers", 0, 1500);
             reset_on_arrival(z, "lvBoxersWellHallway1");
           }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Training, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             // The doors of this hall open from markers on interact, not by walking in, so no
             // nudge is needed to clear a doorway.
             door("lvWellTrainingRoom1");
             release_after(z);
           }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Elevator, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextHandpalElevator"); }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Waiting, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             door("lvWellWaitingRoom");
             release_after(z);
           }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Storage, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             // The gain is the one thing that sets this door apart from its neighbours: the sound
             // here fades out over a second as the door opens.
             gain("aExplain", 0, 1000);
             door("lvBoxersWell4");
             release_after(z);
           }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Sleeping, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             door("lvBoxersWell3");
             release_after(z);
           }},
      {.room = "lvBoxersWell2",
       .when = {.marker = marker::kWell2Fight, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             // The text is made first and the Hand held afterwards, as at the training dummy and
             // the entrance board.
             in_front(z, "oTextBoxersFightChoose");
             freeze();
           }},
      {.room = "lvBoxersWell3",
       .when = {.marker = marker::kWell3Back, .free = true, .interact = true},
       .act = [](oColButton&) { door("lvBoxersWell2"); }},
      {.room = "lvBoxersWell3",
       .when = {.marker = marker::kWell3Bed, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextHandpalSleep"); }},
      {.room = "lvBoxersWell4",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Leaving zone 0 uses it up, so walking in does not start the fade a second time.
             gain("aThink", 0, 1000);
             door("lvBoxersWell2");
           },
       .once = ZoneOnce::Yes},
      {.room = "lvBoxersWell4",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand, .when = found_hand_sight},
       .once = ZoneOnce::Yes},
      {.room = "lvBoxersWell4",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand,
                .when = [](const oColButton& z) { return !found_hand_sight(z); }},
       .act =
           [](oColButton&) {
             // The sight is woken before the camera goes to it. When it doesn't exist, the Hand is
             // still held and the camera stays on its old target.
             rt::with<oWellHandSight>([](oWellHandSight& s) { s.Wake(); });
             freeze_still();
             if (oWellHandSight* s = rt::instance_first<oWellHandSight>()) camera_follows(s);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWellTrainingRoom1",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act =
           [](oColButton& z) {
             // This doorway is walked into, so it needs all three steps: the fade, the timer that
             // moves the Hand out of the doorway, and the release of the hold.
             door("lvBoxersWell2");
             nudge(z);
             release_after(z);
           }},
      {.room = "lvWellTrainingRoom1",
       .button = 1,
       .when = {.marker = marker::kTrainingDummy, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             in_front(z, "oTextHandpalTraining");
             freeze();
           }},
      {.room = "lvWellWaitingRoom",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true},
       .act =
           [](oColButton& z) {
             door("lvBoxersWell2");
             nudge(z);
             release_after(z);
           }},
      {.room = "lvWellWaitingRoom",
       .button = 1,
       .when = {.marker = marker::kWaitingBoard, .free = true, .interact = true},
       .act =
           [](oColButton& z) {
             in_front(z, "oTextHandpalBoardIntro");
             freeze();
           }},
      // The door works even while the Hand is held.
      {.room = "ctsBoxersWell3",
       .when = {.marker = marker::kCtsWell3Door, .interact = true},
       .act = [](oColButton&) { door("ctsBoxersWell2"); }},
      {.room = "ctsBoxersWell2",
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             if (oPoint* p = placed_point()) camera_follows(p);
             rt::layer_set_visible("Boxers", true);
             // The sleep scene's director waits in the room and is set going by its alarm, 160
             // frames from here. The layer is shown at once, so the Boxers are visible during that
             // wait.
             world::with_named("oCTSWellSleep", [](rt::Instance& d) { d.alarm[0] = kSleepFrames; });
             freeze();
           },
       .once = ZoneOnce::Yes},
  };
}

}  // namespace

// The table is built at the first call and kept until the program ends, so the returned reference
// stays good. Rows therefore can't depend on values that change later unless they read them inside
// their functions.
const std::vector<ZoneRow>& ZoneTable() {
  static const std::vector<ZoneRow> rows = [] {
    std::vector<ZoneRow> all = DesktopGardenAndWellZoneRows();
    for (auto area : {LakeAndWoodsZoneRows, LabyrinthAndTownZoneRows}) {
      std::vector<ZoneRow> more = area();
      // The rows are moved, not copied, out of a local vector that is dropped at the end of the
      // turn. Appending at the back keeps the desktop, garden and well rows ahead of the others.
      all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return all;
  }();
  return rows;
}

// The usual entry, with the full table; the overload below takes any list of rows.
void RunZoneRows(oColButton& zone) {
  RunZoneRows(zone, ZoneTable());
}

// Each row that serves the zone goes through guards, act and then, if its second guards hold,
// main. Rows that don't destroy the zone let the pass go on, so one zone can be worked on by
// several rows.
void RunZoneRows(oColButton& zone, const std::vector<ZoneRow>& rows) {
  const std::string& here = rt::room_get_name(rt::room());
  for (const ZoneRow& row : rows) {
    if (!row_serves(row, here, zone)) continue;
    if (!guards_hold(row.when, zone)) {
      // Called when the first guards fail, not when only the second ones do: a Hand on a door zone
      // without a press keeps its prompt.
      if (row.otherwise) row.otherwise(zone);
      continue;
    }
    if (row.act) row.act(zone);
    // A row marked Yes counts as done once its first guards hold, even if it has no act at all.
    // That is how a zone is removed without any scene.
    bool acted = row.once == ZoneOnce::Yes;
    if (row.main && guards_hold(row.then, zone)) {
      row.main(zone);
      // With OnActing the zone goes only if this part ran. For lvCabinNight that means one pass
      // per step of waiting with act alone, acted false, and then true on the pass with the press.
      acted = row.once != ZoneOnce::No;
    }
    if (acted) {
      // The zone must not be used after this, so the pass returns at once and the remaining rows
      // are not tried.
      rt::instance_destroy(&zone);
      return;
    }
  }
}

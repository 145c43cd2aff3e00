// The trigger zones of the lake, the night woods and cabins, and the basement.
#include <string>

#include "core/oRoomRestart.h"
#include "core/oSettings.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/oBasementWall.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/actors/oZiz.h"
#include "dialogue/actors/oZizCrawl.h"
#include "dialogue/directors/oCTSHandChase.h"
#include "dialogue/directors/oCTSHandFallWoods.h"
#include "dialogue/directors/oCTSHandThing.h"
#include "dialogue/oColText.h"
#include "dialogue/oItemCollected.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/paths.h"
#include "runtime/room.h"
#include "world/scenery/oHandLantern.h"
#include "world/avatar/oHandEffects.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/creatures/pages.h"
#include "world/light/lights.h"
#include "world/scenery/trees.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"
#include "world/zones/zone_actions.h"
#include "world/zones/zone_table.h"

namespace {

using namespace zone;

// Where the lake's walls put the swimmer back, and how hard they push.
constexpr double kWallRightX = 1702;
// These two and the right wall's X are places in lvGardenLakeBelow1. Each goes into one
// lake_wall() row as the single coordinate that wall forces, so moving a wall's zone in the room
// means changing its number here too.
constexpr double kWallTopY = 216;
constexpr double kWallBottomY = 696;
// Loaded into the Hand's knockback when a push starts, the same 8 for whichever wall was touched.
constexpr double kWallKnockbackPx = 8;
// The numbers end up in the Hand's knockdir, so whatever reads that field depends on them:
// reordering the names would turn the pushes round.
enum KnockDir { kKnockLeft = 0, kKnockRight = 1, kKnockUp = 2 };

// The frame counts from here down are loaded into an alarm of the actor that a row wakes, except
// kChaseShakeFrames, which goes to screenshake().
constexpr int kFishRidaFrames = 140;
constexpr double kFishRidaSpeed = 0.5;
constexpr int kHandpalWoodsFrames = 30;
constexpr int kHandpalWalkFrames = 10;
constexpr int kThingOutFrames = 80;
constexpr int kThing1OutFrames = 30;
// The gain the rain sinks to, not the amount taken off it. The next constant is the time that fade
// takes, in milliseconds.
constexpr double kRainHushed = 0.1;
constexpr double kRainHushMs = 1500;
constexpr double kCaughtFadeMs = 1200;
constexpr double kChaseShake = 7;
constexpr int kChaseShakeFrames = 15;
constexpr int kChaseFace = 90;
constexpr double kWooshCameraOffsetY = -40;
// An x far to the left of the rooms' positive coordinates, used to take a zone out of the Hand's
// reach without destroying it.
constexpr double kMovedAwayX = -99999;
constexpr double kWoodsPathX = 123;
constexpr int kRugOpenFrames = 80;
// The first number picks which of oZiz's alarms is set, the second is the count put into it.
constexpr int kZizFadeTimer = 3, kZizFadeFrames = 60;
// Used when no oZizCrawl exists as the Hand crosses the line; one that is already there keeps its
// own place.
constexpr double kZizCrawlX = 1273, kZizCrawlY = 105;
constexpr double kCrawlFinishSpeed = 0.5;
constexpr double kPianoFadeMs = 1500;
constexpr double kZizSceneDepth = -999;

// The door's fade also lets the Hand go after the zone's own hold (release 90).
void door(const oColButton& zone, const char* room) {
  fade_to(room);
  // Rows that call fade_to() directly, such as the one leading to lvWoodsLake1, start a fade
  // without asking for this release.
  release_after(zone);
}

// The settings remember that the lantern was taken, while the Hand's own lantern flag says that
// this Hand carries it. The rows test the first and lantern_on_hand() renews the second. Without
// settings the answer is false, so no lantern row acts.
bool lantern_taken() {
  const oSettings* s = Controller();
  return s && s->handLantern;
}

// The lantern goes on the Hand (every frame it is held, so it cannot be put down).
void lantern_on_hand() {
  oMousePlayer* h = hand();
  if (!h) return;
  h->lantern = true;
  // The light is told to follow the Hand's type, not one instance, so no pointer to this Hand is
  // kept in it.
  rt::with<oLightLantern>([](oLightLantern& l) { l.follow.Kind(oMousePlayer::object_type()); });
}

// Despite its name, idle is the flag that marks a held Hand: the free guard in guards_hold()
// demands that it be false. The unused zone parameter gives the function the shape of a row's when
// test.
bool hand_idle(const oColButton&) {
  const oMousePlayer* h = hand();
  return h && h->idle;
}

// A crawler (the Hand of the sneak or Ziz beside it) on the finish line, crawling by itself.
rt::Instance* crawler_moving(const oColButton& zone, const char* object) {
  // Returns null in four cases: no such crawler touches the zone, it has no state field, the field
  // holds something other than a string, or the state isn't MOVE. The rows use the result both as
  // a guard and to reach the crawler.
  rt::Instance* c = world::meeting_named(zone, object);
  if (!c) return nullptr;
  const auto state = world::get_field(*c, "state");
  const std::string* s = state ? std::get_if<std::string>(&*state) : nullptr;
  return s && *s == "MOVE" ? c : nullptr;
}

// Leaving MOVE makes crawler_moving() return null for this crawler, and that is what keeps a
// finish-line row from firing again on the next pass while the crawler is still on the zone.
void crawls_on(rt::Instance& crawler) {
  world::set_field(crawler, "state", std::string("CUTSCENE"));
  world::set_field(crawler, "spd", kCrawlFinishSpeed);
}

// The swimmer knocked back off a wall of the contest room.
ZoneRow lake_wall(int button, double x, double y, KnockDir dir) {
  // The action captures its three values by copy because the row is stored in the table and runs
  // long after this call has returned; references to the parameters would dangle.
  return {.room = "lvGardenLakeBelow1",
          .button = button,
          .when = {.walkIn = WalkIn::Hand,
                   .when =
                       [](const oColButton&) {
                         // A push under way is left alone. Without this test a Hand still touching
                         // the wall would be put back and have its knockback refilled to 8 on each
                         // pass, so the push could never run out.
                         const oMousePlayer* h = hand();
                         return h && h->state != "SWIM_KNOCKBACK";
                       }},
          .act = [x, y, dir](oColButton&) {
            // No null test is needed here: the WalkIn::Hand guard has just found a Hand
            // overlapping the zone.
            oMousePlayer* h = hand();
            // A negative coordinate means that axis is left as it is. For the top wall the row
            // passes (-1, 216), so a Hand at (900, 210) is put at (900, 216) and keeps its x. A
            // wall therefore can't be placed at a negative coordinate.
            h->Place(x < 0 ? h->x : x, y < 0 ? h->y : y);
            h->sprite_index = rt::sprite_find("sHandFall");
            h->knockdir = dir;
            h->knockback = kWallKnockbackPx;
            // Set along with the direction and distance, this state also closes the row's own
            // guard until the knockback is over.
            h->state = "SWIM_KNOCKBACK";
          }};
}

// The rooms whose doors are markers: the markers by their place among the room's markers.
namespace marker {
// The number is a position among the room's oColQuestion instances, and the text is a label for
// the reader. Numbers repeat because each row looks only in its own room. Adding, removing or
// reordering markers in a room shifts the positions, and a door would then answer to the wrong
// marker.
constexpr ZoneMarker kDazoroDoor{"Dazoro's door", 0};
constexpr ZoneMarker kDazoroLeave{"the room's first marker", 0};
constexpr ZoneMarker kCabinDoor{"cabin door", 0};
constexpr ZoneMarker kWoodsPath{"woods path", 1};
constexpr ZoneMarker kAtticLadder{"attic ladder", 0};
constexpr ZoneMarker kDoorOut{"door out", 1};
constexpr ZoneMarker kLadderDown{"ladder down", 0};
constexpr ZoneMarker kLantern{"lantern", 1};
constexpr ZoneMarker kGardenerDoor{"gardener's door", 0};
constexpr ZoneMarker kRidaCabinDoor{"door", 0};
constexpr ZoneMarker kFrontDoor{"front door", 0};
constexpr ZoneMarker kRoomDoor{"room door", 1};
constexpr ZoneMarker kRoomBack{"door", 0};
constexpr ZoneMarker kWoodsEndPath{"path", 0};
}  // namespace marker

// The shared guard of the marker doors: the marker is met, the Hand is free and interact is
// pressed. Since free already requires a Hand in guards_hold(), passing false for hand_exists
// doesn't make a door work without one.
ZoneGuards marker_door(ZoneMarker m, bool hand_exists = true) {
  return {.marker = m, .handExists = hand_exists, .free = true, .interact = true};
}

// Zones of the same room are told apart by button: lvWoodsLake uses 0, 1 and 2 for three separate
// scenes. The rows marked once use up their zone at the first touch, while the two Dazoro rows
// stay and can be used again.
std::vector<ZoneRow> LakeRows() {
  return {
      lake_wall(0, kWallRightX, -1, kKnockUp),
      lake_wall(1, -1, kWallTopY, kKnockRight),
      lake_wall(2, -1, kWallBottomY, kKnockLeft),
      // Rida walks off to the lake while the camera looks on.
      {.room = "lvGardenLakeCabin",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // A room without a camera point keeps the camera where it was, and the rest of the
             // scene still runs.
             if (oPoint* p = rt::instance_first<oPoint>()) camera_follows(p);
             world::with_named("oFishRidaWoods", [](rt::Instance& r) {
               world::set_field(r, "move", true);
               world::set_field(r, "spd", kFishRidaSpeed);
               // The walk is started by the two fields above; this alarm gives Rida 140 frames
               // until her own timer code runs.
               r.alarm[0] = kFishRidaFrames;
             });
             freeze_still();
             oMousePlayer* h = hand();
             // The prompt is taken down by hand here, as the zone is destroyed after this action
             // and can't clear it later.
             h->question = false;
             h->sprite_index = rt::sprite_find("sHandRight");
           },
       .once = ZoneOnce::Yes},
      {.room = "lvGardenLakeCabin",
       .when = {.marker = marker::kDazoroDoor, .free = true, .interact = true},
       .act =
           [](oColButton&) {
             freeze();
             make("oTextHandpalDazoroDoor", 0, 0, world::kTopDepth);
           }},
      {.room = "lvGardenLakeCabinInside1",
       .when = {.marker = marker::kDazoroLeave, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextCabinDazoro6"); }},
      {.room = "lvWoodsLake",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The director is already in the room and is woken through its alarm and start field.
             // If it doesn't exist, the Hand is still frozen and the zone still used up.
             world::with_named("oCTSHandpalWoods", [](rt::Instance& d) {
               d.alarm[0] = kHandpalWoodsFrames;
               world::set_field(d, "start", true);
             });
             freeze();
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Unlike zone 0, this one leaves the Hand free and only sets the next director's
             // timer, 10 frames.
             world::with_named("oCTSHandpalWoods1",
                               [](rt::Instance& d) { d.alarm[0] = kHandpalWalkFrames; });
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake",
       .button = 2,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             freeze();
             // The rain drops to a tenth of full gain over a second and a half, while the
             // creature's 80 frame timer is running.
             gain("aRainInside", kRainHushed, kRainHushMs);
             rt::with<oHandThingWoods>([](oHandThingWoods& t) {
               t.alarm[0] = kThingOutFrames;
               t.start = true;
             });
           },
       .once = ZoneOnce::Yes},
  };
}

// The lantern rows have no interact guard, so they act on every pass in which the lantern is taken
// and the Hand is free. Their work must therefore stay harmless when repeated: they set fixed
// values and create nothing.
std::vector<ZoneRow> NightWoodsRows() {
  return {
      // Once taken, the lantern stays on the Hand: the dark path is cleared and its marker comes.
      {.room = "lvGardenLakeCabin2",
       .when = {.handExists = true,
                .free = true,
                .when = [](const oColButton&) { return lantern_taken(); }},
       .act =
           [](oColButton&) {
             lantern_on_hand();
             // The zone is moved, not destroyed, because this runs again on later passes. A
             // destroyed one would no longer be the first oColText, and the next pass would take
             // away another if the room had one.
             if (auto* dark = rt::instance_first<oColText>()) dark->x = kMovedAwayX;
             // Position 1 among the markers is the woods path, the same one that the door row
             // below tests. Only its x changes, so its height in the room layout still counts.
             if (auto* path = static_cast<oColQuestion*>(
                     rt::instance_find(oColQuestion::object_type(), marker::kWoodsPath.index)))
               path->x = kWoodsPathX;
           }},
      {.room = "lvGardenLakeCabin2",
       .when = marker_door(marker::kCabinDoor),
       .act =
           [](oColButton& z) {
             door(z, "lvGardenLakeCabinInside2");
             // The room beyond is asked to reset only for a Hand that comes without the lantern.
             // The attic ladder follows the same rule, so a change to one belongs in the other.
             if (!hand()->lantern) reset_on_arrival(z, "lvGardenLakeCabinInside2");
           }},
      {.room = "lvGardenLakeCabin2",
       .when = marker_door(marker::kWoodsPath),
       .act = [](oColButton& z) { door(z, "lvWoodsLakeStart"); }},
      {.room = "lvGardenLakeCabinInside2",
       .when = {.handExists = true,
                .free = true,
                .when = [](const oColButton&) { return lantern_taken(); }},
       .act = [](oColButton&) { lantern_on_hand(); }},
      {.room = "lvGardenLakeCabinInside2",
       .when = marker_door(marker::kAtticLadder),
       .act =
           [](oColButton& z) {
             // Read before the door starts, so nothing the door does to the Hand can change the
             // choice below.
             const bool carried = hand()->lantern;
             door(z, "lvGardenLakeCabinAttic");
             if (!carried) reset_on_arrival(z, "lvGardenLakeCabinAttic");
           }},
      {.room = "lvGardenLakeCabinInside2",
       .when = marker_door(marker::kDoorOut),
       .act = [](oColButton& z) { door(z, "lvGardenLakeCabin2"); }},
      {.room = "lvGardenLakeCabinAttic",
       .when = marker_door(marker::kLadderDown),
       .act = [](oColButton& z) { door(z, "lvGardenLakeCabinInside2"); }},
      {.room = "lvGardenLakeCabinAttic",
       .when = marker_door(marker::kLantern),
       .act =
           [](oColButton& z) {
             // No once here: the marker can be used again as long as the row's guards hold.
             in_front(z, "oTextHandpalLantern");
             freeze();
           }},
      {.room = "lvWoodsLakeStart",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The Hand is held before the camera leaves it, and the creature's 30 frame timer
             // starts in the same pass.
             freeze();
             if (oPoint* p = rt::instance_first<oPoint>()) camera_follows(p);
             rt::with<oHandThingWoods1>([](oHandThingWoods1& t) { t.alarm[0] = kThing1OutFrames; });
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLakeStart",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act = [](oColButton&) { fade_to("lvWoodsLake1"); },
       .once = ZoneOnce::Yes},
      // Out of the chaser's woods: the chaser stops where it is.
      {.room = "lvWoodsLake1",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Both the animation and the path have to be stopped: with image_speed at 0 alone,
             // the chaser would still be carried along its path while the screen fades.
             world::with_named("oHandThing", [](rt::Instance& t) {
               world::set_field(t, "state", std::string());
               t.image_speed = 0;
               rt::path_end(t);
             });
             fade_to("lvWoodsLake2");
             // The sound fades to nothing in 1200 ms while the room change is under way.
             gain("aCaughtFish", 0, kCaughtFadeMs);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake1",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act = [](oColButton& z) { in_front(z, "oTextHandpalHandThing"); },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake2",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton& z) {
             // The chase opens here: the shake and sound come at once, the Hand is held and
             // turned, and the director created at the end takes over. The zone lends it its place
             // and depth before being destroyed.
             screenshake(kChaseShake, kChaseShakeFrames);
             play("aJumpscareLow2");
             stop("aAmbienceSlow");
             freeze_still();
             hand()->face = kChaseFace;
             rt::instance_create_depth<oCTSHandChase>(z.x, z.y, z.depth);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake2",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             play("aWoosh");
             // This stays set after the zone is gone, so the camera keeps the offset until other
             // code changes it.
             if (oCamera* c = rt::instance_first<oCamera>()) c->offsety = kWooshCameraOffsetY;
           },
       .once = ZoneOnce::Yes},
      // The trunk breaks under the running Hand: it falls, and the woods light up around the fall.
      {.room = "lvWoodsLake2",
       .button = 2,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The Hand is destroyed at the end of this action, so everything that needs its place
             // or depth must come before that. The pointer stays good until then.
             oMousePlayer* h = hand();
             play("aTrunkBreak");
             play("aMonsterFound");
             play("aCinematicHit");
             stop("aChase1");
             screenshake(kChaseShake, kChaseShakeFrames);
             rt::instance_create_depth<oHandDownDust>(h->x, h->y, h->depth);
             rt::instance_create_depth<oHandLantern>(h->x, h->y, h->depth);
             // The chasing director stops following and walking first, so it has no Hand to go
             // after once the Hand is gone.
             rt::with<oCTSHandThing>([](oCTSHandThing& t) {
               t.follow = false;
               t.walk = false;
             });
             rt::with<oTrunkWoods>([](oTrunkWoods& t) { t.destroy = true; });
             auto* fall = rt::instance_create_depth<oCTSHandFallWoods>(h->x, h->y, h->depth);
             // The tree lights keep a handle, not the raw pointer, so they can outlast the falling
             // figure without holding a dead address.
             const rt::Handle to = fall->handle();
             rt::with<oTreeLight1>([&](oTreeLight1& l) { l.follow = to; });
             // The camera is given its new target before the Hand is destroyed, so it doesn't lose
             // the old one with nothing to replace it.
             camera_follows(fall);
             rt::instance_destroy(h);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake2",
       .button = 3,
       .when = {.walkIn = WalkIn::Hand,
                .interact = true,
                .when = [](const oColButton&) { return !rt::instance_exists<oPaperHandThing>(); }},
       .act =
           [](oColButton& z) {
             freeze_still();
             // The row's guard refuses while a paper exists, so repeated presses don't stack
             // copies. The zone stays, and the paper can be opened again once the first is gone.
             rt::instance_create_depth<oPaperHandThing>(z.x, z.y, world::kTopDepth);
           }},
      {.room = "lvWoodsLake3",
       .button = 2,
       .when = {.marker = marker::kGardenerDoor, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextHandpalGardenerHouseDoor"); }},
      {.room = "lvWoodsLake3",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton& z) {
             freeze();
             hand()->sprite_index = rt::sprite_find("sHandUp");
             // The director is created at the zone's place and depth, which must be read now,
             // since the zone is destroyed when the action returns.
             make("oCTSRidaCabin", z.x, z.y, z.depth);
           },
       .once = ZoneOnce::Yes},
      {.room = "lvWoodsLake3",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // Every instance of the type goes, not just the first, and the cough is played
             // whether or not one was there.
             rt::instance_destroy_all(oGardenerAfterVomit::object_type());
             play("aGardenerCough");
           },
       .once = ZoneOnce::Yes},
      // The turn-back warning comes once each time the Hand steps onto the zone.
      {.room = "lvWoodsLake3",
       .button = 3,
       .when = {.walkIn = WalkIn::Hand, .when = [](const oColButton& z) { return !z.meetPlayer; }},
       .act =
           [](oColButton& z) {
             // The flag closes the row's own guard. On the first pass with the Hand on the zone
             // the warning is made and the flag set; on the next the guard fails and the branch
             // below runs instead.
             z.meetPlayer = true;
             make("oTextRidaCabinWarning", 0, 0, world::kTopDepth);
           },
       .otherwise =
           [](oColButton& z) {
             const oMousePlayer* h = hand();
             // The flag is cleared only when the Hand is off the zone or gone. While it stands
             // still here, the guard keeps failing and the flag stays set, so no second warning is
             // made.
             if (!h || !rt::instance_overlaps(z, *h)) z.meetPlayer = false;
           }},
      {.room = "lvRidaCabin",
       .when = marker_door(marker::kRidaCabinDoor, false),
       .act =
           [](oColButton& z) {
             // Of the cabin's four marker doors this is the one that also asks for a reset of the
             // room beyond; going back through the hallway doesn't.
             door(z, "lvRidaCabinHallway");
             reset_on_arrival(z, "lvRidaCabinHallway");
           }},
      {.room = "lvRidaCabinHallway",
       .when = marker_door(marker::kFrontDoor, false),
       .act = [](oColButton& z) { door(z, "lvRidaCabin"); }},
      {.room = "lvRidaCabinHallway",
       .when = marker_door(marker::kRoomDoor, false),
       .act = [](oColButton& z) { door(z, "lvRidaCabinRoom"); }},
      {.room = "lvRidaCabinRoom",
       .when = marker_door(marker::kRoomBack, false),
       .act = [](oColButton& z) { door(z, "lvRidaCabinHallway"); }},
      {.room = "lvRidaCabinRoom",
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true},
       .act = [](oColButton& z) { in_front(z, "oTextRidaCabin1"); }},
      {.room = "lvRidaCabinRoomOpen",
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true},
       .act =
           [](oColButton&) {
             freeze();
             world::with_named("oCTSRidaCabinRoomOpen", [](rt::Instance& d) {
               // The opening is played from its first image, and alarm 2 of the director is set to
               // 80 frames, a different alarm from the one used for most scene starts here.
               d.image_index = 0;
               d.image_speed = 1;
               d.alarm[2] = kRugOpenFrames;
             });
             play("aOpenChest");
           }},
      {.room = "ctsWoodsEnd",
       .when = marker_door(marker::kWoodsEndPath, false),
       .act = [](oColButton&) { fade_to("DAY3"); }},
  };
}

// Several rows here share a zone, so their order matters: RunZoneRows() goes on down the list
// until a row destroys the zone.
std::vector<ZoneRow> BasementRows() {
  return {
      {.room = "lvRidaBasement",
       .when = {.walkIn = WalkIn::Hand, .handExists = true, .interact = true},
       .act =
           [](oColButton&) {
             // Let go before the cut, as interact works on this zone even with a held Hand.
             hand()->idle = false;
             auto* cut = rt::instance_create_depth<oTransitionCreate>(0, 0, world::kTopDepth);
             // The transition is created without a target, so the room has to be filled in
             // straight away through the returned pointer.
             cut->rm = rt::room_get_index("qmrZiz");
           },
       .once = ZoneOnce::Yes},
      // Nothing holds the Hand in the cell: whatever froze it, it is let go at once.
      {.room = "lvRidaBasement",
       .when = {.handExists = true, .when = hand_idle},
       .act = [](oColButton&) { hand()->idle = false; }},
      {.room = "qmrZiz1",
       .when = {.when = [](const oColButton&) { return !rt::instance_exists<oItemCollected>(); }},
       .act = [](oColButton& z) { make("oTextZiz3", z.x, z.y, kZizSceneDepth); },
       .once = ZoneOnce::Yes},
      {.room = "lvRidaBasement1",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand,
                .interact = true,
                .when = [](const oColButton&) { return !rt::instance_exists<oBasementWall>(); }},
       .act = [](oColButton&) { rt::instance_create_layer<oBasementWall>(0, 0, "Wall"); }},
      // The screen goes dark without leaving the room: Ziz's timer takes the fade away again.
      {.room = "lvRidaBasement1",
       .button = 1,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The fade is created directly and not through fade_to(), so no target room is named.
             rt::instance_create_depth<oFadeIn>(0, 0, kDoorFadeDepth);
             freeze();
             rt::with<oZiz>([](oZiz& z) { z.alarm[kZizFadeTimer] = kZizFadeFrames; });
           },
       .once = ZoneOnce::Yes},
      // The crawl race's finish line: the Hand gets there first, Ziz is brought in behind it,
      // and his arrival ends the room.
      {.room = "lvRidaBasementSneak",
       .button = 1,
       .when = {.when = [](const oColButton& z) { return crawler_moving(z, "oHandCrawl"); }},
       .act =
           [](oColButton& z) {
             // The guard found this crawler in the same pass and nothing has run since, so the
             // second search can't come back null. It must come before crawls_on(), which makes
             // the search fail.
             rt::Instance* crawl = crawler_moving(z, "oHandCrawl");
             crawls_on(*crawl);
             if (oSettings* s = Controller()) s->handBasement = true;
             rt::Instance* ziz = rt::instance_first<oZizCrawl>();
             // A Ziz who is already crawling is used as he is. Otherwise one is created at (1273,
             // 105) with the Hand's depth, so exactly one is followed by the camera. This row
             // isn't marked once because the zone must survive for the row below, which waits for
             // Ziz.
             if (!ziz) ziz = rt::instance_create_depth<oZizCrawl>(kZizCrawlX, kZizCrawlY, crawl->depth);
             camera_follows(ziz);
           }},
      {.room = "lvRidaBasementSneak",
       .button = 1,
       .when = {.when = [](const oColButton& z) { return crawler_moving(z, "oZizCrawl"); }},
       .act =
           [](oColButton& z) {
             // Here the search sits inside the call, so it runs before the state is changed.
             crawls_on(*crawler_moving(z, "oZizCrawl"));
             camera_follows(CameraTarget());
             fade_to("ctsWoodsEndStart");
             gain("aSadPiano", 0, kPianoFadeMs);
           },
       .once = ZoneOnce::Yes},
  };
}

}  // namespace

// Returns the rows in the order lake, night woods, basement. The order within each group is kept,
// because RunZoneRows() tries rows from first to last.
std::vector<ZoneRow> LakeAndWoodsZoneRows() {
  std::vector<ZoneRow> rows = LakeRows();
  // The functions share one signature, which lets the list hold them as plain function pointers.
  // Each returned vector lives until its inner loop ends, so its rows can be moved out instead of
  // copied.
  for (auto area : {NightWoodsRows, BasementRows})
    for (ZoneRow& r : area()) rows.push_back(std::move(r));
  return rows;
}

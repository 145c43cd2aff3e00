/*
 * Lists what the trigger zones of the garden and well rooms do, and runs those rules for one zone
 * at a time. A zone calls RunZoneRows from its step after refreshing `meet` and `tapAction`, which
 * the guards read. A row is matched by room and zone numbers first, then its guards are tested
 * against the live game, and then its functions run. Rows are tried in order and several may act
 * in one pass; a row that destroys the zone ends it.
 */
#include "world/zone_table.h"

#include <string>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oRoomRestart.h"
#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/actor_hooks.h"
#include "world/oColButton.h"
#include "world/oFadeIn.h"
#include "world/oMousePlayer.h"
#include "world/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr double kDoorFadeDepth = -1e12;  // in front of everything

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}

void gain(const char* sound, double g, double ms) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid()) rt::audio_sound_gain(s, g, ms);
}

// The flag sits on the Hand, not on the zone, so the zone that writes it last in a frame wins. In
// this table only button 0 of lvGardenDay1 writes it.
void set_question(bool on) {
  if (oMousePlayer* h = hand()) h->question = on;
}

void clear_question(oColButton&) {
  set_question(false);
}

void prompt(oColButton&) {
  set_question(true);
}

// Door by fade: the fade changes room and releases the Hand itself.
oFadeIn* door(const char* room, const char* layer = nullptr) {
  oFadeIn* f = layer ? rt::instance_create_layer<oFadeIn>(0, 0, layer)
                     : rt::instance_create_depth<oFadeIn>(0, 0, kDoorFadeDepth);
  f->rm = rt::room_get_index(room);
  // Holding the Hand also makes the `free` guard fail. That keeps the lvGardenWell2 doors, whose
  // rows have no `noFade`, from making a second fade on another press.
  if (oMousePlayer* h = hand()) h->idle = true;
  return f;
}

// Reset on arrival: the target room starts afresh.
void reset_on_arrival(const oColButton& zone, const char* room) {
  // An existing reset object is reused, so a later call replaces the room named by an earlier one.
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (!r) r = rt::instance_create_depth<oRoomRestart>(zone.x, zone.y, zone.depth);
  r->lastRoom = rt::room_get_index(room);
}

// Scene start by name: scenes belong to the dialogue subsystem; one not built yet is skipped.
void scene_at_zone(const oColButton& zone, const char* object, bool unless_exists) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) {
    world::log_not_built(object);
    return;
  }
  // Zone 0 of lvGarden is not removed after acting, so its row runs every frame the Hand stands
  // there; this test keeps it to one bush scene at a time.
  if (unless_exists && rt::instance_number(*t) > 0) return;
  rt::instance_create_depth(zone.x, zone.y, zone.depth, *t);
}

void scene_on_text(const char* object) {
  if (const rt::ObjectType* t = rt::object_find(object))
    rt::instance_create_layer(0, 0, "Text", *t);
  else
    world::log_not_built(object);
}

// A marker by its place among the room's markers, as it saw the Hand in its last step.
bool marker_met(const ZoneMarker& m) {
  // The index counts the room's oColQuestion instances from 0, and the cast holds because only
  // that type is asked for. A marker that is not there counts as not met.
  const auto* marker = static_cast<const oColQuestion*>(
      rt::instance_find(oColQuestion::object_type(), m.index));
  return marker && marker->meet;
}

bool walked_in(const ZoneGuards& g, const oColButton& zone) {
  switch (g.walkIn) {
    case WalkIn::None:
      return true;
    case WalkIn::Hand: {
      const oMousePlayer* h = hand();
      return h && rt::instance_overlaps(zone, *h);
    }
    case WalkIn::Rida:
      return rt::place_meeting<oPlayer>(zone, zone.x, zone.y);
    case WalkIn::Actor:
      return world::meeting_named(zone, g.actor) != nullptr;
  }
  return false;
}

// Every guard that is set must hold; one left unset passes. `when` is tested last, so its function
// may rely on the others, such as walkIn having found Rida.
bool guards_hold(const ZoneGuards& g, const oColButton& zone) {
  const oMousePlayer* h = hand();
  if (!walked_in(g, zone)) return false;
  if (g.marker.index >= 0 && !marker_met(g.marker)) return false;
  if (g.handExists && !h) return false;
  if (g.free && !(h && !h->idle)) return false;
  if (g.interact && !rt::verb_check_pressed("interact")) return false;
  if (g.noFade && rt::instance_exists<oFadeIn>()) return false;
  if (g.noDialogue && DialogueOpen()) return false;
  if (g.cursorClick && !(zone.meet && global.mouseClickPressed)) return false;
  if (g.cursorAction && !zone.tapAction) return false;
  if (g.when && !g.when(zone)) return false;
  return true;
}

// Matches on fixed numbers only; nothing about the frame is read here. With `except = 0` in
// lvGardenWell2, zone 0 is refused and has its own row to the training room, while zone 1 passes
// and leads to the waiting room.
bool row_serves(const ZoneRow& row, std::string_view here, const oColButton& zone) {
  if (row.room != kEveryRoom && row.room != here) return false;
  if (row.button != kAnyZone && row.button != zone.button) return false;
  if (row.except != kAnyZone && row.except == zone.button) return false;
  if (row.zoneType != kAnyZone && row.zoneType != zone.zoneType) return false;
  return true;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<ZoneRow>& ZoneTable() {
  static const std::vector<ZoneRow> rows{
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
             gain("aGarden", 0, 1000);
             // The smiling gardener looks up as the scene begins.
             world::with_named("oGardenerSmile",
                               [](rt::Instance& g) { g.sprite_index = sGardenerUp; });
             scene_on_text("oCTSBushRida1");
           },
       .once = ZoneOnce::Yes},
      {.room = "lvGarden",
       .button = 3,
       .when = {.walkIn = WalkIn::Hand},
       .act =
           [](oColButton&) {
             // The shadow waits frozen from its creation; the zone plays it once from the start.
             world::with_named("oBoxersShadow", [](rt::Instance& s) {
               s.image_index = 0;
               s.image_speed = 1;
             });
             const rt::Sound whip = rt::sound_find("aFabricWhip");
             if (whip.valid()) {
               rt::audio_play_sound(whip, 0, false);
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
             door("lvGardenWell");
             gain("aGardenBG", 0, 300);
             gain("aGardenEnd", 0, 1000);
             gain("aAmbienceSlow", 1, 300);
             reset_on_arrival(z, "lvGardenWell");
             set_question(false);
           },
       .otherwise = clear_question},
      // The well's way back up.
      {.room = "lvGardenWell",
       .when = {.walkIn = WalkIn::Hand, .interact = true, .noFade = true},
       .act =
           [](oColButton&) {
             // Reverses the sound changes of the way down: the two garden sounds rise from 0 to
             // 0.39 and 0.28, and the slow ambience falls from 1 to 0.
             gain("aGardenBG", 0.39, 300);
             gain("aGardenEnd", 0.28, 1000);
             gain("aAmbienceSlow", 0, 300);
             door("lvGardenDay1", "Text");
           }},
      // The Boxers' hall: no door opens while someone is talking, even with the Hand free.
      {.room = "lvGardenWell2",
       .button = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true, .noDialogue = true},
       .act = [](oColButton&) { door("lvWellTrainingRoom", "Text"); }},
      {.room = "lvGardenWell2",
       .except = 0,
       .when = {.walkIn = WalkIn::Hand, .free = true, .interact = true, .noDialogue = true},
       .act = [](oColButton&) { door("ctsWellWaitingRoom", "Text"); }},
  };
  return rows;
}

void RunZoneRows(oColButton& zone) {
  RunZoneRows(zone, ZoneTable());
}

void RunZoneRows(oColButton& zone, const std::vector<ZoneRow>& rows) {
  const std::string& here = rt::room_get_name(rt::room());
  for (const ZoneRow& row : rows) {
    if (!row_serves(row, here, zone)) continue;
    if (!guards_hold(row.when, zone)) {
      if (row.otherwise) row.otherwise(zone);
      continue;
    }
    if (row.act) row.act(zone);
    // Yes removes the zone once `act` has run, even if `main` was held back; No keeps it; a value
    // other than those two removes it only after `main` has run.
    bool acted = row.once == ZoneOnce::Yes;
    // Tested after `act`, so `then` sees whatever `act` has just changed. If it fails, `main` is
    // left out and `otherwise` is not called.
    if (row.main && guards_hold(row.then, zone)) {
      row.main(zone);
      acted = row.once != ZoneOnce::No;
    }
    if (acted) {
      // Leave at once: the zone is destroyed, and later rows must not be handed it.
      rt::instance_destroy(&zone);
      return;
    }
  }
}

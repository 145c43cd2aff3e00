#include "world/zone_table.h"

#include <string>

#include "core/oRoomRestart.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/room.h"
#include "runtime/verbs.h"
#include "world/oColButton.h"
#include "world/oFadeIn.h"
#include "world/oMousePlayer.h"
#include "world/world_util.h"

namespace {

constexpr double kDoorFadeDepth = -1e12;  // in front of everything

oMousePlayer* hand() {
  return rt::instance_first<oMousePlayer>();
}

void gain(const char* sound, double g, double ms) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid()) rt::audio_sound_gain(s, g, ms);
}

void set_question(bool on) {
  if (oMousePlayer* h = hand()) h->question = on;
}

// Door by fade: the fade changes room and releases the Hand itself.
oFadeIn* door(const char* room, const char* layer = nullptr) {
  oFadeIn* f = layer ? rt::instance_create_layer<oFadeIn>(0, 0, layer)
                     : rt::instance_create_depth<oFadeIn>(0, 0, kDoorFadeDepth);
  f->rm = rt::room_get_index(room);
  if (oMousePlayer* h = hand()) h->idle = true;
  return f;
}

// Reset on arrival: the target room starts afresh.
void reset_on_arrival(const oColButton& zone, const char* room) {
  oRoomRestart* r = rt::instance_first<oRoomRestart>();
  if (!r) r = rt::instance_create_depth<oRoomRestart>(zone.x, zone.y, zone.depth);
  r->lastRoom = rt::room_get_index(room);
}

// Scene start by name: scenes belong to the dialogue subsystem; one not built yet is skipped.
void scene_at_zone(const oColButton& zone, const char* object, bool unless_exists) {
  const rt::ObjectType* t = rt::object_find(object);
  if (!t) return;
  if (unless_exists && rt::instance_number(*t) > 0) return;
  rt::instance_create_depth(zone.x, zone.y, zone.depth, *t);
}

void scene_on_text(const char* object) {
  if (const rt::ObjectType* t = rt::object_find(object))
    rt::instance_create_layer(0, 0, "Text", *t);
}

bool guards_hold(const ZoneRow& row, const oColButton& zone) {
  const oMousePlayer* h = hand();
  if (row.walkIn && !(h && rt::instance_overlaps(zone, *h))) return false;
  if (row.free && !(h && !h->idle)) return false;
  if (row.interact && !rt::verb_check_pressed("interact")) return false;
  if (row.noFade && rt::instance_exists<oFadeIn>()) return false;
  return true;
}

}  // namespace

const std::vector<ZoneRow>& ZoneTable() {
  static const std::vector<ZoneRow> rows{
      // The garden (act 2).
      {"lvGarden", 0, true, false, false, false,
       [](oColButton& z) { scene_at_zone(z, "oCTSBush", true); }},
      {"lvGarden", 1, true, false, false, false,
       [](oColButton& z) { scene_at_zone(z, "oCTSBushRida", false); }, nullptr, true},
      {"lvGarden", 2, true, false, false, false,
       [](oColButton&) {
         gain("aGarden", 0, 1000);
         scene_on_text("oCTSBushRida1");
       },
       nullptr, true},
      {"lvGarden", 3, true, false, false, false,
       [](oColButton&) {
         const rt::Sound whip = rt::sound_find("aFabricWhip");
         if (whip.valid()) {
           rt::audio_play_sound(whip, 0, false);
           rt::audio_sound_gain(whip, 0.01, 0);
         }
       },
       nullptr, true},
      // The garden hub's well door: a question prompt on the zone, the door on interact.
      {"lvGardenDay1", 0, true, false, false, false,
       [](oColButton& z) {
         set_question(true);
         if (!rt::verb_check_pressed("interact") || rt::instance_exists<oFadeIn>()) return;
         door("lvGardenWell");
         gain("aGardenBG", 0, 300);
         gain("aGardenEnd", 0, 1000);
         gain("aAmbienceSlow", 1, 300);
         reset_on_arrival(z, "lvGardenWell");
         set_question(false);
       },
       [](oColButton&) { set_question(false); }},
      // The well's way back up.
      {"lvGardenWell", kAnyZone, true, false, true, true,
       [](oColButton&) {
         gain("aGardenBG", 0.39, 300);
         gain("aGardenEnd", 0.28, 1000);
         gain("aAmbienceSlow", 0, 300);
         door("lvGardenDay1", "Text");
       }},
  };
  return rows;
}

void RunZoneRows(oColButton& zone) {
  const std::string& here = rt::room_get_name(rt::room());
  for (const ZoneRow& row : ZoneTable()) {
    if (row.room != here || (row.button != kAnyZone && row.button != zone.button)) continue;
    if (guards_hold(row, zone)) {
      row.act(zone);
      if (row.once) {
        rt::instance_destroy(&zone);
        return;
      }
    } else if (row.otherwise) {
      row.otherwise(zone);
    }
  }
}

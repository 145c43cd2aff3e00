/*
 * Builds the presets that room tables attach to placed instances, and gives start code two helpers
 * that act at once. A preset factory captures its arguments and returns a closure; when that runs,
 * it casts the instance to the type it serves and leaves others untouched. Checkpoint and IfSilent
 * are instead called while a room starts.
 */
#include "flashlight/rooms/strand_rooms.h"

#include <string>
#include <vector>

#include "assets/names.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "core/save_progress.h"
#include "dialogue/oColText.h"
#include "flashlight/oDoor.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/light/lights.h"
#include "world/transitions/oWarp.h"
#include "world/zones/oColButton.h"

namespace strand {

Preset Remark(std::initializer_list<const char*> keys) {
  // The keys are copied because the array behind an initializer_list ends with the call, long
  // before the closure runs.
  std::vector<std::string> pages(keys.begin(), keys.end());
  return [pages](rt::Instance& i) {
    auto* zone = dynamic_cast<oColText*>(&i);
    if (!zone) return;
    zone->myText.clear();
    // Translation waits until the preset runs: the room tables build their presets during static
    // initialisation, too early to settle the player's language.
    for (const std::string& k : pages) zone->myText.push_back(Text(k));
    zone->myname = Text("nameRida");
    zone->voice = aText;
  };
}

Preset WarpTo(const char* room, double x, double y) {
  // The closure keeps the bare pointer, so `room` must outlive it, as a string literal does.
  return [room, x, y](rt::Instance& i) {
    auto* w = dynamic_cast<oWarp*>(&i);
    if (!w) return;
    w->rm = rt::room_get_index(room);
    w->xTo = x;
    w->yTo = y;
  };
}

Preset DoorNeeds(int keys) {
  return [keys](rt::Instance& i) {
    if (auto* d = dynamic_cast<oDoor*>(&i)) d->kMax = keys;
  };
}

Preset Light(bool broken, rt::Colour c, double alpha) {
  return [broken, c, alpha](rt::Instance& i) {
    if (auto* l = dynamic_cast<LightSprite*>(&i)) {
      l->c = c;
      if (alpha >= 0) l->a = alpha;
    }
    if (auto* p = dynamic_cast<oLightPost*>(&i)) p->broken = broken;
    if (auto* p = dynamic_cast<oLightPostColored*>(&i)) p->broken = broken;
  };
}

Preset Button(int n) {
  return [n](rt::Instance& i) {
    if (auto* z = dynamic_cast<oColButton*>(&i)) z->button = n;
  };
}

void Checkpoint(std::string_view room) {
  oSettings* s = Controller();
  if (!s) return;
  // Set before SaveGame, so that the save is made with the new room in place.
  s->deathRoom = rt::room_get_index(room);
  SaveGame();
}

void IfSilent(const char* sound, int priority, bool once) {
  const rt::Sound s = rt::sound_find(sound);
  if (s.valid() && !rt::audio_is_playing(s)) rt::audio_play_sound(s, priority, !once);
}

}  // namespace strand

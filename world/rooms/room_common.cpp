#include "world/rooms/room_common.h"

#include <algorithm>

#include "assets/names.h"

#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/boxes.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/oColText.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/zones/oColButton.h"
#include "world/camera/oColCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

void EnsureController() {
  if (Controller()) return;
  oSettings* s = rt::instance_create_depth<oSettings>(0, 0, 0);
  // The controller's game-start work is what the first room would have given it.
  s->on_game_start();
  rt::log("no controller in this room: made one (the run started past the first room)");
}

namespace {

bool in_room_order(std::string_view name) {
  return std::find(asset_names::kRooms.begin(), asset_names::kRooms.end(), name) !=
         asset_names::kRooms.end();
}

// A run started past the first room (--room, a test, a continued checkpoint) gets its controller
// before the room's own instances, where a run from the start has it: persistent since rmStart,
// first in every room's list. Made later, by a room's start code, it stepped after the room's
// objects, so the PC's icons read the cursor before the controller had moved it and a click
// landed where the cursor had been. Rooms built by tests for one object are left as they are.
const bool controller_first = [] {
  rt::room_add_start_hook([](rt::Room first) {
    const rt::RoomDef* def = rt::room_def(first);
    if (!def || !in_room_order(def->name) || Controller()) return;
    for (const rt::PlacedInstance& p : def->instances)
      if (p.object == oSettings::object_type().name()) return;
    // Its game-start handler comes with the room's, the first room's entry calls them all.
    rt::instance_create_depth<oSettings>(0, 0, 0);
    rt::log("the run starts in " + def->name + ": the controller is made before its instances");
  });
  return true;
}();

}  // namespace

bool RoomPlaces(std::string_view object_name) {
  const rt::RoomDef* def = rt::room_def(rt::room());
  if (!def) return false;
  for (const rt::PlacedInstance& p : def->instances)
    if (p.object == object_name) return true;
  return false;
}

bool RoomPlaces(const rt::ObjectType& type) {
  return RoomPlaces(type.name());
}

std::vector<rt::Instance*> RoomLights() {
  std::vector<rt::Instance*> out;
  const int lights = rt::layer_get_index("Lights");
  if (lights < 0) return out;
  rt::for_each_instance(rt::Instance::object_type(), [&](rt::Instance& i) {
    if (i.layer == lights) out.push_back(&i);
  });
  return out;
}

namespace {
rt::Sound sound(const char* name) {
  return rt::sound_find(name);
}
}  // namespace

void LoopIfSilent(const char* name, double gain) {
  const rt::Sound s = sound(name);
  if (!s.valid() || rt::audio_is_playing(s)) return;
  if (gain >= 0) rt::audio_sound_gain(s, gain, 0);
  rt::audio_play_sound(s, 0, true);
}

void LoopSound(const char* name) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_play_sound(s, 0, true);
}

void PlayOnce(const char* name) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_play_sound(s, 0, false);
}

void StopSound(const char* name) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_stop_sound(s);
}

void Gain(const char* name, double gain, double ms) {
  if (const rt::Sound s = sound(name); s.valid()) rt::audio_sound_gain(s, gain, ms);
}

void FadeIn(const char* name) {
  Gain(name, 0);
  LoopSound(name);
  Gain(name, 1, 1000);
}

void RoomLight(rt::Colour colour, bool show_lights) {
  global.color = colour;
  if (show_lights) rt::layer_set_visible("Lights", true);
}

void ShowLights() {
  rt::layer_set_visible("Lights", true);
}

Preset ZoneNumber(int button) {
  return [button](rt::Instance& i) { static_cast<oColButton&>(i).button = button; };
}

Preset CameraOnHand() {
  return [](rt::Instance& i) {
    EnsureController();
    static_cast<oCamera&>(i).follow = CameraTarget(oMousePlayer::object_type());
  };
}

Preset CameraOn(std::string_view object_name) {
  return [name = std::string(object_name)](rt::Instance& i) {
    if (const rt::ObjectType* t = rt::object_find(name)) {
      CameraOn(*t)(i);
    } else {
      EnsureController();
      world::log_not_built(name);
    }
  };
}

Preset CameraOn(const rt::ObjectType& type) {
  return [&type](rt::Instance& i) {
    EnsureController();
    // Placed after the camera, the target is not made yet: followed by its class, which stands
    // for its first instance once it is.
    static_cast<oCamera&>(i).follow = CameraTarget(type);
  };
}

Preset CameraZone(double x_to, double y_to) {
  return [x_to, y_to](rt::Instance& i) {
    auto& z = static_cast<oColCamera&>(i);
    z.xTo = x_to;
    z.yTo = y_to;
  };
}

Preset CameraZone(double x_to, double y_to, double offsetx, double offsety,
                  double offset_y_default) {
  return [=](rt::Instance& i) {
    auto& z = static_cast<oColCamera&>(i);
    z.xTo = x_to;
    z.yTo = y_to;
    z.offsetx = offsetx;
    z.offsety = offsety;
    z.offsetyDefault = offset_y_default;
  };
}

Preset Examine(std::initializer_list<const char*> keys, bool anchor, int clue) {
  std::vector<std::string> k(keys.begin(), keys.end());
  return [k, anchor, clue](rt::Instance& i) {
    auto& zone = static_cast<oColText&>(i);
    zone.box = &oTextBoxSimple1::object_type();
    zone.voice = rt::sound_find("aTextSimple");
    zone.myText.clear();
    for (const std::string& key : k) zone.myText.push_back(Text(key));
    if (clue >= 0) zone.clue = clue;
    // The anchor is placed just before its zone, so it is the nearest one.
    if (anchor)
      if (oPoint* p = rt::instance_nearest<oPoint>(zone.x, zone.y)) zone.point = p->handle();
  };
}

Preset ExamineLiteral(std::string line) {
  return [line](rt::Instance& i) {
    auto& zone = static_cast<oColText&>(i);
    zone.box = &oTextBoxSimple1::object_type();
    zone.voice = rt::sound_find("aTextSimple");
    zone.myText = {line};
  };
}

Preset Fields(std::initializer_list<std::pair<const char*, ActorFieldValue>> fields) {
  std::vector<std::pair<std::string, ActorFieldValue>> f;
  for (const auto& [k, v] : fields) f.emplace_back(k, v);
  return [f](rt::Instance& i) {
    for (const auto& [k, v] : f) world::set_field(i, k, v);
  };
}

Preset Stands(const char* sprite, double speed) {
  const std::string spr = sprite ? sprite : "";
  return [spr, speed](rt::Instance& i) {
    world::set_field(i, "state", std::string());
    if (!spr.empty()) {
      i.sprite_index = rt::sprite_find(spr);
      i.image_index = 0;
    }
    if (speed >= 0) i.image_speed = speed;
  };
}

Preset Anchor(std::initializer_list<const char*> roles) {
  std::vector<std::string> names(roles.begin(), roles.end());
  return [names](rt::Instance& i) {
    for (const std::string& r : names) cts::SetRole(r, i);
  };
}

Preset Both(Preset a, Preset b) {
  return [a, b](rt::Instance& i) {
    a(i);
    b(i);
  };
}

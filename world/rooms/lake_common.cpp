/*
 * Builds the presets that set up warps, the Hand, lantern lights and talk zones as their instances
 * are placed. Each factory captures its arguments by value, names as strings, and the returned
 * closure does its lookups and writes only when it runs. The casts are unchecked, so a preset must
 * be bound to an object of the class it casts to.
 */
#include "world/rooms/lake_common.h"

#include "dialogue/oColText.h"
#include "runtime/object.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world/rooms/light_colours.h"
#include "world/shared/world_util.h"
#include "world/transitions/oWarpRoom.h"

using namespace light_colours;

namespace lakerooms {

namespace {
constexpr double kLanternBelowPx = 10;
}  // namespace

Preset Warp(double x_to, double y_to, int face) {
  return [=](rt::Instance& i) {
    auto& w = static_cast<oWarpRoom&>(i);
    w.xTo = x_to;
    w.yTo = y_to;
    if (face >= 0) w.face = face;
  };
}

Preset Swims(double spd) {
  return [spd](rt::Instance& i) {
    auto& h = static_cast<oMousePlayer&>(i);
    h.state = "SWIM";
    if (spd >= 0) h.spd = spd;
  };
}

Preset HandFrozen(bool still) {
  return [still](rt::Instance& i) {
    auto& h = static_cast<oMousePlayer&>(i);
    h.idle = true;
    if (still) h.state = "IDLE";
  };
}

Preset HandCarriesLantern() {
  return [](rt::Instance& i) { static_cast<oMousePlayer&>(i).lantern = true; };
}

Preset NightLantern(bool on_hand) {
  return [on_hand](rt::Instance& i) {
    auto& l = static_cast<oLightLantern&>(i);
    l.a = l.aMax = 1;
    l.c = kLanternWarm;
    l.offsety = kLanternBelowPx;
    // The Hand is placed before the lights, so the lantern finds it at its creation.
    if (!on_hand) l.follow = rt::noone;
  };
}

Preset LanternOnCamera(double above, rt::Colour c, double a) {
  return [=](rt::Instance& i) {
    auto& l = static_cast<oLightLantern&>(i);
    // The camera has to exist before this preset runs; without one the light follows nothing but
    // still takes its offset, colour and alpha.
    const oCamera* cam = rt::instance_first<oCamera>();
    l.follow = cam ? cam->handle() : rt::noone;
    // Since y grows downward, 55 px above becomes an offset of -55.
    l.offsety = -above;
    l.c = c;
    l.a = l.aMax = a;
  };
}

Preset LightColour(rt::Colour c) {
  return Fields({{"c", static_cast<double>(c)}});
}

Preset LightFollows(const char* object, rt::Colour c, bool keep_colour) {
  const std::string name = object;
  return [name, c, keep_colour](rt::Instance& i) {
    world::set_field(i, "follow", name);
    // With the default arguments this is skipped, so the 0 passed as colour is never written.
    if (!keep_colour) world::set_field(i, "c", static_cast<double>(c));
  };
}

Preset OpensScene(const char* scene) {
  const std::string name = scene;
  return [name](rt::Instance& i) {
    auto& zone = static_cast<oColText&>(i);
    const rt::ObjectType* t = rt::object_find(name);
    if (!t) {
      // Until the scene is written the spot opens nothing (an empty box would be worse).
      world::log_not_built(name);
      // The return must follow, since box and cts belong to the zone just destroyed.
      rt::instance_destroy(&zone);
      return;
    }
    zone.box = t;
    zone.cts = true;
  };
}

Preset CameraOnHandOffset(double offsety) {
  // The offset comes second, so it overrides any that CameraOnHand sets.
  return Both(CameraOnHand(),
              [offsety](rt::Instance& i) { static_cast<oCamera&>(i).offsety = offsety; });
}

}  // namespace lakerooms

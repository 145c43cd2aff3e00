#include "world/camera/oCamera.h"

#include <nlohmann/json.hpp>

#include "flashlight/oPlayer.h"
#include "runtime/math.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/camera_room_rules.h"
#include "world/camera/oPointHTML.h"
#include "world/shared/world_util.h"

namespace {

constexpr double kPlayersAnchorX = 80, kChoiceAnchorX = 500;

bool in_room(std::string_view name) {
  return rt::room_get_name(rt::room()) == name;
}

}  // namespace

rt::Instance* CameraTarget::get() const {
  if (object) return rt::instance_find(*object, 0);
  return rt::resolve(instance);
}

bool CameraTarget::is(const rt::ObjectType& type) const {
  if (object) return object->is_a(type);
  const rt::Instance* i = rt::resolve(instance);
  return i && i->is(type);
}

void oCamera::on_create() {
  visible = false;
  // Until a room says otherwise the camera looks for Rida (the flashlight strand's rooms).
  follow = CameraTarget(oPlayer::object_type());
  default_zoom_width = rt::view_w();
  default_zoom_height = rt::view_h();
  camAngleGet = rt::view().angle;
}

void oCamera::on_room_start() {
  if (const rt::Instance* t = follow.get()) {
    x = t->x;
    y = t->y;
  }
  ApplyView();
  ApplyCameraLayerRules();
}

void oCamera::on_step() {
  // 1. Easing; a fixed point on an axis is reached only while `follow` exists.
  if (const rt::Instance* t = follow.get()) {
    x += xTo == 0 ? (t->x - x - offsetx) * a : (xTo - x - offsetx) * spd;
    y += yTo == 0 ? (t->y - y - offsety) * a : (yTo - y - offsety) * spd;
  }
  // 2.
  shake_step(*this);
  // 3, 4. Zoom and angle.
  rt::View& v = rt::view();
  v.w += (zoom_level * default_zoom_width - v.w) * zoomRate;
  v.h += (zoom_level * default_zoom_height - v.h) * zoomRate;
  v.angle += (camAngle * camAngleGet - v.angle) * camAngleSpd;
  // 5. Rules by room.
  ApplyCameraRoomRules(*this);
}

// The view is placed once every object has had its step, so what the room's rules, a scene or a
// warp's set-down did to the camera this frame is on the screen this frame; the parallax layers
// then hang off that view.
void oCamera::on_end_step() {
  ApplyView();
  ApplyCameraLayerRules();
}

void oCamera::ApplyView() const {
  rt::View& v = rt::view();
  const double max_x = std::max(0.0, rt::room_width() - v.w);
  const double max_y = std::max(0.0, rt::room_height() - v.h);
  v.x = rt::clamp(x - v.w / 2, 0, max_x);
  v.y = rt::clamp(y - v.h / 2, 0, max_y);
}

void oCamera::dump_fields(nlohmann::json& out) const {
  out["xTo"] = xTo;
  out["yTo"] = yTo;
  out["shakeRemain"] = shakeRemain;
  out["zoom_level"] = zoom_level;
}

void oPoint::on_step() {
  if (in_room("lvHouseOutside")) {
    if (const rt::ObjectType* street = rt::object_find("oStreetCTS"))
      rt::with<oCamera>([&](oCamera& c) { c.follow = CameraTarget(*street); });
  } else if (in_room("qmrRockPaperScissors")) {
    // Frames the players until the choice comes up, then the choice.
    x = world::exists_named("oChooseRPC") ? kChoiceAnchorX : kPlayersAnchorX;
  } else if (in_room("PCINTRO")) {
    x -= 1;
    if (rt::Layer* bg = rt::layer_get("BG")) bg->x = x / 2;
  } else if (in_room("lvGardenNightSky")) {
    if (y > 0) y -= 1;
    if (rt::Layer* bg3 = rt::layer_get("BG3")) {
      bg3->y = y;
      if (rt::Layer* bg2 = rt::layer_get("BG2")) bg2->y = y / 2;
      if (rt::Layer* bg1 = rt::layer_get("BG1")) bg1->y = y / 4;
    }
  }
}

void screenshake(double magnitude, double length) {
  // Each shaker is judged by its own remaining shake, so one request may restart one and not the
  // other.
  auto start = [&](auto& s) {
    if (magnitude <= s.shakeRemain) return;
    s.shakeMagnitude = magnitude;
    s.shakeRemain = magnitude;
    s.shakeLength = length;
  };
  rt::with<oCamera>(start);
  rt::with<oPointHTML>(start);
}

RT_DEFINE_OBJECT(oCamera)
RT_DEFINE_OBJECT(oPoint)

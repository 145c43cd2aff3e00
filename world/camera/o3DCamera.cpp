#include "world/camera/o3DCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "runtime/view.h"

RT_DEFINE_OBJECT(o3DCamera)

namespace {
constexpr double kFovStep = 5, kDistanceStep = 5;
// A field of view of 0 or 180 degrees, or an eye on the plane, shows nothing usable: the eye
// keeps within these.
constexpr double kFovMin = 1, kFovMax = 179;
constexpr double kNearestEye = 1;
}  // namespace

// It stays visible, so that its draw-begin runs; it draws nothing itself.
void o3DCamera::on_create() {
  aspect = rt::view_h() > 0 ? rt::view_w() / rt::view_h() : 16.0 / 9;
}

void o3DCamera::on_step() {
  if (global.keyLeft) fov -= kFovStep;
  if (global.keyRight) fov += kFovStep;
  if (global.keyUp) distance -= kDistanceStep;
  if (global.keyDown) distance += kDistanceStep;
  fov = std::clamp(fov, kFovMin, kFovMax);
}

double o3DCamera::VisibleHeight() const {
  const double eye = std::max(kNearestEye, std::abs(distance));
  return 2 * eye * std::tan(fov / 2 * std::numbers::pi / 180);
}

void o3DCamera::on_draw_begin() {
  rt::View& v = rt::view();
  const double cx = v.x + v.w / 2, cy = v.y + v.h / 2;
  v.h = VisibleHeight();
  v.w = v.h * aspect;
  v.x = cx - v.w / 2;
  v.y = cy - v.h / 2;
}

void o3DCamera::dump_fields(nlohmann::json& out) const {
  out["distance"] = distance;
  out["fov"] = fov;
}

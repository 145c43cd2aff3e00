// oCTSHandFallPortal and oCTSHandFallPortal1: the Hand at the portal. The first is a figure that
// only shows itself; the second is pulled along into the portal, shrinking and fading, with the
// camera on it.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/paths.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kPortalX = 330, kPortalY = 295;
constexpr double kPullShake = 8, kPullShakeFrames = 15;
constexpr double kPathSpeed = 1;
constexpr int kCameraFrames = 16;
constexpr double kFadePerFrame = 0.007, kShrinkPerFrame = 0.007;
constexpr double kFallAnimSpeed = 1.3;
}  // namespace

class oCTSHandFallPortal : public CutsceneDirector {
  RT_OBJECT(oCTSHandFallPortal, CutsceneDirector)

 public:
  void on_create() override { sprite_index = sCTSHandFallPortal; }
  void on_draw() override { draw_self(); }
};

// Creation starts the pull along the path, each step fades and shrinks the figure, and timer 0
// turns the camera to it 16 frames in.
class oCTSHandFallPortal1 : public CutsceneDirector {
  RT_OBJECT(oCTSHandFallPortal1, CutsceneDirector)

 public:
  double scale = 1;

  void on_create() override {
    sprite_index = sCTSHandFallPortal1;
    cts::Shake(kPullShake, kPullShakeFrames);
    const rt::Path p = rt::path_find("pPortalOpenPath");
    // When the path is not found its name is logged and no path is started; the shake, the fade
    // and the camera timer run all the same.
    if (rt::path_exists(p))
      rt::path_start(*this, p, kPathSpeed, rt::PathEnd::Stop, false);
    else
      world::log_not_built("pPortalOpenPath");
    alarm[0] = kCameraFrames;
  }
  void on_step() override {
    // Left to run below zero, as the draw clamps it. Starting from 1, 142 steps leave 0.006 and
    // step 143 passes zero.
    image_alpha -= kFadePerFrame;
    image_speed = kFallAnimSpeed;
    // Held at zero, because a negative scale would draw the sprite mirrored and growing again. It
    // shrinks at the rate of the fade, so from 1 both run out on the same step.
    if (scale > 0) scale = std::max(0.0, scale - kShrinkPerFrame);
  }
  void on_alarm(int n) override {
    if (n != 0) return;
    cts::CameraOn(this);
    if (oCamera* c = cts::Camera()) {
      c->xTo = kPortalX;
      c->yTo = kPortalY;
    }
  }
  void on_draw() override {
    // The shrink lives in this class's own field, which draw_self does not read, so it is passed
    // here for both axes.
    rt::draw_sprite_ext(sprite_index, image_index, x, y, scale, scale, image_angle, rt::c_white,
                        std::clamp(image_alpha, 0.0, 1.0));
  }
  void dump_fields(nlohmann::json& out) const override { out["scale"] = scale; }
};

RT_DEFINE_OBJECT(oCTSHandFallPortal)
RT_DEFINE_OBJECT(oCTSHandFallPortal1)

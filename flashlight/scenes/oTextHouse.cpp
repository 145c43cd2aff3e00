// oTextHouse: Rida, just woken, calls for her brother. The camera looks at her bed from a point
// beside it; the end starts her climb out of bed.
#include "flashlight/oHouseCTS.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "world/camera/oCamera.h"

namespace {

constexpr double kPointX = 249, kPointBelowCameraPx = 32;

class oTextHouse : public LegacyBoxScene {
  RT_OBJECT(oTextHouse, LegacyBoxScene)

  rt::Handle point = rt::noone;

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textHouse", .pages = 2}; }

  void OnCreate() override {
    const oCamera* cam = rt::instance_first<oCamera>();
    const double cy = cam ? cam->y : y;
    point = rt::instance_create_depth<oPoint>(kPointX, cy + kPointBelowCameraPx, 0)->handle();
  }

  void Page(int) override {
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = rt::resolve(point);
  }

  void OnEnd() override {
    if (oHouseCTS* bed = rt::instance_first<oHouseCTS>()) bed->SceneEnded();
  }
};

RT_DEFINE_OBJECT(oTextHouse)

}  // namespace

// oTextBallPit: Rida, out of the ball pit, comes to herself and wonders where she is. The scene
// runs only while she stands there, and poses her after her own step, so its pose is the one seen.
#include "assets/names.h"
#include "flashlight/directors/oCTSBallPit.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "world/camera/oCamera.h"

namespace {

constexpr int kLookUpPage = 2;

class oTextBallPit : public LegacyBoxScene {
  RT_OBJECT(oTextBallPit, LegacyBoxScene)

 public:
  void on_step() override {
    if (!rt::instance_exists<oPlayer>()) {
      depth = form().depth;
      return;
    }
    super::on_step();
  }

  // Rida's own step writes her standing sprite: the pose goes on after it, every frame.
  void on_end_step() override {
    oPlayer* r = rt::instance_first<oPlayer>();
    if (!r) return;
    r->idle = true;
    if (page < kLookUpPage) {
      r->sprite_index = sPlayerShocked;
      r->image_speed = talk ? 1 : 0;
      if (!talk) r->image_index = 0;
    } else {
      r->sprite_index = sPlayerUp;
      r->image_index = 0;
      r->image_speed = 0;
      if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = rt::instance_first<oPoint>();
    }
  }

 protected:
  strand::LegacyForm Form() const override { return {.keys = "textBallPit", .pages = 3}; }

  void OnEnd() override {
    rt::instance_destroy_all<oCTSBallPit>();
    if (oPlayer* r = rt::instance_first<oPlayer>()) {
      r->sprite_index = sPlayerDown;
      r->image_speed = 1;
      if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = r;
      r->idle = false;
    }
  }
};

RT_DEFINE_OBJECT(oTextBallPit)

}  // namespace

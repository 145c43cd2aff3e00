// oCTSCreditsZuzur: the secret scene's first room, a slow pan under the portal's rings: 350
// frames still, 350 of the pan, then the next room. It unlocks nothing.
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "world/camera/oCamera.h"
#include "world/effects/rings.h"

namespace {
constexpr int kHoldFrames = 350, kPanFrames = 350;
constexpr double kPanEase = 0.03;
constexpr double kRingsBelowTop = 350;
constexpr double kRingsDepthShare = 0.4;  // of the view's top, the rings' y
}  // namespace

class oCTSCreditsZuzur : public CutsceneDirector {
  RT_OBJECT(oCTSCreditsZuzur, CutsceneDirector)

 public:
  void on_create() override {
    image_index = 0;
    image_speed = 0;
    alarm[0] = kHoldFrames;
  }
  void on_step() override {
    visible = false;
    if (cts::Here() != "ctsZuzurCredits") return;
    const double ringsY = kRingsDepthShare * (rt::view_y() + kRingsBelowTop);
    rt::with<oRingLabyrinthEnd>([&](oRingLabyrinthEnd& r) { r.y = ringsY; });
  }
  void on_alarm(int n) override {
    if (n == 0) {
      if (oCamera* c = cts::Camera()) {
        c->a = kPanEase;
        c->offsety = 0;
      }
      cts::CameraOn(rt::instance_first<oPoint>());
      alarm[1] = kPanFrames;
    } else if (n == 1) {
      rt::room_goto(rt::room_get_index("ctsZuzurCredits1"));
    } else if (n == 2) {
      // The two lines of this room; nothing on the way from the credits arms it, so the second
      // room opens with the same lines instead.
      cts::OpenScene("oTextZuzurCredits");
    }
  }
};

RT_DEFINE_OBJECT(oCTSCreditsZuzur)

#include "world/camera/oColCamera.h"

#include "assets/names.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kGiveBackFrames = 2;
}  // namespace

void oColCamera::on_create() {
  sprite_index = sColButton;
  visible = false;
  follow = CameraTarget(oMousePlayer::object_type());
}

void oColCamera::Push() const {
  oCamera* cam = rt::instance_first<oCamera>();
  if (!cam) return;
  cam->offsetx = offsetx;
  cam->offsety = offsety;
  if (xTo != 0) cam->xTo = xTo;
  if (yTo != 0) cam->yTo = yTo;
  cam->follow = follow;
}

void oColCamera::GiveBack() const {
  oCamera* cam = rt::instance_first<oCamera>();
  if (!cam) return;
  cam->offsetx = 0;
  cam->offsety = offsetyDefault;
  cam->xTo = 0;
  cam->yTo = 0;
  cam->follow = CameraTarget(oMousePlayer::object_type());
}

void oColCamera::on_step() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  const bool inside = h && rt::instance_overlaps(*this, *h);
  const bool held = h && (h->idle || h->state == "IDLE");
  if (state == "START") {
    if (inside) {
      Push();
      state = "IDLE";
    }
  } else if (state == "IDLE") {
    Push();
    if (held) {
      // A dialogue or scene has begun: the camera goes back to its usual follow of the Hand.
      GiveBack();
      state = "WAIT";
    } else if (!inside) {
      state = "START";
      alarm[0] = kGiveBackFrames;
    }
  } else if (state == "WAIT") {
    if (!held) state = "START";
  }
}

// A zone the Hand has stepped straight into from this one pushes its own values again on its
// next step, so its values win over this late give-back.
void oColCamera::on_alarm(int n) {
  if (n != 0) return;
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h || !rt::instance_overlaps(*this, *h)) GiveBack();
}

RT_DEFINE_OBJECT(oColCamera)

// The end of the fall's last phase: the layer "Flash" is tinted ever more strongly, the picture
// shakes, the walls go and the Hand is carried out of the picture to the right.
#include "assets/names.h"
#include "minigames/minigame_util.h"
#include "minigames/portal/oPortal.h"
#include "runtime/room.h"
#include "world/avatar/oCollision.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr rt::Colour kTint = 0xFF00E6;  // (0.9, 0, 1) as red, green, blue
constexpr double kSwellPerFrame = 0.004;
constexpr int kExitAfterFrames = 125;   // 3080 -> 3205
constexpr double kExitX = 400, kExitY = 90;

enum Timer { kSwell = 0, kExit = 1 };

rt::LayerEffect* Filter() {
  rt::Layer* layer = rt::layer_get("Flash");
  return layer ? &layer->effect : nullptr;
}

}  // namespace

void oPortalFlash::on_create() {
  visible = false;
  if (rt::LayerEffect* f = Filter()) {
    f->kind = rt::LayerEffect::Kind::Colourise;
    f->tint = kTint;
    f->intensity = 0;
  }
}

void oPortalFlash::on_step() {
  if (!swell) return;
  if (rt::LayerEffect* f = Filter()) f->intensity += kSwellPerFrame;
}

void oPortalFlash::on_alarm(int n) {
  switch (n) {
    case kSwell:
      swell = true;
      rt::layer_set_visible("Shake", true);
      alarm[kExit] = kExitAfterFrames;
      break;
    case kExit:
      rt::layer_set_visible("Shake1", true);
      rt::instance_destroy_all<oCollision>();
      minigames::Play(aWindStrong);
      // After a failure there is no Hand to carry out, and nothing else to do.
      if (oMousePlayer* hand = rt::instance_first<oMousePlayer>()) {
        hand->state = "MOVE_TO";
        hand->targetx = kExitX;
        hand->targety = kExitY;
      }
      break;
    default:
      break;
  }
}

RT_DEFINE_OBJECT(oPortalFlash)

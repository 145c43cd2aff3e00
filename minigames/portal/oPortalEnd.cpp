// The white end of the fall: a flash over the room, the layer "Top" once it fades, the fall's
// last sound and rumble, and the fade to the town.
#include "assets/names.h"
#include "core/rumble.h"
#include "minigames/minigame_util.h"
#include "minigames/portal/oPortal.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace {

constexpr double kFlashPerFrame = 0.1;
constexpr int kFallSoundFrames = 250;
constexpr int kRumbleAfterFrames = 90;  // 250 -> 340
constexpr int kFadeAfterFrames = 310;   // 340 -> 650
constexpr double kRumblePeak = 0.6, kRumbleSustain = 0.2;
constexpr int kRumbleDecay = 30, kRumbleHold = 60, kRumbleRelease = 130;

enum Timer { kFallSound = 0, kRumble = 1, kFade = 2 };

}  // namespace

void oPortalEnd::on_create() {
  // Each alarm arms the next one, so sound, rumble and fade keep their order, and a change to one
  // delay shifts those after it.
  alarm[kFallSound] = kFallSoundFrames;
}

// The white needs eleven steps of 0.1 to pass 1, so it peaks near 1.1, and about as many to fade.
// The layer "Top" is turned on in the first falling step, when a is still about 1, so the change
// happens behind nearly opaque white.
void oPortalEnd::on_step() {
  depth = world::kTopDepth;
  if (!falling) {
    a += kFlashPerFrame;
    if (a > 1) falling = true;
    return;
  }
  a -= kFlashPerFrame;
  rt::layer_set_visible("Top", true);
}

void oPortalEnd::on_alarm(int n) {
  switch (n) {
    case kFallSound:
      minigames::Play(aFall1);
      alarm[kRumble] = kRumbleAfterFrames;
      break;
    case kRumble:
      RumbleEnvelope(kRumblePeak, kRumbleSustain, 0, 0, kRumbleDecay, kRumbleHold, kRumbleRelease);
      alarm[kFade] = kFadeAfterFrames;
      break;
    case kFade: {
      oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
      f->rm = rt::room_get_index("lvDunmere");
      break;
    }
    default:
      break;
  }
}

void oPortalEnd::on_draw_gui() {
  // a goes on falling below zero once the flash is over, so drawing stops here before a negative
  // alpha is set.
  if (a <= 0) return;
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(std::min(1.0, a));
  rt::draw_rectangle(0, 0, 320, 180, false);
  // The alpha is shared draw state; left low, it would fade whatever is drawn next.
  rt::draw_set_alpha(1);
}

RT_DEFINE_OBJECT(oPortalEnd)

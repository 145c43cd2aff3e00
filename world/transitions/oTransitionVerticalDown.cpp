/*
 * Plays a sound if it is found, then slides one still frame down the GUI until alarm 0 destroys
 * it.
 */
#include "world/transitions/oTransitionVerticalDown.h"

#include "assets/names.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kWipeLifeFrames = 200;
}  // namespace

void oTransitionVerticalDown::on_create() {
  if (const rt::Sound woosh = rt::sound_find("aWoosh"); woosh.valid())
    rt::audio_play_sound(woosh, 0, false);
  sprite_index = sTransitionVertical;
  depth = world::kTopDepth;
  alarm[0] = kWipeLifeFrames;
}

void oTransitionVerticalDown::on_alarm(int n) {
  if (n == 0) rt::instance_destroy(this);
}

void oTransitionVerticalDown::on_draw_gui() {
  rt::draw_sprite(sprite_index, 0, xx, yy);
  // Moving after the draw puts the first picture at 681 and the second at 701.
  yy += spd;  // once per drawn frame, as the upward wipe
}

RT_DEFINE_OBJECT(oTransitionVerticalDown)

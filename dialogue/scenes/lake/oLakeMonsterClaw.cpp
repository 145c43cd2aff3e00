/*
 * Keeps the claw hidden until start is set from outside, then shows and animates it on every step.
 */
#include "dialogue/scenes/lake/oLakeMonsterClaw.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"

namespace {
constexpr double kWaveFromFrame = 6;  // the frames after the rise, which repeat
}  // namespace

void oLakeMonsterClaw::on_create() {
  if (!sprite_index.valid()) sprite_index = sLakeMonsterClaw;
  image_index = 0;
  image_speed = 0;
  visible = false;
  start = false;
}

void oLakeMonsterClaw::on_step() {
  if (!start) return;
  visible = true;
  image_speed = 1;
}

// Jumping to frame 6 instead of 0 leaves frames 0 to 5, the rise, out of the loop.
void oLakeMonsterClaw::on_animation_end() { image_index = kWaveFromFrame; }

void oLakeMonsterClaw::dump_fields(nlohmann::json& out) const { out["start"] = start; }

RT_DEFINE_OBJECT(oLakeMonsterClaw)

/*
 * A chain of alarms drives the sight. Wake starts the fade-in and alarm 0, whose scare sets alarm
 * 1, whose glide sets alarm 2 for the narrator box. on_step only acts on the flags these leave, so
 * nothing shows or moves before Wake.
 */
#include "dialogue/scenes/well/oWellHandSight.h"

#include <nlohmann/json.hpp>

#include "dialogue/scenes/scene_kit.h"
#include "world/camera/oCamera.h"

namespace {
constexpr double kFadeInPerFrame = 0.1, kFadeOutPerFrame = 0.05;
constexpr double kGlidePerFrame = 1.25, kGlideEndX = 400;
constexpr int kScareFrames = 100, kGlideFrames = 80, kRemarkFrames = 160;
constexpr double kShakeMagnitude = 3, kShakeFrames = 5;
}  // namespace

void oWellHandSight::on_create() {
  scenes::Picture(this, "sHandRightInvisible", 0);
  image_alpha = 0;
}

void oWellHandSight::Wake() {
  fade = true;
  alarm[0] = kScareFrames;
}

void oWellHandSight::on_step() {
  if (fade) {
    image_alpha += kFadeInPerFrame;
    // The rise ends only once alpha has passed 1, so the later fade-out starts from slightly above
    // full.
    if (image_alpha > 1) fade = false;
  }
  // x is tested before it moves, so it can stop just past the end: from 399 it rests at 400.25.
  if (move && x < kGlideEndX) x += kGlidePerFrame;
  if (fadeout) image_alpha -= kFadeOutPerFrame;
}

void oWellHandSight::on_alarm(int n) {
  switch (n) {
    case 0:
      scenes::Picture(this, "sHandRightInvisible");
      screenshake(kShakeMagnitude, kShakeFrames);
      scenes::Play("aScare2");
      alarm[1] = kGlideFrames;
      break;
    case 1:
      move = true;
      fadeout = true;
      alarm[2] = kRemarkFrames;
      break;
    case 2:
      // Its end records the sight, saves, removes this hand and frees the Hand.
      scenes::MakeOnLayer("oTextHandpalHandSight", x, y, "Text");
      break;
    default:
      break;
  }
}

void oWellHandSight::dump_fields(nlohmann::json& out) const {
  rt::Instance::dump_fields(out);
  out["fade"] = fade;
  out["move"] = move;
  out["fadeout"] = fadeout;
}

RT_DEFINE_OBJECT(oWellHandSight)

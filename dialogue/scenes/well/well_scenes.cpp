/*
 * Shared pieces for the Boxers' talks: a form with an empty sprite for each page, and a pose rule
 * that the scene applies itself. ElevatorReply uses both, then at its end sets two timers on the
 * ride.
 */
#include "dialogue/scenes/well/well_scenes.h"

#include <algorithm>

#include "dialogue/actors/boxers.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

namespace well_scenes {

SceneForm Elevator(const std::string& keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "nameBoxers";
  f.talker = kBoxers;
  f.talkSprites.assign(static_cast<size_t>(pages), "");
  f.boxWidth = kElevatorWidth;
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void BoxersStand(const char* sprite) {
  if (rt::Instance* b = world::first_named(kBoxers))
    scenes::Picture(b, sprite ? sprite : "", 0, 0);
}

void ClipTalk(DialogueScene& scene, const std::vector<const char*>& talk) {
  // Pages beyond the list keep its last sprite: with one sprite, page 2 gives min(2, 0) = 0. The
  // list needs at least one entry, since size() - 1 is unsigned.
  const size_t n = std::min(static_cast<size_t>(scene.page), talk.size() - 1);
  scenes::ClipTalk(scene.Talker(), scene.voice, talk[n]);
}

namespace {
constexpr int kArrivalFrames = 280;
constexpr int kBoredFrames = 150;
}  // namespace

void ElevatorReply::OnCreate() {
  scenes::Picture(Talker(), "", 0);
}

void ElevatorReply::OnStep() {
  ClipTalk(*this, {"sBoxersTalkDownRight"});
}

void ElevatorReply::OnEnd() {
  BoxersStand("sBoxersTalkDown");
  scenes::SetAlarm(kRide, 2, kArrivalFrames);
  // Both timers count from here, so timer 4 runs out 130 frames before timer 2.
  scenes::SetAlarm(kRide, 4, kBoredFrames);
  rt::with<oBoxers>([](oBoxers& b) {
    b.state = "";
    scenes::Picture(&b, "sBoxersBored", 0, 1);
  });
}

}  // namespace well_scenes

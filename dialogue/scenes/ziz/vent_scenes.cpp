/*
 * Builds the box form for scenes with only Ziz's voice, setting no talker, and restarts the vent
 * puzzle's hint countdown.
 */
#include "dialogue/scenes/ziz/vent_scenes.h"

#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "minigames/vent/oZizVent.h"

namespace ziz_scenes {

SceneForm Voice(const char* keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "???";
  f.boxWidth = kWidth;
  return f;
}

void PuzzleAgain() {
  // Writing the alarm replaces a countdown already running, so the full 100 frames start again.
  rt::with<oZizVent>([](oZizVent& v) { v.alarm[0] = kHintFrames; });
}

}  // namespace ziz_scenes

/*
 * Basement talks take the WoodsEnd form unchanged, and both Hand helpers set its picture before
 * they freeze it.
 */
#include "dialogue/scenes/ziz/basement_scenes.h"

#include "dialogue/oText.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/avatar/oMousePlayer.h"

namespace ziz_scenes {

SceneForm Basement(const char* keys, int pages) {
  return WoodsEnd(keys, pages);
}

void HandWatches() {
  rt::with<oMousePlayer>([](oMousePlayer& h) { scenes::Picture(&h, "sHandUp"); });
  dialogue::FreezeHand();
}

void HandAnswers(const char* pose) {
  rt::with<oMousePlayer>([&](oMousePlayer& h) {
    h.state = "IDLE";
    h.image_speed = 1;
    scenes::Picture(&h, pose, 0);
  });
  // The whistle and the freeze stand outside the loop, so they happen once, even with no Hand.
  scenes::Play("aWhistle");
  dialogue::FreezeHand();
}

}  // namespace ziz_scenes

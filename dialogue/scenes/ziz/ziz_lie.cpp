/*
 * Holds what both lie scenes share, called from their page, step and end hooks, with the page
 * numbers passed in because the scenes differ in length.
 */
#include "dialogue/scenes/ziz/ziz_lie.h"

#include "core/Text.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/ziz/ziz_scenes.h"
#include "world/camera/oCamera.h"

namespace ziz_scenes {

namespace {
constexpr double kShakeMagnitude = 5, kShakeFrames = 10;
}  // namespace

void LiePage(DialogueScene&, int n, int shake_page, int) {
  if (n != shake_page) return;
  screenshake(kShakeMagnitude, kShakeFrames);
  scenes::Play("aCowbell");
}

void LieStep(DialogueScene& scene, int named_from) {
  if (scene.page >= named_from) scene.name = Text("nameZiz");
}

void LieEnd() {
  ZizRuns(true);
  scenes::CameraOnHand();
  scenes::HandIdle(false, "MOVE");
}

}  // namespace ziz_scenes

/*
 * Builds the forms for Ziz's close-ups and woods' end talks, and drives the oZiz instances for the
 * scenes. Both forms turn off the scene's own talker animation, so the scenes must move him
 * themselves: close-ups through FaceTalks, the others through ZizTalks or their own OnStep.
 */
#include "dialogue/scenes/ziz/ziz_scenes.h"

#include <algorithm>

#include "dialogue/actors/oZiz.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/scene_kit.h"

namespace ziz_scenes {

SceneForm CloseUp(const char* keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "???";
  f.talker = kCloseUp;
  f.boxWidth = kWidth;
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  return f;
}

void FaceTalks(DialogueScene& scene) {
  if (rt::Instance* t = scene.Talker()) t->image_speed = 1;
}

SceneForm WoodsEnd(const char* keys, int pages) {
  SceneForm f;
  f.keys = keys;
  f.pages = pages;
  f.speaker = "???";
  f.talker = kZiz;
  f.talkSprites.assign(static_cast<size_t>(pages), "");
  f.boxWidth = kWidth;
  f.animateTalker = false;
  f.freezeTalkerAtEnd = false;
  f.endSound = "";
  return f;
}

void ZizTalks(DialogueScene& scene, const std::vector<const char*>& talk) {
  // A page past the list's end keeps the last pose: page 4 of a three-entry list takes min(4, 2) =
  // 2. The list must hold at least one entry, since size() - 1 on an empty one wraps to a huge
  // index.
  const size_t n = std::min(static_cast<size_t>(scene.page), talk.size() - 1);
  scenes::ClipTalk(scene.Talker(), scene.voice, talk[n]);
}

void CameraOnViewPoint2() {
  cts::CameraOn(cts::Role("zizViewPoint2", kViewPoint2));
}

void ZizRuns(bool fading) {
  rt::with<oZiz>([fading](oZiz& z) { z.Runs(fading); });
}

void ZizTimer(int n, int frames) {
  // Each oZiz timer holds one countdown, so a second call with the same n replaces the first.
  rt::with<oZiz>([n, frames](oZiz& z) { z.alarm[n] = frames; });
}

void ZizStill() {
  rt::with<oZiz>([](oZiz& z) {
    z.image_speed = 0;
    z.image_index = 0;
  });
}

}  // namespace ziz_scenes

// Ziz's four talks in the basement: the Hand held still and looking up at him from one talk to
// the next, and its answer at each end.
#pragma once

#include "dialogue/DialogueScene.h"

namespace ziz_scenes {

/// A basement talk: Ziz's sprite per page set every step, moving while his voice is heard.
SceneForm Basement(const char* keys, int pages);
/// The Hand looks up at Ziz, held still.
void HandWatches();
/// The Hand's answer at a talk's end: this pose from its first frame, with a whistle.
void HandAnswers(const char* pose);

}  // namespace ziz_scenes

// The two lie scenes at the woods' end share their ending: Ziz names himself on the last pages,
// shakes once on the way, runs off fading, and the Hand is free.
#pragma once

#include "dialogue/DialogueScene.h"

namespace ziz_scenes {

/// Applies the lie's page rules: the shake and the cowbell on turning to `shake_page`, Ziz's name
/// as the speaker from `named_from`.
void LiePage(DialogueScene& scene, int n, int shake_page, int named_from);
void LieStep(DialogueScene& scene, int named_from);
void LieEnd();

}  // namespace ziz_scenes

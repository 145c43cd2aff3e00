// Ziz's talks: the close-ups' box on his face, still unnamed.
#pragma once

#include <vector>

#include "dialogue/DialogueScene.h"

namespace ziz_scenes {

inline constexpr const char* kCloseUp = "oZizTalk";
inline constexpr double kWidth = 250;

/// A close-up: Ziz's face talks once per page from its first frame, then holds its last.
SceneForm CloseUp(const char* keys, int pages);
/// The face starts its page's talk again.
void FaceTalks(DialogueScene& scene);

// --- At the woods' end: Ziz himself, `oZiz`, talks while his voice is heard.
inline constexpr const char* kZiz = "oZiz";
/// View point 2 of the woods' end, where the camera rests for the answers: the room's second.
inline constexpr int kViewPoint2 = 1;

/// A talk at the woods' end: `talk` gives Ziz's sprite page by page, set every step.
SceneForm WoodsEnd(const char* keys, int pages);
/// Ziz's pose for the page, moving while its clip plays, else still on frame 0.
void ZizTalks(DialogueScene& scene, const std::vector<const char*>& talk);
/// The camera on view point 2.
void CameraOnViewPoint2();
/// Ziz runs on down, fading as he goes (a lie's end), or only runs (the first talk's end).
void ZizRuns(bool fading);
/// Ziz's timer n fires `frames` later (his next beat).
void ZizTimer(int n, int frames);
/// Ziz stands still on his first frame.
void ZizStill();

}  // namespace ziz_scenes

// What the garden task's scenes share: the way back into the task after a loss, and the pause
// the host's interruptions put on the task's tools.
#pragma once

#include <string_view>

#include "dialogue/DialogueScene.h"
#include "dialogue/scenes/garden_show/garden_show.h"

namespace garden_task {

/// Back into task 1 (voiced) or task 2 (the older boxes): the fade, the music out in half a
/// second.
void BackToTask(const char* task_room, double depth);
/// The host back on stage for a game-over of task 1: the room's loop out, the host made, the
/// garden music from its start.
void HostBackForGameOver();
/// A game-over of task 1 named `name` ("GameOver", "GameOver1", ...): its pages 0 .. last, each
/// with its clip and talk sprite of the same name.
SceneForm GameOverForm(std::string_view name, int last, const char* talker = garden_show::kHost);
/// The tools stop, the timing button goes, the meter darkens the room.
void PauseTask(bool every_tool);
/// The tools that still exist wait for the next press again; the dark goes.
void ResumeTask();
/// The meter's veil over the task room, on or off.
void Darken(bool on);

}  // namespace garden_task

// What the garden task's scenes share: the way back into the task after a loss, and the pause
// the host's interruptions put on the task's tools.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

/// A game-over of task 1 that clears the hands' backdrop and brings the host back on stage, then
/// its pages 0 .. last (see GameOverForm) and back into the task.
class Task1GameOverScene : public DialogueScene {
 public:
  void on_create() override;

 protected:
  Task1GameOverScene(const char* name, int last) : name_(name), last_(last) {}
  SceneForm Form() const override;
  void OnEnd() override;

 private:
  const char* name_;
  int last_;
};

/// One of the host's older game-over boxes of the second task: her puppet made afresh, the
/// room's loop out, English lines with a pose each, and back into the task.
class Day2GameOverScene : public DialogueScene {
 public:
  void on_create() override;

 protected:
  Day2GameOverScene(std::vector<std::string> lines, std::vector<std::string> poses)
      : lines_(std::move(lines)), poses_(std::move(poses)) {}
  SceneForm Form() const override;
  void OnStep() override;
  void OnEnd() override;

 private:
  std::vector<std::string> lines_, poses_;
};

}  // namespace garden_task

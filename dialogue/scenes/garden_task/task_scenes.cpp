#include "dialogue/scenes/garden_task/task_scenes.h"

#include "dialogue/scenes/scene_kit.h"

namespace garden_task {

namespace {
constexpr double kMusicOutMs = 500;
constexpr const char* kTools[] = {"oShovel", "oWateringCan", "oHands"};
}  // namespace

void BackToTask(const char* task_room, double depth) {
  scenes::FadeTo(task_room, depth);
  scenes::Gain("aGarden1", 0, kMusicOutMs);
}

void PauseTask(bool every_tool) {
  if (every_tool) {
    for (const char* tool : kTools)
      if (scenes::Exists(tool)) scenes::SetField(tool, "state", std::string("STOP"));
  } else if (scenes::Exists("oShovel")) {
    scenes::SetField("oShovel", "state", std::string("STOP"));
  }
  scenes::DestroyAll("oButton");
  if (scenes::Exists("oMeterHUD")) scenes::SetField("oMeterHUD", "darken", true);
}

void ResumeTask() {
  for (const char* tool : kTools)
    if (scenes::Exists(tool)) scenes::SetField(tool, "state", std::string("IDLE"));
  if (scenes::Exists("oMeterHUD")) scenes::SetField("oMeterHUD", "darken", false);
}

}  // namespace garden_task

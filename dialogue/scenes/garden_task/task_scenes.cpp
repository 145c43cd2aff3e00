/*
 * Runs the garden task's pauses and the scenes that follow a loss. A pause works by writing each
 * tool's state string, removing the timing buttons and raising the meter's veil; resuming writes
 * the state back and drops the veil. The game-over scenes set their stage first, then let
 * DialogueScene start, and leave through BackToTask when their pages end.
 */
#include "dialogue/scenes/garden_task/task_scenes.h"

#include <string>

#include "dialogue/scenes/scene_kit.h"
#include "minigames/oButton.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oShovel.h"

namespace garden_task {

namespace {
constexpr double kMusicOutMs = 500;

void AllTools(const char* state) {
  rt::with<oShovel>([&](oShovel& t) { t.state = state; });
  rt::with<oWateringCan>([&](oWateringCan& t) { t.state = state; });
  rt::with<oHands>([&](oHands& t) { t.state = state; });
}
}  // namespace

void BackToTask(const char* task_room, double depth) {
  scenes::FadeTo(task_room, depth);
  scenes::Gain("aGarden1", 0, kMusicOutMs);
}

void HostBackForGameOver() {
  scenes::Stop("aGardenBG");
  garden_show::MakeHost();
  garden_show::RestartGardenMusic();
}

SceneForm GameOverForm(std::string_view name, int last, const char* talker) {
  const std::string n(name);
  // The name lands in the middle of each prefix: "GameOver1" gives "textGardenRidaGameOver1_" for
  // the text, but "sGardenRidaTalk_GameOver1_" for the sprites.
  return garden_show::Voiced(scenes::Numbered("textGardenRida" + n + "_", 0, last),
                             scenes::Numbered("aVO_TextGardenRida" + n + "_", 0, last),
                             scenes::Numbered("sGardenRidaTalk_" + n + "_", 0, last), talker);
}

void PauseTask(bool every_tool) {
  if (every_tool)
    AllTools("STOP");
  else
    rt::with<oShovel>([](oShovel& t) { t.state = "STOP"; });
  // The buttons are destroyed, so ResumeTask doesn't bring them back.
  rt::instance_destroy_all<oButton>();
  Darken(true);
}

void ResumeTask() {
  // Resets every tool, even those a shovel-only pause left alone.
  AllTools("IDLE");
  Darken(false);
}

void Darken(bool on) {
  rt::with<oMeterHUD>([&](oMeterHUD& hud) { hud.darken = on; });
}

void Task1GameOverScene::on_create() {
  scenes::DestroyAll("oHandsBG");
  HostBackForGameOver();
  DialogueScene::on_create();
}

SceneForm Task1GameOverScene::Form() const {
  return GameOverForm(name_, last_);
}

void Task1GameOverScene::OnEnd() {
  BackToTask("qmrTask1", depth);
}

void Day2GameOverScene::on_create() {
  scenes::Stop("aGardenBG");
  // The host must be in the room before DialogueScene starts; unlike task 1, the garden music
  // isn't restarted.
  garden_show::MakeHost();
  DialogueScene::on_create();
}

SceneForm Day2GameOverScene::Form() const {
  return garden_show::Legacy(lines_, poses_);
}

void Day2GameOverScene::OnStep() {
  garden_show::LegacyStep(*this);
}

void Day2GameOverScene::OnEnd() {
  garden_show::HostStill();
  BackToTask("qmrTask2", depth);
}

}  // namespace garden_task

/*
 * Chooses the scene that follows a failed gardening task by the number of lost tries. Code
 * elsewhere raises `accept`; the controller's next step in the matching room opens the scene for
 * `tries` and clears the flag, so one request is answered once. Both controllers persist through
 * room changes, and the day-1 one removes itself on reaching the garden.
 */
#include "minigames/oCTSGardening.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/garden_show_hooks.h"
#include "minigames/minigame_util.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {

constexpr int kNoSceneReturnFrames = 240;
constexpr double kGarden1FadeMs = 500;
constexpr double kFarHostX = 163, kFarHostY = 132;
constexpr double kHandpalX = -152, kHandpalY = 53;
enum Timer { kBackToTask = 0 };

void BackToTask1() {
  minigames::FadeToRoom("qmrTask1");
}

void GameOverScene(oCTSGardening& c) {
  switch (c.tries) {
    case 1:
      minigames::OpenScene("oTextGardenRidaGameOver");
      break;
    case 2:
      minigames::OpenScene("oTextGardenRidaGameOver1");
      break;
    case 3:
      minigames::OpenScene("oTextGardenRidaGameOver2");
      break;
    case 4:
      minigames::OpenShowPiece("oGardenRidaFar", BackToTask1, kFarHostX, kFarHostY, "BG1");
      break;
    case 5:
      minigames::OpenShowPiece("oHandpalFar", BackToTask1, kHandpalX, kHandpalY, "Instances");
      break;
    default:
      // A request without a lost try opens nothing. From the sixth try on there is no scene
      // either: the hands are hidden, the music restarts at full gain, and the timer leads back to
      // the task 240 frames later.
      if (c.tries <= 0) break;
      rt::layer_set_visible("Hands_1", false);
      rt::layer_set_visible("Hands", false);
      minigames::DestroyNamed("oHandsBG");
      minigames::Stop(aGarden1);
      minigames::Play(aGarden1, true);
      rt::audio_sound_gain(aGarden1, 1, 0);
      c.alarm[kBackToTask] = kNoSceneReturnFrames;
      break;
  }
}

}  // namespace

oCTSGardening* GardeningController() {
  return rt::instance_first<oCTSGardening>();
}

void oCTSGardening::on_create() {
  persistent = true;
}

void oCTSGardening::on_step() {
  if (minigames::InRoom("qmrRidaGameOver") && accept) {
    GameOverScene(*this);
    accept = false;
  }
  if (minigames::InRoom("qmrRida2") && accept) {
    accept = false;
    // The text of the other branch is removed first, so that the two do not stand in the room
    // together.
    if (tries <= 1) {
      minigames::DestroyNamed("oTextGardenRidaTired2");
      minigames::OpenScene("oTextGardenRida2");
    } else {
      minigames::DestroyNamed("oTextGardenRida2");
      minigames::OpenScene("oTextGardenRidaTired2");
    }
  }
  if (minigames::InRoom("lvGarden") || minigames::InRoom("lvGardenDay1")) {
    rt::log("Tries ended");
    rt::instance_destroy(this);
    return;
  }
  // A loss can push the tally under zero between steps: 5 less 10 gives -5, which becomes 0 here.
  if (coins < 0) coins = 0;
}

void oCTSGardening::on_alarm(int n) {
  if (n == kBackToTask) {
    rt::audio_sound_gain(aGarden1, 0, kGarden1FadeMs);
    BackToTask1();
  } else if (n == kGardeningDirectorStandIn) {
    // The afternoon director of qmrRida2 asks for the host's scene 200 frames into the room.
    if (minigames::InRoom("qmrRida2")) accept = true;
  }
}

void oCTSGardening::dump_fields(nlohmann::json& out) const {
  out["tries"] = tries;
  out["coins"] = coins;
  out["accept"] = accept;
}

// With `maxt` at 3, try 1 gets the first scene, tries 2 and 3 the middle one, and try 4 onwards
// the last. At 0 no scene opens, but the request is still used up.
void oCTSGardeningDay2::on_step() {
  if (!minigames::InRoom("qmrRidaGameOverDay2") || !accept) return;
  if (tries == 1)
    minigames::OpenScene("oTextGardenRidaDay2GameOver");
  else if (tries >= 2 && tries <= maxt)
    minigames::OpenScene("oTextGardenRidaDay2GameOver1");
  else if (tries > maxt)
    minigames::OpenScene("oTextGardenRidaDay2GameOver2");
  accept = false;
}

void oCTSGardeningDay2::dump_fields(nlohmann::json& out) const {
  out["tries"] = tries;
  out["accept"] = accept;
}

RT_DEFINE_OBJECT(oCTSGardening)
RT_DEFINE_OBJECT(oCTSGardeningDay2)

/*
 * Ends a quest game: quitting one creates a loss banner and a persistent oEndQuest, which waits
 * for a Hand, restores the garden music and hands out the page for a first win. A room may
 * register its own way of leaving, which then replaces the default loss. The controller's `q`
 * array remembers which quests have paid out.
 */
#include "minigames/oEndQuest.h"

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "assets/names.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/oItemCollected.h"
#include "minigames/LeaveQuest.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "minigames/oQuest.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr double kHandOutDepth = -9999;
constexpr std::array<rt::Sprite, 4> kPaper{rt::no_sprite, sPageHand1, sPageHand2, sPageHand3};

struct QuestRoom {
  std::string_view room;
  int quest;
};
constexpr std::array<QuestRoom, 3> kQuestRooms{{
    {"qmrRockPaperScissors", 1},
    {"qmrHoopin", 2},
    {"qmrHideSeek", 3},
}};

// A local static is built at its first use, so a rule can be registered at any time, even during
// start-up.
std::map<std::string, void (*)(), std::less<>>& leave_rules() {
  static std::map<std::string, void (*)(), std::less<>> rules;
  return rules;
}

void RestartGardenMusic(rt::Sound s) {
  if (minigames::Playing(s)) return;
  minigames::Play(s, true);
  rt::audio_sound_gain(s, 1, 0);
}

}  // namespace

void oEndQuest::on_step() {
  oMousePlayer* hand = rt::instance_first<oMousePlayer>();
  if (!hand) return;
  oSettings* s = Controller();
  // Runs once, even if the hand-out below has to wait several frames for an open pop-up to close.
  if (!arrived) {
    arrived = true;
    hand->idle = false;
    RestartGardenMusic(aGardenBG);
    RestartGardenMusic(aGardenEnd);
    rt::with<oQuest>([this](oQuest& m) {
      if (m.quest == quest) m.select = false;
    });
  }
  // The range check comes before the reads of `q` and `kPaper`, whose entry 0 is only a filler. A
  // loss, a repeated win or an absent controller goes straight to the removal below.
  const bool first_win = win && s && quest >= 1 && quest <= 3 && s->q[quest] == 0;
  if (first_win) {
    // A pop-up already open (a clue, a page) would swallow the paper: it waits its turn.
    if (rt::instance_exists<oItemCollected>()) return;
    oItemCollected* pop = rt::layer_exists("Text")
                              ? rt::instance_create_layer<oItemCollected>(0, 0, "Text")
                              : rt::instance_create_depth<oItemCollected>(0, 0, 0);
    pop->sprite = kPaper[static_cast<size_t>(quest)];
    pop->item = Text("itemPieceOfPaper");
    // Marks the page as given, so a later win of the same quest brings none.
    s->q[quest] = 1;
  }
  rt::instance_destroy(this);
}

void oEndQuest::dump_fields(nlohmann::json& out) const {
  out["quest"] = quest;
  out["win"] = win;
}

// Registering a room again replaces its rule; a null rule falls back to the ordinary loss.
void RegisterQuestLeave(const char* room, void (*leave)()) {
  leave_rules()[room] = leave;
}

void LeaveQuest() {
  // Quitting once the game has its result would turn a won game into a lost one.
  if (ResultShowing()) return;
  const std::string& here = rt::room_get_name(rt::room());
  int quest = 0;
  for (const QuestRoom& q : kQuestRooms)
    if (q.room == here) quest = q.quest;
  if (quest == 0) return;
  if (auto it = leave_rules().find(here); it != leave_rules().end() && it->second) {
    it->second();
    return;
  }
  LoseQuestVisit(quest);
}

void LoseQuestVisit(int quest) {
  // The banner stops only the gardening tasks' tracks, so this one has to be stopped here.
  if (quest == 1) minigames::Stop(aGardeningQuest);
  oTooBad* bad = rt::instance_create_depth<oTooBad>(0, 0, 0);
  bad->next = false;
  bad->rm = rt::room_get_index("lvGardenDay1");
  oEndQuest* out = rt::instance_create_depth<oEndQuest>(0, 0, kHandOutDepth);
  out->quest = quest;
  out->win = false;
}

RT_DEFINE_OBJECT(oEndQuest)

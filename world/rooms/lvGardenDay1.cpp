// Garden day 1 (act 3): the quest board's three markers, each with its card's texts, its room
// and the anchor the camera looks at while the card is open.
#include <array>
#include <string_view>

#include "assets/names.h"
#include "core/Text.h"
#include "minigames/minigame_util.h"
#include "minigames/oQuest.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/oCamera.h"
#include "world/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"

namespace {

constexpr double kGardenBGGain = 0.28, kGardenEndGain = 0.39;

struct QuestRow {
  const char* name_key;
  const char* desc_key;
  const char* room;
};
constexpr std::array<QuestRow, 3> kQuests{{
    {"quest01_name", "quest01_desc", "qmrRockPaperScissors"},
    {"quest02_name", "quest02_desc", "qmrHoopin"},
    {"quest03_name", "quest03_desc", "qmrHideSeek"},
}};

void StartAt(rt::Sound s, double gain) {
  if (minigames::Playing(s)) return;
  minigames::Play(s, true);
  rt::audio_sound_gain(s, gain, 0);
}

void start() {
  StartAt(aGardenBG, kGardenBGGain);
  StartAt(aGardenEnd, kGardenEndGain);
  minigames::Stop(aGardeningQuest);
  WriteCheckpoint("lvGardenDay1");
}

void camera(rt::Instance& i) {
  EnsureController();
  static_cast<oCamera&>(i).follow = CameraTarget(oMousePlayer::object_type());
}

// Each marker's anchor is placed just before it, so it is the nearest one.
auto marker(int quest) {
  return [quest](rt::Instance& i) {
    auto& m = static_cast<oQuest&>(i);
    const QuestRow& row = kQuests[static_cast<size_t>(quest - 1)];
    m.quest = quest;
    m.name = Text(row.name_key);
    m.desc = Text(row.desc_key);
    m.rm = rt::room_get_index(row.room);
    if (const oPoint* p = rt::instance_nearest<oPoint>(m.x, m.y)) m.point = p->handle();
  };
}

const rt::RoomCodeRegistrar code(
    "lvGardenDay1",
    {start,
     {{"camera", camera}, {"quest1", marker(1)}, {"quest2", marker(2)}, {"quest3", marker(3)}}});

}  // namespace

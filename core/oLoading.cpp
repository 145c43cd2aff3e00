// oLoading: the loading screens and day cards. Waits, then fades on to the room that follows.
#include <array>
#include <string_view>

#include "core/oLoadingAnim.h"
#include "core/oRoomRestart.h"
#include "core/transitions.h"
#include "runtime/audio.h"
#include "runtime/object.h"
#include "runtime/rng.h"
#include "runtime/room.h"

namespace {

constexpr int kLoadingMinFrames = 300, kLoadingMaxFrames = 500;
constexpr int kDayCardFrames = 300;
constexpr int kLoadingPriority = 10;

struct LoadingRoom {
  std::string_view room;
  std::string_view next;
  bool loadingLoop;   // LOADING rooms loop the loading sound; day cards stay quiet
  bool resetNext;     // the garden must start afresh after the loading screen
};
// Rows can chain: LOADING1 leads to DAY1, whose own row leads on to qmrTask1.
constexpr std::array<LoadingRoom, 5> kLoadingRooms{{
    {"LOADING", "lvGarden", true, true},
    {"LOADING1", "DAY1", true, false},
    {"DAY1", "qmrTask1", false, false},
    {"DAY2", "lvGardenDay2", false, false},
    {"DAY3", "lvWoods", false, false},
}};

// Looks up the current room afresh on each call; null means the room has no row, and then oLoading
// sets no alarm and stays idle.
const LoadingRoom* this_room() {
  const std::string_view name = rt::room_get_name(rt::room());
  for (const LoadingRoom& r : kLoadingRooms)
    if (r.room == name) return &r;
  return nullptr;
}

void stop_sound(const char* name) {
  const rt::Sound s = rt::sound_find(name);
  if (s.valid()) rt::audio_stop_sound(s);
}

}  // namespace

// on_create picks the wait from the room's row, between 300 and 500 frames for a loading room and
// 300 for a day card; the alarm then clears the screen's animation and sounds and starts the fade.
class oLoading : public rt::Instance {
  RT_OBJECT(oLoading, rt::Instance)

 public:
  void on_create() override {
    const LoadingRoom* r = this_room();
    if (!r) return;
    if (r->loadingLoop) {
      const rt::Sound s = rt::sound_find("aLoading");
      if (s.valid()) rt::audio_play_sound(s, kLoadingPriority, true);
      alarm[0] = static_cast<int>(rt::irandom_range(kLoadingMinFrames, kLoadingMaxFrames));
    } else {
      alarm[0] = kDayCardFrames;
    }
  }

  void on_alarm(int n) override {
    if (n != 0) return;
    const LoadingRoom* r = this_room();
    if (!r) return;
    rt::instance_destroy_all<oLoadingAnim>();
    // Both sounds are stopped for every row, including day cards, which start neither.
    stop_sound("aLoading");
    stop_sound("aLoading1");
    const rt::Room next = rt::room_get_index(r->next);
    FadeToRoom(next, 0);
    if (r->resetNext) {
      // The reset object is persistent, so it outlives this room; its machine waits until lvGarden
      // is the current room before resetting it.
      RoomRestartFor(next);
      rt::instance_destroy(this);
    }
  }
};

RT_DEFINE_OBJECT(oLoading)

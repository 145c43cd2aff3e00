// oCTSWatcherRoom: the hop from the Watcher's glitch back to the Watcher's room of the PC.
#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr int kHopFrames = 60;
}  // namespace

class oCTSWatcherRoom : public CutsceneDirector {
  RT_OBJECT(oCTSWatcherRoom, CutsceneDirector)

 public:
  void on_create() override { alarm[0] = kHopFrames; }
  void on_alarm(int n) override {
    if (n != 0) return;
    rt::room_goto(rt::room_get_index("qmrHome"));
    cts::Stop(aGlitch);
  }
};

RT_DEFINE_OBJECT(oCTSWatcherRoom)

// oTextDemoEnd: the narrator's farewell at the end of the demo. It steps through the demo-ending
// rooms as its pages are read, one instance from the first page to the last, and leaves the
// player in the last room.
#include <array>

#include "assets/names.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/room.h"

namespace {

constexpr int kFirstRoomPage = 3;
constexpr std::array<const char*, 5> kRooms{"DEMOEND1", "DEMOEND2", "DEMOEND3", "DEMOEND4", "DEMOEND5"};

class oTextDemoEnd : public LegacyBoxScene {
  RT_OBJECT(oTextDemoEnd, LegacyBoxScene)

 protected:
  strand::LegacyForm Form() const override {
    return {.keys = "textDemoEnd",
            .pages = 8,
            .gate = strand::Gate::Typed,
            .place = strand::TextPlace::ScreenBorder,
            .textY = 150,
            .depth = -1e62,
            .endSound = "",
            .closeAnimation = false};
  }

  void OnCreate() override {
    persistent = true;
    textAudio = aTextSimple;
  }

  void Page(int n) override {
    if (n < kFirstRoomPage) return;
    const rt::Room r = rt::room_get_index(kRooms[static_cast<size_t>(n - kFirstRoomPage)]);
    if (r.valid() && rt::room() != r) rt::room_goto(r);
  }
};

RT_DEFINE_OBJECT(oTextDemoEnd)

}  // namespace

// Dusk on the lake: Dazoro alone in his canoe says two things, and the picture cuts away hard to
// the boat film.
#include "dialogue/scenes/lake/lake_talk.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/room.h"

namespace {
constexpr const char* kDazoro = "oCanoeDazoro";
}  // namespace

class oTextLake5 : public LakeTalk {
  RT_OBJECT(oTextLake5, LakeTalk)

 protected:
  const std::vector<lake_scenes::LakePage>& Pages() const override {
    static const std::vector<lake_scenes::LakePage> pages{
        {"textLake5_0", "nameDazoro", kDazoro, "sCanoePlayerTalk", "aVO_TextLake5_0"},
        {"textLake5_1", "nameDazoro", kDazoro, "sCanoePlayerTalk2", "aVO_TextLake5_1"},
    };
    return pages;
  }
  void OnEnd() override {
    Still(kDazoro);
    // No fade: the low note carries across the cut.
    if (const rt::Room r = scenes::RoomNamed("ctsLakeScene"); r.valid()) rt::room_goto(r);
    scenes::Play("aJumpscareLow4");
  }
};
RT_DEFINE_OBJECT(oTextLake5)

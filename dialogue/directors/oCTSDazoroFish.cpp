// oCTSDazoroFish: Dazoro casts his line and the Hand is pulled under. The camera drifts up with
// the cast, then cuts to the splash, and the water closes over the screen into the room below.
// Each fishing room names what it has (Dazoro's point over his canoe, a splash point); the
// director leaves alone whatever the room lacks.
#include <array>
#include <string>

#include "assets/names.h"
#include "dialogue/actors/oCanoeDazoro.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "minigames/lake/oWaterTransition.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kCastFrames = 50, kSplashFrames = 100, kSettleFrames = 60;
constexpr double kCastRisePx = 15, kFirstRoomSettlePx = 20;
constexpr const char* kFirstFishingRoom = "lvGardenLake";

struct Below {
  const char* room;
  const char* below;
};
// Where each fishing room's dive leads; any other room keeps the dive's own.
constexpr std::array<Below, 2> kBelow{{{"lvGardenLake1", "lvGardenLakeBelow1"},
                                       {"lvGardenLake3", "lvGardenLakeBelow2"}}};

rt::Instance* canoe_point() { return cts::NamedRole(lake_scenes::kDazoroPoint); }
}  // namespace

class oCTSDazoroFish : public CutsceneDirector {
  RT_OBJECT(oCTSDazoroFish, CutsceneDirector)

 public:
  void on_create() override { alarm[0] = kCastFrames; }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        if (oCanoeDazoro* d = rt::instance_first<oCanoeDazoro>()) {
          d->sprite_index = sCanoePlayerDownFish;
          d->image_index = 0;
          d->image_speed = 1;
        }
        if (rt::Instance* p = canoe_point()) p->y -= kCastRisePx;
        cts::Play(aWhistle);
        alarm[1] = kSplashFrames;
        alarm[2] = kSettleFrames;
        break;
      case 2:
        if (rt::Instance* p = canoe_point(); p && cts::Here() == kFirstFishingRoom)
          p->y += kFirstRoomSettlePx;
        break;
      case 1: {
        cts::Play(aWaterSplash);
        if (rt::Instance* s = cts::NamedRole(lake_scenes::kSplashPoint)) cts::CameraOn(s);
        auto* dive = static_cast<oWaterTransition*>(
            cts::CreateAtDepth("oWaterTransition", 0, 0, world::kTopDepth));
        if (!dive) break;
        for (const Below& b : kBelow)
          if (cts::Here() == b.room) dive->rm = cts::RoomNamed(b.below);
        break;
      }
      default:
        break;
    }
  }
};

RT_DEFINE_OBJECT(oCTSDazoroFish)

// The garden hub of day 1 (act 3) and the handpals' cabin in the evening and at night.
#include <array>
#include <string>

#include "core/Text.h"
#include "core/oSettings.h"
#include "minigames/oQuest.h"
#include "minigames/shed/oFlowerCode.h"
#include "minigames/shed/oGardenShed.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"

using namespace light_colours;

namespace {

constexpr double kBackFromQuestX = 888, kBackFromQuestY = 1147;
constexpr int kClueBall = 1, kClueShotBox = 3;

void day1_start() {
  WriteCheckpoint("lvGardenDay1");
  RoomLight(kDayLight);
}

// A Hand back from a quest starts by the quest board, not where the layout puts it; the handpal
// who greets a first visit is gone by then.
void day1_hand(rt::Instance& i) {
  oSettings* s = Controller();
  if (!s) return;
  // A shovel carried out of the garden is left behind (the shed gives it again); the dug hole is
  // progress the save keeps, and stays dug.
  if (s->handShovel == 1) s->handShovel = 0;
  if (!(s->q[1] || s->q[2] || s->q[3])) return;
  auto& h = static_cast<oMousePlayer&>(i);
  h.Place(kBackFromQuestX, kBackFromQuestY);
  if (oCamera* c = rt::instance_first<oCamera>()) {
    c->x = kBackFromQuestX;
    c->y = kBackFromQuestY;
  }
  world::with_named("oCTSHandPal1", [](rt::Instance& p) { rt::instance_destroy(&p); });
}

// A quest marker: which quest it is, its card's texts, its room, and the anchor the camera looks at
// while the card is open (placed just before the marker, so it is the nearest one).
Preset quest(int number, const char* key, const char* room) {
  const std::string k = key, r = room;
  return [number, k, r](rt::Instance& i) {
    auto& m = static_cast<oQuest&>(i);
    m.quest = number;
    m.name = Text(k + "_name");
    m.desc = Text(k + "_desc");
    m.rm = rt::room_get_index(r);
    if (const oPoint* p = rt::instance_nearest<oPoint>(m.x, m.y)) m.point = p->handle();
  };
}

// The flowers show the shed's code, one symbol each; the shed is placed before them and has made
// its code by now.
Preset flower(int n) {
  return [n](rt::Instance& i) {
    auto& f = static_cast<oFlowerCode&>(i);
    f.n = n;
    f.cts = n == 1;
    if (const oGardenShed* shed = rt::instance_first<oGardenShed>())
      f.i = shed->code[static_cast<size_t>(n)];
  };
}

const rt::RoomCodeRegistrar day1(
    "lvGardenDay1",
    {day1_start,
     {{"camera", CameraOnHand()},
      {"quest1", Both(quest(1, "quest01", "qmrRockPaperScissors"),
                      Anchor({"quest rock-paper-scissors"}))},
      {"quest2", Both(quest(2, "quest02", "qmrHoopin"), Anchor({"quest hoops"}))},
      {"quest3", Both(quest(3, "quest03", "qmrHideSeek"), Anchor({"quest hide-and-seek"}))},
      {"shedPoint", Anchor({"shed"})},
      {"pagesPoint", Anchor({"pages"})},
      {"pagesHintPoint", Anchor({"pagesHint"})},
      {"handpalZone", ZoneNumber(1)},
      {"hand", day1_hand},
      {"flower1", flower(1)},
      {"flower2", flower(2)},
      {"flower3", flower(3)},
      {"flower4", flower(4)},
      {"flower5", flower(5)},
      {"flower6", flower(6)},
      {"cabin", Examine({"colTextHandyPalCabin"}, true)},
      {"sleep", Examine({"colTextGardenSleep"}, true)},
      {"offLimits", Examine({"colTextOffLimits"}, true)},
      {"sign", Examine({"colTextGardenSign_0", "colTextGardenSign_1"}, true)},
      {"noBack", Examine({"colTextGardenNoBackNow"})},
      {"buried", Examine({"colTextGardenBuried"})},
      {"ball", Examine({"colTextGardenBall_0", "colTextGardenBall_1", "colTextGardenBall_2"}, true,
                       kClueBall)},
      {"shotBox",
       Examine({"colTextGardenShotBox_0", "colTextGardenShotBox_1"}, true, kClueShotBox)}}});

const rt::RoomCodeRegistrar cabin("lvCabin", {nullptr,
                                              {{"camera", CameraOnHand()},
                                               {"walkOff", Anchor({"cabinWalkOff"})},
                                               {"lamp1", Fields({{"c", double(kLampWarm)}})},
                                               {"lamp2", Fields({{"c", double(kLampOrange)}})},
                                               {"lamp3", Fields({{"c", double(kLampOrange)}})}}});

const rt::RoomCodeRegistrar cabin_night(
    "lvCabinNight", {[] {
                       RoomLight(kWellNight, false);
                     },
                     {{"camera", CameraOnHand()},
                      {"brokenLamp", Fields({{"c", double(kLampOrange)}, {"broken", true}})}}});

// The garden by night: the Hand steps out of the cabin by the east fence, and a Handpal comes in
// from beyond it until the gardener jumps down on it; her film then wipes to the mad gardener's
// speech (qmrRidaMad), a film room of its own with no Hand, whose end is the Hand's
// transformation.
const rt::RoomCodeRegistrar garden_night("lvGardenDay1Night",
                                         {nullptr, {{"camera", CameraOnHand()}}});

}  // namespace

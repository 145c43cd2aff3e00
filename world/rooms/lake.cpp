// The lake of day 2 (act 6): the woods by the lake in the rain, the shore and the canoe starts,
// the dive with the underwater tutorial and the two contest rooms, the contest's end, Dazoro's
// cabin outside and inside, the canoe room nothing leads to and the in-fiction fishing scene.
#include <string>
#include <unordered_map>

#include "collectibles/documents.h"
#include "collectibles/oBunBun.h"
#include "core/globals.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/lake_common.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/transitions/oWarpRoom.h"
#include "world/weather/rain.h"

using namespace light_colours;

namespace {

using namespace lakerooms;

constexpr double kSwimSpeed = 2.5;
constexpr double kLanternAbovePx = 55;
constexpr int kWoodsClue = 10;
constexpr int kWoodsPage = 16;
constexpr int kUpRight = 45;

Preset shows(const char* sprite, double speed = -1) {
  const std::string name = sprite;
  return [name, speed](rt::Instance& i) {
    i.sprite_index = rt::sprite_find(name);
    i.image_index = 0;
    if (speed >= 0) i.image_speed = speed;
  };
}

Preset rain(rt::Colour c, int per_frame = -1) {
  return [c, per_frame](rt::Instance& i) {
    auto& r = static_cast<oRain&>(i);
    r.c = c;
    if (per_frame >= 0) r.t = per_frame;
  };
}

// The woods by the lake are lit by their clouds and their dark layer, not by the lighting pass.
void woods_lake_start() {
  WriteCheckpoint("lvWoodsLake");
  global.color = kWoodsLight;
  for (const char* l : {"Clouds", "Clouds_1", "Clouds_1_2", "Dark"}) rt::layer_set_visible(l, true);
  rt::layer_set_visible("Lights", false);
}

const rt::RoomCodeRegistrar woods_lake(
    "lvWoodsLake",
    {woods_lake_start,
     {{"camera", CameraOnHand()},
      {"walker", Fields({{"state", std::string("IDLE")}})},
      {"rain", rain(kWoodsRain)},
      {"coin", [](rt::Instance& i) { static_cast<oBunBun&>(i).coinType = 1; }},
      {"warpDown", Warp(1370, 1150, 1)},
      {"warpUp", Warp(350, 1042, 0)},
      {"warpBack", Warp(1370, 1224)},
      {"warpStart", Warp(199, 1597)},
      {"walkZone", ZoneNumber(1)},
      {"thingZone", ZoneNumber(2)},
      {"boulder", Examine({"colTextWoodsBoulder_0", "colTextWoodsBoulder_1"})},
      {"leave", Examine({"colTextWoodsLeave"})},
      {"bullet", Examine({"textWoodsShotBullet_0", "textWoodsShotBullet_1"}, false, kWoodsClue)},
      {"page", [](rt::Instance& i) { static_cast<oCPage&>(i).page = kWoodsPage; }},
      {"lakeView", Anchor({"lake"})},
      {"boulderView", Anchor({"boulder"})}}});

// Every canoe room names the camera points over its two canoes; the fishing rooms name the splash
// the camera turns to as the Hand is pulled under.
std::unordered_map<std::string, Preset> with_points(std::unordered_map<std::string, Preset> p,
                                                    bool splash = false) {
  p.emplace("dazoroPoint", Anchor({"lakeDazoroPoint"}));
  p.emplace("ridaPoint", Anchor({"lakeRidaPoint"}));
  if (splash) p.emplace("splash", Anchor({"lakeSplashPoint"}));
  return p;
}

const rt::RoomCodeRegistrar garden_lake(
    "lvGardenLake", {[] { WriteCheckpoint("lvGardenLake"); },
                     with_points({{"rain", rain(kLakeRain)}, {"canoe", shows("sCanoePlayerTalk")}},
                                 true)});

// The second fishing spot, out on the lake in the rain.
const rt::RoomCodeRegistrar garden_lake1(
    "lvGardenLake1", {nullptr,
                      with_points({{"rain", rain(kLakeRain)},
                                   {"canoe", shows("sCanoePlayerTalk")},
                                   {"rida", shows("sFishRidaCanoeRight")}},
                                  true)});

// The two canoe starts: the player's canoe and Rida's, both facing right.
std::unordered_map<std::string, Preset> canoe_start() {
  return with_points({{"canoe", shows("sCanoePlayerRight")}, {"rida", shows("sFishRidaCanoeRight")}});
}

const rt::RoomCodeRegistrar lake_start("lvGardenLakeStart",
                                       {[] { WriteCheckpoint("lvGardenLakeStart"); },
                                        canoe_start()});
const rt::RoomCodeRegistrar lake_start1("lvGardenLakeStart1",
                                        {[] { WriteCheckpoint("lvGardenLakeStart1"); },
                                         canoe_start()});

const rt::RoomCodeRegistrar lake_dusk("lvGardenLake2", {ShowLights, with_points({})});

const rt::RoomCodeRegistrar lake_evil(
    "lvGardenLake3", {ShowLights,
                      with_points({{"camera", CameraOn("oCanoeDazoro")},
                                   {"rida", shows("sFishRidaCanoeTalkEvilStart", 1)},
                                   {"lantern", LanternOnCamera(kLanternAbovePx, kLanternCyan, 0.15)}},
                                  true)});

const rt::RoomCodeRegistrar below_start("lvGardenLakeBelowStart",
                                        {nullptr, {{"hand", Swims(kSwimSpeed)}}});

const rt::RoomCodeRegistrar below("lvGardenLakeBelow", {nullptr,
                                                        {{"camera", CameraOnHand()},
                                                         {"hand", Swims(kSwimSpeed)},
                                                         {"glow", Fields({{"a", 0.0}})}}});

// The contest's first room: three walls of it knock the swimmer back (the zone rows).
const rt::RoomCodeRegistrar below1("lvGardenLakeBelow1",
                                   {[] { RoomLight(kDayLight, false); },
                                    {{"camera", CameraOnHand()},
                                     {"hand", Swims()},
                                     {"wallTop", ZoneNumber(1)},
                                     {"wallBottom", ZoneNumber(2)}}});

const rt::RoomCodeRegistrar below2(
    "lvGardenLakeBelow2",
    {[] { RoomLight(kWellNight); },
     {{"camera",
       Both(CameraOnHand(), [](rt::Instance& i) { static_cast<oCamera&>(i).offsety = -30; })},
      {"hand", Swims()}}});

const rt::RoomCodeRegistrar lake_end(
    "lvGardenLakeEnd", {[] {
                          WriteCheckpoint("lvGardenLakeEnd");
                          ShowLights();
                        },
                        {{"lantern", LanternOnCamera(kLanternAbovePx, kLanternCyan, 0.35)},
                         // Dazoro's point is also what the lake's frights shake up and down.
                         {"dazoroPoint", Anchor({"lakeDazoroPoint", "lakeFigure"})},
                         {"ridaPoint", Anchor({"lakeRidaPoint"})}}});

const rt::RoomCodeRegistrar lake_cabin(
    "lvGardenLakeCabin",
    {[] { WriteCheckpoint("lvGardenLakeCabin"); },
     {{"camera", CameraOnHand()},
      {"porchLight", LightColour(kGrey)},
      {"hand", [](rt::Instance& i) { static_cast<oMousePlayer&>(i).face = kUpRight; }},
      {"warpPorch",
       Both(Warp(500, 610), [](rt::Instance& i) { static_cast<oWarpRoom&>(i).move = false; })},
      {"back", Examine({"colTextGardenLakeBack"})}}});

const rt::RoomCodeRegistrar lake_cabin1(
    "lvGardenLakeCabin1", {nullptr, with_points({{"camera", CameraOn(oPoint::object_type())},
                                                 {"rain", rain(kLakeRain, 1)},
                                                 {"hand", HandFrozen()}})});

const rt::RoomCodeRegistrar cabin_inside(
    "lvGardenLakeCabinInside",
    {ShowLights,
     {{"camera", CameraOnHand()}, {"hand", HandFrozen()}, {"lamp", LightColour(kLampOrange)}}});

const rt::RoomCodeRegistrar cabin_inside1("lvGardenLakeCabinInside1",
                                          {ShowLights,
                                           {{"camera", CameraOnHand()},
                                            {"talk1", OpensScene("oTextCabinDazoro1")},
                                            {"talk2", OpensScene("oTextCabinDazoro2")},
                                            {"talk3", OpensScene("oTextCabinDazoro3")},
                                            {"talk5", OpensScene("oTextCabinDazoro5")},
                                            {"talk4", OpensScene("oTextCabinDazoro4")}}});

const rt::RoomCodeRegistrar lake_canoe("lvLake",
                                       {nullptr,
                                        {{"camera", CameraOn("oCanoePlayer")},
                                         {"marker", [](rt::Instance& i) { i.visible = false; }},
                                         // The canoe draws the hand in it.
                                         {"hand", [](rt::Instance& i) { i.visible = false; }}}});

// The boat film's second room: the rain over the drifting boat only loops.
const rt::RoomCodeRegistrar boat_film1("ctsLakeScene1", {nullptr, {{"rain", shows("sLakeSceneRain", 1)}}});

const rt::RoomCodeRegistrar dazoro_fishing(
    "qmrDazoro", {ShowLights, {{"dazoro", [](rt::Instance& i) { i.image_speed = 0; }}}});

}  // namespace

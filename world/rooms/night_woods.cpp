// Act 7 above ground: the lake cabin at night with its inside and attic where the lantern is
// found, the night woods where the creature hunts the Hand, the gardener's house, Rida's cabin
// with the rug over the trap door, the end of the woods with Ziz, and three rooms nothing leads to
// (a rainy woods room and the Watcher's two nightmares).
#include <string>
#include <unordered_map>

#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "core/rumble.h"
#include "cursor/oMouse.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/lake_common.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

using namespace light_colours;

namespace {

using namespace lakerooms;

constexpr double kWoodsCameraOffsetY = -10;
// One point serves both the Hand and the camera when the Hand comes back to lvWoodsLake2 holding
// the key, so a change here moves the two together.
constexpr double kKeyStartX = 857, kKeyStartY = 635;
constexpr int kAtticClue = 14;
constexpr int kRugFadeFrames = 10;
constexpr double kRugPulse = 0.3;
constexpr int kRugPulses = 2, kRugPulseFrames = 12;
constexpr double kZizEndCameraY = 1950;
// kZizEndTimer is an index into Ziz's alarms, not a length of time; kZizEndFrames is the count put
// into that alarm.
constexpr int kZizEndTimer = 4, kZizEndFrames = 200;
constexpr int kPaintSpray = 8;
constexpr double kWoodsEndWalkSpeed = 1.5;

// The presets kept as constants here are copied into room tables while the program starts up.
// Constants of one source file are built from top to bottom, so this one has to stand above the
// registrars and the table builders' calls that use it.
const Preset kOrangeLight = LightColour(kLampOrange);
// A tree pool that lights up around the falling Hand once its scene makes it.
Preset pool_by_fall(rt::Colour c) {
  // The scene object is given by its name and not by its type. The colour is the caller's, which
  // lets one room hold pools of different greys that follow the same fall.
  return LightFollows("oCTSHandFallWoods", c, false);
}
// No colour is passed, unlike in pool_by_fall.
const Preset kPoolByFallOwnColour = LightFollows("oCTSHandFallWoods");

// The lake cabin at night -----------------------------------------------------------------------

void cabin_night_start() {
  WriteCheckpoint("lvGardenLakeCabin2");  // also puts the lantern back in the attic
  RoomLight(kWellNight);
  rt::layer_set_visible("Collisions", true);
}

// A registrar ties a room's name to its start code and to a table of presets, looked up by the
// role a placed instance carries. The roles here have to match those in the room's layout. The
// presets run as the instances are placed, the start code once they exist.
const rt::RoomCodeRegistrar cabin_night(
    "lvGardenLakeCabin2",
    {cabin_night_start,
     {{"camera", CameraOnHand()},
      {"cabinDoor",
       [](rt::Instance& i) {
         i.visible = true;
         // The sprite is looked up when the door is placed, not when this table is built at
         // program start.
         i.sprite_index = rt::sprite_find("sCabinDoor1Light");
       }},
      {"dark", Examine({"colTextWoodsLakeNight_0", "colTextWoodsLakeNight_1"})},
      {"lantern", NightLantern(false)}}});

const rt::RoomCodeRegistrar cabin_night_inside(
    "lvGardenLakeCabinInside2",
    {[] { RoomLight(kWellNight); },
     {{"camera", CameraOnHand()},
      {"lantern", NightLantern(false)},
      {"bed", Examine({"colTextLakeCabinInside2_3"})},
      {"table", Examine({"colTextLakeCabinInside2_0", "colTextLakeCabinInside2_1"})},
      {"window", Examine({"colTextLakeCabinInside2_2"})}}});

// The start code here sets the light and writes no checkpoint. In this table the diary gives a
// clue number: Examine stores it in the zone because 14 is not negative. The false before it means
// the zone takes no nearby oPoint as its camera point. The rug's line is a literal, shown as
// written, while the other spots pass keys through Text.
const rt::RoomCodeRegistrar cabin_attic(
    "lvGardenLakeCabinAttic",
    {[] { RoomLight(kWellNight); },
     {{"camera", CameraOnHand()},
      {"lantern", NightLantern(false)},
      {"boxes", Examine({"textGardenLakeCabinAttic_0"})},
      {"photos", Examine({"textGardenLakeCabinAttic_1", "textGardenLakeCabinAttic_2"})},
      {"diary",
       Examine({"textGardenLakeCabinAttic_3", "textGardenLakeCabinAttic_4"}, false, kAtticClue)},
      {"rug", ExamineLiteral("Looks like somebody pulled this rug out.")},
      // The lantern lies where it was left, until the Hand has taken it.
      {"lanternProp",
       [](rt::Instance& i) {
         // This is checked at every placement of the prop, so the controller's handLantern flag
         // decides on each visit. Without a controller the prop stays. Nothing may touch the
         // instance after the destroy call, which is why it is the preset's last act.
         if (const oSettings* s = Controller(); s && s->handLantern) rt::instance_destroy(&i);
       }}}});

// The night woods -------------------------------------------------------------------------------

const rt::RoomCodeRegistrar woods_start("lvWoodsLakeStart",
                                        {[] {
                                           RoomLight(kDeepNight);
                                           rt::layer_set_visible("Collisions", true);
                                         },
                                         {{"camera", CameraOnHand()},
                                          {"hand", HandCarriesLantern()},
                                          {"lantern", NightLantern(true)},
                                          {"orange", kOrangeLight},
                                          {"path", Examine({"colTextWoodsLakeStart"})},
                                          {"warp", Warp(300, 780)},
                                          {"runZone", ZoneNumber(1)}}});

// The chaser's woods: orange lamps along the path and a light that rides on the creature.
std::unordered_map<std::string, Preset> woods1_presets() {
  // The table is built by a function because the numbered lamps are added in a loop. Entries that
  // differ from one another are written out first, and the loop then fills in the uniform ones.
  std::unordered_map<std::string, Preset> p{{"camera", CameraOnHandOffset(kWoodsCameraOffsetY)},
                                            {"lantern", NightLantern(true)},
                                            {"hand", HandCarriesLantern()},
                                            {"thingLight", LightFollows("oHandThing")},
                                            {"trapZone", ZoneNumber(1)}};
  // This makes the roles orange1 to orange6. A seventh lamp in the layout needs the upper bound
  // raised, or its role finds no preset here.
  for (int n = 1; n <= 6; ++n) p["orange" + std::to_string(n)] = kOrangeLight;
  return p;
}

const rt::RoomCodeRegistrar woods1("lvWoodsLake1", {[] {
                                                      WriteCheckpoint("lvWoodsLake1");
                                                      // With false, RoomLight writes only the ambient
                                                      // colour and leaves the visibility of the Lights
                                                      // layer as it was.
                                                      RoomLight(kDeepNight, false);
                                                    },
                                                    woods1_presets()});

// Back with the chest's key, the Hand starts at the chest (after the checkpoint is saved).
void woods2_start() {
  WriteCheckpoint("lvWoodsLake2");
  RoomLight(kDeepNight);
  // Start code can look for the Hand and the camera because the room's instances are already made.
  // With no controller, or with no key held, the function ends here and both stay where the layout
  // put them.
  const oSettings* s = Controller();
  if (!s || !s->handWoodsKey) return;
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->Place(kKeyStartX, kKeyStartY);
  if (oCamera* c = rt::instance_first<oCamera>()) {
    // The camera is moved as well as the Hand. Otherwise it would begin at its own placed
    // position, away from the chest at 857, 635.
    c->x = kKeyStartX;
    c->y = kKeyStartY;
  }
}

std::unordered_map<std::string, Preset> woods2_presets() {
  std::unordered_map<std::string, Preset> p{
      {"camera", CameraOnHandOffset(kWoodsCameraOffsetY)},
      {"lantern", NightLantern(true)},
      {"hand", HandCarriesLantern()},
      {"warpUp", Warp(1805, 1482, 0)},
      {"warpDown", Warp(492, 610, 1)},
      {"warpBack", Warp(495, 580)},
      {"wooshZone", ZoneNumber(1)},
      {"trunkZone", ZoneNumber(2)},
      {"paperZone", ZoneNumber(3)},
      {"pool1", pool_by_fall(kGrey)},
      {"pool7", kPoolByFallOwnColour},
      {"pool8", Both(pool_by_fall(kDarkGrey),
                     [](rt::Instance& i) {
                       // Both runs its presets in order, so the follow preset has finished before
                       // these two fields are written, and the values here are the ones that
                       // stand.
                       auto& pool = static_cast<oTreeLight&>(i);
                       pool.image_alpha = 0.5;
                       pool.stop = true;
                     })},
      {"orangeDim", Both(kOrangeLight, Fields({{"a", 0.75}}))},
      {"thingLight", LightFollows("oHandThing")},
      // The chained gate reads its examine spot and its marker by these roles.
      {"gate", Both(Examine({"colTextWoodsGate_0", "colTextWoodsGate_1"}), Anchor({"chainTalk"}))},
      {"gateMarker", Anchor({"chainMarker"})},
      {"bearTrap",
       Examine({"colTextWoodsBearTrap_0", "colTextWoodsBearTrap_1", "colTextWoodsBearTrap_2"})},
      {"back", Examine({"colTextGardenLakeBack"})},
      {"thingView", Anchor({"thing"})},
      {"caughtView", Anchor({"caught"})},
      {"slashView", Anchor({"slash"})}};
  // The loop covers only pools 2 to 6. Pools 1, 7 and 8 have their own entries above, and
  // assigning through the index would replace such an entry without a warning if the range grew to
  // include it.
  for (int n = 2; n <= 6; ++n) p["pool" + std::to_string(n)] = pool_by_fall(kDarkGrey);
  // The dim lamp has the role orangeDim, outside this numbering, so its field a keeps the 0.75
  // that Fields writes after the shared lamp preset.
  for (int n = 1; n <= 13; ++n) p["orange" + std::to_string(n)] = kOrangeLight;
  return p;
}

const rt::RoomCodeRegistrar woods2("lvWoodsLake2", {woods2_start, woods2_presets()});

std::unordered_map<std::string, Preset> woods2_scene_presets() {
  std::unordered_map<std::string, Preset> p{
      {"pool1", LightFollows("oCTSHandThing2", kDarkGrey, false)},
      {"nightView", Anchor({"night"})}};
  // Pools 2 to 6 follow the scene object without a colour being passed; pool1 alone is given dark
  // grey above.
  for (int n = 2; n <= 6; ++n) p["pool" + std::to_string(n)] = LightFollows("oCTSHandThing2");
  return p;
}

const rt::RoomCodeRegistrar woods2_scene("lvWoodsLake2CTS",
                                         {[] { RoomLight(kDayLight); }, woods2_scene_presets()});

// The last death film: the view its scene turns the camera to.
const rt::RoomCodeRegistrar woods_death5("ctsWoodsDeath5", {nullptr, {{"view", Anchor({"deathView"})}}});

std::unordered_map<std::string, Preset> woods3_presets() {
  std::unordered_map<std::string, Preset> p{{"camera", CameraOnHand()},
                                            {"pool6", pool_by_fall(kGrey)},
                                            {"pool7", pool_by_fall(kGrey)},
                                            {"pool8", kPoolByFallOwnColour},
                                            {"porchPool", LightFollows("oMousePlayer")},
                                            {"vomitZone", ZoneNumber(1)},
                                            {"doorZone", ZoneNumber(2)},
                                            {"warnZone", ZoneNumber(3)},
                                            {"flowers", Examine({"colTextRidaCabinFlowers"})},
                                            {"houseView", Anchor({"house"})}};
  // Pools 1 to 5 are dark grey here, while 6 and 7 are the lighter grey and 8 gets no colour. The
  // split differs from lvWoodsLake2, so a pool's number does not carry its colour from room to
  // room.
  for (int n = 1; n <= 5; ++n) p["pool" + std::to_string(n)] = pool_by_fall(kDarkGrey);
  return p;
}

const rt::RoomCodeRegistrar woods3("lvWoodsLake3", {[] {
                                                      WriteCheckpoint("lvWoodsLake3");
                                                      RoomLight(kHouseLight);
                                                    },
                                                    woods3_presets()});

// Rida's cabin ----------------------------------------------------------------------------------

const Preset kBucket =
    Examine({"colTextRidaCabinBucket_0", "colTextRidaCabinBucket_1", "colTextRidaCabinBucket_2"});
// The bucket and the wardrobe are shared by Rida's room before and after the rug comes off, so
// their texts cannot drift apart between the two rooms.
const Preset kWardrobe = Examine({"colTextRidaCabinWardrobe_0", "colTextRidaCabinWardrobe_1"});

const rt::RoomCodeRegistrar rida_cabin("lvRidaCabin", {[] { RoomLight(kWellNight); },
                                                       {{"camera", CameraOnHand()}}});

const rt::RoomCodeRegistrar rida_hallway("lvRidaCabinHallway",
                                         {[] { RoomLight(kWellNight); },
                                          {{"camera", CameraOnHand()},
                                           {"hallway", Examine({"colTextRidaCabinHallway"})}}});

const rt::RoomCodeRegistrar rida_room("lvRidaCabinRoom", {[] { RoomLight(kWellNight); },
                                                          {{"camera", CameraOnHand()},
                                                           {"bucket", kBucket},
                                                           {"wardrobe", kWardrobe}}});

// The rug comes off: the placed fade carries the room on, with the pull's sound and a tug.
void rug_fade(rt::Instance& i) {
  auto& f = static_cast<oFadeIn&>(i);
  f.timer = kRugFadeFrames;
  // The destination is found by name when the fade is placed. It has to stay the room with the
  // open trap door, since this fade is what leads out of the rug scene.
  f.rm = rt::room_get_index("lvRidaCabinRoomOpen");
  // The sound and the rumble start as the fade is placed, together with its count of 10, and do
  // not wait for the room change. PlayOnce does nothing if the sound is not found.
  PlayOnce("aRugPull");
  RumblePulse(kRugPulse, 0, kRugPulses, kRugPulseFrames);
}

// With no start code this scene sets no light of its own and writes no checkpoint.
const rt::RoomCodeRegistrar rug("ctsRidaCabinRug", {nullptr, {{"fade", rug_fade}}});

const rt::RoomCodeRegistrar rida_room_open("lvRidaCabinRoomOpen", {[] { RoomLight(kWellNight); },
                                                                   {{"camera", CameraOnHand()},
                                                                    {"wardrobe", kWardrobe},
                                                                    {"bucket", kBucket}}});

// The end of the woods --------------------------------------------------------------------------

const rt::RoomCodeRegistrar woods_end_start("ctsWoodsEndStart",
                                            {[] {
                                               WriteCheckpoint("ctsWoodsEndStart");
                                               RoomLight(kWellNight);
                                             },
                                             {{"camera", CameraOnHand()},
                                              {"hand", Both(HandFrozen(true), [](rt::Instance& i) {
                                                 // The speed is written after HandFrozen has run, so
                                                 // that preset cannot overwrite it.
                                                 static_cast<oMousePlayer&>(i).CTSspd =
                                                     kWoodsEndWalkSpeed;
                                               })}}});

// Ziz, tired, takes the camera slowly down to him.
void ziz_tired(rt::Instance& i) {
  // Stands builds a preset, which is called at once on this instance. It empties the state field,
  // shows the tired sprite from frame 0 and sets its animation speed to 1.
  Stands("sZizTired", 1)(i);
  // The camera is found only if it was placed before Ziz. Placed later, it would miss these values
  // and keep its own a and y. The order does not matter to the camera's own preset, which follows
  // Ziz by class.
  if (oCamera* c = rt::instance_first<oCamera>()) {
    c->a = 0.1;
    c->y = kZizEndCameraY;
  }
  // Alarm 4 is loaded with 200 as Ziz is placed, so the count belongs to this instance and begins
  // with the room.
  i.alarm[kZizEndTimer] = kZizEndFrames;
}

const rt::RoomCodeRegistrar woods_end("ctsWoodsEnd", {[] { RoomLight(kDayLight); },
                                                      {{"camera", CameraOn("oZiz")},
                                                       {"ziz", ziz_tired},
                                                       {"sign", Examine({"colTextGardenSign_2"})},
                                                       {"hand", HandFrozen()}}});

// Rooms nothing leads to ------------------------------------------------------------------------

const rt::RoomCodeRegistrar woods_rain("lvWoods1", {[] { RoomLight(kWellNight, false); },
                                                    {{"camera", CameraOnHand()},
                                                     {"lamp", LightColour(kLanternCyan)}}});

// The Hand's fall is followed by its class, so it may be placed after the camera. The false leaves
// the Lights layer's visibility alone.
const rt::RoomCodeRegistrar nightmare("lvNightmareHand", {[] { RoomLight(kWellNight, false); },
                                                          {{"camera", CameraOn(oHandFall::object_type())}}});

// The nightmare's drawing starts with the spray.
void spray_cursor(rt::Instance& i) {
  EnsureController();  // the screen holds no camera, whose preset would make it
  static_cast<oMousePaint&>(i).color = kPaintSpray;
}

// ShowLights itself is the start code: it shows the Lights layer and leaves the ambient colour at
// whatever value it last had.
const rt::RoomCodeRegistrar nightmare_draw("lvNightmareHandDraw",
                                           {ShowLights, {{"cursor", spray_cursor}}});

}  // namespace

// The chapter's end: the fall through the portal, the town after it, the ending film and the
// secret scene after the credits.
#include <string>

#include "core/oSettings.h"
#include "core/save_settings.h"
#include "minigames/portal/oPortal.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/overlays.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/weather/rain.h"

using namespace light_colours;

namespace {

constexpr double kGreyLamp = 8421504;       // #808080
constexpr double kStreetCameraY = 335;
constexpr double kMaskFadePerFrame = 0.01;  // the masks are gone after 100 frames

void portal_start() {
  rt::layer_set_visible("Static", false);
}

void hand_falls(rt::Instance& i) {
  auto& h = static_cast<oMousePlayer&>(i);
  h.state = "MOVE_PORTAL";
  h.sprite_index = rt::sprite_find("sHandFall");
  h.shadow = false;
}

// The fall's controller is placed before its two movable walls, so it is there to take them.
Preset portal_wall(rt::Handle oPortal::*wall) {
  return [wall](rt::Instance& w) {
    if (oPortal* p = rt::instance_first<oPortal>()) p->*wall = w.handle();
  };
}

const rt::RoomCodeRegistrar portal("lvPortal", {portal_start,
                                                {{"camera", CameraOnHand()},
                                                 {"hand", hand_falls},
                                                 {"wallTop", portal_wall(&oPortal::topWall)},
                                                 {"wallSide", portal_wall(&oPortal::sideWall)},
                                                 {"boxers", Stands("sBoxersFlying")}}});

// The retry room of the fall shows nothing of its own: the fall starts afresh in its own room.
const rt::RoomCodeRegistrar portal_restart("lvPortalRestart", {[] {
                                             rt::room_goto(rt::room_get_index("lvPortal"));
                                           },
                                                               {}});

// The chapter is finished; the settings carry that. The progress file keeps the labyrinth's
// checkpoint.
void town_start() {
  RoomLight(kTownLight);
  if (oSettings* s = Controller()) {
    s->beatChapter1 = true;
    SaveSettings();
  }
}

const rt::RoomCodeRegistrar town("lvDunmere", {town_start,
                                               {{"camera", CameraOnHand()},
                                                {"greyLamp", Fields({{"c", kGreyLamp}})},
                                                {"street", CameraZone(0, kStreetCameraY)},
                                                {"houseView", Anchor({"house"})}}});

void drop_respawns(rt::Instance& i) {
  static_cast<oRainDrop1&>(i).respawn = true;
}

void mask_fades_out(rt::Instance& i) {
  auto& b = static_cast<oBlack&>(i);
  b.autofade = true;
  b.a = 1;
  b.spd = kMaskFadePerFrame;
}

rt::RoomCode ending_film() {
  rt::RoomCode code;
  for (int n = 1; n <= 11; ++n) code.presets["drop" + std::to_string(n)] = drop_respawns;
  for (int n = 1; n <= 5; ++n) code.presets["black" + std::to_string(n)] = mask_fades_out;
  return code;
}

const rt::RoomCodeRegistrar film("ctsDunmere1", ending_film());

const rt::RoomCodeRegistrar secret1("ctsZuzurCredits1",
                                    {nullptr, {{"hidden", [](rt::Instance& i) {
                                                  i.visible = false;
                                                }}}});

}  // namespace

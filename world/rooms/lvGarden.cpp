// The garden where the Hand lands (act 2).
#include <string>
#include <string_view>

#include "core/Text.h"
#include "core/globals.h"
#include "dialogue/actors/oHandFall.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/rooms/light_colours.h"
#include "world/zones/oColButton.h"
#include "world/light/lights.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"

using namespace light_colours;

namespace {


void start() {
  WriteCheckpoint("lvGarden");
  global.color = kWoodsLight;
  rt::layer_set_visible("Lights", true);
  // Its music comes from the table of room sound, which every room entry runs.
}

void camera(rt::Instance& i) {
  // The camera is placed first, so the controller made here still steps before the Hand.
  EnsureController();
  auto& cam = static_cast<oCamera&>(i);
  // The Hand falls in as oHandFall and lands as oMousePlayer. The camera is placed before the
  // fall, so it follows the fall by its object, which stands for the fall as soon as it is made;
  // a layout that places the Hand itself gets the Hand.
  if (RoomPlaces(oHandFall::object_type()))
    cam.follow = CameraTarget(oHandFall::object_type());
  else
    cam.follow = CameraTarget(oMousePlayer::object_type());
}

// The lamppost by the lower path flickers.
void broken_lamp(rt::Instance& i) { static_cast<oLamppost&>(i).broken = true; }

auto zone(int n) {
  return [n](rt::Instance& i) { static_cast<oColButton&>(i).button = n; };
}

// The garden sign: the examine box with the camera on the sign's point. The point is placed just
// before the zone, so it is the nearest one.
void garden_sign(rt::Instance& i) {
  auto& zone = static_cast<oColText&>(i);
  zone.box = &oTextBoxSimple1::object_type();
  zone.voice = rt::sound_find("aTextSimple");
  zone.myText = {Text("colTextGardenSign_0"), Text("colTextGardenSign_1")};
  if (oPoint* p = rt::instance_nearest<oPoint>(zone.x, zone.y)) zone.point = p->handle();
}

void handpal(rt::Instance& i) {
  i.sprite_index = rt::sprite_find("sHandpalRight8");
}

// By the bush that leads into the show: a Handpal waits on its right, looking out for the Hand,
// and the gardener stands behind it, her back turned. The Handpal that met the Hand walks off
// up past them, so the way on is the bush the player has just seen it go to.
constexpr double kBushGardenerDepth = 10;  // behind the bush (its layer is at 5)

void bush_handpal(rt::Instance& i) { i.sprite_index = rt::sprite_find("sHandpalDown8"); }

void bush_gardener(rt::Instance& i) {
  i.sprite_index = rt::sprite_find("sGardenerUp");
  i.depth = kBushGardenerDepth;
}

const rt::RoomCodeRegistrar code("lvGarden", {start,
                                              {{"camera", camera},
                                               {"bushRida", zone(1)},
                                               {"bushSmile", zone(2)},
                                               {"boxersShadow", zone(3)},
                                               {"gardenSign", garden_sign},
                                               {"brokenLamp", broken_lamp},
                                               {"bushPoint", Anchor({"bush"})},
                                               {"bushHandpal", bush_handpal},
                                               {"bushGardener", bush_gardener},
                                               {"smilePoint", Anchor({"bushSmile"})},
                                               {"meetingPoint", Anchor({"handpal", "meeting"})},
                                               {"sculpturePoint", Anchor({"sculpture"})},
                                               {"handpal", handpal},
                                               {"susWell", Examine({"colTextGardenSusWell"}, true)},
                                               {"sculpture", Examine({"colTextGardenSculpture_0",
                                                                      "colTextGardenSculpture_1",
                                                                      "colTextGardenSculpture_2"},
                                                                     true)},
                                               {"tired", Examine({"colTextGardenTired"}, true)},
                                               {"handyCabin",
                                                Examine({"colTextHandyPalCabin"}, true)},
                                               {"looksFun", Examine({"colTextGardenLooksFun"})},
                                               {"offLimits", Examine({"colTextOffLimits"}, true)},
                                               {"noBack", Examine({"colTextGardenNoBackNow"})},
                                               {"buried", Examine({"colTextGardenBuried"})}}});

}  // namespace

// The screens of the in-fiction garden game that the garden leads into: the host's scenes, the
// spare task and failure screens, the unreached spray and entrance screens, the cabin at night and
// the Boxers' show.
#include "core/oSettings.h"
#include "dialogue/actors/oGardenRida.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/rooms/room_common.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace {

constexpr int kPaintColourStart = 8;
constexpr double kCabinOutsideCameraSpeed = 0.01;

const rt::RoomCodeRegistrar rida("qmrRida", {nullptr,
                                             {{"camera", CameraOn(oGardenRida::object_type())}}});

const rt::RoomCodeRegistrar rida4("qmrRida4", {[] {
                                                 for (const char* l : {"Eyes", "FX", "Shake"})
                                                   rt::layer_set_visible(l, false);
                                               },
                                               {}});

// qmrTask3 and qmrRidaGameOverDay2 belong to the planting task (garden_show.cpp).

// The guide's boxes, each named for the stage of the figure it belongs to.
Preset spray_stage(int stage) {
  return [stage](rt::Instance& i) { static_cast<oCollisionB&>(i).order = stage; };
}

const rt::RoomCodeRegistrar spray("qmrSpray",
                                  {nullptr,
                                   {{"paint", Fields({{"c", double(kPaintColourStart)}})},
                                    {"stage0", spray_stage(0)},
                                    {"stage1", spray_stage(1)},
                                    {"stage2", spray_stage(2)},
                                    {"stage3", spray_stage(3)}}});

void cabin_outside_camera(rt::Instance& i) {
  CameraOn("oCTSCabinOutside")(i);
  static_cast<oCamera&>(i).spd = kCabinOutsideCameraSpeed;
}

const rt::RoomCodeRegistrar cabin_outside(
    "qmrCabinOutside",
    {nullptr, {{"camera", cabin_outside_camera}}});

// The Boxers' close-up: their music from its start, at full gain, under the whole meeting.
const rt::RoomCodeRegistrar boxers_show("qmrBoxers", {[] {
                                                        StopSound("aBoxers");
                                                        Gain("aBoxers", 1, 1);
                                                        LoopSound("aBoxers");
                                                        ShowLights();
                                                      },
                                                      {}});

}  // namespace

// The in-fiction garden show's screens: the planting task of both days (qmrTask1, qmrTask2 and
// the unreached qmrTask3), the failure rooms where the host reacts to a lost try, and the show
// room qmrRida2 that a won task returns to.
#include <string_view>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/minigame_util.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oGardenStart.h"
#include "minigames/oShovel.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/room_common.h"

namespace {

constexpr int kDirectorCallFrames = 200;

template <class T>
T& Ensure() {
  if (T* t = rt::instance_first<T>()) return *t;
  return *rt::instance_create_depth<T>(0, 0, 0);
}

// The camera is placed first, so the controller made here still steps before everything else.
void camera_on_shovel(rt::Instance& i) {
  EnsureController();
  static_cast<oCamera&>(i).follow = CameraTarget(oShovel::object_type());
}

void camera_still(rt::Instance&) {
  EnsureController();
}

void task1() {
  Ensure<oCTSGardening>();
  rt::layer_set_visible("Test", false);
}

void task2() {
  rt::instance_create_depth<oGardenStart>(160, rt::room_height() / 2.0, 0);
  Ensure<oCTSGardeningDay2>();
}

void task3() {
  rt::instance_create_depth<oGardenStart>(160, rt::room_height() / 2.0, 0);
  if (oSettings* s = Controller()) s->cutscene = -2;
}

void rida2() {
  WriteCheckpoint("qmrRida2");
  oCTSGardening& c = Ensure<oCTSGardening>();
  // The afternoon director asks for the host's scene; until it is in, the controller's own timer
  // asks at the director's moment.
  if (const rt::ObjectType* director = rt::object_find("oCTSqmrRida2")) {
    if (rt::instance_number(*director) == 0) rt::instance_create_layer(0, 0, "Instances", *director);
  } else {
    minigames::WaitingFor("oCTSqmrRida2", "qmrRida2");
    c.alarm[kGardeningDirectorStandIn] = kDirectorCallFrames;
  }
}

void game_over() {
  if (oCTSGardening* c = GardeningController()) c->accept = true;
}

void game_over_day2() {
  if (oCTSGardeningDay2* c = rt::instance_first<oCTSGardeningDay2>()) c->accept = true;
}

const rt::RoomCodeRegistrar task1_code("qmrTask1", {task1, {{"camera", camera_on_shovel}}});
const rt::RoomCodeRegistrar task2_code("qmrTask2", {task2, {{"camera", camera_on_shovel}}});
const rt::RoomCodeRegistrar task3_code("qmrTask3", {task3, {{"camera", camera_on_shovel}}});
const rt::RoomCodeRegistrar rida2_code("qmrRida2", {rida2, {{"camera", camera_still}}});
const rt::RoomCodeRegistrar over_code("qmrRidaGameOver", {game_over, {{"camera", camera_still}}});
const rt::RoomCodeRegistrar over2_code("qmrRidaGameOverDay2",
                                       {game_over_day2, {{"camera", camera_still}}});

}  // namespace

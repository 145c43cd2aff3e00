#include "chases/oHandThing.h"

#include <array>

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"

namespace {
// The role the woods give the camera point placed for the catch.
constexpr const char* kCatchRole = "caught";
// By facing 0, 45 ... 315.
const std::array<rt::Sprite, 8> kWalk{sHandThingRightWalk,   sHandThingUpRightWalk,
                                      sHandThingUpWalk,      sHandThingUpLeftWalk,
                                      sHandThingLeftWalk,    sHandThingDownLeftWalk,
                                      sHandThingDownWalk,    sHandThingDownRightWalk};
}  // namespace

void oHandThing::ChooseSprite() {
  sprite_index = kWalk[static_cast<size_t>(face / 45) % kWalk.size()];
}

void oHandThing::DrawShadow() {
  rt::draw_sprite(sHandThingShadow, 0, x, y);
}

void oHandThing::Kill(oMousePlayer& hand) {
  chases::EndEveryJumpscare();
  rt::instance_create_depth<oJumpscareHand>(0, 0, world::kTopDepth);
  if (rt::layer_exists("Blur")) rt::layer_set_visible("Blur", true);
  // The camera turns to the point the room placed for the catch; without one the view stays.
  if (oCamera* cam = rt::instance_first<oCamera>()) {
    if (rt::Instance* p = cts::NamedRole(kCatchRole))
      cam->follow = p;
    else
      cam->follow = CameraTarget();
  }
  GridChaser::Kill(hand);
  // The Hand stands too, not only frozen: a room's props may let go of `idle` every frame (the
  // second woods' chest does), and the kill must hold it until the woods are entered again.
  hand.state = "IDLE";
}

RT_DEFINE_OBJECT(oHandThing)

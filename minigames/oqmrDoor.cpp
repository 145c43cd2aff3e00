/*
 * Drives a door through a chain of alarms that ends in a room change. The fade-in runs on its own
 * from creation, while the waking and the cymbal wait for their timers to be armed from outside.
 * From the cymbal on, each alarm arms the next, so the intro follows 50 + 400 = 450 frames later.
 */
#include "minigames/oqmrDoor.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "cursor/oMouseQmr.h"
#include "minigames/minigame_util.h"
#include "minigames/oWatcherTalk.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeWhite.h"

namespace {

constexpr int kAppearFrames = 300;
constexpr double kFadeInPerFrame = 0.02;  // whole after 50 frames
constexpr double kCursorX = 288, kCursorY = 154;
constexpr int kWatcherTurnFrames = 300;
constexpr double kHoldFrame = 7;
constexpr int kCymbalToWhiteFrames = 50;
constexpr int kWhiteToIntroFrames = 400;

// The door's chain; timers 1 and 2 are armed by the Watcher's scenes.
enum Timer { kAppear = 0, kWake = 1, kCymbal = 2, kWhite = 3, kIntro = 4 };

}  // namespace

void oqmrDoor::on_create() {
  sprite_index = sqmrDoor;
  image_index = 0;
  image_speed = 0;
  image_alpha = 0;
  alarm[kAppear] = kAppearFrames;
}

void oqmrDoor::on_step() {
  // The cap lands on exactly 1, where the test turns false and the fade ends.
  if (a && image_alpha < 1) image_alpha = std::min(1.0, image_alpha + kFadeInPerFrame);
}

void oqmrDoor::on_alarm(int n) {
  switch (n) {
    case kAppear:
      a = true;
      rt::instance_create_layer<oMouseQmr>(kCursorX, kCursorY, "Jumpscare");
      break;
    case kWake:
      minigames::Play(aJingle);
      minigames::Stop(aAmbience3);
      // The Watcher freezes on its current frame; its own alarm 0 sets the speed back to 1 when
      // the turn begins, 300 frames on.
      rt::with<oWatcherTalk>([](oWatcherTalk& w) {
        w.image_speed = 0;
        w.alarm[0] = kWatcherTurnFrames;
      });
      sprite_index = sqmrDoor;
      image_index = 0;
      image_speed = 1;
      break;
    case kCymbal:
      minigames::Stop(aTension);
      minigames::Play(aReverseCymbal);
      alarm[kWhite] = kCymbalToWhiteFrames;
      break;
    case kWhite:
      rt::instance_create_depth<oFadeInWhite>(x, y, world::kTopDepth);
      alarm[kIntro] = kWhiteToIntroFrames;
      break;
    case kIntro:
      rt::room_goto(rt::room_get_index("qmrIntro"));
      break;
    default:
      break;
  }
}

void oqmrDoor::on_animation_end() {
  // The prelude plays once and rests on its last frame; the opening gives way to the open door.
  if (sprite_index == sqmrDoor) {
    image_index = kHoldFrame;
    // A stopped animation reaches no further end, so the door stays on frame 7 until its sprite or
    // speed is changed.
    image_speed = 0;
  } else if (sprite_index == sqmrDoorOpen) {
    sprite_index = sqmrDoorOpened;
    image_index = 0;
  }
}

void oqmrDoor::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
}

RT_DEFINE_OBJECT(oqmrDoor)

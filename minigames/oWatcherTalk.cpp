/*
 * Runs four Watcher animations whose current sprite or state decides what the end of an animation
 * leads to. The talking one goes from sprite to sprite and opens dialogue scenes on the way; its
 * turn starts when its alarm 0 is armed, as the door in oqmrDoor does. The others stand alone: a
 * blink loop, a title figure that can be picked once it rises, and a credits picture.
 */
#include "minigames/oWatcherTalk.h"

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/verbs.h"

namespace {

constexpr double kSceneDepth = -999999999;
constexpr double kTurnRepeatFrom = 6;
constexpr double kBlinkRepeatFrom = 3;
constexpr int kTurnFrames = 200;
constexpr int kTitleWatcherRiseFrames = 3500;

// Guards against a second copy while the scene exists; once it has gone, the same call opens it
// again.
void OpenSceneOnce(const char* scene, double depth) {
  if (!minigames::ExistsNamed(scene)) minigames::CreateNamedAtDepth(scene, 0, 0, depth);
}

}  // namespace

void oWatcherTalk::on_create() {
  sprite_index = sWatcherAppear;
  image_index = 0;
}

void oWatcherTalk::on_alarm(int n) {
  if (n == 0) {
    sprite_index = sWatcherTurn;
    image_index = 0;
    image_speed = 1;
    alarm[1] = kTurnFrames;
  } else if (n == 1) {
    minigames::CreateNamed("oTextGardenWatcher3", x, y, "Instances");
    sprite_index = sWatcherShake;
    image_index = 0;
  }
}

void oWatcherTalk::on_animation_end() {
  if (sprite_index == sWatcherAppear) {
    sprite_index = sWatcherTalk;
  } else if (sprite_index == sWatcherTurn) {
    // Skips the first frames on a repeat, so the turn loops from frame 6 until alarm 1 changes the
    // sprite, 200 frames after the turn began.
    image_index = kTurnRepeatFrom;
  } else if (sprite_index == sWatcherTransform) {
    sprite_index = sWatcherRida;
    OpenSceneOnce("oTextGardenWatcherRida", kSceneDepth);
  } else if (sprite_index == sWatcherDetransform) {
    sprite_index = sWatcherTalk;
    OpenSceneOnce("oTextGardenWatcherRida1", kSceneDepth);
  } else if (sprite_index == sWatcherShakeDie) {
    rt::instance_destroy(this);
  }
}

void oWatcherTalk1::on_create() {
  sprite_index = sWatcherBlink;
  visible = false;
  image_index = 0;
  image_speed = 0;
}

void oWatcherTalk1::on_animation_end() {
  if (sprite_index == sWatcherBlink) image_index = kBlinkRepeatFrom;
}

void oWatcherBG::on_create() {
  sprite_index = sWatcherBG;
  image_speed = 0;
  alarm[0] = kTitleWatcherRiseFrames;
}

void oWatcherBG::on_alarm(int n) {
  if (n != 0) return;
  image_speed = 1;
  state = "UP";
}

void oWatcherBG::on_step() {
  if (state != "UP") return;
  // The press counts only in a frame where the cursor overlaps the figure, and only from the rise
  // until the end of that animation, when the figure is destroyed.
  oMouse* cursor = rt::instance_place<oMouse>(*this, x, y);
  if (!cursor || !rt::verb_check_pressed("interact")) return;
  const rt::Room glitch = rt::room_get_index("qmrGlitch");
  if (glitch.valid()) rt::room_goto(glitch);
  minigames::Stop(aGardenTitle);
  rt::instance_destroy(cursor);
  rt::instance_destroy(this);
}

void oWatcherBG::on_animation_end() {
  if (state == "UP") rt::instance_destroy(this);
}

void oWatcherCredits::on_create() {
  sprite_index = sWatcherCredits;
}

void oWatcherCredits::on_draw() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_colour(rt::c_white);
  draw_self();
}

void oWatcherCredits::on_animation_end() {
  // The second sprite fails this test, so it loops and the laugh sounds once.
  if (sprite_index != sWatcherCredits) return;
  sprite_index = sWatcherCredits1;
  image_index = 0;
  minigames::Play(aLaugh);
}

RT_DEFINE_OBJECT(oWatcherTalk)
RT_DEFINE_OBJECT(oWatcherTalk1)
RT_DEFINE_OBJECT(oWatcherBG)
RT_DEFINE_OBJECT(oWatcherCredits)

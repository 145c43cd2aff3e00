/*
 * Fades a full-screen picture in, then lets left and right swap it together with the Hand's sprite
 * until "interact" closes it. Closing shakes the screen, changes the sounds and sets an alarm on
 * the nightmare's director, which is how control passes on.
 */
#include "dialogue/oStayLeave.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oStayLeave)

namespace {

constexpr double kFadeStep = 0.01;  // 100 frames of fade-in, deaf to every input
constexpr double kShown = 50;       // far past opaque: the picture stays fully shown
constexpr double kShakePx = 4;
constexpr double kShakeFrames = 15;
constexpr int kNightmareGoesOnFrames = 150;

void play(const char* sound) {
  if (const rt::Sound s = rt::sound_find(sound); s.valid()) rt::audio_play_sound(s, 0, false);
}

void hand_picture(rt::Sprite s) {
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->sprite_index = s;
}

}  // namespace

void oStayLeave::on_create() {
  // The picture's own look before any lean; the art may give it a neutral one.
  if (!sprite_index.valid()) sprite_index = sStayLeave;
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
    h->state = "IDLE";
    h->idle = true;
  }
}

void oStayLeave::on_step() {
  if (a <= 1) {
    a += kFadeStep;
    return;
  }
  // Jumping to 50 keeps the test above false from now on; resetting `a` to 1 or less would start
  // the fade again and block input.
  a = kShown;
  if (global.keyRightPressed) {
    sprite_index = sStayLeave;
    play("aScrollUp");
    hand_picture(sHandRight);
  }
  // Left is handled after right, so pressing both in one frame plays both sounds and leaves the
  // left picture and hand.
  if (global.keyLeftPressed) {
    sprite_index = sStayLeave1;
    play("aScrollDown");
    hand_picture(sHandLeft);
  }
  if (rt::verb_check_pressed("interact")) {
    // Nothing after this call in the block touches a member, so the order holds whatever the
    // destroy does to this object.
    rt::instance_destroy(this);
    screenshake(kShakePx, kShakeFrames);
    hand_picture(sHandDown);
    if (const rt::Sound s = rt::sound_find("aAmbienceScary2"); s.valid()) rt::audio_stop_sound(s);
    play("aStop");
    play("aJumpscareHide");
    if (rt::Instance* director = world::first_named("oCTSNightmareHand"))
      director->alarm[4] = kNightmareGoesOnFrames;
  }
}

void oStayLeave::on_draw_gui() {
  rt::draw_sprite_ext(sprite_index, image_index, 0, 0, 1, 1, 0, rt::c_white, a);
}

void oStayLeave::dump_fields(nlohmann::json& out) const {
  out["a"] = a;
}

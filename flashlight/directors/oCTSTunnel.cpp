/*
 * Runs the tunnel sequence as a chain of states: on_step acts on the current one and takes it from
 * MOVE through GRAB to PULL, and an alarm makes the last move to GRABBED. The director begins in
 * the empty state, where on_step does nothing, and the crawl starts once MOVE is written to the
 * public field. Alarms also open the two text scenes and time the shake.
 */
#include "flashlight/directors/oCTSTunnel.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {

enum Timer { kTimerScene = 0, kTimerTaunt = 1, kTimerGrabbed = 2, kTimerShake = 3 };
constexpr int kSceneFrames = 200, kTauntFrames = 200, kGrabbedFrames = 20, kShakeFrames = 40;
constexpr double kCrawlPxPerFrame = 0.1;
constexpr int kCrawlSoundFrameA = 2, kCrawlSoundFrameB = 7;
constexpr int kRestFrame = 4;
constexpr int kPullFromFrame = 10;
constexpr double kShakeMagnitude = 4, kShakeLength = 9;
constexpr double kSceneDepth = -99999999;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 1, false);
}

}  // namespace

void oCTSTunnel::on_create() {
  sprite_index = sPlayerTunnel;
  image_speed = 0;
  alarm[kTimerScene] = kSceneFrames;
}

void oCTSTunnel::on_step() {
  if (state == "MOVE") {
    if (global.keyDown) {
      y += kCrawlPxPerFrame;
      sprite_index = sPlayerTunnelCrawl;
      image_speed = 1;
      const int frame = static_cast<int>(std::floor(image_index));
      // An animation frame can last several steps, so the playing check keeps the crawl sound from
      // stacking on itself.
      if ((frame == kCrawlSoundFrameA || frame == kCrawlSoundFrameB) && !rt::audio_is_playing(aCrawlTunnel))
        play(aCrawlTunnel);
    } else {
      sprite_index = sPlayerTunnel;
      image_index = kRestFrame;
      image_speed = 0;
    }
    if (y > kGrabBelowY) {
      rt::audio_stop_sound(aAmbienceSlow);
      play(aSpiderWeb);
      state = "GRAB";
      sprite_index = sPlayerTunnelGrab;
      image_index = 0;
      image_speed = 1;
    }
  } else if (state == "GRAB") {
    sprite_index = sPlayerTunnelGrab;
    // Armed afresh on each GRAB step, so it runs down only once the state has left GRAB. The last
    // arming falls in the same step as the 20-frame alarm below, which puts the 40-frame shake
    // about 20 frames into GRABBED.
    alarm[kTimerShake] = kShakeFrames;
    if (image_index > kPullFromFrame) {
      state = "PULL";
      alarm[kTimerGrabbed] = kGrabbedFrames;
    }
  } else if (state == "PULL") {
    if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = rt::instance_first<oPoint>();
    rt::layer_set_visible("Blur", true);
  } else if (state == "GRABBED") {
    rt::layer_set_visible("Blur", false);
  }
}

void oCTSTunnel::on_alarm(int n) {
  switch (n) {
    case kTimerScene: strand::OpenScene("oTextTunnel", x, y, kSceneDepth); break;
    case kTimerGrabbed:
      if (const oPoint* p = rt::instance_first<oPoint>()) y = p->y;
      sprite_index = sPlayerTunnelGrabbed;
      image_index = 0;
      image_speed = 1;
      state = "GRABBED";
      rt::layer_set_visible("Blur", false);
      alarm[kTimerTaunt] = kTauntFrames;
      break;
    case kTimerShake: screenshake(kShakeMagnitude, kShakeLength); break;
    case kTimerTaunt: strand::OpenScene("oTextAragorGrab", x, y, 0, "Text"); break;
    default: break;
  }
}

void oCTSTunnel::on_animation_end() {
  // These three play once and hold their last frame; the crawl sprite is left out so that it keeps
  // looping while the key is down.
  if (sprite_index == sPlayerTunnel || sprite_index == sPlayerTunnelGrab || sprite_index == sPlayerTunnelGrabbed) {
    image_index = rt::sprite_get_number(sprite_index) - 1;
    image_speed = 0;
  }
}

void oCTSTunnel::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
}

RT_DEFINE_OBJECT(oCTSTunnel)

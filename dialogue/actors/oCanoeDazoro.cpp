/*
 * Plays the moment the fish strikes, all in one call of timer 0: the sounds, the fish itself, a
 * shake, the figure lifted and the lantern turned into a white glow. Drawing is separate and only
 * lays the mouth over his current picture while `talk` is set.
 */
#include "dialogue/actors/oCanoeDazoro.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "world/camera/oCamera.h"
#include "world/light/lights.h"

namespace {
constexpr double kEatX = 807, kEatY = 385;
constexpr double kFishGain = 0.5, kSplashGain = 0.15;
constexpr double kShake = 10, kShakeFrames = 10;
constexpr double kFigureUpPx = 70;
// The lantern becomes a white glow over the whole screen, riding with the camera.
constexpr double kGlowScale = 100, kGlowOffsetY = -20;
}  // namespace

void oCanoeDazoro::on_alarm(int n) {
  if (n != 0) return;
  // The fish takes the boat.
  cts::Gain(aJumpscareFish, kFishGain);
  cts::Play(aJumpscareFish);
  cts::Play(aJumpscareFish1);
  cts::Gain(aWaterSplash, kSplashGain);
  cts::Play(aWaterSplash);
  cts::CreateOnLayer("oLakeEvilFishEat", kEatX, kEatY, "Fish");
  cts::Shake(kShake, kShakeFrames);
  // Y grows downward, so subtracting lifts the figure by 70 px; if there is none, the rest still
  // runs.
  if (rt::Instance* f = cts::NamedRole(lake_scenes::kFigure)) f->y -= kFigureUpPx;
  const oCamera* cam = rt::instance_first<oCamera>();
  rt::with<oLightLantern>([&](oLightLantern& l) {
    l.image_xscale = l.image_yscale = kGlowScale;
    l.a = l.aMax = 1;
    l.c = rt::c_white;
    l.follow = cam ? cam->handle() : rt::noone;
    l.offsetx = 0;
    l.offsety = kGlowOffsetY;
  });
}

void oCanoeDazoro::on_draw() {
  draw_self();
  // The mouth uses the canoe picture's own frame number, so the two stay in step.
  if (talk) rt::draw_sprite(sCanoePlayerRightTalk, image_index, x, y);
}

void oCanoeDazoro::dump_fields(nlohmann::json& out) const { out["talk"] = talk; }

RT_DEFINE_OBJECT(oCanoeDazoro)

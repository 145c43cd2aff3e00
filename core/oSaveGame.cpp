/*
 * Fades an icon in and out by stepping its alpha, with the alarm switching the direction.
 */
#include "core/oSaveGame.h"

#include "runtime/assets.h"

RT_DEFINE_OBJECT(oSaveGame)

namespace {
constexpr double kDepth = -999999999999.0;
constexpr int kFadeInFrames = 60;
constexpr double kAlphaPerFrame = 0.03;
}  // namespace

void oSaveGame::on_create() {
  sprite_index = rt::sprite_find("sSaveGame");
  image_alpha = 0;
  fade = true;
  alarm[0] = kFadeInFrames;
}

void oSaveGame::on_alarm(int n) {
  if (n == 0) fade = false;
}

void oSaveGame::on_step() {
  // Alpha is not capped: 60 steps of 0.03 reach about 1.8, so fading out takes about as long.
  image_alpha += fade ? kAlphaPerFrame : -kAlphaPerFrame;
  if (image_alpha < 0) rt::instance_destroy(this);
}

void SaveIconShow() {
  if (!rt::instance_exists<oSaveGame>()) rt::instance_create_depth<oSaveGame>(0, 0, kDepth);
}

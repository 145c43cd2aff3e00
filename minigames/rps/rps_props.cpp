/*
 * Moves and fades the background props and times the count-in's beats. A paper leaves by its own
 * life timer, while rocks and scissors stay until FadeOut is called, which starts the fade and
 * arms the alarm that destroys them. The count-in arms its four alarms at creation and goes early
 * if the hand starts to move or a result shows. Paper and rock choose only their height and speed
 * here and keep the x they were created with.
 */
#include "minigames/rps/rps_props.h"

#include <array>

#include "assets/names.h"
#include "minigames/minigame_util.h"
#include "minigames/oGoodJob.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/draw.h"
#include "runtime/rng.h"

namespace {

constexpr double kPaperTopY = 28, kPaperBottomY = 153;
constexpr double kPaperSpeedMin = 2, kPaperSpeedMax = 6;     // px per frame
constexpr double kPaperDriftMin = 0.2, kPaperDriftMax = 1;   // px per frame
constexpr double kPaperFadeInPerFrame = 0.02;
constexpr int kPaperLifeFrames = 400;
constexpr double kRockTopY = 83, kRockBottomY = 105;
constexpr double kRockSpeedMin = 0.7, kRockSpeedMax = 1;
constexpr double kRockFactorMin = 1.1, kRockFactorMax = 1.6;
constexpr double kFadeInPerFrame = 0.01;
constexpr double kFadeOutPerFrame = 0.1;
constexpr int kGoneAfterFadeFrames = 100;

// A place where the scissors can appear; they don't travel, so the spot holds for their whole
// life.
struct Spot {
  double x, y;
  bool mirrored;
};
constexpr std::array<Spot, 3> kScissorsSpots{{{311, 44, false}, {273, 84, true}, {182, 60, false}}};

// The count-in's four beats, in frames from its creation.
constexpr std::array<int, 4> kBeatFrames{10, 50, 90, 130};
constexpr double kBeatRumble = 0.1, kLastBeatRumble = 0.3;
constexpr int kBeatRumbleFrames = 3, kLastBeatRumbleFrames = 15;

enum PropTimer { kTimerLife = 0, kTimerGone = 1 };

}  // namespace

// --- Paper ---------------------------------------------------------------------------------------

void oPaperRPC::on_create() {
  sprite_index = rt::choose({sRPCPaperBG, sRPCPaperBG1});
  y = rt::random_range(kPaperTopY, kPaperBottomY);
  hspd = rt::random_range(kPaperSpeedMin, kPaperSpeedMax);
  // Size and direction are drawn apart, so a paper climbs or sinks by at least 0.2 px a frame and
  // never flies level.
  vspd = rt::random_range(kPaperDriftMin, kPaperDriftMax) * rt::choose({-1.0, 1.0});
  image_alpha = 0;
  // In 400 frames even the slowest paper covers 800 px (2 px a frame).
  alarm[kTimerLife] = kPaperLifeFrames;
}

void oPaperRPC::on_step() {
  x += hspd;
  y += vspd;
  if (image_alpha < 1) image_alpha += kPaperFadeInPerFrame;
}

void oPaperRPC::on_alarm(int n) {
  if (n == kTimerLife) rt::instance_destroy(this);
}

// --- Rock ----------------------------------------------------------------------------------------

void oRockRPC::on_create() {
  sprite_index = sRPCRockBG;
  y = rt::random_range(kRockTopY, kRockBottomY);
  hspd = rt::random_range(kRockSpeedMin, kRockSpeedMax);
  factor = rt::random_range(kRockFactorMin, kRockFactorMax);
  image_alpha = 0;
}

void oRockRPC::FadeOut() {
  // A second call must change nothing: it would set alpha back to 1 and start the 100 frames
  // again.
  if (fade) return;
  fade = true;
  // A rock still fading in jumps to full alpha first, so the fade out takes about 10 frames; for
  // the rest of the 100 it exists unseen.
  image_alpha = 1;
  alarm[kTimerGone] = kGoneAfterFadeFrames;
}

void oRockRPC::on_step() {
  x += hspd;
  if (fade)
    image_alpha -= kFadeOutPerFrame;
  else if (image_alpha < 1)
    image_alpha += kFadeInPerFrame;
}

void oRockRPC::on_alarm(int n) {
  if (n == kTimerGone) rt::instance_destroy(this);
}

void oRockRPC::on_draw() {
  if (image_alpha <= 0) return;
  draw_self();
  // The copy's x is scaled, not offset, so it also moves faster: with factor 1.5 it stands at 150
  // when the rock is at 100, and at 165 when the rock is at 110.
  rt::draw_sprite_ext(sRPCRockBG1, 0, x * factor, y, 1, 1, 0, rt::c_white, image_alpha);
}

// --- Scissors ------------------------------------------------------------------------------------

void oScissorsRPC::on_create() {
  sprite_index = sRPCScissorsBG;
  const Spot& s = kScissorsSpots[static_cast<size_t>(rt::irandom_range(0, 2))];
  x = s.x;
  y = s.y;
  image_xscale = s.mirrored ? -1 : 1;
  image_alpha = 0;
}

// Unlike the rock, the scissors fade from whatever alpha they have reached.
void oScissorsRPC::FadeOut() {
  if (fade) return;
  fade = true;
  alarm[kTimerGone] = kGoneAfterFadeFrames;
}

void oScissorsRPC::on_step() {
  // Tested before the wait, so a fade out ordered during the 80 hidden frames takes effect at
  // once. Left alone, the scissors are fully visible after about 180 frames: 80 waiting, 100
  // fading in.
  if (fade) {
    image_alpha -= kFadeOutPerFrame;
    return;
  }
  if (wait > 0) {
    --wait;
    return;
  }
  if (image_alpha < 1) image_alpha += kFadeInPerFrame;
}

void oScissorsRPC::on_alarm(int n) {
  if (n == kTimerGone) rt::instance_destroy(this);
}

// --- Count-in ------------------------------------------------------------------------------------

void oCountdownRPC::on_create() {
  // The alarm's number doubles as the beat's index, which on_alarm uses to pick the sound and to
  // make the last beat rumble harder.
  for (size_t n = 0; n < kBeatFrames.size(); ++n) alarm[n] = kBeatFrames[n];
}

void oCountdownRPC::on_step() {
  const oHandyRPC* h = rt::instance_first<oHandyRPC>();
  if ((h && h->state == "MOVE") || ResultShowing()) rt::instance_destroy(this);
}

void oCountdownRPC::on_alarm(int n) {
  static constexpr std::array<rt::Sound, 4> kBeat{aHitRPC1, aHitRPC2, aHitRPC3, aHitRPC4};
  if (n < 0 || n > 3) return;
  minigames::Play(kBeat[static_cast<size_t>(n)]);
  if (n < 3)
    minigames::RumbleConstant(kBeatRumble, kBeatRumbleFrames);
  else
    minigames::RumbleConstant(kLastBeatRumble, kLastBeatRumbleFrames);
}

RT_DEFINE_OBJECT(oPaperRPC)
RT_DEFINE_OBJECT(oRockRPC)
RT_DEFINE_OBJECT(oScissorsRPC)
RT_DEFINE_OBJECT(oCountdownRPC)

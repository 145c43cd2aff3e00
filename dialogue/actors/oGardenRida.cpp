/*
 * Runs the show's host and the helpers around it, mostly as alarms that change a sprite, play
 * sounds, open a scene and arm the next alarm. In the storm, control goes back and forth between
 * the host's alarms and the scenes, which call the Storm methods when they end. on_animation_end
 * decides which pictures hold, loop or change, and hands the remaining sprites to the shared
 * talker rule. The far host, the scare and the two waiting hosts each run a shorter chain of their
 * own, and the rain and the light are drawn over the room.
 */
#include "dialogue/actors/oGardenRida.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/platform.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/talkers.h"
#include "runtime/draw.h"
#include "runtime/math.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"
#include "world/avatar/oMousePlayer.h"

namespace {

// The storm's timers, in frames.
constexpr int kBoxFrames = 210;        // box to its second picture
constexpr int kBox1Frames = 300;       // to the groan
constexpr int kBox2Frames = 150;       // to the second storm scene
constexpr int kDropFrames = 300;       // the drop to the lightning
constexpr int kRainSceneFrames = 130;  // the lightning to the rain scene
constexpr int kLightningFrames = 15;
constexpr int kSadFrames = 380;  // the sad host to the last scene
constexpr int kShakeFrames = 10;
constexpr int kStareFrames = 100;
constexpr double kInFrontDepth = -100, kBehindDepth = 500, kRainDepth = 100;
constexpr double kLastSceneDepth = -9999999999999;
constexpr double kStareFadeDepth = -999999999;
constexpr double kDropSoundFrame = 13, kSadSoundFrame = 30;
constexpr double kShockedLoopFrom = 3;
constexpr double kDownOnCreate = 2;

// oGardenRidaFar
constexpr int kFarMadFrames = 160;
constexpr int kFarDetectFrames = 10;
constexpr double kFarSceneDepth = -9999999999999999;
constexpr double kFarStepFrame = 2;

// oGardenJumpscare
constexpr int kScareFrames = 60;

constexpr int kGlareFrames = 150;
constexpr double kGlareSceneDepth = -9999999;
constexpr int kWaitFrames = 500;
constexpr double kRainAlpha = 0.3;
constexpr double kLightStep = 0.005, kLightNearPx = 10;

// image_index may be fractional, so 13.4 counts as frame 13, and the test can hold for several
// steps in a row.
bool on_frame(const rt::Instance& i, double frame) {
  return std::floor(i.image_index) == frame;
}

}  // namespace

// --- oGardenRida -------------------------------------------------------------------------------

void oGardenRida::on_create() {
  y += kDownOnCreate;
  image_speed = 0;
}

// Timers 5, 6 and 7 follow one another: 210 + 300 + 150 = 660 frames until the second storm scene
// opens. The host sits at 0, 0 and in front for the box pictures until alarm 7 moves it back.
void oGardenRida::StormBox() {
  depth = kInFrontDepth;
  x = 0;
  y = 0;
  image_index = 0;
  image_speed = 1;
  sprite_index = sGardenRidaBox;
  alarm[5] = kBoxFrames;
}

// The lightning strikes after 300 frames and the rain scene opens 130 later, 430 in all. The
// drop's sounds come from on_step, at picture 13.
void oGardenRida::StormDrop() {
  image_index = 0;
  image_speed = 1;
  sprite_index = sGardenRidaDrop;
  alarm[0] = kDropFrames;
}

void oGardenRida::StormSad() {
  image_index = 0;
  image_speed = 1;
  sprite_index = sGardenRidaSad;
  alarm[3] = kSadFrames;
}

void oGardenRida::StareEnds() {
  image_index = 0;
  image_speed = 0;
  alarm[2] = kStareFrames;
}

void oGardenRida::on_step() {
  // Each sound only when it is not already playing: once per pass through the frame.
  if (sprite_index == sGardenRidaDrop && on_frame(*this, kDropSoundFrame)) {
    cts::PlayUnlessPlaying(aRainDrop);
    cts::PlayUnlessPlaying(aGardenerHuh);
  }
  if (sprite_index == sGardenRidaSad && on_frame(*this, kSadSoundFrame)) {
    cts::PlayUnlessPlaying(aWhistle);
    cts::PlayUnlessPlaying(aGardenerHmm);
  }
}

void oGardenRida::on_alarm(int n) {
  switch (n) {
    case 5:
      cts::Play(aHorror);
      sprite_index = sGardenRidaBox1;
      alarm[6] = kBox1Frames;
      break;
    case 6:
      image_index = 0;
      image_speed = 1;
      cts::Play(aGardenerGroan);
      sprite_index = sGardenRidaBox2;
      alarm[7] = kBox2Frames;
      break;
    case 7:
      // Undoes StormBox's move and depth. The speed is set to 1 again because the end of
      // sGardenRidaBox2 may have stopped the animation.
      depth = kBehindDepth;
      x = xstart;
      y = ystart;
      image_index = 0;
      image_speed = 1;
      sprite_index = sGardenRida;
      cts::OpenSceneAt("oTextGardenRida3_1", kInFrontDepth, x, y);
      break;
    case 0:
      cts::Play(aLightningStrike);
      cts::ShowLayer("Thunder", true);
      cts::ShowLayer("Thunder1", true);
      RumblePulse(1, 0, 4, 14);
      cts::CreateAtDepth("oParticlesSetup", 0, 0, kRainDepth);
      cts::CreateAtDepth("oParticleSnow", 0, 0, kRainDepth);
      rt::instance_create_depth<oGardenRain>(0, 0, kRainDepth);
      cts::Play(aRainInside, true);
      // Both timers count from the strike: alarm 8 takes the thunder layers away after 15 frames,
      // long before alarm 1 opens the scene at 130.
      alarm[1] = kRainSceneFrames;
      alarm[8] = kLightningFrames;
      break;
    case 8:
      cts::ShowLayer("Thunder", false);
      cts::ShowLayer("Thunder1", false);
      break;
    case 1:
      cts::OpenSceneAt("oTextGardenRidaRain", 0);
      break;
    case 3:
      cts::OpenSceneAt("oTextGardenRidaRain1", kLastSceneDepth);
      break;
    case 4:
      cts::ShowLayer("Shake", false);
      break;
    case 2:
      cts::FadeTo(rt::no_room, 30, kStareFadeDepth, true)->x = x;
      break;
    default:
      break;
  }
}

void oGardenRida::on_animation_end() {
  // Both hold their last picture, index 11 of 12 for instance, until an alarm or the next Storm
  // step takes over.
  if (sprite_index == sGardenRidaBox2 || sprite_index == sGardenRidaDrop) {
    image_index = image_number() - 1;
    image_speed = 0;
  } else if (sprite_index == sGardenRidaSad) {
    // The end of the sad animation, not a timer, brings the shock. Alarm 3 from StormSad runs
    // independently of it and opens the last scene.
    cts::Play(aCowbell);
    cts::ShowLayer("Shake", true);
    alarm[4] = kShakeFrames;
    image_index = 0;
    sprite_index = sGardenRidaShocked;
  } else if (sprite_index == sGardenRidaShocked) {
    // Pictures 0 to 2 play once; after that the loop runs from 3 to the end.
    image_index = kShockedLoopFrom;
  } else {
    TalkerAnimationEnd(*this);
  }
}

void oGardenRida::dump_fields(nlohmann::json& out) const {
  out["turn"] = turn;
}

// --- oGardenRidaFar ----------------------------------------------------------------------------

void oGardenRidaFar::on_create() {
  sprite_index = sGardenRidaFarMad;
  cts::Play(aGardenerGroan);
  cts::ShowLayer("Hands", false);
  cts::ShowLayer("Hands_1", true);
  alarm[0] = kFarMadFrames;
  AchievementUnlock("CH1GARDEN_TIRED");
}

void oGardenRidaFar::on_step() {
  if (sprite_index == sGardenRidaFarMad && on_frame(*this, kFarStepFrame))
    cts::PlayUnlessPlaying(aFootstepGrassShort);
}

void oGardenRidaFar::on_alarm(int n) {
  if (n == 0) {
    image_index = 0;
    sprite_index = sGardenRidaFarMadEnd;
  } else if (n == 1) {
    // From here on TalkerAnimationEnd gets INT_MAX instead of 0 as its second argument, ten frames
    // after the scene opened.
    detect = true;
  }
}

void oGardenRidaFar::on_animation_end() {
  if (sprite_index == sGardenRidaFarMadEnd) {
    shadow = true;
    cts::OpenSceneAt("oTextGardenRidaGameOver3", kFarSceneDepth);
    alarm[1] = kFarDetectFrames;
    // Until the scene gives it its first talk sprite it holds the end of its walk.
    image_index = image_number() - 1;
    // A stopped animation does not end again, so the scene above is opened once. The return keeps
    // the talker rule away from this held picture.
    image_speed = 0;
    return;
  }
  // The first line may only hold once the scene has run its first frames.
  TalkerAnimationEnd(*this, detect ? INT_MAX : 0);
}

void oGardenRidaFar::on_draw() {
  if (shadow)
    rt::draw_sprite_ext(sGardenRidaFar_Shadow, 0, x, y, 1, 1, 0, rt::c_white, image_alpha);
  draw_self();
}

void oGardenRidaFar::dump_fields(nlohmann::json& out) const {
  out["shadow"] = shadow;
  out["detect"] = detect;
}

// --- oGardenJumpscare --------------------------------------------------------------------------

void oGardenJumpscare::on_create() {
  for (int k = 0; k < 3; ++k) cts::Play(aGlitch);
  alarm[0] = kScareFrames;
  RumbleConstant(0.7, 0, kScareFrames);
}

void oGardenJumpscare::on_step() {
  // Whatever resumes the show's music meanwhile, the scare keeps it paused.
  if (rt::audio_is_playing(aGarden)) rt::audio_pause_sound(aGarden);
}

void oGardenJumpscare::on_alarm(int n) {
  if (n != 0) return;
  cts::OpenScene("oTextGardenRidaYes");
  cts::Stop(aGlitch);
  rt::audio_resume_sound(aGarden);
  AchievementUnlock("CH1GARDEN_NO");
  cts::ShowLayer("Zoom", false);
  // Has to go together with the resume above: if the scare stayed, its next step would pause
  // aGarden again.
  rt::instance_destroy(this);
}

// --- The waiting hosts -------------------------------------------------------------------------

void oGardenRidaGlare::on_create() {
  sprite_index = sGardenRidaGlare;
  alarm[0] = kGlareFrames;
}

void oGardenRidaGlare::on_alarm(int n) {
  if (n == 0) cts::OpenSceneAt("oTextGardenRidaRain2", kGlareSceneDepth);
}

void oGardenRidaGlare::on_animation_end() {
  // The first glare runs once; after the change this test no longer matches, so sGardenRidaGlare1
  // loops while the timer counts.
  if (sprite_index == sGardenRidaGlare) sprite_index = sGardenRidaGlare1;
}

void oGardenRidaWait::on_create() {
  alarm[0] = kWaitFrames;
}

void oGardenRidaWait::on_alarm(int n) {
  if (n != 0) return;
  // The room is tested when the 500 frames are over, not at creation. In another room nothing is
  // created, and the waiting host still removes itself.
  if (cts::Here() == "qmrRida5") cts::CreateOnLayer("oTextGardenWatcher1", 0, 180, "Instances");
  rt::instance_destroy(this);
}

// --- Overlays ----------------------------------------------------------------------------------

void oGardenRain::on_create() {
  sprite_index = sGardenRain;
}

// Drawn with the fixed alpha 0.3, so image_alpha has no effect on the rain.
void oGardenRain::on_draw() {
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, kRainAlpha);
}

void oGardenLight::on_create() {
  image_alpha = 0;
}

// The light eases in and out: at 0.005 a frame it takes 200 frames from 0 to 1. The Hand must be
// nearer than 10 px; at exactly 10 the light dims. Without a Hand the alpha stays where it is.
void oGardenLight::on_step() {
  const oMousePlayer* h = cts::Hand();
  if (!h) return;
  if (rt::point_distance(x, y, h->x, h->y) < kLightNearPx)
    image_alpha = std::min(1.0, image_alpha + kLightStep);
  else
    image_alpha = std::max(0.0, image_alpha - kLightStep);
}

void oGardenLight::on_draw() {
  rt::draw_set_colour(rt::c_white);
  rt::draw_set_alpha(image_alpha);
  rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
  // Without this, later drawing would take on the light's alpha.
  rt::draw_set_alpha(1);
}

RT_DEFINE_OBJECT(oGardenRida)
RT_DEFINE_OBJECT(oGardenRidaFar)
RT_DEFINE_OBJECT(oGardenJumpscare)
RT_DEFINE_OBJECT(oGardenRidaGlare)
RT_DEFINE_OBJECT(oGardenRidaWait)
RT_DEFINE_OBJECT(oGardenRain)
RT_DEFINE_OBJECT(oGardenLight)

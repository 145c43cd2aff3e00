// oCTSRidaGun: the gun scene in Dazoro's cabin (made by the end of Rida's confrontation there).
// Its film is drawn over the view; between its pictures the cabin shows, with the gardener figure
// (oFishRidaWoods, Rida and Dazoro in one picture) posed beat by beat. Halfway it opens the gun
// talk, whose end shows the last picture and hands back timer 7; the director stays in the room.
#include <cmath>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/actors/oFishRidaWoods.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/overlays.h"

namespace {
constexpr int kOpenFrames = 200, kDarkFrames = 50, kBangShakeFrames = 15, kLookFrames = 60,
              kWooshFrames = 50, kHitFrames = 90, kTalkFrames = 170, kSecondHitFrames = 100,
              kHideFrames = 120, kPushEndTalkFrames = 130;
constexpr double kBangX = 110, kBangY = 8, kBangDepth = -99999;
constexpr double kTalkDepth = -999999999;
// Sounds tied to pictures of the gun film.
constexpr int kWoodFrame = 3, kWooshFrame = 8, kReloadFrame = 9;

constexpr double kEnvSustain = 0.2;
constexpr int kEnvDecay = 30, kEnvHold = 60, kEnvRelease = 160;
void Envelope(double peak) {
  RumbleEnvelope(peak, kEnvSustain, 0, 0, kEnvDecay, kEnvHold, kEnvRelease);
}
constexpr double kOpenPeak = 0.1, kHitPeak = 0.5, kSecondHitPeak = 0.2;
constexpr double kBangRumble = 0.3, kBangPan = -1;
constexpr int kBangRumbleFrames = 10;

oFishRidaWoods* Gardener() { return rt::instance_first<oFishRidaWoods>(); }

void Pose(rt::Sprite s, double frame, double speed) {
  if (oFishRidaWoods* g = Gardener()) {
    g->sprite_index = s;
    if (frame >= 0) g->image_index = frame;
    if (speed >= 0) g->image_speed = speed;
  }
}
}  // namespace

class oCTSRidaGun : public CutsceneDirector {
  RT_OBJECT(oCTSRidaGun, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sRidaGunStart;
    image_index = 0;
    image_speed = 1;
    cts::Play(aMonsterFound);
    Envelope(kOpenPeak);
    alarm[0] = kOpenFrames;
  }
  void on_step() override {
    if (sprite_index != sRidaGun) return;
    switch (static_cast<int>(std::floor(image_index))) {
      case kWoodFrame: cts::PlayUnlessPlaying(aHitWood); break;
      case kWooshFrame: cts::PlayUnlessPlaying(aCinematicWoosh); break;
      case kReloadFrame: cts::PlayUnlessPlaying(aGunReload); break;
      default: break;
    }
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        visible = false;
        alarm[1] = kDarkFrames;
        break;
      case 1:
        rt::instance_create_depth<oBangFX>(kBangX, kBangY, kBangDepth);
        RumbleConstant(kBangRumble, kBangPan, kBangRumbleFrames);
        cts::Play(aDoorBurst1);
        cts::ShowLayer("Shake", true);
        alarm[2] = kBangShakeFrames;
        break;
      case 2:
        Pose(sFishRidaCabinTalk2, -1, -1);
        cts::ShowLayer("Shake", false);
        cts::Play(aWhistle);
        cts::Play(aGardenerHuh);
        if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandUpLeft;
        alarm[3] = kLookFrames;
        break;
      case 3:
        visible = true;
        sprite_index = sRidaGun;
        image_index = 0;
        image_speed = 1;
        cts::Play(aDoorBurst);
        cts::Play(aDoorBurst);
        cts::Play(aDazoroJump);
        cts::Play(aSlideBed);
        cts::Play(aWoosh2);
        alarm[4] = kWooshFrames;
        alarm[5] = kHitFrames;
        break;
      case 4:
        cts::Play(aCinematicWoosh);
        break;
      case 5:
        cts::Play(aCinematicHit);
        cts::Play(aJumpscareLow);
        Envelope(kHitPeak);
        alarm[6] = kTalkFrames;
        break;
      case 6:
        Pose(sFishRidaCabinTalk3, 0, 0);
        // Its end shows the last picture and hands back timer 7 in 100.
        cts::OpenSceneAt("oTextGardenerCabin1", kTalkDepth);
        visible = false;
        break;
      case 7:
        image_index = 1;
        cts::Play(aCinematicHit1);
        Envelope(kSecondHitPeak);
        alarm[8] = kSecondHitFrames;
        break;
      case 8:
        visible = false;
        alarm[9] = kHideFrames;
        break;
      case 9:
        cts::Play(aDazoroSigh);
        Pose(sFishRidaCabinTalkPushEnd, 0, 1);
        if (oFishRidaWoods* g = Gardener())
          g->alarm[oFishRidaWoods::kCabinTalkTimer] = kPushEndTalkFrames;
        break;
      default:
        break;
    }
  }
  void on_animation_end() override {
    if (sprite_index == sRidaGunStart || sprite_index == sRidaGun) {
      image_index = -1;
      image_speed = 0;
    }
  }
  void on_draw() override {
    if (visible) rt::draw_sprite(sprite_index, image_index, rt::view_x(), rt::view_y());
  }
};

RT_DEFINE_OBJECT(oCTSRidaGun)

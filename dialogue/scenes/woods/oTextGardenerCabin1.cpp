// The gun scene's talk between Rida and Dazoro (opened by oCTSRidaGun; the director has stilled
// the picture). The scary ambience comes in low under it; the end strikes a hit, leaves the
// director on the first picture of its end film and hands back its timer 7.
#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/woods/rida_talk.h"
#include "world/shared/world_util.h"

namespace {
struct Page {
  const char* speaker;
  const char* talk;
};
constexpr Page kPages[] = {
    {"nameRida", "sFishRidaCabinTalk3"},    {"nameRida", "sFishRidaCabinTalk3"},
    {"nameDazoro", "sFishRidaCabinTalk4"},  {"nameRida", "sFishRidaCabinTalk3"},
    {"nameDazoro", "sFishRidaCabinTalkPush"}, {"nameDazoro", "sFishRidaCabinTalkPush"},
    {"nameDazoro", "sFishRidaCabinTalkPush"}, {"nameRida", "sFishRidaCabinTalk5"},
    {"nameRida", "sFishRidaCabinTalk6"},    {"nameRida", "sFishRidaCabinTalk5"},
    {"nameRida", "sFishRidaCabinTalk3"},
};
constexpr int kPageCount = 11;
constexpr int kSettleTimer = 1, kSettleFrames = 5;
constexpr double kFirstGain = 0.5, kFirstFadeMs = 1500, kSettledGain = 0.25, kSettleFadeMs = 1000;
constexpr int kGunTimer = 7, kGunFrames = 100;
constexpr double kHitPeak = 0.2, kHitSustain = 0.2;
constexpr int kHitDecay = 30, kHitHold = 60, kHitRelease = 160;
}  // namespace

class oTextGardenerCabin1 : public RidaTalk {
  RT_OBJECT(oTextGardenerCabin1, RidaTalk)

 public:
  void on_alarm(int n) override {
    RidaTalk::on_alarm(n);
    // The second fade takes over from the first: the ambience settles lower.
    if (n == kSettleTimer) scenes::Gain("aAmbienceScary1", kSettledGain, kSettleFadeMs);
  }

 protected:
  SceneForm Form() const override { return Talk("textGardenerCabin1", kPageCount, {}); }
  std::string TalkSprite(int page) const override { return kPages[page].talk; }
  std::string Speaker(int page) const override { return kPages[page].speaker; }
  void OnCreate() override {
    scenes::Gain("aAmbienceScary1", 0, 0);
    alarm[kSettleTimer] = kSettleFrames;
    if (!scenes::Playing("aAmbienceScary1")) scenes::Loop("aAmbienceScary1", 0);
    scenes::Gain("aAmbienceScary1", kFirstGain, kFirstFadeMs);
  }
  void OnEnd() override {
    scenes::Play("aCinematicHit1");
    scenes::Stop("aAmbienceScary1");
    RumbleEnvelope(kHitPeak, kHitSustain, 0, 0, kHitDecay, kHitHold, kHitRelease);
    StillTalker();
    if (rt::Instance* gun = world::first_named("oCTSRidaGun")) {
      gun->visible = true;
      gun->image_speed = 0;
      gun->sprite_index = sRidaGunEnd;
      gun->image_index = 0;
      gun->alarm[kGunTimer] = kGunFrames;
    }
  }
};
RT_DEFINE_OBJECT(oTextGardenerCabin1)

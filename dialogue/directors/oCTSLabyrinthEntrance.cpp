// oCTSLabyrinthEntrance: the meeting at the labyrinth's gate. The handpals tap and whistle, the
// Boxers see the Hand's ring, the mad gardener drops in and the handpals burst; then a wipe, and
// the gardener's transformation takes over (oCTSRidaTransformation). Made by the gate's zone; it
// stays until the room changes. Each scene it opens hands back its next timer.
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "runtime/audio.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kWhipQuiet = 0.2;
constexpr double kScareShake = 5, kScareShakeFrames = 15;
constexpr double kRingJingleFrame = 4;  // the ring is out past this frame of the pose
constexpr int kHandStopsFrames = 35;    // the Hand's own timer 7 stands it still
constexpr double kAmbienceGain = 0.5, kAmbienceInMs = 1500;
constexpr double kTransformationDepth = -1e62;  // in front of everything

template <class F>
void each_speaking_pal(F fn) {
  rt::with<oHandPalLabyrinth>([&](oHandPalLabyrinth& p) {
    if (p.palType == 1) fn(p);
  });
}

void boxers_play(rt::Sprite s) {
  if (oBoxers* b = rt::instance_first<oBoxers>()) {
    b->sprite_index = s;
    b->image_index = 0;
    b->image_speed = 1;
  }
}
}  // namespace

class oCTSLabyrinthEntrance : public CutsceneDirector {
  RT_OBJECT(oCTSLabyrinthEntrance, CutsceneDirector)

 public:
  bool snd = false;  // on from the ring's beat until its jingle has played

  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_step() override {
    const oMousePlayer* h = cts::Hand();
    if (snd && h && h->sprite_index == sHandShowRing && h->image_index > kRingJingleFrame) {
      cts::Play(aJingleSlow);
      snd = false;
    }
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void dump_fields(nlohmann::json& out) const override { out["snd"] = snd; }

 private:
  using Beat = cts::Beat<oCTSLabyrinthEntrance>;
  static void Meet(oCTSLabyrinthEntrance&) {
    cts::FreezeHand(-1, true);
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kGateView);
    if (oBoxers* b = rt::instance_first<oBoxers>()) {
      b->state = "";
      b->sprite_index = sBoxersTalkUp1;
      b->image_index = 0;
      b->image_speed = 0;
    }
    // Its end turns the handpal left, moves the Hand and the camera, and hands back timer 0.
    cts::OpenScene("oTextLabyrinthEntrance");
  }
  static void Tap(oCTSLabyrinthEntrance&) {
    each_speaking_pal([](oHandPalLabyrinth& p) {
      cts::Play(aHandTap);
      p.state = "";
      p.sprite_index = sHandpalTap;
      p.image_index = 0;
    });
  }
  static void LookAside(oCTSLabyrinthEntrance&) {
    boxers_play(sBoxersLookToSide);
    cts::Gain(aFabricWhip1, kWhipQuiet);
    cts::Play(aFabricWhip1);
  }
  static void Whistle(oCTSLabyrinthEntrance&) {
    cts::Gain(aFabricWhip1, 1);
    each_speaking_pal([](oHandPalLabyrinth& p) {
      p.state = "";
      p.image_index = 0;
      cts::Play(aWhistle);
      p.sprite_index = sHandpalDown;
    });
    cts::CameraOnHand();
  }
  static void Scare(oCTSLabyrinthEntrance&) {
    boxers_play(sBoxersShocked);
    rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) { p.state = "LOOK_PLAYER"; });
    if (oFingertaker* f = rt::instance_first<oFingertaker>()) f->sprite_index = sFingertakerDown;
    cts::Shake(kScareShake, kScareShakeFrames);
    cts::Play(aCowbell);
    cts::Play(aScare2);
    cts::Play(aVO_TextLabyrinthEntrance_Scream);
  }
  static void CallUp(oCTSLabyrinthEntrance& d) {
    d.snd = true;
    // Its end walks the Hand up and hands back timer 5.
    cts::OpenScene("oTextLabyrinthEntrance1");
  }
  static void ShowRing(oCTSLabyrinthEntrance&) {
    if (oMousePlayer* h = cts::Hand()) {
      h->state = "IDLE";
      h->sprite_index = sHandShowRing;
      h->image_index = 0;
    }
    boxers_play(sBoxersLookDown);
  }
  static void SeeRing(oCTSLabyrinthEntrance&) {
    // Its end shows the gardener and hands back timer 7.
    cts::OpenScene("oTextLabyrinthEntrance2");
    cts::CameraOn(nullptr);
    if (oMousePlayer* h = cts::Hand()) {
      h->sprite_index = sHandUp;
      h->alarm[7] = kHandStopsFrames;
    }
  }
  static void GardenerSpeaks(oCTSLabyrinthEntrance&) {
    // Its end sets the gardener jumping; his cry hands back timer 8.
    cts::OpenScene("oTextLabyrinthEntrance3");
    // One loop, however many starts: the scene may have begun it already.
    if (!cts::Playing(aAmbienceScary1)) {
      cts::Gain(aAmbienceScary1, 0);
      cts::Play(aAmbienceScary1, true);
    }
    cts::Gain(aAmbienceScary1, kAmbienceGain, kAmbienceInMs);
  }
  static void Gloats(oCTSLabyrinthEntrance&) {
    // Its end hits and hands back timer 9.
    cts::OpenScene("oTextLabyrinthEntrance4");
  }
  static void Wipe(oCTSLabyrinthEntrance&) { cts::WipeTo(rt::no_room); }
  static void Transform(oCTSLabyrinthEntrance&) {
    cts::CreateAtDepth("oCTSRidaTransformation", 0, 0, kTransformationDepth);
  }

  static constexpr std::array<Beat, 12> kBeats{{
      {cts::kAtCreation, Meet},
      {0, Tap, {{1, 100}}},
      {1, LookAside, {{2, 60}}},
      {2, Whistle, {{3, 60}}},
      {3, Scare, {{4, 60}}},
      {4, CallUp},
      {5, ShowRing, {{6, 230}}},
      {6, SeeRing},
      {7, GardenerSpeaks},
      {8, Gloats},
      {9, Wipe, {{10, 30}}},
      {10, Transform},
  }};
};

RT_DEFINE_OBJECT(oCTSLabyrinthEntrance)

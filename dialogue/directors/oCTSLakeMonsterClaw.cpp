// oCTSLakeMonsterClaw: the lake monster's six claws rise around the canoe, one every `t` frames,
// the camera cutting to each; then back to the canoe, and Rida speaks again.
#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/actors/oCanoeDazoro.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/lake/lake_scenes.h"
#include "dialogue/scenes/lake/oLakeMonsterClaw.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kClaws = 6;
constexpr int kClawFrames = 20;    // `t` at creation
constexpr double kCutAbovePx = 10;  // the first cut sits a little above the canoe's point
constexpr double kClawRumble = 0.4;
constexpr int kClawRumbleFrames = 5;
constexpr int kBackTimer = kClaws, kSceneTimer = kClaws + 1;
constexpr int kSceneFrames = 160;
constexpr double kSceneDepth = -9999999999999999;
}  // namespace

class oCTSLakeMonsterClaw : public CutsceneDirector {
  RT_OBJECT(oCTSLakeMonsterClaw, CutsceneDirector)

 public:
  int t = kClawFrames;

  void on_create() override {
    cts::CameraOn(nullptr);
    if (const rt::Instance* p = cts::NamedRole(lake_scenes::kDazoroPoint))
      if (oCamera* c = cts::Camera()) {
        c->x = p->x;
        c->y = p->y - kCutAbovePx;
      }
    if (oCanoeDazoro* d = rt::instance_first<oCanoeDazoro>()) {
      d->sprite_index = sCanoePlayerScared;
      d->image_index = 0;
    }
    alarm[0] = t;
  }
  void on_alarm(int n) override {
    if (n < kClaws) {
      // The claws in the order the room placed them.
      if (auto* claw = static_cast<oLakeMonsterClaw*>(
              rt::instance_find(oLakeMonsterClaw::object_type(), n))) {
        cts::CameraOn(claw);
        claw->start = true;
      }
      cts::Play(aWaterSplash);
      RumbleConstant(kClawRumble, 0, kClawRumbleFrames);
      alarm[n + 1] = t;
      return;
    }
    if (n == kBackTimer) {
      if (rt::Instance* p = cts::NamedRole(lake_scenes::kDazoroPoint)) cts::CameraOn(p);
      if (oCanoeDazoro* d = rt::instance_first<oCanoeDazoro>()) {
        d->image_index = 1;
        d->image_speed = 0;
      }
      alarm[kSceneTimer] = kSceneFrames;
    } else if (n == kSceneTimer) {
      cts::CreateAtDepth("oTextLake6End", 0, 0, kSceneDepth);
    }
  }
};

RT_DEFINE_OBJECT(oCTSLakeMonsterClaw)

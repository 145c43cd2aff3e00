// oCTSRidaCabin: the camera rises over Rida's cabin as the Hand comes out of the woods (made by the
// first zone of lvWoodsLake3). The camera is held on the house's anchor every frame while the
// anchor climbs; then the Hand gets the camera back and the narrator's two lines close the look
// (their end removes the director and frees the Hand).
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kStillFrames = 60, kRiseFrames = 200, kHoldFrames = 100;
constexpr double kRisePx = 0.5;  // a frame: 100 px over the rise
constexpr double kSceneDepth = -999;
}  // namespace

class oCTSRidaCabin : public CutsceneDirector {
  RT_OBJECT(oCTSRidaCabin, CutsceneDirector)

 public:
  rt::Handle follow = rt::noone;  // the camera's target, written every frame
  bool move = false;              // the anchor is rising

  void on_create() override {
    if (rt::Instance* a = cts::Role("house", 0)) follow = a->handle();
    cts::Play(aJumpscareLow4);
    alarm[0] = kStillFrames;
  }
  void on_step() override {
    rt::Instance* f = rt::resolve(follow);
    cts::CameraOn(f);
    if (move && f) f->y -= kRisePx;
  }
  void on_alarm(int n) override {
    switch (n) {
      case 0:
        move = true;
        alarm[1] = kRiseFrames;
        break;
      case 1:
        move = false;
        alarm[2] = kHoldFrames;
        break;
      case 2:
        if (const oMousePlayer* h = cts::Hand()) follow = h->handle();
        cts::OpenSceneAt("oTextRidaCabin", kSceneDepth);
        break;
      default:
        break;
    }
  }
  void dump_fields(nlohmann::json& out) const override { out["move"] = move; }
};

RT_DEFINE_OBJECT(oCTSRidaCabin)

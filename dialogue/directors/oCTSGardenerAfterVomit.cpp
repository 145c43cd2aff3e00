// oCTSGardenerAfterVomit: the Hand wakes in the woods at the gardener's house; the camera rests
// on the house a while before the Hand may go.
#include "dialogue/directors/CutsceneDirector.h"

namespace {
constexpr int kHoldFrames = 200;
}  // namespace

class oCTSGardenerAfterVomit : public CutsceneDirector {
  RT_OBJECT(oCTSGardenerAfterVomit, CutsceneDirector)

 public:
  void on_create() override {
    cts::FreezeHand(-1, true);
    cts::CameraOn(cts::Role("house", 0));
    alarm[0] = kHoldFrames;
  }
  void on_alarm(int n) override {
    if (n != 0) return;
    cts::ReleaseHand();
    rt::instance_destroy(this);
  }
};

RT_DEFINE_OBJECT(oCTSGardenerAfterVomit)

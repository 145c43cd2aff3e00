// oCTSGardenLakeBelow: under water the camera cuts straight to the Hand instead of gliding down
// to it from where the room left the view, and takes it up again two frames later.
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace {
constexpr int kCutFrames = 2;
}  // namespace

class oCTSGardenLakeBelow : public CutsceneDirector {
  RT_OBJECT(oCTSGardenLakeBelow, CutsceneDirector)

 public:
  void on_create() override {
    cts::CameraOn(nullptr);
    if (oCamera* c = cts::Camera())
      if (const oMousePlayer* h = cts::Hand()) c->x = h->x;
    alarm[0] = kCutFrames;
  }
  void on_alarm(int n) override {
    if (n == 0) cts::CameraOnHand();
  }
};

RT_DEFINE_OBJECT(oCTSGardenLakeBelow)

// oCTSDazoro: the Hand has come in out of the rain; after a moment Dazoro speaks.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/cabins/oTextCabinDazoro.h"

namespace {
constexpr int kGreetFrames = 60;
constexpr double kSceneDepth = -99999999999999;
}  // namespace

class oCTSDazoro : public CutsceneDirector {
  RT_OBJECT(oCTSDazoro, CutsceneDirector)

 public:
  void on_create() override { alarm[0] = kGreetFrames; }
  void on_alarm(int n) override {
    if (n == 0) rt::instance_create_depth<oTextCabinDazoro>(0, 0, kSceneDepth);
  }
};

RT_DEFINE_OBJECT(oCTSDazoro)

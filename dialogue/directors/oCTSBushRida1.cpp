// oCTSBushRida1: the second bush scene; the camera holds on the smiling gardener, then the wipe.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/actors/gardeners.h"

class oCTSBushRida1 : public CutsceneDirector {
  RT_OBJECT(oCTSBushRida1, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  // Set again each step, so the role is looked up afresh; without it the target is oPoint number
  // 2, counting from 0.
  void on_step() override { cts::CameraOn(cts::Role("bushSmile", 2)); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void freeze(oCTSBushRida1&) { cts::FreezeHand(270); }
  static void wipe(oCTSBushRida1&) { cts::WipeTo(cts::RoomNamed("qmrRida1")); }
  static void end(oCTSBushRida1& d) {
    rt::instance_destroy_all<oGardenerSmile>();
    rt::instance_destroy(&d);
  }
  using B = cts::Beat<oCTSBushRida1>;
  // The wipe comes 80 frames after creation and `end` 30 later, at 110. The last row arms nothing,
  // so RunBeats sets no timer on the director that `end` has just destroyed.
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, freeze, {{0, 80}}},
      {0, wipe, {{1, 30}}},
      {1, end},
  }};
};

RT_DEFINE_OBJECT(oCTSBushRida1)

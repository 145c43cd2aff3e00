// oCTSBushRida: the gardener behind the bush; the camera holds on the bush, then the wipe into
// the garden show.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSBushRida : public CutsceneDirector {
  RT_OBJECT(oCTSBushRida, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_step() override { cts::CameraOn(cts::Role("bush", 1)); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void freeze(oCTSBushRida&) { cts::FreezeHand(90); }
  static void wipe(oCTSBushRida&) { cts::WipeTo(cts::RoomNamed("qmrRida")); }
  // This timer is still pending when the wipe leaves the garden, which keeps it while away: it
  // fires on the way back from the show, and nothing else frees the Hand there.
  static void end(oCTSBushRida& d) {
    cts::ReleaseHand();
    rt::instance_destroy(&d);
  }
  using B = cts::Beat<oCTSBushRida>;
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, freeze, {{0, 100}}},
      {0, wipe, {{1, 30}}},
      {1, end},
  }};
};

RT_DEFINE_OBJECT(oCTSBushRida)

// oCTSCabinOutside: the cabin at night; the camera goes to the cabin and the narrator speaks.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"

class oCTSCabinOutside : public CutsceneDirector {
  RT_OBJECT(oCTSCabinOutside, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void camera(oCTSCabinOutside&) { cts::CameraOn(cts::Role("cabin", 0)); }
  // Its end fades to the cabin.
  static void narrator(oCTSCabinOutside&) { cts::OpenScene("oTextHandpal3"); }
  using B = cts::Beat<oCTSCabinOutside>;
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, nullptr, {{1, 10}, {0, 100}}},
      {1, camera},
      {0, narrator},
  }};
};

RT_DEFINE_OBJECT(oCTSCabinOutside)

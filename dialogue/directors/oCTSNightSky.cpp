// oCTSNightSky: the night-sky film; the camera anchor climbs the sky on its own, and after ten
// seconds the night's music fades as the fade takes the Hand to the cabin.
#include <array>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"

class oCTSNightSky : public CutsceneDirector {
  RT_OBJECT(oCTSNightSky, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void leave(oCTSNightSky&) {
    cts::FadeTo(cts::RoomNamed("lvCabinNight"));
    cts::Gain(aNight, 0, 1000);
  }
  using B = cts::Beat<oCTSNightSky>;
  static constexpr std::array<B, 2> kBeats{{
      {cts::kAtCreation, nullptr, {{0, 600}}},
      {0, leave},
  }};
};

RT_DEFINE_OBJECT(oCTSNightSky)

// oIntro: the opening of the intro film. The logo fades in and out, two ring spawners start,
// and the intro director takes over at frame 440.
#include <array>

#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSIntro.h"
#include "dialogue/oDay.h"
#include "runtime/room.h"

namespace {

constexpr double kLogoDx = 5, kLogoDy = 7;  // from the room's centre
constexpr double kLogoDepth = -999;
constexpr double kDirectorDepth = -99999999999;

}  // namespace

class oIntro : public CutsceneDirector {
  RT_OBJECT(oIntro, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void logo(oIntro&) {
    rt::instance_create_depth<oLogo>(rt::room_width() / 2.0 + kLogoDx,
                                     rt::room_height() / 2.0 + kLogoDy, kLogoDepth);
  }
  static void logo_out(oIntro&) {
    rt::with<oLogo>([](oLogo& l) { l.fadeout = true; });
  }
  static void rings_back(oIntro&) { cts::CreateOnLayer("oRingManager", 0, 0, "Instances_1"); }
  static void rings_front(oIntro&) { cts::CreateOnLayer("oRingManager", 0, 0, "Instances"); }
  static void director(oIntro&) { rt::instance_create_depth<oCTSIntro>(0, 0, kDirectorDepth); }

  using B = cts::Beat<oIntro>;
  static constexpr std::array<B, 8> kBeats{{
      {cts::kAtCreation, nullptr, {{3, 30}, {0, 250}}},
      {cts::kAtCreation, nullptr, {{6, 440}}},
      {3, logo, {{4, 150}}},        // frame 30
      {4, nullptr, {{5, 150}}},     // frame 180
      {5, logo_out},                // frame 330
      {0, rings_back, {{1, 200}}},  // frame 250
      {6, director},                // frame 440
      {1, rings_front},             // frame 450
  }};
};

RT_DEFINE_OBJECT(oIntro)

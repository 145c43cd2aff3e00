// oCTSHandpalIntro: the Handpal's entrance in the ring, to applause, while the lights are out.
// After it the Boxers go on talking.
#include <array>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"

namespace {
constexpr int kEntranceFrames = 200;
constexpr double kDepth = -500;
constexpr double kFilmX = 70, kFilmY = 0;  // room position of the film
}  // namespace

class oCTSHandpalIntro : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalIntro, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSHandpalIntro;
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_step() override { depth = kDepth; }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, kFilmX, kFilmY); }

 private:
  static void applause(oCTSHandpalIntro&) { cts::Play(aApplause); }
  // Its end has the Boxers point at the ring.
  static void talk_on(oCTSHandpalIntro& self) {
    rt::instance_destroy(&self);
    cts::OpenScene("oTextBoxersRing1");
  }

  using B = cts::Beat<oCTSHandpalIntro>;
  static constexpr std::array<B, 2> kBeats{{
      {cts::kAtCreation, applause, {{0, kEntranceFrames}}},
      {0, talk_on},
  }};
};

RT_DEFINE_OBJECT(oCTSHandpalIntro)

// oCTSBoxersPoint: the Boxers point at the ring. A cymbal swells backwards over the end of the
// fight's build-up, the hit lands with a shine, and the last line sends the Hand into its fight.
#include <array>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"

namespace {
constexpr int kHitFrames = 20;
constexpr int kLineFrames = 80;
constexpr double kLoopFromFrame = 7;  // the pointing holds on its tail
}  // namespace

class oCTSBoxersPoint : public CutsceneDirector {
  RT_OBJECT(oCTSBoxersPoint, CutsceneDirector)

 public:
  void on_create() override {
    sprite_index = sCTSBoxersPoint;
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_animation_end() override { image_index = kLoopFromFrame; }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, x, y); }

 private:
  static void swell(oCTSBoxersPoint&) {
    cts::Play(aReverseCymbal2);
    cts::Stop(aFightPrepare);
  }
  static void hit(oCTSBoxersPoint&) {
    cts::Play(aCinematicHit);
    cts::Play(aShine2);
    cts::Stop(aReverseCymbal2);
  }
  // Its end closes the box and fades to the first fight.
  static void last_line(oCTSBoxersPoint& self) {
    cts::CreateOnLayer("oTextBoxersRing2", self.x, self.y, "Text");
  }

  using B = cts::Beat<oCTSBoxersPoint>;
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, swell, {{0, kHitFrames}, {1, kLineFrames}}},
      {0, hit},
      {1, last_line},
  }};
};

RT_DEFINE_OBJECT(oCTSBoxersPoint)

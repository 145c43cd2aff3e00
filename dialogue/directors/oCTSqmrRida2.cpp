// oCTSqmrRida2: the afternoon of the garden show. The "Afternoon" layer's light goes from white
// to a warm red along curve1 over 100 frames, then the camera pans to the stage and the garden
// controller opens the host's scene. The director stays in the room.
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "minigames/oCTSGardening.h"
#include "runtime/curves.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"

namespace {
constexpr double kTintStep = 0.01;  // of the curve per frame
constexpr double kPanEase = 0.08;
}  // namespace

class oCTSqmrRida2 : public CutsceneDirector {
  RT_OBJECT(oCTSqmrRida2, CutsceneDirector)

 public:
  double a = 1, a1 = 1, a2 = 1;
  double percent = 0;
  bool fade = false;
  double startLine = 1, endLine = 0.95, endLine1 = 0.57;
  rt::Curve curve;

  void on_create() override {
    curve = rt::animcurve_find("curve1");
    cts::CameraOn(nullptr);
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_step() override {
    if (rt::Layer* l = rt::layer_get("Afternoon")) {
      l->effect.kind = rt::LayerEffect::Kind::Multiply;
      l->effect.tint = rt::make_colour_rgb(channel(a), channel(a1), channel(a2));
    }
    if (!fade) return;
    percent = std::min(1.0, percent + kTintStep);
    const double p =
        rt::animcurve_exists(curve) ? rt::animcurve_channel_evaluate(curve, 0, percent) : percent;
    a = startLine - (startLine - endLine) * p;
    a1 = startLine - (startLine - endLine1) * p;
    a2 = a1;
  }
  void dump_fields(nlohmann::json& out) const override {
    out["a"] = a;
    out["a1"] = a1;
    out["percent"] = percent;
  }

 private:
  static int channel(double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }
  static void tint(oCTSqmrRida2& d) { d.fade = true; }
  static void stage(oCTSqmrRida2&) {
    rt::with<oCamera>([](oCamera& c) {
      c.follow = CameraTarget(oPoint::object_type());
      c.a = kPanEase;
    });
    if (oCTSGardening* c = GardeningController()) c->accept = true;
    cts::Play(aWhistle);
  }
  using B = cts::Beat<oCTSqmrRida2>;
  static constexpr std::array<B, 3> kBeats{{
      {cts::kAtCreation, nullptr, {{0, 80}}},
      {0, tint, {{1, 120}}},
      {1, stage},
  }};
};

RT_DEFINE_OBJECT(oCTSqmrRida2)

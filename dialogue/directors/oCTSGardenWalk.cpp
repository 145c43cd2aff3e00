// oCTSGardenWalk: the walk through the rain to the woods. It lives on from the garden into the
// woods' film room and fades to the woods; in any third room it ends itself.
#include <array>
#include <string>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/log.h"
#include "runtime/room.h"

namespace {
constexpr double kTreesDepth = -1e62;
constexpr double kTreesX = 320;
}  // namespace

class oCTSGardenWalk : public CutsceneDirector {
  RT_OBJECT(oCTSGardenWalk, CutsceneDirector)

 public:
  void on_create() override {
    persistent = true;
    rt::log("oCTSGardenWalk - Cutscene has begun");
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_step() override {
    const std::string here = cts::Here();
    if (here != "ctsGardenWalkDay2" && here != "ctsWoodsDay2") rt::instance_destroy(this);
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_destroy() override { rt::log("oCTSGardenWalk - Cutscene has been deleted"); }

 private:
  static void sounds(oCTSGardenWalk&) {
    cts::Play(aGardenWalk);
    cts::Play(aRainInside, true);
  }
  static void trees(oCTSGardenWalk&) {
    cts::CreateAtDepth("oTreeFrontWalk", kTreesX, 0, kTreesDepth);
  }
  static void woods(oCTSGardenWalk&) { rt::room_goto(cts::RoomNamed("ctsWoodsDay2")); }
  static void leave(oCTSGardenWalk& d) {
    cts::Stop(aRainInside);
    cts::FadeTo(cts::RoomNamed("lvWoodsLake"), 80);
    cts::RestartOnArrival(cts::RoomNamed("lvWoodsLake"), d.x, d.y);
    rt::instance_destroy(&d);
  }
  using B = cts::Beat<oCTSGardenWalk>;
  static constexpr std::array<B, 5> kBeats{{
      {cts::kAtCreation, sounds, {{0, 480}, {1, 430}}},
      {cts::kAtCreation, nullptr, {{2, 960}}},
      {1, trees},
      {0, woods},
      {2, leave},
  }};
};

RT_DEFINE_OBJECT(oCTSGardenWalk)

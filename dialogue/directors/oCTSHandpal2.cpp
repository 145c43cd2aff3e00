// oCTSHandpal2: the Handpal's hint after the Boxers' pages: it walks down, the camera goes to the
// spot it points out, a sparkle shows there, and the narrator gives the hint.
#include <array>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/directors/oCTSBoxersPages.h"
#include "world/effects/overlays.h"
#include "world/shared/world_util.h"

namespace {
constexpr double kRiseOnCreate = 50;
constexpr double kPropX = 626, kPropY = 1138;
constexpr double kShineX = 643, kShineY = 1156;
}  // namespace

class oCTSHandpal2 : public CutsceneDirector {
  RT_OBJECT(oCTSHandpal2, CutsceneDirector)

 public:
  bool turn = false;

  void on_create() override {
    y -= kRiseOnCreate;
    sprite_index = sHandpalDown8;
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_step() override {
    if (!turn) y += 1;
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_draw() override { draw_self(); }

 private:
  static void stop(oCTSHandpal2& d) { d.turn = true; }
  static void point(oCTSHandpal2&) {
    rt::Instance* spot = cts::Role("pagesHint", 1);
    rt::with<oCTSBoxersPages>(
        [&](oCTSBoxersPages& p) { p.point = spot ? spot->handle() : rt::noone; });
    if (rt::Instance* prop = cts::Role("pagesProp", -1)) {
      prop->x = kPropX;
      prop->y = kPropY;
    }
  }
  static void shine(oCTSHandpal2&) {
    rt::instance_create_layer<oShine>(kShineX, kShineY, "Text")->destroy = true;
  }
  static void hint(oCTSHandpal2& d) {
    rt::instance_destroy_all<oCTSBoxersPages>();
    rt::instance_destroy(&d);
    // Its end frees the Hand and lets the quest board take quests again.
    cts::OpenScene("oTextHandpal2");
    cts::CameraOnHand();
  }
  using B = cts::Beat<oCTSHandpal2>;
  static constexpr std::array<B, 5> kBeats{{
      {cts::kAtCreation, nullptr, {{0, 240}}},
      {0, stop, {{1, 150}}},
      {1, point, {{2, 60}}},
      {2, shine, {{3, 100}}},
      {3, hint},
  }};
};

RT_DEFINE_OBJECT(oCTSHandpal2)

// oCTSCabinDay2: the whistle in the gardener's cabin on the second day: the sleeping Handpals
// wake in fright, then the gardener talks the Hand out into the rain.
#include <array>

#include "assets/names.h"
#include "core/rumble.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/avatar/oMousePlayer.h"

class oCTSCabinDay2 : public CutsceneDirector {
  RT_OBJECT(oCTSCabinDay2, CutsceneDirector)

 public:
  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }

 private:
  static void pose(const char* actor, rt::Sprite s) {
    if (rt::Instance* a = cts::First(actor)) a->sprite_index = s;
  }
  // Its end hands back timer 0 in 50.
  static void first_line(oCTSCabinDay2&) { cts::OpenScene("oTextCabin2"); }
  static void camera(oCTSCabinDay2&) { cts::CameraOn(cts::Role("cabinDay2", 0)); }
  static void whistle(oCTSCabinDay2&) {
    pose("oGardenerCabin", sGardenerWhistleBlow);
    pose("oHandpalCabinScared", sHandpalScared);
    pose("oHandpalCabinScared1", sHandpalScared1);
    cts::Play(aWhistleRida);
    cts::ShowLayer("Shake", true);
    RumbleConstant(0.6, 0, 70);
  }
  static void after_whistle(oCTSCabinDay2&) {
    cts::ShowLayer("Shake", false);
    pose("oGardenerCabin", sGardenerUp);
  }
  // Its end puts the camera back on the anchor and hands back timer 4 in 180.
  static void talk(oCTSCabinDay2&) {
    cts::CameraOn(cts::First("oGardenerCabin"));
    cts::OpenScene("oTextCabin3");
  }
  // Its end wipes to the walk through the rain.
  static void last_line(oCTSCabinDay2&) {
    if (oMousePlayer* h = cts::Hand()) h->sprite_index = sHandLeft;
    pose("oGardenerCabin", sGardenerTalk4);
    cts::CameraOn(cts::First("oGardenerCabin"));
    cts::OpenScene("oTextCabin4");
  }
  using B = cts::Beat<oCTSCabinDay2>;
  static constexpr std::array<B, 7> kBeats{{
      {cts::kAtCreation, nullptr, {{1, 250}}},
      {1, first_line},
      {0, camera, {{2, 100}}},
      {2, whistle, {{3, 70}}},
      {3, after_whistle, {{5, 30}}},
      {5, talk},
      {4, last_line},
  }};
};

RT_DEFINE_OBJECT(oCTSCabinDay2)

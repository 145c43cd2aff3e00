// oCTSLabyrinthEntrance1: the punch and the gate. A shine, Ruvidu caught by the Boxers' fist, and
// back in the world he falls; the Fingertaker tips his hat, the gate opens, the Boxers lead the
// Hand in and the screen fades to the labyrinth's first room. Made by oTextLabyrinthEntrance5_1;
// it stays until the room changes.
#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/labyrinth/oRuvidu.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/effects/oDustPunch.h"

namespace {
constexpr double kDirectorDepth = -9000;
constexpr double kShineAgainFrame = 9;
// Half of the 320 by 180 GUI area, which puts the shine's origin at the centre; the film is drawn
// from the corner at 0, 0 instead.
constexpr double kShineX = 160, kShineY = 90;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr double kBoxersX = 581, kBoxersY = 400;
constexpr double kHandX = 512, kHandY = 383;
constexpr double kFingertakerX = 556, kFingertakerY = 416;
// The same count as the timer 8 delay in kBeats. Both start in Punched, so Ruvidu's alarm 0 and
// the Echo beat come due together; change one with the other.
constexpr int kRuviduFallFrames = 100;
constexpr double kPalDepth = 20;
constexpr double kDustX = 557, kDustY = 445, kDustDepth = -10;
constexpr double kPunchShake = 7, kPunchShakeFrames = 10, kEchoShakeFrames = 20;
constexpr int kFadeFrames = 150;
constexpr double kFadeDepth = -1e62;  // in front of everything

// The hits share one rumble shape and differ in strength: 0.9 when Ruvidu is caught, 0.7 when he
// falls and again at the echo.
void punch_rumble(double peak) { labyrinth_scenes::RumbleEnvelope(peak, 0.2, 0, 0, 30, 60, 160); }

void play_hit() {
  cts::Play(aRuviduCaught);
  cts::Play(aPunchEpic2);
  cts::Play(aCinematicHit);
}
}  // namespace

// `show` splits the director's life in two. While it is true, black and a picture cover the
// screen; Punched clears it, and after that the director draws nothing and works on the actors,
// camera and sounds. Creation and timers both go through kBeats, so a change of order or delay
// belongs in the table.
class oCTSLabyrinthEntrance1 : public CutsceneDirector {
  RT_OBJECT(oCTSLabyrinthEntrance1, CutsceneDirector)

 public:
  bool show = true;  // the black backdrop and the picture are drawn

  void on_create() override { cts::RunBeats(*this, kBeats, cts::kAtCreation); }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_animation_end() override {
    // The shine runs once from frame 0, and each later pass starts at frame 9, so its opening
    // frames are not repeated while it waits for timer 7.
    if (sprite_index == sShineFX) {
      image_index = kShineAgainFrame;
    } else {
      image_index = -1;  // the punch's film holds its last frame
      image_speed = 0;
    }
  }
  // Paints the whole room black at the director's depth and leaves the picture to on_draw_gui. The
  // colour goes back to white because it is shared drawing state that later drawing would inherit.
  void on_draw() override {
    if (!show) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, rt::room_width(), rt::room_height(), false);
    rt::draw_set_colour(rt::c_white);
  }
  void on_draw_gui() override {
    if (!show) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
    rt::draw_set_colour(rt::c_white);
    if (!sprite_index.valid()) return;
    if (sprite_index == sShineFX)
      rt::draw_sprite(sprite_index, image_index, kShineX, kShineY);
    else
      rt::draw_sprite(sprite_index, image_index, 0, 0);
  }
  void dump_fields(nlohmann::json& out) const override { out["show"] = show; }

 private:
  using Beat = cts::Beat<oCTSLabyrinthEntrance1>;
  static void Shine(oCTSLabyrinthEntrance1& d) {
    d.depth = kDirectorDepth;
    d.show = true;
    // The wind is silent under the pictures; Punched resumes it and WalkIn stops it.
    rt::audio_pause_sound(aWind);
    cts::Play(aShine2);
    d.sprite_index = sShineFX;
    d.image_index = 0;
  }
  static void Caught(oCTSLabyrinthEntrance1& d) {
    punch_rumble(0.9);
    d.sprite_index = sCTSRuviduLabyrinth9;
    d.image_index = 0;
    d.image_speed = 1;
    play_hit();
  }
  static void Punched(oCTSLabyrinthEntrance1& d) {
    // The cover comes off in the same call that places everyone, so the actors are not seen
    // jumping to their new spots. An actor that is not in the room is skipped and the others still
    // get their places.
    d.show = false;
    if (oBoxers* b = rt::instance_first<oBoxers>()) {
      b->x = kBoxersX;
      b->y = kBoxersY;
      b->sprite_index = sBoxersShocked1;
      b->image_index = 0;
    }
    if (oMousePlayer* h = cts::Hand()) {
      h->Place(kHandX, kHandY);
      h->sprite_index = sHandDownRight;
    }
    if (oFingertaker* f = rt::instance_first<oFingertaker>()) {
      f->x = kFingertakerX;
      f->y = kFingertakerY;
      f->sprite_index = sFingertakerDown;
    }
    if (oRuvidu* r = rt::instance_first<oRuvidu>()) {
      r->state = "PUNCHED";
      r->alarm[0] = kRuviduFallFrames;
    }
    rt::audio_resume_sound(aWind);
    play_hit();
    // A lower depth is drawn nearer, so the dust made below at -10 appears in front of the
    // handpals at 20.
    rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) { p.depth = kPalDepth; });
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kWideView);
    cts::Shake(kPunchShake, kPunchShakeFrames);
    rt::instance_create_depth<oDustPunch>(kDustX, kDustY, kDustDepth);
    punch_rumble(0.7);
  }
  // Comes halfway between Punched and Shaken. The shake is as strong as the punch's but lasts 20
  // frames instead of 10.
  static void Echo(oCTSLabyrinthEntrance1&) {
    cts::Play(aRuviduPunch_1);
    punch_rumble(0.7);
    cts::Shake(kPunchShake, kEchoShakeFrames);
  }
  static void Shaken(oCTSLabyrinthEntrance1&) {
    // Its end hands back timer 2.
    cts::OpenScene("oTextLabyrinthEntrance6");
  }
  static void Hat(oCTSLabyrinthEntrance1&) {
    if (oFingertaker* f = rt::instance_first<oFingertaker>()) {
      f->sprite_index = sFingertakerHat;
      f->image_index = 0;
      f->image_speed = 1;
    }
  }
  static void GateOpens(oCTSLabyrinthEntrance1&) {
    cts::Play(aGateOpenLabyrinth);
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kGateView);
    if (rt::Instance* g = cts::First("oLabyrinthEntrance")) {
      g->image_index = 0;
      g->image_speed = 1;
    }
  }
  static void LookIn(oCTSLabyrinthEntrance1&) {
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kGroupView);
    // Its end walks the Hand and the Boxers up to the gate and hands back timer 5.
    cts::OpenScene("oTextLabyrinthEntrance7");
  }
  static void WalkIn(oCTSLabyrinthEntrance1&) {
    cts::Stop(aWind);
    cts::Play(aBoxersEnd1);
  }
  static void Fade(oCTSLabyrinthEntrance1&) {
    cts::FadeTo(cts::RoomNamed("lvGardenLabyrinth1"), kFadeFrames, kFadeDepth);
  }

  // Rows stand in playing order, not timer order. Counted from creation, Caught comes at 100
  // frames, Punched at 250, Echo at 350 and Shaken at 450. No row arms timer 2 or 5: the talks
  // hand those back, so the sequence waits until each talk is over.
  static constexpr std::array<Beat, 10> kBeats{{
      {cts::kAtCreation, Shine, {{7, 100}}},
      {7, Caught, {{0, 150}}},
      {0, Punched, {{1, 200}, {8, 100}}},
      {8, Echo},
      {1, Shaken},
      {2, Hat, {{3, 150}}},
      {3, GateOpens, {{4, 120}}},
      {4, LookIn},
      {5, WalkIn, {{6, 200}}},
      {6, Fade},
  }};
};

RT_DEFINE_OBJECT(oCTSLabyrinthEntrance1)

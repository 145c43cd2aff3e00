// oCTSIntro: the intro film. It plays over the opening room, takes the film into the house (it
// lives on across that change), and at its end fades to where the film leads: the elevator that
// starts act 4, or back to the title for the title's attract copy.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace intro_film {
constexpr int kFilmFrames = 450;        // in the opening room, then into the house
constexpr int kHouseFrames = 440;       // in the house, then the fade out
constexpr int kFadeOutFrames = 120;     // the fade, then the director goes
constexpr int kFadeTimer = 60;
constexpr double kVignetteRise = 0.1;   // alpha per frame
constexpr double kFilmFall = 0.05;      // alpha per frame while fading out
constexpr double kLoopFromFrame = 133;  // the film's tail loops from here
constexpr double kScreenW = 320, kScreenH = 180;
}  // namespace intro_film

class oCTSIntro : public CutsceneDirector {
  RT_OBJECT(oCTSIntro, CutsceneDirector)

 public:
  double a = 1, aa = 0;
  bool fadeout = false;
  rt::Room currentRoom = rt::no_room;  // where the film fades to at its end

  void on_create() override {
    sprite_index = sCTSIntro;
    image_index = 0;
    persistent = true;
    currentRoom = cts::RoomNamed("qmrIntro");
    cts::RunBeats(*this, kBeats, cts::kAtCreation);
  }
  void on_step() override {
    depth = world::kTopDepth;
    aa = std::min(1.0, aa + intro_film::kVignetteRise);
    if (fadeout) a = std::max(0.0, a - intro_film::kFilmFall);
    // The house the film passes through leaves the target as it was.
    const std::string here = cts::Here();
    if (here == "qmrIntro")
      currentRoom = cts::RoomNamed("lvElevatorStart");
    else if (here == "qmrIntro_TITLE")
      currentRoom = cts::RoomNamed("TITLE");
  }
  void on_alarm(int n) override { cts::RunBeats(*this, kBeats, n); }
  void on_animation_end() override { image_index = intro_film::kLoopFromFrame; }
  void on_draw_gui() override {
    rt::draw_sprite_ext(sprite_index, image_index, 0, 0, 1, 1, 0, 0xFFFFFF, a);
    // Our vignette is centred on its origin: at the screen's centre it covers it from (0, 0).
    rt::draw_sprite_ext(sVignette, 0, intro_film::kScreenW / 2, intro_film::kScreenH / 2, 1, 1, 0, 0xFFFFFF, aa);
  }
  void dump_fields(nlohmann::json& out) const override {
    out["a"] = a;
    out["aa"] = aa;
    out["fadeout"] = fadeout;
    out["currentRoom"] = rt::room_get_name(currentRoom);
  }

 private:
  static void into_the_house(oCTSIntro&) {
    rt::log("ROOM_CHANGED");
    rt::room_goto(cts::RoomNamed("lvHouseIntro"));
  }
  static void fade_out(oCTSIntro& self) {
    oFadeIn* f = rt::layer_exists("Fade")
                     ? rt::instance_create_layer<oFadeIn>(0, 0, "Fade")
                     : rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
    f->rm = self.currentRoom;
    f->timer = intro_film::kFadeTimer;
    self.fadeout = true;
    self.persistent = false;
  }
  static void end(oCTSIntro& self) { rt::instance_destroy(&self); }

  using B = cts::Beat<oCTSIntro>;
  static constexpr std::array<B, 4> kBeats{{
      {cts::kAtCreation, nullptr, {{0, intro_film::kFilmFrames}}},
      {0, into_the_house, {{1, intro_film::kHouseFrames}}},
      {1, fade_out, {{2, intro_film::kFadeOutFrames}}},
      {2, end},
  }};
};

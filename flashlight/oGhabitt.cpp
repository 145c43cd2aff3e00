/*
 * Runs a stalker as a state machine driven by the player's facing. An alarm ends dormancy,
 * StalkerBase::on_step then takes it through WALKING, CREEP, DIE and END, and the subclasses
 * supply offsets, sprites and depths through `twin` and the On hooks. `timer` measures how long
 * she may look away, `timer1` how long the creep lasts. END plays a closing animation whose finish
 * makes the successor; oResetGhabitt forces that same END on the lower street.
 */
#include "flashlight/oGhabitt.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "core/sounds.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "runtime/rng.h"
#include "world/shared/still_to_come.h"
#include "world/transitions/oFadeOut.h"

namespace {

constexpr long kDormantMinFrames = 200, kDormantMaxFrames = 500;
constexpr double kAlphaLow = -0.5, kAlphaHigh = 3;
constexpr double kWalkingDownDepth = -300, kCreepingDownDepth = 50;
constexpr int kResetBlackFrames = 200;
constexpr double kResetFadeDepth = -999999999;

int look_away_frames() {
  return rt::choose({40, 200, 100, 80});
}
// Listing 50 twice makes it come up half the time.
int creep_frames_from_dormancy() {
  return rt::choose({70, 40, 50, 50});
}
int creep_frames_from_walk() {
  return rt::choose({40, 50, 50, 30});
}

}  // namespace

void StalkerBase::on_create() {
  state.clear();
  visible = false;
  a = 0;
  timer = look_away_frames();
  timer1 = creep_frames_from_dormancy();
  alarm[0] = static_cast<int>(rt::irandom_range(kDormantMinFrames, kDormantMaxFrames));
}

void StalkerBase::on_alarm(int n) {
  // irandom(3) yields 0 to 3, so three times in four it starts by walking; otherwise it goes
  // straight to the creep, with the timer1 drawn in on_create.
  if (n == 0) state = rt::irandom(3) < 3 ? "WALKING" : "CREEP";
}

// The stalker reaches her: the jumpscare takes over and leads to the game over.
void StalkerBase::Catch() {
  rt::instance_create_layer<oJumpscareGhabbit>(x, y, "Text");
  rt::instance_destroy_all<oPlayer>();
  rt::instance_destroy(this);
}

void StalkerBase::on_step() {
  // A fresh opacity each step makes the flicker: on_draw skips values up to 0, about one frame in
  // seven, and caps those above 1.
  a = rt::random_range(kAlphaLow, kAlphaHigh);
  const Twin& t = twin();
  const oPlayer* rida = rt::instance_first<oPlayer>();
  const bool facing = rida && rida->face == t.driveOffFacing;
  if (rida && t.followsX && state != "WALKING" && state != "CREEP") x = rida->x;

  if (state == "WALKING") {
    visible = true;
    sounds::PlayUnlessPlaying(aStatic);
    flashlight::SetState("NORMAL");
    timer1 = creep_frames_from_walk();
    OnWalkingDepth();
    if (rida) {
      sprite_index = t.walking;
      if (!facing) {
        // Counts only while she looks away; one look back draws a new wait and throws the stalker
        // to its far offset. A wait of 40 runs out on the 41st step.
        --timer;
        if (timer < 0) state = "CREEP";
        x = rida->x + t.nearDx;
        y = rida->y + t.nearDy;
      } else {
        timer = look_away_frames();
        x = rida->x + t.farDx;
        y = rida->y + t.farDy;
      }
    }
  } else if (state == "CREEP") {
    visible = true;
    flashlight::SetState("SCARED");
    sounds::PlayUnlessPlaying(aStatic1);
    sounds::Stop(aStatic);
    OnCreepingDepth();
    if (rida) {
      sprite_index = t.creeping;
      --timer1;
      // Running out of time and being faced both lead to DIE. The facing on the next step decides,
      // so she must still be turned to it then to survive.
      if (timer1 < 0 || facing) {
        state = "DIE";
        image_index = 0;
        sounds::Stop(aStatic1);
      }
      x = rida->x + t.creepDx;
      y = rida->y + t.creepDy;
    }
  } else if (state == "DIE") {
    if (rida) {
      flashlight::SetState("NORMAL");
      if (facing)
        state = "END";
      else
        Catch();
    }
  } else if (state == "END") {
    sprite_index = sGhabittDie;
    OnEnd();
  }
}

void StalkerBase::on_animation_end() {
  // The walking and creeping sprites reach their animation's end too; only the closing one may
  // replace the stalker.
  if (state != "END" || sprite_index != sGhabittDie) return;
  MakeSuccessor();
  rt::instance_destroy(this);
}

void StalkerBase::on_draw() {
  if (a <= 0) return;
  rt::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                      std::min(a, 1.0));
}

void StalkerBase::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["timer"] = timer;
  out["timer1"] = timer1;
}

// --- The twins -------------------------------------------------------------------------------------

const StalkerBase::Twin& oGhabitt::twin() const {
  // With her at x 500, the walking street twin stands at 400 unseen and at 140 when faced;
  // creeping, it stands at 470.
  static const Twin t{180, -100, 0, -360, 0, -30, 0, false, sGhabittWalk, sGhabittCreep};
  return t;
}

void oGhabitt::MakeSuccessor() {
  rt::instance_create_layer<oGhabitt>(0, y, "Text");
}

const StalkerBase::Twin& oGhabittDown::twin() const {
  static const Twin t{90, 0, -40, 0, -640, 0, -10, true, sGhabittDown, sGhabittDownCreep};
  return t;
}

void oGhabittDown::OnWalkingDepth() {
  depth = kWalkingDownDepth;
}
void oGhabittDown::OnCreepingDepth() {
  depth = kCreepingDownDepth;
}
void oGhabittDown::OnEnd() {
  // The reset can force END in mid-creep, past the usual stop of this sound.
  sounds::Stop(aStatic1);
}

void oGhabittDown::MakeSuccessor() {
  rt::instance_create_layer<oGhabittDown>(0, 0, "Text");
}

// --- oResetGhabitt ------------------------------------------------------------------------------------

void oResetGhabitt::on_create() {
  alarm[0] = kResetBlackFrames;
}

void oResetGhabitt::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, 320, 180, false);
  // Puts the shared draw colour back, so that later drawing doesn't come out black.
  rt::draw_set_colour(rt::c_white);
}

void oResetGhabitt::on_alarm(int n) {
  if (n != 0) return;
  rt::instance_create_depth<oFadeOut>(0, 0, kResetFadeDepth);
  rt::with<oGhabittDown>([](oGhabittDown& g) { g.state = "END"; });
  if (oPlayer* rida = rt::instance_first<oPlayer>()) rida->idle = false;
  if (aRainInside.valid()) rt::audio_play_sound(aRainInside, 1, true);
  rt::instance_destroy(this);
}

RT_DEFINE_OBJECT(oGhabitt)
RT_DEFINE_OBJECT(oGhabittDown)
RT_DEFINE_OBJECT(oResetGhabitt)

#include "chases/labyrinth/oRuviduLabyrinth.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "chases/jumpscares.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kLandedFrame = 5;
constexpr int kFaceAtCreation = 270;
constexpr double kShadowBelowPx = 15;
constexpr int kWaitTargetFrames = 40, kWaitVoiceFrames = 20;

struct FacingNames {
  const char* dir;  // as in the picture names
  bool eyes;        // eyes and glow show in this facing
};
// By facing 0, 45 ... 315.
constexpr std::array<FacingNames, 8> kFacings{{{"Right", true},
                                               {"UpRight", false},
                                               {"Up", false},
                                               {"UpLeft", false},
                                               {"Left", true},
                                               {"DownLeft", true},
                                               {"Down", true},
                                               {"DownRight", true}}};

const FacingNames& names_for(int face) {
  return kFacings[static_cast<size_t>(face / 45) % kFacings.size()];
}

ChaserTuning labyrinth_tuning() {
  ChaserTuning t;
  t.spd = 1.75;
  t.sightGrassWalk = 25;
  t.sightGrassWalkCaught = 45;
  t.sightGrassStand = 10;
  t.sightGrassStandCaught = 20;
  t.contactFrames = 30;
  t.catchSound = "aJumpscareLow5";
  t.catchFromIdleTurns = false;
  t.voices = {"aRuvidu", "aRuvidu1", "aRuvidu2", "aRuvidu3", "aRuvidu4", "aRuvidu5"};
  t.voicePitchLo = 0.95;
  t.voicePitchHi = 1.05;
  t.voiceFramesLo = 200;
  t.voiceFramesHi = 300;
  return t;
}

}  // namespace

const ChaserTuning& oRuviduLabyrinth::Tuning() const {
  static const ChaserTuning t = labyrinth_tuning();
  return t;
}

void oRuviduLabyrinth::on_create() {
  GridChaser::on_create();
  state = "SPAWN";
  xxmin = yymin = 10;
  xxmax = yymax = 70;
  face = kFaceAtCreation;
  idle = true;
  move = false;
  sprite_index = sRuviduLand;
  image_index = 0;
  image_speed = 1;
  // One glow serves every chaser made after this one.
  if (const rt::ObjectType* glow = rt::object_find("oRuviduLight");
      glow && !rt::instance_number(*glow))
    rt::instance_create_layer(x, y, "Lights", *glow);
}

void oRuviduLabyrinth::on_step() {
  if (state == "WANDER" || state == "MOVE")
    move = true;
  else if (state == "WAIT" || state == "IDLE" || state == "CAUGHT" || state == "KILL")
    move = false;
  GridChaser::on_step();
}

void oRuviduLabyrinth::on_animation_end() {
  if (sprite_index != sRuviduLand) return;
  image_index = kLandedFrame;
  image_speed = 0;
  idle = false;
  // A landing that ends after a searchlight's "WANDER" leaves the chaser wandering: only a chaser
  // still landing or waiting takes "WAIT", so a late end never puts it back to sleep.
  if (state == "SPAWN" || state == "WAIT") state = "WAIT";
}

// Dormant: the wander target and the voice never come while it waits.
void oRuviduLabyrinth::StepWait(const oMousePlayer&) {
  move = false;
  alarm[kNextTarget] = kWaitTargetFrames;
  alarm[kVoice] = kWaitVoiceFrames;
}

void oRuviduLabyrinth::OnHuntStart() {
  const char* cry = rt::choose({"aRuviduCaught1", "aRuviduCaught2", "aRuviduCaught3"});
  PlayFromHere(rt::sound_find(cry), 1, 1);
}

// The scripted walk up (the entrance scene) is never a kill; the count goes on running down.
bool oRuviduLabyrinth::MayKill(const oMousePlayer& hand) const {
  return hand.state != "UP";
}

void oRuviduLabyrinth::Kill(oMousePlayer& hand) {
  state = "KILL";
  hand.state = "IDLE";
  hand.idle = true;
}

void oRuviduLabyrinth::StepKill(oMousePlayer& hand) {
  move = false;
  rt::instance_create_depth<oJumpscareRuvidu>(x, y, world::kTopDepth);
  hand.state = "IDLE";
  LeaveForEmpty();  // this chaser only; the camera, "Blur" and other scares are left alone
  if (const rt::Sound s = rt::sound_find(chases::kChaseMusic); s.valid()) rt::audio_stop_sound(s);
}

void oRuviduLabyrinth::ChooseSprite() {
  if (idle) {
    sprite_index = sRuviduLand;
    return;
  }
  const std::string d = names_for(face).dir;
  sprite_index = rt::sprite_find(move ? "sRuviduRun" + d : "sRuvidu" + d);
}

std::string oRuviduLabyrinth::EyeSprite() const {
  if (idle || !names_for(face).eyes) return {};
  return std::string("sRuviduEyes") + (move ? "Run" : "") + names_for(face).dir +
         (state == "MOVE" ? "Found" : "");
}

std::string oRuviduLabyrinth::LightSprite() const {
  if (idle || !names_for(face).eyes) return {};
  return std::string(move ? "sRuviduRun" : "sRuvidu") + names_for(face).dir + "Light";
}

void oRuviduLabyrinth::DrawShadow() {
  rt::draw_sprite(sPlayerShadow, 0, x, y + kShadowBelowPx);
}

void oRuviduLabyrinth::on_draw() {
  GridChaser::on_draw();
  const std::string eyes = EyeSprite();
  if (eyes.empty()) return;
  if (const rt::Sprite s = rt::sprite_find(eyes); s.valid())
    rt::draw_sprite_ext(s, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                        image_alpha);
}

void oRuviduLabyrinth::dump_fields(nlohmann::json& out) const {
  GridChaser::dump_fields(out);
  out["move"] = move;
  out["idle"] = idle;
}

RT_DEFINE_OBJECT(oRuviduLabyrinth)

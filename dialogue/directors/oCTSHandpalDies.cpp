// oCTSHandpalDies and oCTSHandpalDies1: a Handpal torn apart. The first waits, then gives way to
// the film of the tearing, which growls, rips once and removes itself at its end.
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/audio.h"
#include "runtime/draw.h"

namespace {
constexpr int kWaitFrames = 200;
constexpr double kFilmX = 0, kFilmY = 50;
constexpr double kGrowlGain = 0.2;
constexpr double kRipGain = 0.1;
constexpr double kGoneFrame = 5;  // past it, the waiting Handpal is gone
constexpr double kRipFrame = 10;  // past it, the rip
}  // namespace

class oCTSHandpalDies : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalDies, CutsceneDirector)

 public:
  void on_create() override { alarm[0] = kWaitFrames; }
  void on_alarm(int n) override;
};

class oCTSHandpalDies1 : public CutsceneDirector {
  RT_OBJECT(oCTSHandpalDies1, CutsceneDirector)

 public:
  bool sound = false;  // the rip has been started

  void on_create() override {
    sprite_index = sCTSHandpalDies1;
    image_index = 0;
    rt::audio_play_sound(aHandGrowl2, 10, false, kGrowlGain);
  }
  void on_step() override {
    if (image_index > kGoneFrame) rt::with<oCTSHandpalDies>([](oCTSHandpalDies& d) {
      rt::instance_destroy(&d);
    });
    if (image_index > kRipFrame && !sound) {
      sound = true;
      cts::Play(aHandRip);
    }
    if (sound) cts::Gain(aHandRip, kRipGain);
  }
  void on_animation_end() override { rt::instance_destroy(this); }
  void on_draw() override { rt::draw_sprite(sprite_index, image_index, x, y); }
  void dump_fields(nlohmann::json& out) const override { out["sound"] = sound; }
};

void oCTSHandpalDies::on_alarm(int n) {
  if (n == 0) rt::instance_create_depth<oCTSHandpalDies1>(kFilmX, kFilmY, depth);
}

RT_DEFINE_OBJECT(oCTSHandpalDies)
RT_DEFINE_OBJECT(oCTSHandpalDies1)

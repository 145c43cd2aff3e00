// oCTSBoxersPages: the Boxers' pages after the three paper quests. The pages come up over a black
// backdrop while every sound waits for the jingle; then the gate goes, the pages fade and the
// Handpal comes with a hint.
#include "dialogue/directors/oCTSBoxersPages.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "minigames/oQuest.h"
#include "runtime/audio.h"
#include "runtime/draw.h"

namespace {
constexpr double kFadeStep = 0.1;
constexpr double kBackdropAlpha = 0.5;
constexpr double kLoopFrom = 4;
constexpr double kHandpalX = 1020, kHandpalY = 1414;
}  // namespace

void QuestAccept(bool accept) {
  rt::with<oQuest>([accept](oQuest& q) { q.accept = accept; });
}

void oCTSBoxersPages::on_create() {
  QuestAccept(false);
  cts::FreezeHand();
  if (rt::Instance* p = cts::Role("pages", 0)) point = p->handle();
  sprite_index = sBoxersPage;
  image_alpha = 0;
  image_speed = 0;
  alarm[1] = 60;
  alarm[0] = 320;
}

void oCTSBoxersPages::on_step() {
  if (fade) {
    cts::FreezeHand();
    cts::CameraOn(rt::resolve(point));
    image_alpha -= kFadeStep;
    a -= kFadeStep;
  } else {
    image_alpha = std::min(1.0, image_alpha + kFadeStep);
    a = kBackdropAlpha;
  }
}

void oCTSBoxersPages::on_alarm(int n) {
  if (n == 1) {
    rt::audio_pause_all();
    image_speed = 1;
    cts::Play(aJingleSlow);
  } else if (n == 0) {
    cts::DestroyAll("oGate");
    rt::audio_resume_all();
    fade = true;
    alarm[2] = 60;
  } else if (n == 2) {
    cts::CreateAtDepth("oCTSHandpal2", kHandpalX, kHandpalY, 0);
  }
}

void oCTSBoxersPages::on_animation_end() {
  image_index = kLoopFrom;
}

void oCTSBoxersPages::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(std::clamp(a, 0.0, 1.0));
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sprite_index, image_index, 0, 0, 1, 1, 0, rt::c_white,
                      std::clamp(image_alpha, 0.0, 1.0));
}

void oCTSBoxersPages::dump_fields(nlohmann::json& out) const {
  out["fade"] = fade;
  out["a"] = a;
}

RT_DEFINE_OBJECT(oCTSBoxersPages)

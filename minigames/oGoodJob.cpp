/*
 * Shows the result of a mini-game and leads out of its room. Creating a banner clears the
 * gardening task's music and pieces, unless another result already stands, in which case the new
 * one marks itself refused and is removed. Each step deepens the dimming and counts the age; at
 * the end of the hold the room change goes to oFadeIn once and the picture fades. The win picture
 * is drawn by an overlay call, the loss picture by its own GUI event.
 */
#include "minigames/oGoodJob.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "assets/names.h"
#include "core/oSettings.h"
#include "minigames/minigame_util.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oShovel.h"
#include "minigames/oWatcherStalk.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/transitions/oFadeIn.h"
#include "world/shared/world_util.h"

namespace {

constexpr int kTooBadHoldFrames = 200;
constexpr int kTooBadFadeTimer = 60;
constexpr double kDimMax = 0.7;
constexpr double kDimPerFrame = 0.05;
constexpr double kFadeOutPerFrame = 0.1;
constexpr double kTooBadLoopFrom = 5;  // frames 0 to 4 play once
constexpr double kScreenCentreX = 160, kScreenCentreY = 90;

constexpr std::array<rt::Sprite, 10> kGoodJob{sGoodJob,    sGoodJob_ES, sGoodJob_BR, sGoodJob_FR,
                                              sGoodJob_IT, sGoodJob_JP, sGoodJob_KO, sGoodJob_PO,
                                              sGoodJob_SW, sGoodJob_RU};
constexpr std::array<rt::Sprite, 10> kTooBad{sTooBad,    sTooBad_ES, sTooBad_BR, sTooBad_FR,
                                             sTooBad_IT, sTooBad_JP, sTooBad_KO, sTooBad_PO,
                                             sTooBad_SW, sTooBad_RU};

// Covers the three gardening tasks only; a game with other music has to stop it itself, as
// LoseQuestVisit does.
void StopGardeningMusic() {
  minigames::Stop(aAmbience3);
  minigames::Stop(aGardening);
  minigames::Stop(aGardening1);
}

// Two results of one game would play two jingles and race two fades; the first result stands.
bool Refuse(rt::Instance& self, const char* what) {
  // The caller is already among the live instances and not yet marked refused, so it must be left
  // out of the search. Banners refused earlier do not count, or one of them could block a valid
  // result.
  bool other = false;
  auto seen = [&](rt::Instance& b) {
    if (&b != &self) other = true;
  };
  rt::with<oGoodJob>([&](oGoodJob& b) {
    if (!b.refused) seen(b);
  });
  rt::with<oTooBad>([&](oTooBad& b) {
    if (!b.refused) seen(b);
  });
  if (!other) return false;
  rt::log(std::string(what) + ": a result is already showing; this one is refused");
  rt::instance_destroy(&self);
  return true;
}

// With `next` false the creator must name the room; one that forgot goes on to the next room
// rather than handing the fade a room that does not exist.
void HandToFade(bool next, rt::Room rm, int timer, bool set_timer_with_next, const char* what) {
  oFadeIn* f = rt::instance_create_depth<oFadeIn>(0, 0, world::kTopDepth);
  // The new fade may already be gone when the creation returns; then there is nothing to set up.
  if (!f->alive()) return;
  if (!next && !rm.valid()) {
    rt::log(std::string(what) + ": no room to go to; going to the next room");
    next = true;
  }
  if (next) {
    f->next = true;
    // A win going to the next room leaves the fade's own timer alone, while a loss sets 60. With a
    // named room both pass theirs: 30 for a win by default, 60 for a loss.
    if (set_timer_with_next) f->timer = timer;
  } else {
    f->rm = rm;
    f->timer = timer;
  }
}

void DumpBanner(nlohmann::json& out, bool next, rt::Room rm, double a, bool fade) {
  out["next"] = next;
  out["rm"] = rt::room_get_name(rm);
  out["a"] = a;
  out["fade"] = fade;
}

}  // namespace

// Remains true through the hold and the fade, for as long as an accepted banner exists. LeaveQuest
// relies on it to ignore a quit after the result.
bool ResultShowing() {
  bool any = false;
  rt::with<oGoodJob>([&](oGoodJob& b) { any = any || !b.refused; });
  rt::with<oTooBad>([&](oTooBad& b) { any = any || !b.refused; });
  return any;
}

void oGoodJob::on_create() {
  if (Refuse(*this, "oGoodJob")) {
    // Tells the other functions here to pass over this instance; the creator still holds a pointer
    // to it and may set its fields.
    refused = true;
    return;
  }
  sprite_index = minigames::ByLocale(kGoodJob);
  depth = world::kTopDepth;
  minigames::Play(aGoodJob);
  minigames::CreateNamedAtDepth("oConfetti", 0, 0, world::kTopDepth);
  StopGardeningMusic();
  rt::instance_destroy_all<oWatcherStalk>();
  rt::instance_destroy_all<oMeterHUD>();
}

// `next`, `rm` and `t` are read here and not in on_create, because the creator can set them only
// after the creation has returned.
void oGoodJob::on_step() {
  sprite_index = minigames::ByLocale(kGoodJob);
  if (a < kDimMax) a += kDimPerFrame;
  // Begins in the step after the hand-over and takes about ten steps. The dimming `a` is not
  // lowered, so the screen stays dark behind the fading picture.
  if (fade) image_alpha -= kFadeOutPerFrame;
  ++age;
  // `fade` doubles as the guard that keeps later steps from creating another oFadeIn. With `t` at
  // 200 this happens in the 200th step.
  if (!fade && age >= t) {
    fade = true;
    HandToFade(next, rm, fadet, false, "oGoodJob");
  }
}

void oGoodJob::dump_fields(nlohmann::json& out) const {
  DumpBanner(out, next, rm, a, fade);
  out["t"] = t;
}

void oTooBad::on_create() {
  if (Refuse(*this, "oTooBad")) {
    refused = true;
    return;
  }
  sprite_index = minigames::ByLocale(kTooBad);
  depth = world::kTopDepth;
  minigames::Play(aTooBad);
  StopGardeningMusic();
  rt::instance_destroy_all<oWatcherStalk>();
  rt::instance_destroy_all<oMeterHUD>();
  // Removing the shovel brings the hands and removing the hands the can: the step takes that.
  rt::instance_destroy_all<oShovel>();
  rt::instance_destroy_all<oHands>();
  rt::instance_destroy_all<oGoodJob>();
  // Lowers the flag that oGardenStart raises when it launches some of the games.
  if (oSettings* s = Controller()) s->pausing = false;
}

void oTooBad::on_step() {
  // Repeated in every step, because the can appears only as a result of the removals in on_create.
  rt::instance_destroy_all<oWateringCan>();
  sprite_index = minigames::ByLocale(kTooBad);
  if (a < kDimMax) a += kDimPerFrame;
  if (fade) image_alpha -= kFadeOutPerFrame;
  ++age;
  if (!fade && age >= kTooBadHoldFrames) {
    fade = true;
    HandToFade(next, rm, kTooBadFadeTimer, true, "oTooBad");
  }
}

void oTooBad::on_animation_end() {
  // The opening frames are not shown again; the rest repeats until the banner goes.
  image_index = kTooBadLoopFrom;
}

void oTooBad::on_draw_gui() {
  rt::draw_set_colour(rt::c_black);
  // The rectangle uses `a` and the picture its own alpha, so alpha returns to 1 between the two.
  rt::draw_set_alpha(a);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sprite_index, image_index, kScreenCentreX, kScreenCentreY, 1, 1, 0,
                      rt::c_white, image_alpha);
}

void oTooBad::dump_fields(nlohmann::json& out) const {
  DumpBanner(out, next, rm, a, fade);
}

// oGoodJob's own on_draw is empty, so the win appears only where this is called. Without an
// accepted banner it draws nothing.
void DrawGoodJobOverlay() {
  rt::with<oGoodJob>([](oGoodJob& b) {
    if (b.refused) return;
    rt::draw_set_colour(rt::c_black);
    rt::draw_set_alpha(b.a);
    rt::draw_rectangle(0, 0, 320, 180, false);
    rt::draw_set_alpha(1);
    rt::draw_set_colour(rt::c_white);
    rt::draw_sprite_ext(b.sprite_index, b.image_index, kScreenCentreX, kScreenCentreY, 1, 1, 0,
                        rt::c_white, b.image_alpha);
  });
}

RT_DEFINE_OBJECT(oGoodJob)
RT_DEFINE_OBJECT(oTooBad)

#include "chases/oJumpscareEnd.h"

#include <array>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "chases/GridChaser.h"
#include "chases/basement/oHandCrawl.h"
#include "chases/basement/oRidaPiano.h"
#include "core/oSettings.h"
#include "dialogue/actors/oZizCrawl.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/physics.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/overlays.h"
#include "world/shared/still_to_come.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"
#include "world/transitions/oFadeOut.h"

namespace {

constexpr int kFadeTimer = 0, kPutBackTimer = 1;
constexpr int kBlackFrames = 210;
constexpr int kBasementPutBackFrames = 200;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr double kCrawlSpeed = 0.25;
constexpr double kZizStartX = 1273, kZizStartY = 105;
constexpr double kOutOfPlay = -200;
// The woods by the chest: the Hand starts again at the chest once the chain gate is open.
constexpr double kWoodsChestX = 857, kWoodsChestY = 635;
constexpr double kWoodsPathX = 1785, kWoodsPathY = 1384;

// The rooms that know their own respawn, and whether the rule object goes along to put the players
// back (after how many frames). Any other room is simply entered again.
struct SameRoomRow {
  std::string_view room;
  int putBackFrames;  // 0: the rule ends with the old room
};
constexpr std::array<SameRoomRow, 5> kRows{{
    {"lvGardenLakeBelow1", 0},
    {"lvGardenLakeBelow2", 0},
    {"lvWoodsLake1", 0},
    {"lvWoodsLake2", -1},  // fadeTime
    {"lvRidaBasementSneak", kBasementPutBackFrames},
}};

void destroy_named(const char* object) {
  if (const rt::ObjectType* t = rt::object_find(object))
    rt::instance_destroy_all(*t);
  else
    world::log_not_built(object);
}

void piano_stops_again() {
  rt::with<oRidaPiano>([](oRidaPiano& p) { p.StopLater(); });
}

void camera_follows(rt::Instance* who) {
  if (oCamera* cam = rt::instance_first<oCamera>()) cam->follow = who;
}

}  // namespace

void oJumpscareEnd::on_create() {
  if (const rt::Sound s = rt::sound_find(chases::kChaseMusic); s.valid()) rt::audio_stop_sound(s);
  darken = true;
  fadeTime = 180;
  alarm[kFadeTimer] = kBlackFrames;
  room_ = rt::room_get_name(rt::room());
}

void oJumpscareEnd::on_step() {
  if (rt::instance_exists<oFadeOut>()) darken = false;
}

void oJumpscareEnd::on_draw_gui() {
  if (!darken) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, kScreenW, kScreenH, false);
  rt::draw_set_colour(rt::c_white);
}

void oJumpscareEnd::on_alarm(int n) {
  if (n == kFadeTimer) {
    auto* fade = rt::instance_create_depth<oFadeIn>(x, y, world::kTopDepth);
    // Every room is entered again; one outside the table too, never no room at all.
    fade->rm = rt::room();
    const std::string here = rt::room_get_name(rt::room());
    for (const SameRoomRow& row : kRows) {
      if (here != row.room || row.putBackFrames == 0) continue;
      persistent = true;
      alarm[kPutBackTimer] = row.putBackFrames < 0 ? fadeTime : row.putBackFrames;
      if (row.putBackFrames > 0) rt::log("FADE IN STARTS");
    }
    return;
  }
  if (n != kPutBackTimer) return;
  rt::log("FADE IN - SPECIFIC FUNCTION");
  if (room_ == "lvRidaBasementSneak") PutBackInTheBasement();
  if (room_ == "lvWoodsLake2") PutBackInTheWoods();
  rt::instance_destroy(this);
}

void oJumpscareEnd::PutBackInTheBasement() {
  const oSettings* s = Controller();
  destroy_named("oCTSRidaPiano");
  if (s && s->handBasement) {
    // Ziz's crawl: Ziz starts again; the Hand's crawler stays out of play.
    rt::instance_destroy_all<oZizCrawl>();
    rt::instance_destroy_all<oBorder>();
    oHandCrawl* crawl = rt::instance_first<oHandCrawl>();
    camera_follows(
        rt::instance_create_depth<oZizCrawl>(kZizStartX, kZizStartY, crawl ? crawl->depth : 0));
    if (crawl) {
      crawl->state.clear();
      crawl->idle = true;
      crawl->visible = false;
      if (rt::physics_body_exists(*crawl)) rt::phy_position_set(*crawl, kOutOfPlay, kOutOfPlay);
      crawl->x = crawl->y = kOutOfPlay;
    }
  } else {
    // The Hand's crawl: control comes back to the crawler wherever it lies.
    rt::instance_destroy_all<oBorder>();
    if (oHandCrawl* crawl = rt::instance_first<oHandCrawl>()) {
      crawl->state = "MOVE";
      crawl->spd = kCrawlSpeed;
      camera_follows(crawl);
    }
  }
  piano_stops_again();
}

void oJumpscareEnd::PutBackInTheWoods() {
  double px = kWoodsPathX, py = kWoodsPathY;
  if (rt::Instance* chain = world::first_named("oChainWoods")) {
    const std::optional<ActorFieldValue> st = world::get_field(*chain, "state");
    const std::string* s = st ? std::get_if<std::string>(&*st) : nullptr;
    if (s && *s == "OPEN") {
      px = kWoodsChestX;
      py = kWoodsChestY;
    }
  }
  if (oMousePlayer* h = chases::Hand()) h->Place(px, py);
  if (oCamera* cam = rt::instance_first<oCamera>()) {
    cam->x = px;
    cam->y = py;
  }
}

void oJumpscareEnd::dump_fields(nlohmann::json& out) const {
  out["darken"] = darken;
  out["fadeTime"] = fadeTime;
}

RT_DEFINE_OBJECT(oJumpscareEnd)

#include "minigames/fights/fight_banners.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "world/oFadeIn.h"

namespace fights {

namespace {

constexpr int kStartBannerFrames = 300;  // 60 hidden, three counts of 60, START for 60
constexpr int kResultFrames = 200;
constexpr int kFailureFadeFrames = 60;
constexpr double kFailureDarkness = 0.7;
constexpr double kFailureDarkenStep = 0.05;
constexpr int kFirstAttackFrames = 20;

BannerMakers& Makers() {
  static BannerMakers m;
  return m;
}

// The failure banner on screen, by handle and class: a handle alone could name a newer instance
// after a restart of the runtime.
struct Shown {
  rt::Handle handle;
  const rt::ObjectType* type = nullptr;
};
Shown& FailureShown() {
  static Shown s;
  return s;
}

rt::Instance* FailureInstance() {
  rt::Instance* b = rt::resolve(FailureShown().handle);
  return b && FailureShown().type && &b->type() == FailureShown().type ? b : nullptr;
}

void TellStandIn(const char* what) {
  static std::set<std::string> told;
  if (told.insert(what).second)
    rt::log(std::string("fights: stand-in ") + what + " (the garden games' banner is not built)");
}

}  // namespace

void SetBannerMakers(BannerMakers makers) { Makers() = std::move(makers); }

rt::Instance* StartBanner(double x, double y) {
  if (Makers().start) return Makers().start(x, y);
  TellStandIn("START banner");
  return rt::instance_create_depth<oFightStartStandIn>(x, y, kInFront);
}

rt::Instance* SuccessBanner(const std::string& room, int fadet) {
  if (Makers().success) return Makers().success(room, fadet);
  TellStandIn("success banner");
  auto* b = rt::instance_create_depth<oFightResultStandIn>(0, 0, kInFront);
  b->success = true;
  b->rm = room;
  b->fadet = fadet;
  return b;
}

rt::Instance* FailureBanner(const std::string& room) {
  rt::Instance* b = nullptr;
  if (Makers().failure) {
    b = Makers().failure(room);
  } else {
    TellStandIn("failure banner");
    auto* s = rt::instance_create_depth<oFightResultStandIn>(0, 0, kInFront);
    s->success = false;
    s->rm = room;
    b = s;
  }
  FailureShown() = b ? Shown{b->handle(), &b->type()} : Shown{};
  return b;
}

bool FailureBannerShowing() { return FailureInstance() != nullptr; }

double FailureBannerDarkness() {
  rt::Instance* b = FailureInstance();
  if (!b) return 0;
  if (Makers().failureDarkness) return Makers().failureDarkness(*b);
  if (auto* s = dynamic_cast<oFightResultStandIn*>(b)) return s->a;
  return 0;
}

void StartBannerEnded() {
  const std::string& here = RoomName();
  if (const FightRow* f = FightOfRoom(); f && here == f->room) {
    rt::instance_create_depth<oFightCoins>(0, 0, kInFront);
    CreateFightHUD(f->number);
    rt::with<oHandFight>([](oHandFight& h) { h.state = "IDLE"; });
    rt::with<oBoxer>([](oBoxer& b) { b.alarm[1] = kFirstAttackFrames; });
  } else if (here == "lvTrainingFight") {
    rt::instance_create_depth<oFightTrainingHUD>(0, 0, kInFront);
    rt::with<oHandFight>([](oHandFight& h) { h.state = "IDLE"; });
    rt::audio_play_sound(aFightTraining, 0, true);
    rt::with<oBoxer>([](oBoxer& b) { b.alarm[1] = kFirstAttackFrames; });
  }
}

void oFightStartStandIn::on_create() {
  visible = false;
  alarm[0] = kStartBannerFrames;
}

void oFightStartStandIn::on_step() {
  rt::with<oHandFight>([](oHandFight& h) {
    h.state = "";
    h.sprite_index = sHandFightIdle;
  });
}

void oFightStartStandIn::on_alarm(int n) {
  if (n != 0) return;
  StartBannerEnded();
  rt::instance_destroy(this);
}

void oFightResultStandIn::on_create() { alarm[0] = kResultFrames; }

void oFightResultStandIn::on_step() {
  if (!success && a < kFailureDarkness) a = std::min(kFailureDarkness, a + kFailureDarkenStep);
}

void oFightResultStandIn::on_alarm(int n) {
  if (n != 0) return;
  const rt::Room target = RoomNamed(rm);
  if (target == rt::no_room) return;
  auto* f = rt::instance_create_depth<oFadeIn>(0, 0, kInFront);
  f->rm = target;
  f->timer = success ? fadet : kFailureFadeFrames;
}

void oFightResultStandIn::on_draw_gui() {
  if (success) return;
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(a);
  rt::draw_rectangle(0, 0, 320, 180, false);
  rt::draw_set_alpha(1);
}

void oFightResultStandIn::dump_fields(nlohmann::json& out) const {
  out["success"] = success;
  out["rm"] = rm;
  out["fadet"] = fadet;
}

RT_DEFINE_OBJECT(oFightStartStandIn)
RT_DEFINE_OBJECT(oFightResultStandIn)

}  // namespace fights

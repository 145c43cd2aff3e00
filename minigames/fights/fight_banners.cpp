/*
 * Creates the fights' banners in front of everything and starts the bout when the START banner's
 * count ends. The failure banner is also remembered in one static handle, through which other code
 * can ask whether it shows and how dark it is. A result banner that does not survive its creation
 * is returned as null.
 */
#include "minigames/fights/fight_banners.h"

#include "assets/names.h"
#include "minigames/fights/fight_common.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightCoins.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/oGardenStart.h"
#include "minigames/oGoodJob.h"
#include "runtime/audio.h"
#include "runtime/room.h"

namespace fights {

namespace {

constexpr int kFirstAttackFrames = 20;

// The failure banner on screen, by handle: a handle alone could name a newer instance after a
// restart of the runtime, so the class is checked too.
rt::Handle& FailureShown() {
  // One slot for the whole program: a new failure banner replaces the last.
  static rt::Handle h = rt::noone;
  return h;
}

oTooBad* FailureInstance() {
  rt::Instance* b = rt::resolve(FailureShown());
  auto* bad = b ? dynamic_cast<oTooBad*>(b) : nullptr;
  // A banner marked refused counts as not showing.
  return bad && !bad->refused ? bad : nullptr;
}

}  // namespace

rt::Instance* StartBanner(double x, double y) {
  return rt::instance_create_depth<oGardenStart>(x, y, kInFront);
}

rt::Instance* SuccessBanner(const std::string& room, int fadet) {
  auto* b = rt::instance_create_depth<oGoodJob>(0, 0, kInFront);
  // Checked before the fields are set, so the caller never gets a dead banner.
  if (!b->alive()) return nullptr;
  b->next = false;
  b->rm = RoomNamed(room);
  b->fadet = fadet;
  return b;
}

rt::Instance* FailureBanner(const std::string& room) {
  auto* b = rt::instance_create_depth<oTooBad>(0, 0, kInFront);
  if (!b->alive()) return nullptr;
  b->next = false;
  b->rm = RoomNamed(room);
  // Stored only for a live banner, so a dead one leaves the earlier handle in place.
  FailureShown() = b->handle();
  return b;
}

bool FailureBannerShowing() { return FailureInstance() != nullptr; }

double FailureBannerDarkness() {
  const oTooBad* b = FailureInstance();
  return b ? b->a : 0;
}

bool StartBannerEnded() {
  const std::string& here = RoomName();
  // FightOfRoom also matches intro rooms, so the name is compared again: in lvFightStart2 it gives
  // row 2, but the room is not lvFight2 and no bout starts.
  if (const FightRow* f = FightOfRoom(); f && here == f->room) {
    rt::instance_create_depth<oFightCoins>(0, 0, kInFront);
    CreateFightHUD(f->number);
    rt::with<oHandFight>([](oHandFight& h) { h.state = "IDLE"; });
    rt::with<oBoxer>([](oBoxer& b) { b.alarm[1] = kFirstAttackFrames; });
    return true;
  }
  if (here == "lvTrainingFight") {
    rt::instance_create_depth<oFightTrainingHUD>(0, 0, kInFront);
    rt::with<oHandFight>([](oHandFight& h) { h.state = "IDLE"; });
    rt::audio_play_sound(aFightTraining, 0, true);
    // The enemy's attack timer is slot 1 here as in the fights.
    rt::with<oBoxer>([](oBoxer& b) { b.alarm[1] = kFirstAttackFrames; });
    return true;
  }
  return false;
}

}  // namespace fights

// Fixture of the fight tests: the game's rooms and assets as the game loads them, a fixed seed,
// and a scripted player who reads the boxer's wind-up as a player reads it on screen.
#pragma once

#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "minigames/fights/oBoxer.h"
#include "minigames/fights/oFightHUD.h"
#include "minigames/fights/oFighterKnockDowns.h"
#include "minigames/fights/oHandFight.h"
#include "minigames/fights/oHandFightCrush.h"
#include "minigames/fights/oHandFightDown.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace fighttest {

inline constexpr std::uint64_t kSeed = 20261227;

/// What the scripted player does.
struct Player {
  bool dodges = false;   // dodges each attack on its wind-up
  bool punches = false;  // punches in the openings (and the final punch)
  bool getsUp = false;   // mashes "interact" while floored
  bool breaksFree = false;  // mashes the directions in a grab
};

class FightTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
  }

  /// Enters a room of the game as --room does; the tutorial done unless asked, a rematch if asked.
  void enter(const std::string& room, bool tutorialDone = true, bool afterFight = false) {
    ASSERT_TRUE(app::load_game_assets());
    start(rt::room_get_index(room));
    rt::random_set_seed(kSeed);
    oSettings* s = Controller();
    ASSERT_NE(s, nullptr);
    s->fightControls = tutorialDone ? 0 : 1;
    s->afterFight = afterFight;
  }

  /// Enters a fight room and plays until the START banner has handed over to the HUD.
  oFightHUD* fight_running(int fight, bool afterFight = false) {
    enter("lvFight" + std::to_string(fight), true, afterFight);
    if (::testing::Test::HasFatalFailure()) return nullptr;
    until([] { return FightHUD() != nullptr; }, 400);
    return FightHUD();
  }

  /// Frames until the condition holds, or -1 past the limit.
  template <class F>
  int frames_until(F cond, int limit, const Player& p = {}) {
    for (int n = 0; n <= limit; ++n) {
      if (cond()) return n;
      play(p);
    }
    return -1;
  }

  std::string here() const { return rt::room_get_name(rt::room()); }

  /// Runs frames until the condition holds (true) or the limit passes (false).
  template <class F>
  bool until(F cond, int limit, const Player& p = {}) {
    for (int n = 0; n < limit; ++n) {
      if (cond()) return true;
      play(p);
    }
    return cond();
  }

  /// One frame of the scripted player.
  void play(const Player& p) {
    oBoxer* e = rt::instance_first<oBoxer>();
    oHandFight* h = rt::instance_first<oHandFight>();
    bool right = false, left = false, punch = false, mashZ = false, mashDir = false;
    if (e && h) {
      const BoxerPictures& pics = e->Pictures();
      const BoxerStyle& style = e->Style();
      const rt::Sprite s = e->sprite_index;
      const bool winding = (e->state == "PREPARE" || e->state == "PREPARE_GRAB") &&
                           e->image_index >= 6;
      const bool comesLeft = (winding && (s == pics.prepL || s == style.grabL)) ||
                             (e->state == "ATTACK" && s == pics.atkL);
      const bool comesRight = (winding && (s == pics.prepR || s == style.grabR)) ||
                              (e->state == "ATTACK" && s == pics.atkR);
      if (p.dodges) {
        // Dodging right avoids the left attack, left the right one.
        right = comesLeft;
        left = comesRight;
      }
      if (p.punches && !right && !left && e->state == "IDLE" && h->state == "IDLE") punch = true;
    }
    if (oFighterEnd* end = rt::instance_first<oFighterEnd>();
        end && p.punches && h && end->state == "PUNCH" && h->state == "IDLE")
      punch = true;
    if (oHandFightDown* d = rt::instance_first<oHandFightDown>(); d && d->start && p.getsUp)
      mashZ = true;
    if (oHandFightCrush* c = rt::instance_first<oHandFightCrush>(); c && c->start && p.breaksFree)
      mashDir = true;
    hold_key(rt::Key::Right, right || (mashDir && odd_));
    hold_key(rt::Key::Left, left);
    hold_key(rt::Key::Up, mashDir && !odd_);
    // Presses on alternate frames, so each one is a new press.
    hold_key(rt::Key::Z, (punch || mashZ) && odd_);
    odd_ = !odd_;
    step(1);
  }

  void hold_key(rt::Key k, bool down) {
    const int i = static_cast<int>(k);
    if (down == held_[i]) return;
    held_[i] = down;
    if (down)
      press(k);
    else
      release(k);
  }

  void release_all() {
    for (rt::Key k : {rt::Key::Right, rt::Key::Left, rt::Key::Up, rt::Key::Z, rt::Key::X})
      hold_key(k, false);
  }

 private:
  bool odd_ = true;
  bool held_[512] = {};
};

}  // namespace fighttest

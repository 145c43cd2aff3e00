/*
 * Turns held left and right keys into a row of up to six symbols and compares that row with the
 * code a subclass supplies through Code(). The step adds up the turn and arms a timer, the alarm
 * stores the symbol, and a later step compares and calls Open(). A full row sets stop, so the next
 * step wipes it unless the lock has been destroyed by then.
 */
#include "minigames/locks/DialLock.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "minigames/minigame_util.h"
#include "runtime/draw.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"

namespace {

constexpr double kSymbolTurnDeg = 45;  // a turn beyond this enters a symbol
constexpr int kClicksPerSymbol = 3;    // three overlapping clicks
constexpr int kEnterTimer = 1, kEnterFrames = 2;
constexpr int kChooseTimer = 0, kChooseFrames = 5;
constexpr double kVeilAlpha = 0.5;
constexpr double kDialX = 160, kDialY = 111;
constexpr double kRowX = 112, kRowY = 152, kSlotPx = 16;

}  // namespace

void FreezeHandForLock() {
  if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->idle = true;
}

void DialLock::on_create() {
  sprite_index = sLockDial;
  FreezeHandForLock();
  alarm[kChooseTimer] = kChooseFrames;
}

void DialLock::on_alarm(int n) {
  if (n == kChooseTimer) {
    choosing = true;
  } else if (n == kEnterTimer) {
    // Slot 0 stays unused, so addl is raised before it serves as the index. A symbol that arrives
    // when the row is full is dropped.
    if (addl < kDialSymbols && pending != 0) in[static_cast<size_t>(++addl)] = pending;
    pending = 0;
  }
}

// An empty slot fails at once, so a partly filled row cannot match even a code that holds zeros.
bool DialLock::Matches() const {
  const DialCode code = Code();
  for (int k = 1; k <= kDialSymbols; ++k)
    if (in[static_cast<size_t>(k)] == 0 ||
        in[static_cast<size_t>(k)] != code[static_cast<size_t>(k)])
      return false;
  return true;
}

// Leaves matched as it is, so a lock that stays alive after its match does not open a second time.
void DialLock::Wipe() {
  minigames::Play(aStop);
  OnWipe();
  r = rr = 0;
  addl = 0;
  in = {};
  stop = false;
}

void DialLock::on_step() {
  if (stop) {
    Wipe();
    return;
  }
  if (addl == kDialSymbols) stop = true;  // compared once more below, wiped on the next frame
  if (global.keyLeft && !global.keyRight) {
    r += spd;
    rr += spd;
  } else if (global.keyRight && !global.keyLeft) {
    r -= spd;
    rr -= spd;
  }
  // For the first five frames neither key can leave the lock, so a press still active from opening
  // it does not close it again.
  if (choosing) {
    if (global.keyUpPressed) {
      i = 1;
      minigames::Play(aScrollUp);
    }
    if (global.keyDownPressed) {
      i = 0;
      minigames::Play(aScrollDown);
    }
    // The verb itself: a finger on the stick is the primary pointer too, and must not leave.
    if ((rt::verb_check_pressed("interact") && i == 1) || global.keyLight) {
      rt::instance_destroy(this);
      return;
    }
  }
  // At one degree a frame the symbol comes on the 46th frame, when rr reaches 46. Turning back
  // first cancels out: 30 left and then 30 right leaves rr at 0 and enters nothing. Only rr
  // restarts, so the drawn dial does not jump.
  if (rr > kSymbolTurnDeg || rr < -kSymbolTurnDeg) {
    for (int n = 0; n < kClicksPerSymbol; ++n) minigames::Play(aClick);
    pending = rr > 0 ? kDialLeft : kDialRight;
    rr = 0;
    alarm[kEnterTimer] = kEnterFrames;
    OnSymbol();
  }
  if (!matched && Matches()) {
    matched = true;
    // A subclass that returns false keeps the lock alive and must destroy it itself.
    if (Open()) rt::instance_destroy(this);
  }
}

void DialLock::on_draw_gui() {
  if (!visible) return;
  rt::draw_set_alpha(kVeilAlpha);
  rt::draw_set_colour(rt::c_black);
  rt::draw_rectangle(0, 0, rt::view_w(), rt::view_h(), false);
  rt::draw_set_alpha(1);
  rt::draw_set_colour(rt::c_white);
  rt::draw_sprite_ext(sprite_index, 1, kDialX, kDialY, 1, 1, r, rt::c_white, a);
  rt::draw_sprite_ext(sprite_index, 0, kDialX, kDialY, 1, 1, 0, rt::c_white, a);
  for (int k = 1; k <= kDialSymbols; ++k)
    rt::draw_sprite(sLockSignWoods, in[static_cast<size_t>(k)], kRowX + (k - 1) * kSlotPx, kRowY);
  rt::draw_sprite(sHUDButton, i, BackButtonX(), 0);
}

void DialLock::dump_fields(nlohmann::json& out) const {
  out["r"] = r;
  out["rr"] = rr;
  out["addl"] = addl;
  for (int k = 1; k <= kDialSymbols; ++k) out["i" + std::to_string(k)] = in[static_cast<size_t>(k)];
  out["stop"] = stop;
  out["choosing"] = choosing;
  out["i"] = i;
}

RT_DEFINE_OBJECT(DialLock)

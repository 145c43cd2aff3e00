/*
 * Watches the box's marker and runs a short exchange with the prompt: interact at the marker
 * freezes the player and opens the prompt, and state "SHOW", set from outside, leads to the clue.
 * Once the clue's flag is 1, each step only clears away the marker and its companion piece.
 */
#include "collectibles/oBoxOpened.h"

#include <nlohmann/json.hpp>

#include "collectibles/menu_common.h"
#include "collectibles/oCluesIcon.h"
#include "core/oSettings.h"
#include "dialogue/oItemCollected.h"
#include "runtime/collision.h"
#include "runtime/verbs.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"

RT_DEFINE_OBJECT(oBoxOpened)

namespace {

constexpr int kReadyFrames = 10;
constexpr int kKeyClue = 4;

}  // namespace

void oBoxOpened::on_create() {
  alarm[0] = kReadyFrames;
}

void oBoxOpened::on_alarm(int n) {
  if (n == 0) accept = true;
}

void oBoxOpened::on_step() {
  const oSettings* s = Controller();
  if (!s) return;
  if (follow.is_none()) {
    if (rt::Instance* m = rt::instance_nearest<oColQuestion>(x, y)) follow = m->handle();
  }
  if (state == "SHOW") {
    // The popup must already exist on the first step in "SHOW"; otherwise the clue is granted at
    // once.
    if (rt::instance_exists<oItemCollected>()) return;
    GrantClue(kKeyClue, x, y);
    // Undoes the idle set when the prompt opened, so the player can move again.
    if (auto* h = rt::instance_first<oMousePlayer>()) {
      h->idle = false;
      h->state = "MOVE";
    }
    state = "IDLE";
    return;
  }
  if (s->c[kKeyClue] == 1) {
    // The key is found: nothing here opens again, in this visit or any later one.
    rt::instance_destroy(follow);
    rt::instance_destroy(other);
    return;
  }
  rt::Instance* m = rt::resolve(follow);
  // The overlap is tested from the marker's position, not the box's.
  if (m && accept && rt::verb_check_pressed("interact") && rt::place_meeting<oMousePlayer>(*m, m->x, m->y)) {
    if (auto* h = rt::instance_first<oMousePlayer>()) h->idle = true;
    if (const rt::ObjectType* prompt = rt::object_find("oTextHandpalBox"))
      rt::instance_create_depth(0, 0, collect::kFrontDepth, *prompt);
    else
      collect::LogOnce("oBoxOpened: no prompt oTextHandpalBox in the game yet");
    // Stops another interact press from opening a second prompt over the first.
    accept = false;
  }
}

void oBoxOpened::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["accept"] = accept;
}

#include "chapter/garden_clues_stretch.h"
#include "chapter/garden_stretches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "assets/names.h"
#include "collectibles/documents.h"
#include "core/oSettings.h"
#include "dialogue/oText.h"
#include "minigames/dig/oDirtHole.h"
#include "minigames/locks/oLockWoods.h"
#include "minigames/oButton.h"
#include "minigames/shed/oFlowerCode.h"
#include "minigames/shed/oGardenShed.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"

namespace chapter {
namespace {

bool HandFree() {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty() && !DialogueOpen();
}

bool Clue(int n) {
  const oSettings* s = Controller();
  return s && s->c[static_cast<size_t>(n)] == 1;
}

Step Free(const std::string& where) {
  return {"the Hand free " + where, [](Autoplayer&) { return HandFree(); }, {}, 3000, {}, {}};
}

/// Walks onto a room point and presses "interact" there until `done`.
Step AskAt(const std::string& name, double x, double y, std::function<bool(Autoplayer&)> done,
           long limit = 3000) {
  return {name, std::move(done),
          [x, y](Autoplayer& p) {
            if (!HandFree()) return;
            if (p.walk_to(x, y, 3) && p.frames() % 15 == 0) p.tap("z");
          },
          limit, {}, {}};
}


/// The dig: "interact" at each prompt, and again while each button's ring is in its window.
std::function<void(Autoplayer&)> DigThrice() {
  auto pressed = std::make_shared<std::uint64_t>(0);
  return [pressed](Autoplayer& p) {
    const oDirtHole* spot = rt::instance_first<oDirtHole>();
    if (!spot) return;
    if (spot->state == "IDLE") {
      const oMousePlayer* h = rt::instance_first<oMousePlayer>();
      if (h && !h->idle) {
        if (p.walk_to(spot->x, spot->y, 3) && p.frames() % 15 == 0) p.tap("z");
      }
    } else if (spot->state == "START_DIG") {
      if (p.frames() % 10 == 0) p.tap("z");
    } else if (spot->state == "DIG") {
      const oButton* b = rt::instance_first<oButton>();
      if (!b) return;
      const std::uint64_t id = (std::uint64_t{b->handle().slot} << 32) | b->handle().generation;
      if (id != *pressed && b->sprite_index == b->sprite && b->image_index > 8.4 &&
          b->image_index < 10.6) {
        *pressed = id;
        p.tap("z");
      }
    }
  };
}

// Walks to the shed's zone and presses there: first to open its lock, then to take the shovel.
void PressAtTheShed(Autoplayer& p) {
  oGardenShed* shed = rt::instance_first<oGardenShed>();
  const rt::Instance* z = shed ? shed->Zone() : nullptr;
  if (!z || !HandFree()) return;
  if (p.walk_to((z->bbox_left() + z->bbox_right()) / 2, (z->bbox_top() + z->bbox_bottom()) / 2, 2) &&
      p.frames() % 15 == 0)
    p.tap("z");
}

}  // namespace

std::function<void(Autoplayer&)> TurnTheFlowersCode(bool reversed) {
  struct State {
    int next = 1;
    long held_since = -1;
    std::string key;
  };
  auto st = std::make_shared<State>();
  return [st, reversed](Autoplayer& p) {
    if (!rt::instance_exists<oLockWoods>() || st->next > kDialSymbols) return;
    constexpr long kTurnFrames = 48;
    if (st->held_since >= 0) {
      const oLockWoods* lock = rt::instance_first<oLockWoods>();
      const bool clicked = lock->addl + (lock->pending != 0 ? 1 : 0) >= st->next;
      if (p.frames() - st->held_since >= kTurnFrames && clicked) {
        p.key(st->key, false);
        st->held_since = -1;
        ++st->next;
      }
      return;
    }
    const oFlowerCode* flower = nullptr;
    rt::with<oFlowerCode>([&](oFlowerCode& f) {
      if (f.n == st->next) flower = &f;
    });
    if (!flower) return;
    st->key = (flower->sprite_index == sFlowerCode1) != reversed ? "right" : "left";
    p.key(st->key, true);
    st->held_since = p.frames();
  };
}

std::vector<Step> TheGardensClues() {
  std::vector<Step> s;
  // The ball by the path and the box shot through, each read to its last line.
  s.push_back(AskAt("the ball's lines", 1015, 815, [](Autoplayer&) { return Clue(1); }));
  s.push_back(Free("after the ball"));
  s.push_back(AskAt("the shot box's lines", 1015, 415, [](Autoplayer&) { return Clue(3); }));
  s.push_back(Free("after the shot box"));
  // The small page by the board, open now the three quests are won: opened, read, closed.
  s.push_back({"the small page read",
               [](Autoplayer&) { return Clue(2); },
               [](Autoplayer& p) {
                 const oPageSmall* pg = rt::instance_first<oPageSmall>();
                 if (!pg || !pg->visible) return;
                 if (pg->show) {
                   if (pg->accept && p.frames() % 10 == 0) p.tap("z");
                 } else if (HandFree() && p.walk_to(pg->x, pg->y, 2) && p.frames() % 15 == 0) {
                   p.tap("z");
                 }
               },
               3000, {}, {}});
  s.push_back(Free("after the small page"));
  // The shed: its code read off the flowers and turned into the lock, the shovel taken.
  s.push_back({"the shed's lock",
               [](Autoplayer&) { return rt::instance_exists<oLockWoods>(); },
               PressAtTheShed,
               3000, {}, {}});
  s.push_back({"the flowers' code", [](Autoplayer&) { return !rt::instance_exists<oLockWoods>(); },
               TurnTheFlowersCode(), 900, {}, {}});
  s.push_back({"the shed's show", [](Autoplayer&) {
                 const oGardenShed* shed = rt::instance_first<oGardenShed>();
                 return shed && shed->state == "OPENED" && shed->accept && HandFree();
               },
               {}, 900, {}, [](Autoplayer&) {
                 // Only the right code opens it: a wrong one would leave it shut with the lock gone.
                 EXPECT_TRUE(rt::instance_first<oGardenShed>()->open);
               }});
  s.push_back({"the shovel taken",
               [](Autoplayer&) {
                 const oSettings* st = Controller();
                 return st && st->handShovel == 1 && HandFree();
               },
               PressAtTheShed,
               3000, {}, {}});
  // The dig spot in the lower garden: three digs, the page's pop-up, the clue.
  s.push_back({"the buried page", [](Autoplayer&) { return Clue(0); }, DigThrice(), 4000, {}, {}});
  s.push_back(Free("after the dig"));
  s.back().then = [](Autoplayer& p) {
    const nlohmann::json settings = p.saved_settings();
    for (const char* c : {"c00", "c01", "c02", "c03"}) EXPECT_EQ(settings.value(c, 0), 1) << c;
  };
  return s;
}

}  // namespace chapter

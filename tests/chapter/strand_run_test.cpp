// The flashlight strand's road played by the autoplayer from its first room to its credits, in
// one pass: each frame it reads the game and presses what a player would, checks each room as it
// comes and every scene read to its last page, and the input it gave, replayed once by the real
// executable with the same seed, ends in the same room with the same save files.
// The road, as a player who wants to see everything goes it: the photo album's narration, the
// controls screen, the wake-up, the bed's and the sink's close-ups, Mom by her bed, the doors, the
// yard and its two side streets with their remarks, the first street with its stalker faced down,
// the bus stop and its newspaper, the lower street's stalker faced from above, the spirit by the
// shoe shop, the rack's shoes, the trap door and the fall, the slide, the ball pit, the stranger,
// the flashback, the tunnel and the creature, the victims' film, the black, the credits. Played by
// the keys and the pointer, and again by the screen alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "chapter/strand_road.h"
#include "core/oSettings.h"
#include "dialogue/oColText.h"
#include "flashlight/bed_closeup.h"
#include "flashlight/directors/oCTSBallPit.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oHUDButton.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "flashlight/shoes_closeup.h"
#include "flashlight/sink_closeup.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace chapter {
namespace {

constexpr const char* kFirstRoom = "lvPhotoIntro";
// The controls screen takes "interact" once it has shown a while; pressed this often until then.
constexpr long kControlsPressFrames = 30;

// Frames spent in the room now (the frame it was entered on counts as 0).
long in_room(const Autoplayer& p) {
  return p.frames() - p.entered(p.room());
}

double field_x(const std::string& cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i ? i->x : 0;
}
double field_y(const std::string& cls) {
  const rt::Instance* i = Autoplayer::find(cls);
  return i ? i->y : 0;
}

constexpr double kSteerDeadPx = 1.5;
// The close-up's view pans while the pointer rests near an edge: it hovers this long first.
constexpr long kHoverFrames = 120;
constexpr long kDragFrames = 400;
constexpr double kDragAwayPx = 200;

// Rida steered by the arrow keys straight at a room point; true once she stands there.
bool rida_to(Autoplayer& p, double x, double y, double near = 2) {
  const oPlayer* r = rt::instance_first<oPlayer>();
  if (!r) return false;
  const double dx = x - r->x, dy = y - r->y;
  const bool there = std::hypot(dx, dy) <= near;
  p.key("right", !there && dx > kSteerDeadPx);
  p.key("left", !there && dx < -kSteerDeadPx);
  p.key("down", !there && dy > kSteerDeadPx);
  p.key("up", !there && dy < -kSteerDeadPx);
  return there;
}

void point_room(Autoplayer& p, double x, double y) {
  double sx = 0, sy = 0;
  rt::room_to_screen(x, y, sx, sy);
  p.mouse(sx, sy);
}

// The pointer rested on a room point; on a touch screen, a finger put there and lifted.
void hover_room(Autoplayer& p, double x, double y) {
  if (p.by_touch)
    p.click_room(x, y);
  else
    point_room(p, x, y);
}

int keys() {
  const oSettings* s = Controller();
  return s ? s->key : -1;
}

// Into a close-up: Rida walked to its zone, "interact" once she stands there.
Step into(const std::string& name, const std::string& closeup, double x, double y) {
  return {name,
          [closeup](Autoplayer& p) { return p.room() == closeup; },
          [x, y](Autoplayer& p) {
            if (rida_to(p, x, y) && !p.held("z")) p.tap("z");
          },
          1500,
          {},
          nullptr};
}

// Out of a close-up by its exit button, back into the room it opened from.
Step out_of(const std::string& name, const std::string& back) {
  return {name,
          [back](Autoplayer& p) { return p.room() == back; },
          [](Autoplayer& p) {
            const oHUDButton* exit = rt::instance_first<oHUDButton>();
            if (!exit || Autoplayer::exists("oItemCollected")) return;
            point_room(p, exit->x + 4, exit->y + 4);
            if (in_room(p) > kHoverFrames && in_room(p) % kControlsPressFrames == 0)
              p.click_room(exit->x + 4, exit->y + 4);
          },
          1500,
          {},
          nullptr};
}

// A stalker creeping up on her (from the left on the street, from above on the lower street): she
// turns to face it (it flees a look straight at it); true while she looks back.
bool look_back(Autoplayer& p) {
  const StalkerBase* g = rt::instance_first<oGhabitt>();
  if (!g) g = rt::instance_first<oGhabittDown>();
  const oPlayer* r = rt::instance_first<oPlayer>();
  // Still looking while it dies away: the catch is decided the frame after the creep ends.
  if (!g || !r || (g->state != "CREEP" && g->state != "DIE")) return false;
  const double dx = g->x - r->x, dy = g->y - r->y;
  const char* way =
      std::abs(dy) > std::abs(dx) ? (dy < 0 ? "up" : "down") : (dx < 0 ? "left" : "right");
  for (const char* k : {"left", "right", "up", "down"})
    if (std::string(k) != way) p.key(k, false);
  p.key(way, true);
  return true;
}

// Walked (around the walls) to a room point, then on by one key until the room changes.
Step through(const std::string& name, const std::string& to, double x, double y, const char* way,
             long limit = 3000) {
  return {name,
          [to](Autoplayer& p) { return p.room() == to; },
          [x, y, way, looked = std::make_shared<bool>(false)](Autoplayer& p) {
            if (look_back(p)) {
              *looked = true;
              return;
            }
            if (*looked) {  // walking on after a look back: the route again, from here
              *looked = false;
              p.release_all();
              p.forget_route();
            }
            if (!*way) {  // no way on: she stands in the warp until it takes her
              p.walk_to(x, y, 3);
              return;
            }
            if (p.held(way) || p.walk_to(x, y, 3)) {
              for (const char* k : {"left", "right", "up", "down"})
                if (std::string(k) != way) p.key(k, false);
              p.key(way, true);
            }
          },
          limit,
          {},
          nullptr};
}

// True while a scene of the strand (or any box) is open.
bool scene_open() {
  return Autoplayer::exists("oText");
}

Step WaitRoom(const std::string& name, const std::string& room, long limit) {
  return {name, [room](Autoplayer& p) { return p.room() == room; }, nullptr, limit, {}, nullptr};
}

// The trap door takes "interact" from Rida at its left side: its shape one pixel to the left
// overlaps hers.
bool at_door_side(const rt::Instance& door, const rt::Instance& r) {
  return door.bbox_left() - 1 <= r.bbox_right() && r.bbox_left() <= door.bbox_right() - 1 &&
         door.bbox_top() <= r.bbox_bottom() && r.bbox_top() <= door.bbox_bottom();
}

// Where Rida stands to speak to Mom, in the zone by her bed.
constexpr double kMomsBedX = 290, kMomsBedY = 205;
// The newspaper on the bench at the bus stop, and its articles.
constexpr double kNewspaperX = 220, kNewspaperY = 225;
constexpr size_t kArticles = 3;
// The shoe shop's entrance on the lower street, where its zone stands.
constexpr double kShoeEntranceX = 1150, kShoeEntranceY = 1350;
// The cursor takes hold of her in the pit at her middle, this far above her feet.
constexpr double kPitMiddle = 8;
// Frames the view and the cursor get to settle after the pointer jumps.
constexpr long kSettleFrames = 4;
constexpr double kStillPx = 0.5;

// The rack worked as a player works it: the view scrolled down to the loose halves (the pointer
// on the scroller), a half taken where no other half lies under the pointer, carried up onto the
// scroller (the view scrolls up to the shelves with it) and let go over its own slot; then the
// next. A half that does not lie in its slot after the drop is tried again.
struct ShoeHands {
  enum Phase { kViewDown, kTake, kPress, kCarryUp, kDrop, kCheck } phase = kViewDown;
  int half = 0;
  long wait = 0;
  double grab_x = 0, grab_y = 0;
  double view_y = 0;
  long still = 0;

  static oShoe* find(int index) {
    oShoe* found = nullptr;
    rt::with<oShoe>([&](oShoe& s) {
      if (s.Index() == index) found = &s;
    });
    return found;
  }
  static bool placed(int index) {
    const oShoe* s = find(index);
    const auto& t = flashlight::kShoeTargets[static_cast<size_t>(index)];
    return s && !s->follow && s->x == t.x && s->y == t.y;
  }
  // A point of the half that lies as far as can be from every other half.
  static void free_point(const oShoe& s, double& x, double& y) {
    double best = -1;
    for (double fy = 0.2; fy <= 0.81; fy += 0.2)
      for (double fx = 0.2; fx <= 0.81; fx += 0.2) {
        const double px = s.bbox_left() + fx * (s.bbox_right() - s.bbox_left());
        const double py = s.bbox_top() + fy * (s.bbox_bottom() - s.bbox_top());
        double gap = 1e9;
        rt::with<oShoe>([&](oShoe& o) {
          if (&o == &s) return;
          const double gx = std::max({o.bbox_left() - px, 0.0, px - o.bbox_right()});
          const double gy = std::max({o.bbox_top() - py, 0.0, py - o.bbox_bottom()});
          gap = std::min(gap, std::hypot(gx, gy));
        });
        if (gap > best) {
          best = gap;
          x = px;
          y = py;
        }
      }
  }
  void act(Autoplayer& p) {
    const oCameraPosition* scroller = rt::instance_first<oCameraPosition>();
    const oShoesScan* scan = rt::instance_first<oShoesScan>();
    if (!scroller || !scan || scan->state != "IDLE") return;  // solved: the scanner closes
    while (half < 12 && placed(half)) ++half;
    if (half >= 12) return;
    // The view eases after the camera point: nothing is pointed at while it still moves.
    if (std::abs(rt::view().y - view_y) > kStillPx) still = 0;
    view_y = rt::view().y;
    if (wait > 0 || ++still < kSettleFrames) {
      if (wait > 0) --wait;
      return;
    }
    const oShoe* s = find(half);
    if (!s) return;
    switch (phase) {
      case kViewDown:
        if (scroller->state == "DOWN") {
          phase = kTake;
        } else {
          hover_room(p, scroller->x, scroller->y);
          wait = kSettleFrames;
        }
        break;
      case kTake:
        free_point(*s, grab_x, grab_y);
        point_room(p, grab_x, grab_y);
        wait = kSettleFrames;
        phase = kPress;
        break;
      case kPress:
        if (const rt::Instance* m = Autoplayer::find("oMouse");
            !p.by_touch && (!m || std::hypot(m->x - grab_x, m->y - grab_y) > kStillPx)) {
          phase = kTake;  // the cursor is not there yet: point again
          break;
        }
        p.button(true);
        wait = kSettleFrames;
        phase = kCarryUp;
        break;
      case kCarryUp:
        if (scroller->state == "UP") {
          phase = kDrop;
        } else {
          point_room(p, scroller->x, scroller->y);
          wait = kSettleFrames;
        }
        break;
      case kDrop: {
        const auto& t = flashlight::kShoeTargets[static_cast<size_t>(half)];
        point_room(p, t.x, t.y);
        wait = kSettleFrames;
        phase = kCheck;
        break;
      }
      case kCheck:
        p.button(false);
        wait = kSettleFrames;
        phase = kViewDown;  // placed() moves on to the next half once this one lies right
        break;
    }
  }
};

// Every remark of the room read: Rida walked onto each talk zone in turn, "interact" there, its
// pages turned.
Step Remarks(const std::string& name, size_t count) {
  const auto read = std::make_shared<std::set<const rt::Instance*>>();
  const auto current = std::make_shared<const rt::Instance*>(nullptr);
  return {name,
          [read, count](Autoplayer&) {
            const oPlayer* r = rt::instance_first<oPlayer>();
            return read->size() >= count && !scene_open() && r && !r->idle;
          },
          [read, current](Autoplayer& p) {
            if (scene_open()) {
              if (*current) read->insert(*current);
              p.release_all();
              return;
            }
            *current = nullptr;
            rt::with<oColText>([&](oColText& t) {
              if (!*current && !read->count(&t)) *current = &t;
            });
            const oPlayer* r = rt::instance_first<oPlayer>();
            if (!*current || !r) return;
            const rt::Instance& z = **current;
            if (rt::instance_overlaps(*r, z)) {
              for (const char* k : {"left", "right", "up", "down"}) p.key(k, false);
              if (in_room(p) % kControlsPressFrames == 0) p.tap("z");
            } else {
              p.walk_to((z.bbox_left() + z.bbox_right()) / 2, (z.bbox_top() + z.bbox_bottom()) / 2,
                        2);
            }
          },
          6000,
          {},
          nullptr};
}

// The checkpoint the game over would lead back to.
std::string death_room() {
  const oSettings* s = Controller();
  return s ? s->CheckpointName() : "";
}

// A step's own frame count, kept across its frames.
using Count = std::shared_ptr<long>;
Count counter() {
  return std::make_shared<long>(0);
}

}  // namespace

std::vector<Step> StrandRoad() {
  const Count lift = counter(), mash = counter();
  const auto told = std::make_shared<bool>(false);
  const auto read = std::make_shared<std::set<const rt::Instance*>>();
  const auto held_at = std::make_shared<std::pair<double, double>>();
  return {
      {"the photo album's narration read",
       [](Autoplayer& p) { return p.room() == "CONTROLS"; },
       nullptr,
       8000,
       {},
       nullptr},
      {"the controls screen left",
       [](Autoplayer& p) { return p.room() == "lvHouse"; },
       [](Autoplayer& p) {
         if (in_room(p) % kControlsPressFrames == kControlsPressFrames - 1) p.tap("z");
       },
       1500,
       {},
       [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oTextIntro")); }},
      {"the cursor over Rida asleep",
       [](Autoplayer&) { return Autoplayer::exists("oMouse"); },
       nullptr,
       1000,
       {},
       [](Autoplayer&) {
         const rt::Instance* bed = Autoplayer::find("oHouseCTS");
         ASSERT_NE(bed, nullptr);
         EXPECT_EQ(rt::sprite_get_name(bed->sprite_index), "sPlayerSleep");
       }},
      {"Rida woken by the cursor and up with her light",
       [](Autoplayer&) {
         return Autoplayer::exists("oPlayer") && !Autoplayer::exists("oTextHouse");
       },
       [](Autoplayer& p) {
         // One click on her, then the pages of her wake-up scene.
         if (Autoplayer::exists("oMouse") && !Autoplayer::exists("oTextHouse") &&
             in_room(p) % kControlsPressFrames == 0)
           p.click_room(field_x("oHouseCTS"), field_y("oHouseCTS"));
       },
       2500,
       {},
       [](Autoplayer& p) {
         EXPECT_EQ(p.room(), "lvHouse");
         EXPECT_TRUE(Autoplayer::exists("oFlashlight"));
       }},
      into("to her bed", "lvBed", 160, 100),
      {"the lunch box dragged off the key",
       [](Autoplayer& p) {
         const oBedKey* key = rt::instance_first<oBedKey>();
         const oLunchBox* box = rt::instance_first<oLunchBox>();
         return key && box && in_room(p) > kDragFrames && !rt::instance_overlaps(*key, *box);
       },
       [](Autoplayer& p) {
         const oLunchBox* box = rt::instance_first<oLunchBox>();
         if (!box) return;
         const long c = in_room(p);
         if (c < 8) {
           point_room(p, box->x, box->y);
         } else if (c == 8) {
           p.button(true);
         } else if (c < kDragFrames) {
           point_room(p, box->x - kDragAwayPx, box->y);
         } else if (c == kDragFrames) {
           p.button(false);
         }
       },
       kDragFrames + 100,
       {},
       nullptr},
      {"the bed key taken",
       [](Autoplayer&) { return !Autoplayer::exists("oBedKey"); },
       [](Autoplayer& p) {
         const oBedKey* key = rt::instance_first<oBedKey>();
         if (key && in_room(p) % kControlsPressFrames == 0) p.click_room(key->x, key->y);
       },
       300,
       {},
       [](Autoplayer&) { EXPECT_EQ(keys(), 1); }},
      out_of("out of the bed's close-up", "lvHouse"),
      {"her door opened",
       [](Autoplayer&) { return !Autoplayer::exists("oDoor"); },
       [](Autoplayer& p) {
         if (rida_to(p, 378, 220) && in_room(p) % kControlsPressFrames == 0) p.tap("z");
       },
       1500,
       {},
       nullptr},
      {"into the living room",
       [](Autoplayer& p) { return p.room() == "lvHouse1"; },
       [](Autoplayer& p) { p.key("right", true); },
       600,
       {},
       nullptr},
      into("to the sink", "lvSink", 460, 130),
      {"the faucet turned on",
       [](Autoplayer&) {
         const oFaucet* f = rt::instance_first<oFaucet>();
         return f && f->state == "END";
       },
       [](Autoplayer& p) {
         const oFaucet* f = rt::instance_first<oFaucet>();
         if (f && f->state == "IDLE" && in_room(p) % kControlsPressFrames == 10)
           p.click_room(f->x, f->y);
       },
       300,
       {},
       nullptr},
      {"the holder lifted off its slot",
       [lift](Autoplayer&) {
         const oSinkHolder* h = rt::instance_first<oSinkHolder>();
         return h && !h->put && *lift > 30;
       },
       [lift, held_at](Autoplayer& p) {
         const oSinkHolder* h = rt::instance_first<oSinkHolder>();
         if (!h) return;
         const long c = (*lift)++;
         if (c < 3) {
           point_room(p, h->x, h->y);
           *held_at = {h->x, h->y};
         } else if (c == 3) {
           p.button(true);
         } else if (c < 26) {
           point_room(p, held_at->first, held_at->second - 2 * (c - 4));  // slowly
         } else if (c == 26) {
           p.button(false);
         }
       },
       120,
       {},
       nullptr},
      {"the water full and the glint on it",
       [](Autoplayer&) { return Autoplayer::exists("oShine"); },
       nullptr,
       900,
       {},
       nullptr},
      {"the meter emptied by quick presses",
       [](Autoplayer&) { return !Autoplayer::exists("oRunBar") && Autoplayer::exists("oSinkKey"); },
       [mash](Autoplayer& p) {
         const long c = (*mash)++;
         const rt::Instance* glint = Autoplayer::find("oShine");
         if (!Autoplayer::exists("oRunBar")) {
           if (glint && c % kControlsPressFrames == 0) p.click_room(glint->x, glint->y);
           return;
         }
         // "interact" and the button take turns: a press on every frame.
         if (c % 2 == 0) {
           p.tap("z");
           p.button(false);
         } else {
           p.button(true);
         }
       },
       300,
       {},
       nullptr},
      {"the sink key taken",
       [](Autoplayer&) { return keys() == 2; },
       [](Autoplayer& p) {
         const oSinkKey* key = rt::instance_first<oSinkKey>();
         if (key && key->obtain && in_room(p) % kControlsPressFrames == 0)
           p.click_room(key->x, key->y);
       },
       400,
       {},
       nullptr},
      out_of("out of the sink's close-up", "lvHouse1"),
      through("to Mom's room", "lvHouse2", 1000, 220, "", 3000),
      {"Mom told by her bed",
       [told](Autoplayer&) {
         if (Autoplayer::exists("oTextHouse1")) *told = true;
         const oPlayer* r = rt::instance_first<oPlayer>();
         return *told && !scene_open() && r && !r->idle;
       },
       [told](Autoplayer& p) {
         if (*told || scene_open()) return;
         if (p.walk_to(kMomsBedX, kMomsBedY, 2) && in_room(p) % kControlsPressFrames == 0)
           p.tap("z");
       },
       4000,
       {},
       [](Autoplayer&) { EXPECT_TRUE(Autoplayer::exists("oFlashlight")); }},
      through("back to the living room", "lvHouse1", 40, 160, "", 3000),
      {"back by the sink",
       [](Autoplayer& p) { return p.walk_to(460, 140, 3); },
       nullptr,
       2000,
       {},
       nullptr},
      {"the front door opened",
       [](Autoplayer&) { return !Autoplayer::exists("oDoor"); },
       [](Autoplayer& p) {
         const rt::Instance* door = Autoplayer::find("oDoor");
         if (door && rida_to(p, door->x + 20, door->y - 1) &&
             in_room(p) % kControlsPressFrames == 0)
           p.tap("z");
       },
       1500,
       {},
       nullptr},
      {"out into the yard",
       [](Autoplayer& p) { return p.room() == "lvHouseOutside"; },
       [](Autoplayer& p) {
         if (p.held("down") || rida_to(p, 642, 384, 3)) {
           for (const char* k : {"left", "right", "up"}) p.key(k, false);
           p.key("down", true);
         }
       },
       900,
       {},
       [](Autoplayer& p) {
         EXPECT_NE(p.saved_progress().dump().find("\"key\":2"), std::string::npos);
       }},
      through("up the first side street", "lvStreetHidden", 830, 245, "", 4000),
      Remarks("the first side street's remarks read", 2),
      through("back to the yard", "lvHouseOutside", 330, 955, "", 4000),
      through("up the second side street", "lvStreetHidden1", 1430, 245, "", 4000),
      Remarks("the second side street's remarks read", 3),
      {"back to the yard again",
       [](Autoplayer& p) { return p.room() == "lvHouseOutside"; },
       [](Autoplayer& p) { p.walk_to(430, 955, 3); },
       4000,
       {},
       [](Autoplayer&) {
         // The side streets are no checkpoint: a catch on the street leads back to the yard.
         EXPECT_EQ(death_room(), "lvHouseOutside");
       }},
      {"across the yard",
       [](Autoplayer& p) { return p.walk_to(1700, 1300, 6); },
       nullptr,
       5000,
       {},
       nullptr},
      through("out of the yard to the street", "lvStreet", 1760, 1300, "right", 2000),
      through("down the street to the bus stop", "lvStreetSave", 2190, 156, "right", 5000),
      {"the bus stop is the checkpoint",
       [](Autoplayer& p) { return in_room(p) > 2; },
       nullptr,
       10,
       {},
       [](Autoplayer& p) {
         const nlohmann::json save = p.saved_progress();
         ASSERT_TRUE(save.is_object());
         EXPECT_EQ(save.value("deathRoom", ""), "lvStreetSave");
         EXPECT_EQ(save.value("cutscene", -1), 2);
       }},
      into("to the newspaper", "lvNewspaper", kNewspaperX, kNewspaperY),
      {"its three articles read",
       [read](Autoplayer&) { return read->size() == kArticles && !scene_open(); },
       [read, opened = std::make_shared<const rt::Instance*>(nullptr)](Autoplayer& p) {
         if (scene_open()) {
           if (*opened) read->insert(*opened);
           return;
         }
         // The next article not read yet: the cursor on it, a click.
         *opened = nullptr;
         rt::with<oColText>([&](oColText& t) {
           if (!*opened && !read->count(&t)) *opened = &t;
         });
         if (*opened && in_room(p) % kControlsPressFrames == 0)
           p.click_room(((*opened)->bbox_left() + (*opened)->bbox_right()) / 2,
                        ((*opened)->bbox_top() + (*opened)->bbox_bottom()) / 2);
       },
       3000,
       {},
       nullptr},
      out_of("out of the newspaper", "lvStreetSave"),
      through("up the side street", "lvStreet2", 430, 145, "", 3000),
      through("along the lower street, its stalker faced down", "lvStreet1", 1600, 170, "right",
              6000),
  };
}

namespace {

// The lower street on: the spirit by the shoes walked into until it vanishes, the shoe shop's
// entrance, the rack's twelve halves dragged into their slots, the trap door that opens once the
// third key is found, and the fall.
std::vector<Step> ShoesAndTrapDoor() {
  const auto shoes = std::make_shared<ShoeHands>();
  return {
      {"the spirit by the shoes gone",
       [](Autoplayer&) { return !Autoplayer::exists("oSpirit"); },
       [](Autoplayer& p) {
         const rt::Instance* s = Autoplayer::find("oSpirit");
         if (s) p.walk_to(s->x, s->y, 3);
       },
       4000,
       {},
       [](Autoplayer&) { EXPECT_EQ(keys(), 2); }},
      into("into the shoe shop", "lvShoes", kShoeEntranceX, kShoeEntranceY),
      {"the shoes matched",
       [](Autoplayer& p) { return p.room() == "lvStreet1"; },
       [shoes](Autoplayer& p) { shoes->act(p); },
       6000,
       {},
       [](Autoplayer&) { EXPECT_EQ(keys(), 3); }},
      // She stands at the door's side, so the press that ends its line may drop her at once.
      {"the trap door open, its line read, and down it",
       [](Autoplayer&) { return Autoplayer::exists("oCTSTrapDoor"); },
       [](Autoplayer& p) {
         const rt::Instance* door = Autoplayer::find("oTrapDoor");
         const oPlayer* r = rt::instance_first<oPlayer>();
         if (!door || !r || r->idle || scene_open()) return;
         if (!at_door_side(*door, *r)) {
           p.walk_to(door->bbox_left() - 2, door->y, 2);
         } else if (in_room(p) % kControlsPressFrames == 0) {
           p.tap("z");
         }
       },
       1500,
       {},
       [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oPlayer")); }},
      WaitRoom("the fall", "ctsSlide", 600),
      WaitRoom("the slide", "lvPlayground", 700),
  };
}

// The playground to the credits: Rida pulled out of the ball pit with the cursor, on to the
// stranger, the flashback, the tunnel crawled down until the creature takes her, its scenes and
// the victims' film between them, the black, the credits.
std::vector<Step> PlaygroundToTheCredits() {
  return {
      {"the cursor over the ball pit",
       [](Autoplayer&) {
         const oCTSBallPit* pit = rt::instance_first<oCTSBallPit>();
         return pit && pit->state == "GRAB";
       },
       [](Autoplayer& p) {
         const oCTSBallPit* pit = rt::instance_first<oCTSBallPit>();
         if (!pit || !Autoplayer::exists("oMouse")) return;
         if (p.by_touch) {  // a tap on her
           if (in_room(p) % kControlsPressFrames == 0) p.click_room(pit->x, pit->y - kPitMiddle);
           return;
         }
         point_room(p, pit->x, pit->y - kPitMiddle);
         if (in_room(p) % kControlsPressFrames == 0) p.tap("z");
       },
       1500,
       {},
       [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oMouse")); }},
      {"out of the pit and her first lines read",
       [](Autoplayer&) {
         const oPlayer* r = rt::instance_first<oPlayer>();
         return r && !r->idle && !Autoplayer::exists("oCTSBallPit") && !scene_open();
       },
       nullptr,
       1500,
       {},
       nullptr},
      {"on to the stranger",
       [](Autoplayer&) { return Autoplayer::exists("oCTSAragor"); },
       [](Autoplayer& p) { p.key("right", true); },
       5000,
       {},
       [](Autoplayer&) {
         const oPlayer* r = rt::instance_first<oPlayer>();
         ASSERT_NE(r, nullptr);
         EXPECT_TRUE(r->flashlight);  // the footsteps forced her light on for good
       }},
      WaitRoom("the stranger's outburst and the black", "lvFlashback", 4000),
      WaitRoom("the voices of the flashback", "lvFlashbackEnd", 4000),
      WaitRoom("the flashback's end", "lvPlaygroundTunnel", 200),
      {"the tunnel crawled down",
       [](Autoplayer&) {
         const oCTSTunnel* t = rt::instance_first<oCTSTunnel>();
         return t && !t->state.empty() && t->state != "MOVE";
       },
       [](Autoplayer& p) {
         const oCTSTunnel* t = rt::instance_first<oCTSTunnel>();
         p.key("down", t && t->state == "MOVE");
       },
       12000,
       {},
       nullptr},
      WaitRoom("the creature's taunt and its name", "lvVictims", 4000),
      WaitRoom("the victims' film", "lvPlaygroundTunnel", 600),
      WaitRoom("her cry, its last words, the black", "CREDITS", 4000),
      WaitRoom("the strand's credits, rolled on to the main menu", "MENU", 2500),
  };
}

// Every scene of the strand the road shows, watched frame by frame: the last page it showed and
// whether it has closed since.
struct SceneSeen {
  int pages = 0;
  int last_page = -1;
  bool open = false;
};
using Scenes = std::map<std::string, SceneSeen>;

// Each step's act reads the open scenes first.
std::vector<Step> Watched(std::vector<Step> steps, const std::shared_ptr<Scenes>& seen) {
  for (Step& s : steps) {
    s.act = [seen, act = s.act](Autoplayer& p) {
      for (auto& [name, sc] : *seen) sc.open = false;
      rt::with<LegacyBoxScene>([&](LegacyBoxScene& t) {
        SceneSeen& sc = (*seen)[t.type().name()];
        sc.pages = t.form().pages;
        sc.last_page = std::max(sc.last_page, t.page);
        sc.open = true;
      });
      if (act) act(p);
    };
  }
  return steps;
}

// The scenes of the strand's road, in the order they come.
const char* const kRoadScenes[] = {
    "oTextIntro",      "oTextHouse",       "oTextHouse1",      "oTextStreet",
    "oTextStreet1",    "oTextStreet2",     "oTextBallPit",     "oTextAragorSteps",
    "oTextAragor",     "oTextAragor1",     "oTextFlashback",   "oTextTunnel",
    "oTextAragorGrab", "oTextAragorGrab1", "oTextAragorGrab2", "oTextAragorGrab3"};

// By the keys and the pointer, and by the screen alone (the stick, the touch buttons, taps).
class StrandRun : public ::testing::TestWithParam<bool> {};

TEST_P(StrandRun, FromThePhotoAlbumNarrationToTheCredits) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", {}, kFirstRoom);
  ASSERT_EQ(p.room(), kFirstRoom);
  p.avatar = "oPlayer";
  p.by_touch = GetParam();
  const auto seen = std::make_shared<Scenes>();
  std::vector<Step> road = StrandRoad();
  for (std::vector<Step> more : {ShoesAndTrapDoor(), PlaygroundToTheCredits()})
    road.insert(road.end(), more.begin(), more.end());
  bool blocked = false;
  const std::string why = p.play(Watched(road, seen), blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  EXPECT_EQ(p.room(), "MENU");
  // Every scene was read to its last page and closed.
  for (const char* name : kRoadScenes) {
    const auto it = seen->find(name);
    ASSERT_NE(it, seen->end()) << name << " never showed";
    EXPECT_EQ(it->second.last_page, it->second.pages - 1) << name << " closed before its last page";
    EXPECT_FALSE(it->second.open) << name << " is still open";
  }
  // The rooms came in the road's order.
  const std::vector<std::string> order{
      kFirstRoom,           "CONTROLS",        "lvHouse",     "lvBed",
      "lvHouse1",           "lvSink",          "lvHouse2",    "lvHouseOutside",
      "lvStreetHidden",     "lvStreetHidden1", "lvStreet",    "lvStreetSave",
      "lvNewspaper",        "lvStreet2",       "lvStreet1",   "lvShoes",
      "ctsSlide",           "lvPlayground",    "lvFlashback", "lvFlashbackEnd",
      "lvPlaygroundTunnel", "lvVictims",       "CREDITS",     "EXIT",
      "MENU"};
  for (size_t n = 1; n < order.size(); ++n) {
    ASSERT_GE(p.entered(order[n]), 0) << order[n] << " never entered";
    EXPECT_GT(p.entered(order[n]), p.entered(order[n - 1])) << order[n] << " came too early";
  }
  // By the screen alone, the run gave fingers and nothing else.
  if (p.by_touch) {
    std::istringstream script(p.script());
    for (std::string line; std::getline(script, line);)
      EXPECT_TRUE(line.empty() || line[0] == '#' || line.find(" touch ") != std::string::npos)
          << "not a touch: " << line;
    EXPECT_NE(p.script().find(" touch "), std::string::npos);
  }
  // The input it gave, replayed once by the executable with the same seed, ends the same.
  ExpectTheReplayEndsTheSame(p, tmp.path() / "replay", {}, kFirstRoom);
}

INSTANTIATE_TEST_SUITE_P(Strand, StrandRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "byTouch" : "byKeys");
                         });

}  // namespace
}  // namespace chapter

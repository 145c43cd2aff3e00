// The flashlight strand's road played by the autoplayer from its first room, in one pass: each
// frame it reads the game and presses what a player would, checks each room as it comes, and the
// input it gave, replayed once by the real executable with the same seed, ends the same.
// The road so far: the photo album's narration, the controls screen, the wake-up, the bed's and
// the sink's close-ups, the doors, the yard, the first street with its stalker faced down, the bus
// stop, into the lower street. The rest of the way to the playground is not played yet (the ball
// pit's own run takes it from there).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chapter/autoplayer.h"
#include "core/oSettings.h"
#include "flashlight/bed_closeup.h"
#include "flashlight/oGhabitt.h"
#include "flashlight/oHUDButton.h"
#include "flashlight/oPlayer.h"
#include "flashlight/sink_closeup.h"
#include "runtime/collision.h"
#include "runtime/assets.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace chapter {
namespace {

constexpr const char* kFirstRoom = "lvHouseIntro";
// The controls screen takes "interact" once it has shown a while; pressed this often until then.
constexpr long kControlsPressFrames = 30;

// Frames spent in the room now (the frame it was entered on counts as 0).
long in_room(const Autoplayer& p) { return p.frames() - p.entered(p.room()); }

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

int keys() {
  const oSettings* s = Controller();
  return s ? s->key : -1;
}

// Into a close-up: Rida walked to its zone, "interact" once she stands there.
Step into(const std::string& name, const std::string& closeup, double x, double y) {
  return {name, [closeup](Autoplayer& p) { return p.room() == closeup; },
          [x, y](Autoplayer& p) {
            if (rida_to(p, x, y) && !p.held("z")) p.tap("z");
          },
          1500, {}, nullptr};
}

// Out of a close-up by its exit button, back into the room it opened from.
Step out_of(const std::string& name, const std::string& back) {
  return {name, [back](Autoplayer& p) { return p.room() == back; },
          [](Autoplayer& p) {
            const oHUDButton* exit = rt::instance_first<oHUDButton>();
            if (!exit || Autoplayer::exists("oItemCollected")) return;
            point_room(p, exit->x + 4, exit->y + 4);
            if (in_room(p) > kHoverFrames && in_room(p) % kControlsPressFrames == 0)
              p.click_room(exit->x + 4, exit->y + 4);
          },
          1500, {}, nullptr};
}

// A stalker creeping up on her: she turns to face it (it flees a look straight at it); true while
// she looks back.
bool look_back(Autoplayer& p) {
  const oGhabitt* g = rt::instance_first<oGhabitt>();
  const oPlayer* r = rt::instance_first<oPlayer>();
  if (!g || !r || g->state != "CREEP") return false;
  const double dx = g->x - r->x, dy = g->y - r->y;
  const char* way = std::abs(dy) > std::abs(dx) ? (dy < 0 ? "up" : "down") : (dx < 0 ? "left" : "right");
  for (const char* k : {"left", "right", "up", "down"})
    if (std::string(k) != way) p.key(k, false);
  p.key(way, true);
  return true;
}

// Walked (around the walls) to a room point, then on by one key until the room changes.
Step through(const std::string& name, const std::string& to, double x, double y, const char* way,
             long limit = 3000) {
  return {name, [to](Autoplayer& p) { return p.room() == to; },
          [x, y, way, looked = std::make_shared<bool>(false)](Autoplayer& p) {
            if (look_back(p)) {
              *looked = true;
              return;
            }
            if (*looked) {  // walking on after a look back: the route again
              *looked = false;
              p.release_all();
            }
            if (p.held(way) || p.walk_to(x, y, 3)) {
              for (const char* k : {"left", "right", "up", "down"})
                if (std::string(k) != way) p.key(k, false);
              p.key(way, true);
            }
          },
          limit, {}, nullptr};
}

// A step's own frame count, kept across its frames.
using Count = std::shared_ptr<long>;
Count counter() { return std::make_shared<long>(0); }

std::vector<Step> StrandRoad() {
  const Count lift = counter(), mash = counter();
  const auto held_at = std::make_shared<std::pair<double, double>>();
  return {
      {"the photo album's narration read",
       [](Autoplayer& p) { return p.room() == "CONTROLS"; }, nullptr, 8000, {}, nullptr},
      {"the controls screen left",
       [](Autoplayer& p) { return p.room() == "lvHouse"; },
       [](Autoplayer& p) {
         if (in_room(p) % kControlsPressFrames == kControlsPressFrames - 1) p.tap("z");
       },
       1500, {}, [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oTextIntro")); }},
      {"the cursor over Rida asleep", [](Autoplayer&) { return Autoplayer::exists("oMouse"); },
       nullptr, 1000, {},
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
       2500, {},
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
       kDragFrames + 100, {}, nullptr},
      {"the bed key taken", [](Autoplayer&) { return !Autoplayer::exists("oBedKey"); },
       [](Autoplayer& p) {
         const oBedKey* key = rt::instance_first<oBedKey>();
         if (key && in_room(p) % kControlsPressFrames == 0) p.click_room(key->x, key->y);
       },
       300, {}, [](Autoplayer&) { EXPECT_EQ(keys(), 1); }},
      out_of("out of the bed's close-up", "lvHouse"),
      {"her door opened", [](Autoplayer&) { return !Autoplayer::exists("oDoor"); },
       [](Autoplayer& p) {
         if (rida_to(p, 378, 220) && in_room(p) % kControlsPressFrames == 0) p.tap("z");
       },
       1500, {}, nullptr},
      {"into the living room", [](Autoplayer& p) { return p.room() == "lvHouse1"; },
       [](Autoplayer& p) { p.key("right", true); }, 600, {}, nullptr},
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
       300, {}, nullptr},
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
       120, {}, nullptr},
      {"the water full and the glint on it", [](Autoplayer&) { return Autoplayer::exists("oShine"); },
       nullptr, 900, {}, nullptr},
      {"the meter emptied by quick presses",
       [](Autoplayer&) {
         return !Autoplayer::exists("oRunBar") && Autoplayer::exists("oSinkKey");
       },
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
       300, {}, nullptr},
      {"the sink key taken", [](Autoplayer&) { return keys() == 2; },
       [](Autoplayer& p) {
         const oSinkKey* key = rt::instance_first<oSinkKey>();
         if (key && key->obtain && in_room(p) % kControlsPressFrames == 0)
           p.click_room(key->x, key->y);
       },
       400, {}, nullptr},
      out_of("out of the sink's close-up", "lvHouse1"),
      {"the front door opened", [](Autoplayer&) { return !Autoplayer::exists("oDoor"); },
       [](Autoplayer& p) {
         const rt::Instance* door = Autoplayer::find("oDoor");
         if (door && rida_to(p, door->x + 20, door->y - 1) && in_room(p) % kControlsPressFrames == 0)
           p.tap("z");
       },
       1500, {}, nullptr},
      {"out into the yard", [](Autoplayer& p) { return p.room() == "lvHouseOutside"; },
       [](Autoplayer& p) {
         if (p.held("down") || rida_to(p, 642, 384, 3)) {
           for (const char* k : {"left", "right", "up"}) p.key(k, false);
           p.key("down", true);
         }
       },
       900, {}, [](Autoplayer& p) { EXPECT_NE(p.saved_progress().dump().find("\"key\":2"), std::string::npos); }},
      {"across the yard", [](Autoplayer& p) { return p.walk_to(1700, 1300, 6); }, nullptr, 5000, {}, nullptr},
      through("out of the yard to the street", "lvStreet", 1760, 1300, "right", 2000),
      through("down the street to the bus stop", "lvStreetSave", 2190, 156, "right", 5000),
      through("past the bus stop", "lvStreet1", 830, 310, "right", 3000),
  };
}

TEST(StrandRun, FromThePhotoAlbumNarrationToTheLowerStreet) {
  test::TempDir tmp;
  Autoplayer p(tmp.path() / "save", {}, kFirstRoom);
  ASSERT_EQ(p.room(), kFirstRoom);
  p.avatar = "oPlayer";
  bool blocked = false;
  const std::string why = p.play(StrandRoad(), blocked);
  EXPECT_EQ(why, "");
  EXPECT_FALSE(blocked);
  // The rooms came in the road's order.
  const std::vector<std::string> order{kFirstRoom, "CONTROLS", "lvHouse", "lvBed", "lvHouse1", "lvSink", "lvHouseOutside", "lvStreet", "lvStreetSave", "lvStreet1"};
  for (size_t n = 1; n < order.size(); ++n) {
    ASSERT_GE(p.entered(order[n]), 0) << order[n] << " never entered";
    EXPECT_GT(p.entered(order[n]), p.entered(order[n - 1])) << order[n] << " came too early";
  }
  // The input it gave, replayed once by the executable with the same seed, ends the same.
  const Replay r = ReplayScript(p.script(), p.frames(), tmp.path() / "replay", {}, kFirstRoom);
  EXPECT_EQ(r.error, "");
  EXPECT_EQ(r.room, p.room());
  EXPECT_EQ(r.save, ReadFile(p.save_dir() / "save.txt")) << "save.txt differs in the replay";
  EXPECT_EQ(r.settings, ReadFile(p.save_dir() / "settings.txt"))
      << "settings.txt differs in the replay";
}

}  // namespace
}  // namespace chapter

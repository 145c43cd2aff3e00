#include "chapter/woods_stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chases/oHandThing.h"
#include "chases/oHandThingTrap.h"
#include "core/oSettings.h"
#include "dialogue/oColText.h"
#include "minigames/locks/DialLock.h"
#include "minigames/locks/oOldChest.h"
#include "runtime/assets.h"
#include "runtime/collision.h"
#include "world/avatar/oMousePlayer.h"
#include "world/creatures/pages.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {

using Done = std::function<bool(Autoplayer&)>;


oMousePlayer* Hand() { return rt::instance_first<oMousePlayer>(); }

/// The Hand stands free: nothing holds it and it may walk.
bool Free(Autoplayer&) {
  const oMousePlayer* h = Hand();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}

Step FreeIn(const std::string& room, long limit = 3000) {
  return {"the Hand free in " + room, [room](Autoplayer& p) { return In(p, room) && Free(p); }, {},
          limit, {}, {}};
}

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

/// Walks onto a spot and presses "interact" there now and then while the Hand is free.
void PressAt(Autoplayer& p, const rt::Instance& spot, bool on) {
  if (on) {
    p.release_all();
    if (Free(p) && p.frames() % 20 == 0) p.tap("z");
  } else if (Autoplayer::holder().empty()) {
    p.walk_to(MidX(spot), MidY(spot), 2);
  }
}

/// The question-mark marker of a room by its place among the room's markers.
oColQuestion* Marker(int index) {
  return static_cast<oColQuestion*>(rt::instance_find(oColQuestion::object_type(), index));
}

/// A door or spot behind a question-mark marker, used until `done` holds.
Step UseMarker(const std::string& name, int index, Done done, long limit = 3000) {
  return {name, std::move(done),
          [index](Autoplayer& p) {
            if (const oColQuestion* q = Marker(index)) PressAt(p, *q, q->meet);
          },
          limit, {}, {}};
}
Step Door(const std::string& name, int index, const std::string& to, long limit = 3000) {
  return UseMarker(name, index, [to](Autoplayer& p) { return In(p, to); }, limit);
}

/// The talk zone nearest a point of the room's map.
oColText* TalkNear(double x, double y) {
  oColText* best = nullptr;
  double d = std::numeric_limits<double>::max();
  rt::with<oColText>([&](oColText& t) {
    const double e = std::hypot(MidX(t) - x, MidY(t) - y);
    if (e < d) {
      d = e;
      best = &t;
    }
  });
  return best;
}

/// A thing to look at: walked onto, read (the habit turns its pages), and the Hand free again.
Step Examine(const std::string& what, double x, double y, long limit = 2000) {
  struct State {
    bool opened = false;
  };
  auto st = std::make_shared<State>();
  return {"the " + what,
          [st](Autoplayer& p) { return st->opened && Free(p); },
          [st, x, y](Autoplayer& p) {
            if (Autoplayer::exists("oText")) st->opened = true;
            if (st->opened) return;
            if (const oColText* t = TalkNear(x, y)) PressAt(p, *t, rt::instance_overlaps(*Hand(), *t));
          },
          limit, {}, {}};
}

/// Walks onto the first trigger zone with this number until `done` holds.
Step ToZone(const std::string& name, int button, Done done, long limit = 3000) {
  return {name, std::move(done), [button](Autoplayer& p) { p.walk_to_zone(button); }, limit, {}, {}};
}

// --- The lake cabin at night and its attic ------------------------------------------------------

// The markers of the rooms by their place: the cabin's door and its woods path, the inside's
// ladder and door out, the attic's ladder and lantern.
constexpr int kCabinDoor = 0, kWoodsPath = 1;
constexpr int kInsideLadder = 0, kInsideDoorOut = 1;
constexpr int kAtticLadder = 0, kAtticLantern = 1;

bool LanternTaken() {
  const oSettings* s = Controller();
  return s && s->handLantern;
}

void TheCabinAndTheLantern(std::vector<Step>& s) {
  s.push_back(FreeIn("lvGardenLakeCabin2"));
  s.back().then = [](Autoplayer&) {
    EXPECT_FALSE(LanternTaken()) << "the checkpoint puts the lantern back in the attic";
  };
  s.push_back(Examine("dark path by the cabin", 130, 440));
  s.push_back(Door("into the cabin", kCabinDoor, "lvGardenLakeCabinInside2"));
  s.push_back(FreeIn("lvGardenLakeCabinInside2"));
  s.push_back(Examine("bed", 90, 80));
  s.push_back(Examine("table", 270, 160));
  s.push_back(Examine("window", 420, 55));
  s.push_back(Door("up the ladder", kInsideLadder, "lvGardenLakeCabinAttic"));
  s.push_back(FreeIn("lvGardenLakeCabinAttic"));
  s.push_back(Examine("attic's boxes", 275, 80));
  s.push_back(Examine("attic's photos", 400, 240));
  s.push_back(Examine("diary", 260, 295));
  s.back().then = [](Autoplayer& p) {
    EXPECT_EQ(Controller()->c[14], 1) << "the diary gives its clue";
    p.frame();
    EXPECT_EQ(p.saved_settings().value("c14", 0), 1) << "the clue is saved with the settings";
  };
  s.push_back(Examine("rug pulled out", 450, 100));
  s.push_back(UseMarker("the lantern, taken", kAtticLantern,
                        [](Autoplayer& p) { return LanternTaken() && Free(p); }));
  s.push_back(Door("down the ladder", kAtticLadder, "lvGardenLakeCabinInside2"));
  s.push_back(FreeIn("lvGardenLakeCabinInside2"));
  s.back().then = [](Autoplayer&) {
    EXPECT_TRUE(Hand()->lantern) << "the Hand carries the lantern down";
    EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  };
  s.push_back(Door("out of the cabin", kInsideDoorOut, "lvGardenLakeCabin2"));
  s.push_back(FreeIn("lvGardenLakeCabin2"));
  s.back().then = [](Autoplayer&) {
    EXPECT_TRUE(LanternTaken()) << "coming out of the cabin keeps the lantern";
    EXPECT_TRUE(Hand()->lantern) << "the Hand carries the lantern";
  };
  s.push_back(Door("the woods path", kWoodsPath, "lvWoodsLakeStart"));
}

// --- The night woods: the creature's path and the first woods ---------------------------------

void TheWoodsStartAndTheFirstCreature(std::vector<Step>& s) {
  s.push_back(FreeIn("lvWoodsLakeStart"));
  s.back().then = [](Autoplayer&) { EXPECT_TRUE(Hand()->lantern) << "the Hand carries the lantern"; };
  s.push_back(Examine("path into the woods", 80, 800));
  s.push_back(ToZone("the creature crosses the path", 0,
                     [](Autoplayer&) {
                       const oMousePlayer* h = Hand();
                       return h && h->idle;
                     }));
  s.push_back(FreeIn("lvWoodsLakeStart", 1500));
  s.push_back(ToZone("on into the woods", 1, [](Autoplayer& p) { return In(p, "lvWoodsLake1"); }));
  s.push_back(FreeIn("lvWoodsLake1"));
  s.push_back(ToZone("the bear-trap warning", 1, [](Autoplayer&) { return Autoplayer::exists("oTextHandpalHandThing"); }));
  s.push_back(FreeIn("lvWoodsLake1"));
  // The way out stops the creature where it stands, whatever it was doing.
  s.push_back(ToZone("the way out of the first woods", 0,
                     [](Autoplayer& p) {
                       const rt::Instance* t = Autoplayer::find("oHandThing");
                       return In(p, "lvWoodsLake1") && t && Autoplayer::fields(*t).value("state", "?").empty();
                     },
                     5000));
  s.back().then = [](Autoplayer& p) {
    const rt::Instance* t = Autoplayer::find("oHandThing");
    const double x = t->x, y = t->y;
    for (int n = 0; n < 10 && In(p, "lvWoodsLake1"); ++n) p.frame();
    t = Autoplayer::find("oHandThing");
    if (t && In(p, "lvWoodsLake1")) {
      EXPECT_EQ(t->x, x);
      EXPECT_EQ(t->y, y);
    }
  };
  s.push_back(WaitFor("out of the first woods", "lvWoodsLake2", 300));
}

// --- The second woods: the trap, the code, the chest and the chain ------------------------------

oHandThingTrap* Trap() { return rt::instance_first<oHandThingTrap>(); }

// The gaps to the hunting creature at which the Hand starts and stops running.
constexpr double kCloseGap = 50, kFarGap = 90;

/// The marker nearest a point.
oColQuestion* MarkerNear(double x, double y) {
  oColQuestion* best = nullptr;
  double d = std::numeric_limits<double>::max();
  rt::with<oColQuestion>([&](oColQuestion& q) {
    const double e = std::hypot(MidX(q) - x, MidY(q) - y);
    if (e < d) {
      d = e;
      best = &q;
    }
  });
  return best;
}

/// The code as the trapped creature shows it, one gesture after another.
struct ShownCode {
  std::vector<int> symbols;
  int seen = 0;  // the trap's `addl` last read
};

void TheTrapTheChestAndTheChain(std::vector<Step>& s) {
  s.push_back(FreeIn("lvWoodsLake2"));
  s.push_back(Examine("way back to the lake", 60, 1530));
  s.push_back(Examine("bear trap", 620, 1470));
  s.push_back(Examine("chained gate", 860, 1545));
  // The creature woken and seen, then led to the trap with the Hand standing on it: the Hand runs
  // when it comes too close (it runs a little faster than the creature hunts) and walks when it
  // falls too far behind (it gives up a hunt that loses sight of the Hand).
  s.push_back({"the creature led into the trap",
               [](Autoplayer&) { return Trap() && Trap()->state == "TRAPPED"; },
               [](Autoplayer& p) {
                 const rt::Instance* c = Autoplayer::find("oHandThing");
                 const oHandThingTrap* t = Trap();
                 oMousePlayer* h = Hand();
                 if (!c || !t || !h || !Autoplayer::holder().empty()) return p.release_all();
                 const std::string state = Autoplayer::fields(*c).value("state", "");
                 if (state != "MOVE" && state != "CAUGHT") {
                   p.key("shift", false);
                   p.walk_to(c->x, c->y, 8);
                   return;
                 }
                 const double gap = rt::distance_to_object(*c, *h);
                 // Seen, it stands a moment before it hunts: the Hand waits for it rather than
                 // walk out of its sight, or it gives up and the lead starts over.
                 if (state == "CAUGHT" && gap >= kCloseGap) return p.release_all();
                 if (gap < kCloseGap) p.key("shift", true);
                 if (gap > kFarGap) p.key("shift", false);
                 if (p.walk_to(MidX(*t), MidY(*t), 2)) p.key("shift", false);
               },
               3000, {}, [](Autoplayer&) { EXPECT_FALSE(Autoplayer::exists("oHandThing")); }});
  s.push_back(FreeIn("lvWoodsLake2"));
  auto code = std::make_shared<ShownCode>();
  s.push_back({"the trapped creature shows its code",
               [code](Autoplayer& p) { return code->symbols.size() == 6 && Trap()->state == "TRAPPED" && Free(p); },
               [code](Autoplayer& p) {
                 oHandThingTrap* t = Trap();
                 if (!t) return;
                 if (t->state == "CODE") {
                   if (code->symbols.size() < 6 && t->addl != code->seen && t->addl >= 1) {
                     code->seen = t->addl;
                     code->symbols.push_back(t->sprite_index == rt::sprite_find("sHandThingTrapped1") ? 1 : 2);
                   }
                   return;
                 }
                 if (!code->symbols.empty()) return;
                 if (const oColQuestion* q = MarkerNear(MidX(*t), MidY(*t))) {
                   PressAt(p, *q, q->meet);
                 }
               },
               2000, {}, [code](Autoplayer&) {
                 const oHandThingTrap* t = Trap();
                 ASSERT_NE(t, nullptr);
                 EXPECT_EQ(code->symbols, std::vector<int>(t->code.begin(), t->code.end()))
                     << "the gestures show the trap's code";
               }});
  s.push_back({"the chest's lock",
               [](Autoplayer&) { return Autoplayer::exists("DialLock"); },
               [](Autoplayer& p) {
                 if (const oOldChest* c = rt::instance_first<oOldChest>())
                   PressAt(p, *c, rt::instance_overlaps(*Hand(), *c));
               },
               3000, {}, {}});
  s.push_back({"the code on the dial",
               [](Autoplayer&) {
                 const oOldChest* c = rt::instance_first<oOldChest>();
                 return c && c->opened();
               },
               [code](Autoplayer& p) {
                 const rt::Instance* lock = Autoplayer::find("DialLock");
                 if (!lock) return;
                 const int entered = Autoplayer::fields(*lock).value("addl", 0);
                 if (entered >= 6) return p.release_all();
                 const bool right = code->symbols[static_cast<size_t>(entered)] == kDialRight;
                 p.key(right ? "left" : "right", false);
                 p.key(right ? "right" : "left", true);
               },
               800, {}, {}});
  s.push_back(FreeIn("lvWoodsLake2", 1200));
  s.back().then = [](Autoplayer& p) {
    EXPECT_TRUE(Controller()->handWoodsKey);
    EXPECT_EQ(p.saved_progress().value("handWoodsKey", false), true) << "the key is saved";
  };
  s.push_back({"the chain gate opened",
               [](Autoplayer& p) {
                 const rt::Instance* g = Autoplayer::find("oChainWoods");
                 return g && Autoplayer::fields(*g).value("state", "") == "OPEN" && Free(p);
               },
               [](Autoplayer& p) {
                 const rt::Instance* g = Autoplayer::find("oChainWoods");
                 if (!g || Autoplayer::fields(*g).value("state", "") != "LOCKED") return;
                 if (const oColQuestion* q = MarkerNear(MidX(*g), MidY(*g))) PressAt(p, *q, q->meet);
               },
               3000, {}, {}});
  s.push_back({"the creature's paper", [](Autoplayer&) { return Autoplayer::exists("oPaperHandThing"); },
               [](Autoplayer& p) {
                 if (p.walk_to_zone(3) && Free(p) && p.frames() % 20 == 0) p.tap("z");
               },
               3000, {}, {}});
  s.push_back({"the paper put down", [](Autoplayer& p) { return !Autoplayer::exists("oPaperHandThing") && Free(p); },
               [](Autoplayer& p) {
                 const oPaperHandThing* paper = rt::instance_first<oPaperHandThing>();
                 if (paper && paper->accept && p.frames() % 20 == 0) p.tap("z");
               },
               600, {}, {}});
  // Through the gate and down: the creature comes after the Hand, which runs down the slope until
  // the trunk breaks under it.
  s.push_back(ToZone("through the gate", 0, [](Autoplayer&) { return Autoplayer::exists("oCTSHandChase"); }));
  s.push_back({"the run down the slope", [](Autoplayer&) { return Autoplayer::exists("oCTSHandFallWoods"); },
               {}, 1500, {}, {}});
  s.push_back(WaitFor("the fall", "lvWoodsLake2CTS", 2000));
}

// --- The night voice, the death films, the gardener's house, Rida's cabin ------------------------

void TheDeathFilms(std::vector<Step>& s) {
  s.push_back(WaitFor("the night voice", "ctsWoodsDeath", 3000));
  s.back().then = [](Autoplayer&) {
    EXPECT_TRUE(Autoplayer::playing("aAmbienceScary3")) << "the voice's ambience runs into the films";
  };
  for (const char* r : {"ctsWoodsDeath1", "ctsWoodsDeath2", "ctsWoodsDeath3", "ctsWoodsDeath4",
                        "ctsWoodsDeath5", "lvWoodsLake3"}) {
    s.push_back(WaitFor(std::string("the death film to ") + r, r, 3000));
    if (std::string(r) == "ctsWoodsDeath2")
      s.back().then = [](Autoplayer&) {
        EXPECT_FALSE(Autoplayer::playing("aAmbienceScary3")) << "the second film's end stops it";
      };
  }
}

constexpr int kHouseDoor = 0;
constexpr int kRidaCabinDoor = 0;
constexpr int kHallwayRoomDoor = 1;

void TheHouseAndRidasCabin(std::vector<Step>& s) {
  s.push_back(FreeIn("lvWoodsLake3"));
  s.push_back(Examine("flowers by the house", 430, 320));
  s.push_back(ToZone("the gardener's cough", 1, [](Autoplayer&) { return !Autoplayer::exists("oGardenerAfterVomit"); }));
  s.push_back(ToZone("the house rises over the trees", 0, [](Autoplayer&) { return Autoplayer::exists("oCTSRidaCabin"); }));
  s.push_back(FreeIn("lvWoodsLake3", 1500));
  s.push_back(Door("the house door, answered Yes", kHouseDoor, "lvRidaCabin"));
  s.push_back(FreeIn("lvRidaCabin"));
  s.push_back(Door("into the hallway", kRidaCabinDoor, "lvRidaCabinHallway"));
  s.push_back(FreeIn("lvRidaCabinHallway"));
  s.push_back(Examine("hallway", 490, 220));
  s.push_back(Door("into Rida's room", kHallwayRoomDoor, "lvRidaCabinRoom"));
  s.push_back(FreeIn("lvRidaCabinRoom"));
  s.push_back(Examine("bucket", 80, 100));
  s.push_back(Examine("wardrobe", 550, 80));
  s.push_back({"the rug, answered Yes", [](Autoplayer& p) { return In(p, "ctsRidaCabinRug"); },
               [](Autoplayer& p) {
                 if (p.walk_to_zone(0) && Free(p) && p.frames() % 20 == 0) p.tap("z");
               },
               3000, {}, {}});
  // The trap door's scene stands in the room from the start, waiting on the Hand's press.
  auto walks = [](Autoplayer&) {
    const oMousePlayer* h = Hand();
    return h && !h->idle && h->state == "MOVE";
  };
  s.push_back({"the Hand free in the opened room",
               [walks](Autoplayer& p) { return In(p, "lvRidaCabinRoomOpen") && walks(p); }, {}, 600,
               {}, {}});
  s.push_back({"the trap door", [](Autoplayer& p) { return In(p, "ctsRidaCabinFind"); },
               [walks](Autoplayer& p) {
                 if (p.walk_to_zone(0) && walks(p) && p.frames() % 20 == 0) p.tap("z");
               },
               3000, {}, {}});
  s.push_back(WaitFor("the gardener finds the Hand", "lvRidaBasement", 3000));
}

}  // namespace

std::vector<Step> TheNightWoodsSteps() {
  std::vector<Step> s;
  TheCabinAndTheLantern(s);
  TheWoodsStartAndTheFirstCreature(s);
  TheTrapTheChestAndTheChain(s);
  TheDeathFilms(s);
  TheHouseAndRidasCabin(s);
  return s;
}

}  // namespace chapter

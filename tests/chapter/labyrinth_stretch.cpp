// The last stretch of the chapter, played as a player who wants everything: the gate scenes at
// the labyrinth's approach, the hedge labyrinth (every map post, the spray mark and the page, the
// searchlights' beams and the gates' beat read and waited out), the listening tunnels, the
// labyrinth's end and the portal, the town, the credits and the secret scene after them.
#include "chapter/labyrinth_stretch.h"
#include "chapter/portal_dodge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "chases/labyrinth/oFlowerEyeLight.h"
#include "core/oSettings.h"
#include "runtime/collision.h"
#include "runtime/view.h"
#include "world/avatar/oMousePlayer.h"
#include "world/zones/markers.h"
#include "world/zones/oColButton.h"

namespace chapter {
namespace {



Step TapUntilRoom(const std::string& name, const std::string& room, long limit, long every = 20) {
  return {name, [room](Autoplayer& p) { return In(p, room); },
          [every](Autoplayer& p) {
            if (p.frames() % every == 0) p.tap("z");
          },
          limit, {}, {}};
}

bool Free(Autoplayer&) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && Autoplayer::holder().empty();
}

/// The Hand may walk, in a room whose placed director stands by the whole time.
bool HandFree(Autoplayer&) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  return h && !h->idle && h->state == "MOVE" && !Autoplayer::exists("oText") &&
         !Autoplayer::exists("oYesNo") && !Autoplayer::exists("oFadeIn");
}

Step FreeAgain(const std::string& where, long limit = 3000) {
  return {"the Hand free " + where, Free, {}, limit, {}, {}};
}

}  // namespace

/// A later run: the logo, the warning, the title, the menu's play, chapter 1, continue, and the
/// loading screen into the checkpoint room.
void ContinueFromTheMenu(std::vector<Step>& s, const std::string& checkpoint) {
  s.push_back(WaitFor("the logo", "WARNING", 2000));
  s.push_back(TapUntilRoom("the warning", "TITLE", 900));
  s.push_back(TapUntilRoom("the title", "MENU", 900));
  s.push_back(TapUntilRoom("play, chapter 1, continue", "LOADCH1", 900, 30));
  s.push_back(WaitFor("the loading screen", checkpoint, 600));
}

namespace {

// --- The hedge labyrinth: reading the beams and the gates -----------------------------------------

// The beam as its light draws it: from the light straight down at `dir` 0, turned towards the
// right by a positive `dir`; 8 to 159 pixels long, 32 across.
constexpr double kBeamNear = 8, kBeamFar = 159, kBeamLeft = -16, kBeamRight = 15;
constexpr double kBeamMarginPx = 6;
// A gate's body: 60 by 200 about its placed point.
constexpr double kGateHalfW = 30, kGateHalfH = 100;
constexpr int kGateBeat = 80, kGateCrushFrames = 2;
// How far ahead the player looks, and the Hand's running pace along its route.
constexpr int kLookAheadFrames = 100;
constexpr double kRunPacePx = 1.8;

double Rad(double deg) { return deg * M_PI / 180; }

struct Beam {
  double x, y, dir, spd;
  int angle;
  std::string state;
};

/// One frame of a light's sweep, as it sweeps.
void SweepOnce(Beam& b) {
  static const double lows[] = {-60, -125, 50}, highs[] = {60, -25, 120};
  static const char* downs[] = {"RIGHT", "UP_L", "UP_R"};
  static const char* ups[] = {"LEFT", "DOWN_L", "DOWN_R"};
  const int a = std::clamp(b.angle, 0, 2);
  if (b.state == downs[a]) {
    b.dir -= b.spd;
    if (b.dir < lows[a]) b.state = ups[a];
  } else if (b.state == ups[a]) {
    b.dir += b.spd;
    if (b.dir > highs[a]) b.state = downs[a];
  }
}

bool Sweeping(const std::string& s) {
  return s == "RIGHT" || s == "LEFT" || s == "UP_L" || s == "DOWN_L" || s == "UP_R" || s == "DOWN_R";
}

bool InBeam(const Beam& b, double px, double py, double half) {
  const double vx = px - b.x, vy = py - b.y;
  const double ux = std::sin(Rad(b.dir)), uy = std::cos(Rad(b.dir));
  const double along = vx * ux + vy * uy;
  const double across = vx * uy - vy * ux;
  const double m = half + kBeamMarginPx;
  return along >= kBeamNear - m && along <= kBeamFar + m && across >= kBeamLeft - m &&
         across <= kBeamRight + m;
}

struct Gate {
  double x, y;
  bool closed;
  int next;  // frames until it shuts (open) or opens (shut)
};

/// Whether the gate stands shut `k` frames on, by its beat.
bool GateShutAt(const Gate& g, int k) {
  if (k < g.next) return g.closed;
  const int phase = ((k - g.next) / kGateBeat) % 2;
  return phase == 0 ? !g.closed : g.closed;
}
/// Whether the gate shuts (and crushes) exactly `k` frames on.
bool GateCrushesAt(const Gate& g, int k) {
  const int since = k - kGateCrushFrames;
  if (since < 0) return false;
  return GateShutAt(g, since) && (since == 0 ? false : !GateShutAt(g, since - 1));
}

struct Danger {
  std::vector<Beam> beams;
  std::vector<Gate> gates;
  std::vector<std::array<double, 4>> grass;
};

Danger ReadTheLabyrinth() {
  Danger d;
  rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& l) {
    d.beams.push_back({l.x, l.y, l.dir, l.spd, l.angle, l.state});
  });
  const rt::ObjectType* gate = rt::object_find("oLabyrinthGate");
  rt::with<rt::Instance>([&](rt::Instance& i) {
    if (&i.type() != gate) return;
    const std::string state = Autoplayer::fields(i).value("state", "");
    if (state == "CLOSE") d.gates.push_back({i.xstart, i.ystart, true, i.alarm[1]});
    if (state == "OPEN") d.gates.push_back({i.xstart, i.ystart, false, i.alarm[0]});
  });
  rt::with<oColGrass>([&](oColGrass& g) {
    d.grass.push_back({g.bbox_left(), g.bbox_top(), g.bbox_right(), g.bbox_bottom()});
  });
  return d;
}

bool InGrass(const Danger& d, double x, double y) {
  for (const auto& g : d.grass)
    if (x >= g[0] && x <= g[2] && y >= g[1] && y <= g[3]) return true;
  return false;
}

/// The first frame within the look-ahead at which the Hand, at these positions frame by frame,
/// would be caught by a beam or stand in a shutting gate; past the look-ahead when never.
int FirstHit(const Danger& d, const std::vector<std::pair<double, double>>& at, double half) {
  std::vector<Beam> beams = d.beams;
  for (int k = 1; k <= kLookAheadFrames; ++k) {
    for (Beam& b : beams) SweepOnce(b);
    const auto [x, y] = at[static_cast<size_t>(std::min<int>(k, static_cast<int>(at.size()) - 1))];
    if (!InGrass(d, x, y))
      for (const Beam& b : beams)
        if (Sweeping(b.state) && std::hypot(x - b.x, y - b.y) < kBeamFar + 30 && InBeam(b, x, y, half))
          return k;
    for (const Gate& g : d.gates) {
      if (std::abs(x - g.x) > kGateHalfW + half || std::abs(y - g.y) > kGateHalfH + half) continue;
      if (GateCrushesAt(g, k) || (GateShutAt(g, k) && k > 1)) return k;
    }
  }
  return kLookAheadFrames + 1;
}

/// What the beams and gates did to the Hand on the way: catches and jumpscares seen.
struct Mishaps {
  int catches = 0, jumpscares = 0;
  long waits = 0;
  bool caught = false, scared = false;
};
Mishaps& Seen() {
  static Mishaps m;
  return m;
}
void CountMishaps() {
  bool caught = false;
  rt::with<oFlowerEyeLight>([&](oFlowerEyeLight& l) { caught = caught || l.state == "CAUGHT"; });
  const bool scared = Autoplayer::exists("oJumpscareLabyrinth") || Autoplayer::exists("oJumpscareRuvidu");
  Mishaps& m = Seen();
  if (caught && !m.caught) ++m.catches;
  if (scared && !m.scared) ++m.jumpscares;
  m.caught = caught;
  m.scared = scared;
}

/// Runs while the stamina ring has breath in it; once it shows empty, walks until it is full again
/// (held on, the run key keeps it from filling).
void RunOrRest(Autoplayer& p) {
  static bool resting = false;
  if (const oSettings* c = Controller()) {
    if (c->hit0) resting = true;
    if (c->stamina >= c->maxstamina) resting = false;
  }
  p.key("shift", !resting);
}

/// Walks the Hand toward a point of the labyrinth, running, around the gates where there is room,
/// and standing still while going on would take it into a beam or a shutting gate sooner than
/// staying put would. True once there.
bool WalkTheLabyrinth(Autoplayer& p, double x, double y, double near = 4) {
  const oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return false;
  const Danger d = ReadTheLabyrinth();
  CountMishaps();
  p.avoid.clear();
  for (const Gate& g : d.gates) p.avoid.push_back({g.x - kGateHalfW, g.y - kGateHalfH, g.x + kGateHalfW, g.y + kGateHalfH});
  const double half = std::max(h->bbox_right() - h->bbox_left(), h->bbox_bottom() - h->bbox_top()) / 2;
  const bool there = p.walk_to(x, y, near);
  if (there) {
    p.key("shift", false);
    return true;
  }
  // Only what is near matters to the next look-ahead's worth of running.
  Danger close;
  constexpr double kNearPx = kLookAheadFrames * 2.5 + kBeamFar + 40;
  for (const Beam& b : d.beams)
    if (std::hypot(b.x - h->x, b.y - h->y) < kNearPx) close.beams.push_back(b);
  for (const Gate& g : d.gates)
    if (std::hypot(g.x - h->x, g.y - h->y) < kNearPx) close.gates.push_back(g);
  if (close.beams.empty() && close.gates.empty()) {
    RunOrRest(p);
    return false;
  }
  for (const auto& g : d.grass)
    if (g[0] < h->x + kNearPx && g[2] > h->x - kNearPx && g[1] < h->y + kNearPx && g[3] > h->y - kNearPx)
      close.grass.push_back(g);
  // Where the Hand would be frame by frame if it ran on along its route, and if it stayed.
  std::vector<std::pair<double, double>> go{{h->x, h->y}}, stay{{h->x, h->y}};
  double px = h->x, py = h->y;
  size_t next = 0;
  const auto& route = p.route();
  for (int k = 1; k <= kLookAheadFrames; ++k) {
    double left = kRunPacePx;
    while (left > 0 && next < route.size()) {
      const double dx = route[next].first - px, dy = route[next].second - py;
      const double len = std::hypot(dx, dy);
      if (len <= left) {
        px = route[next].first;
        py = route[next].second;
        left -= len;
        ++next;
      } else {
        px += dx / len * left;
        py += dy / len * left;
        left = 0;
      }
    }
    go.emplace_back(px, py);
    stay.emplace_back(h->x, h->y);
  }
  if (FirstHit(close, go, half) < FirstHit(close, stay, half)) {
    for (const char* k : {"left", "right", "up", "down", "shift"}) p.key(k, false);
    ++Seen().waits;
    return false;
  }
  RunOrRest(p);
  return false;
}

oSettings* S() { return Controller(); }

Step MapPost(int n) {
  auto pressed = std::make_shared<long>(-1);
  return {"the map post " + std::to_string(n),
          [n](Autoplayer&) { return S() && S()->handLMap[static_cast<size_t>(n)] == 1; },
          [n, pressed](Autoplayer& p) {
            rt::Instance* post = nullptr;
            rt::with<rt::Instance>([&](rt::Instance& i) {
              if (!post && i.type().name() == std::string("oLabyrinthMapPost") &&
                  Autoplayer::fields(i).value("point", 0) == n)
                post = &i;
            });
            const oMousePlayer* h = rt::instance_first<oMousePlayer>();
            if (!post || !h || !Free(p)) return;
            if (rt::instance_overlaps(*h, *post) || WalkTheLabyrinth(p, post->x, post->y + 10, 3)) {
              p.release_all();
              if (p.frames() - *pressed >= 20) {
                p.tap("z");
                *pressed = p.frames();
              }
            }
          },
          40000, {}, {}};
}

/// The map the post shows, looked at and put away.
Step PutTheMapAway(int n) {
  return {"the map of post " + std::to_string(n) + " put away", Free,
          [](Autoplayer& p) {
            if (p.frames() % 20 == 0) p.tap("z");
          },
          300, {}, {}};
}

/// Walks onto a point and presses "interact" there now and then until `done` holds.
Step WalkAndPress(const std::string& name, double x, double y, std::function<bool(Autoplayer&)> done,
                  long limit = 40000) {
  auto pressed = std::make_shared<long>(-1);
  return {name, std::move(done),
          [x, y, pressed](Autoplayer& p) {
            // A page opened is read and put away.
            if (const rt::Instance* page = Autoplayer::find("oClueDocument");
                page && Autoplayer::fields(*page).value("state", "") == "SHOW") {
              p.release_all();
              if (p.frames() - *pressed >= 40) {
                p.tap("z");
                *pressed = p.frames();
              }
              return;
            }
            if (!Free(p)) return;
            if (WalkTheLabyrinth(p, x, y, 3)) {
              p.release_all();
              if (p.frames() - *pressed >= 20) {
                p.tap("z");
                *pressed = p.frames();
              }
            }
          },
          limit, {}, {}};
}

bool Clue(int n) { return S() && S()->c[static_cast<size_t>(n)] == 1; }

// The map posts, the spray mark and the page, in the order a player takes them: the posts near
// the way in and the spray mark, the long way round to the north-west posts and the page, down the
// hole beside it back to the way in, and on to the way out.
std::vector<Step> TheHedgeLabyrinth() {
  std::vector<Step> s;
  auto post = [&s](int n) {
    s.push_back(MapPost(n));
    s.push_back(PutTheMapAway(n));
  };
  post(1);
  post(4);
  s.push_back(WalkAndPress("the spray mark", 3800, 3190, [](Autoplayer& p) { return Clue(15) && Free(p); }));
  post(8);
  post(5);
  for (int n : {6, 7, 3, 2}) post(n);
  s.back().then = [](Autoplayer& p) {
    EXPECT_EQ(p.saved_settings().value("a15", 0), 1) << "every map post seen";
  };
  s.push_back(WalkAndPress("the page in the north", 1720, 421, [](Autoplayer& p) { return Clue(16) && Free(p); }));
  s.push_back(WalkAndPress("down the hole beside it", 940, 940, [](Autoplayer& p) {
    const oMousePlayer* h = rt::instance_first<oMousePlayer>();
    return h && h->y > 4000 && Free(p);
  }, 6000));
  return s;
}

// --- The listening tunnels ---------------------------------------------------------------------------

}  // namespace

/// The cursor's double press at a point of the screen room: two clicks 6 frames apart, again
/// every `every` frames while the room stays.
std::function<void(Autoplayer&)> DoublePressAt(double x, double y, long every) {
  return [x, y, every](Autoplayer& p) {
    const long phase = p.frames() % every;
    if (phase == 0) {
      double sx = 0, sy = 0;
      rt::room_to_screen(x, y, sx, sy);
      p.mouse(sx, sy);
    }
    if (phase == 4 || phase == 10) p.click_room(x, y);
  };
}

const oColButton* ZoneWithButton(int button) {
  const oColButton* z = nullptr;
  rt::with<oColButton>([&](oColButton& b) {
    if (!z && b.button == button) z = &b;
  });
  return z;
}

double MidX(const rt::Instance& i) { return (i.bbox_left() + i.bbox_right()) / 2; }
double MidY(const rt::Instance& i) { return (i.bbox_top() + i.bbox_bottom()) / 2; }

namespace {

/// The tunnels as a player plays them, room by room until the way out: the entry's opening, the
/// sign of the first fork read, at each fork the cursor held over each opening in turn while its
/// rings are watched and the opening whose rings run fast taken (but the left one at the third
/// fork while the page behind it is not yet read), the page there read, each passage's way on.
/// `taken` records each fork's side (0 right, 1 left) and whether the rings told it.
struct Tunnels {
  std::string room;
  long since = -1;
  double speed[2] = {0, 0};
  int pick = -1;
  bool sign_read = false;
  long page_open = -1;
  std::vector<std::string> forks;  // "ROOM:SIDE", SIDE 0 right, 1 left
};

void PlayTheTunnels(Autoplayer& p, Tunnels& t) {
  const std::string room = p.room();
  if (room != t.room) {
    t.room = room;
    t.since = -1;
    t.pick = -1;
    t.page_open = -1;
  }
  if (Autoplayer::exists("oTextLabyrinth")) {
    // The sign's panel is read over the cursor's screen: each page once it is typed.
    t.sign_read = true;
    t.since = -1;
    if (p.frames() % 20 == 0) p.tap("z");
    return;
  }
  if (Autoplayer::exists("oFadeIn") || !Autoplayer::holder().empty()) return;
  if (t.since < 0) t.since = p.frames();
  const long at = p.frames() - t.since;
  const bool fork = room.size() == 13 && room.rfind("qmrLabyrinth", 0) == 0 && room.back() >= '1' &&
                    room.back() <= '5';
  if (room == "qmrLabyrinth") {
    if (const oColButton* z = ZoneWithButton(0)) DoublePressAt(MidX(*z), MidY(*z))(p);
    return;
  }
  if (fork) {
    if (room == "qmrLabyrinth1" && !t.sign_read) {
      if (const oColButton* z = ZoneWithButton(2)) DoublePressAt(MidX(*z), MidY(*z), 40)(p);
      return;
    }
    const oColButton* zone[2] = {ZoneWithButton(0), ZoneWithButton(1)};
    const rt::Instance* waves = Autoplayer::find("oHandAudioWaves");
    if (!zone[0] || !zone[1] || !waves || !Autoplayer::exists("oMouse")) return;
    // 40 frames over each opening: the rings' speed is plain by then.
    for (int side = 0; side < 2; ++side) {
      const long from = 40L * side;
      double sx = 0, sy = 0;
      rt::room_to_screen(MidX(*zone[side]), MidY(*zone[side]), sx, sy);
      if (at == from) p.mouse(sx, sy);
      if (at == from + 39) t.speed[side] = waves->image_speed;
    }
    if (at == 80) {
      t.pick = t.speed[1] > t.speed[0] ? 1 : 0;
      if (room == "qmrLabyrinth3" && Controller()->c[17] == 0) t.pick = 1;
      t.forks.push_back(room + ":" + std::to_string(t.pick));
    }
    if (t.pick >= 0 && at > 80) DoublePressAt(MidX(*zone[t.pick]), MidY(*zone[t.pick]))(p);
    return;
  }
  if (room == "qmrLabyrinthL2" && Controller()->c[17] == 0) {
    const rt::Instance* page = Autoplayer::find("oCPage");
    if (page && Autoplayer::fields(*page).value("state", "") == "SHOW") {
      if (t.page_open < 0) t.page_open = p.frames();
      if (p.frames() - t.page_open >= 30 && p.frames() % 20 == 0) p.tap("z");
      return;
    }
    if (const oColButton* z = ZoneWithButton(-1); z && Autoplayer::exists("oMouse"))
      DoublePressAt(MidX(*z), MidY(*z))(p);
    return;
  }
  if (room.rfind("qmrLabyrinthL", 0) == 0 || room.rfind("qmrLabyrinthR", 0) == 0) {
    if (const oColButton* z = ZoneWithButton(0); z && Autoplayer::exists("oMouse"))
      DoublePressAt(MidX(*z), MidY(*z))(p);
  }
}

// Walks to just below the room's question marker (`below` px) and, once it asks, says yes.
std::function<void(Autoplayer&)> AnswerTheQuestion(double below) {
  return [below](Autoplayer& p) {
    const oColQuestion* q = rt::instance_first<oColQuestion>();
    if (!q || !HandFree(p)) return;
    if (q->meet) {
      p.release_all();
      if (p.frames() % 20 == 0) p.tap("z");
    } else {
      p.walk_to(q->x, q->y + below, 2);
    }
  };
}

}  // namespace

std::vector<Step> TheLabyrinthToTheCredits() {
  std::vector<Step> s;
  ContinueFromTheMenu(s, "lvGardenLabyrinth");
  // The approach: the Boxers and the Handpals at the gate, the mad gardener's change, the punch.
  s.push_back(FreeAgain("at the labyrinth's approach"));
  s.push_back({"up to the gate", [](Autoplayer&) { return Autoplayer::exists("oCTSLabyrinthEntrance"); },
               [](Autoplayer& p) { p.walk_to_zone(0); }, 1200, {}, {}});
  s.push_back(WaitFor("the gate scenes", "lvGardenLabyrinth1", 12000));
  s.push_back(WaitFor("the Boxers at the labyrinth's entrance", "lvLabyrinth", 6000));
  s.push_back(FreeAgain("in the hedge labyrinth"));
  for (Step& t : TheHedgeLabyrinth()) s.push_back(std::move(t));
  s.push_back({"out of the hedge labyrinth", [](Autoplayer& p) { return In(p, "qmrLabyrinth"); },
               [](Autoplayer& p) {
                 const oColButton* exit = nullptr;
                 rt::with<oColButton>([&](oColButton& b) {
                   if (!exit && b.x > 5000) exit = &b;
                 });
                 if (exit && Free(p)) WalkTheLabyrinth(p, MidX(*exit), MidY(*exit), 4);
               },
               20000, {}, [](Autoplayer& p) { p.avoid.clear(); }});
  s.back().then = [](Autoplayer& p) {
    p.avoid.clear();
    EXPECT_TRUE(Clue(15) && Clue(16)) << "the spray mark and the page";
    std::printf("[ chapter  ] the labyrinth: caught by a beam %d times, %d jumpscares\n",
                Seen().catches, Seen().jumpscares);
  };
  // The tunnels, listened through.
  auto tunnels = std::make_shared<Tunnels>();
  s.push_back({"the tunnels", [](Autoplayer& p) { return In(p, "lvGardenLabyrinth2"); },
               [tunnels](Autoplayer& p) { PlayTheTunnels(p, *tunnels); }, 12000, {},
               [tunnels](Autoplayer&) {
                 std::string forks;
                 for (const std::string& f : tunnels->forks) forks += " " + f;
                 std::printf("[ chapter  ] the tunnels' forks:%s\n", forks.c_str());
                 EXPECT_EQ(Controller()->c[17], 1) << "the page behind the third fork's left tunnel";
               }});
  // Out of the labyrinth to its end, the void's question, the portal's grab.
  s.push_back(FreeAgain("after the tunnels"));
  s.push_back({"up to the labyrinth's end", [](Autoplayer& p) { return In(p, "lvLabyrinthEnd"); },
               [](Autoplayer& p) {
                 if (const oColButton* z = ZoneWithButton(0)) p.walk_to(MidX(*z), MidY(*z), 3);
               },
               3000, {}, {}});
  s.push_back({"the Hand free at the labyrinth's end", HandFree, {}, 600, {}, {}});
  s.push_back({"the void's question", [](Autoplayer&) { return Autoplayer::exists("oTextHandpalVoid"); },
               AnswerTheQuestion(6),
               3000, {}, {}});
  s.push_back(WaitFor("the portal opens", "lvLabyrinthEnd1", 9000));
  s.push_back(WaitFor("the Boxers held", "ctsLabyrinthEnd", 3000));
  s.push_back(WaitFor("the portal's grab", "ctsLabyrinthEnd1", 3000));
  s.push_back(WaitFor("into the portal", "lvLabyrinthEnd2", 3000));
  s.push_back(WaitFor("the fall begins", "lvPortal", 3000));
  s.push_back({"the fall through the portal", [](Autoplayer& p) { return In(p, "lvDunmere"); },
               DodgeTheRocks, 6000, {}, {}});
  // The town: the landing, the house's knock, the ending films, the credits.
  s.push_back({"the Hand free in the town", HandFree, {}, 3000, {}, {}});
  s.back().then = [](Autoplayer& p) {
    EXPECT_TRUE(p.saved_settings().value("beatChapter1", false)) << "the town saves the chapter beaten";
  };
  s.push_back({"the knock at the house", [](Autoplayer&) { return Autoplayer::exists("oTextHandpalHouseKnock"); },
               AnswerTheQuestion(10),
               3000, {}, {}});
  s.push_back(WaitFor("the ending film", "ctsDunmere", 1200));
  s.push_back(WaitFor("the ending film's rain", "ctsDunmere1", 3000));
  s.push_back(WaitFor("the credits", "CREDITSCH1", 6000));
  s.push_back(WaitFor("every clue held: the secret scene", "ctsZuzurCredits", 12000));
  s.push_back(WaitFor("the secret scene's figure", "ctsZuzurCredits1", 3000));
  s.push_back(WaitFor("out through the soft restart", "EXIT", 9000));
  s.push_back(WaitFor("the main menu", "MENU", 3000));
  return s;
}

}  // namespace chapter

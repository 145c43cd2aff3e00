// The labyrinth's cutscenes on the game's own rooms, as a player meets them: from the gate's zone
// through the transformation, the punch and the first room into the hedges, and from the
// question at the void through the portal's rooms into the fall. The player only turns pages, on
// the first frame each can be turned; every beat is timed from the scene that handed it back.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cutscene_fixture.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/oYesNo.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"
#include "world/effects/oDustPunch.h"
#include "world/effects/rings.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

// The dust of the punch: eight pictures at a quarter picture a frame, 32 frames from the one it is
// made in, so gone 31 frames after the frame that first sees it.
constexpr int kDustFrames = 31;

using Kind = rt::VibrationRequest::Kind;

// A player who turns every page as soon as it can be turned, and a log of what happened when.
class LabyrinthCutscenes : public CutsceneTest, public ::testing::WithParamInterface<bool> {
 protected:
  std::string here() const { return rt::room_get_name(rt::room()); }
  oMousePlayer* hand() const { return rt::instance_first<oMousePlayer>(); }

  // The frame each scene opened and ended at, and each room was entered at.
  std::map<std::string, int> opened, ended, entered;
  std::vector<std::string> order;  // scenes in the order they opened
  int frame = 0;
  rt::Handle scene = rt::noone;
  std::string scene_name;
  bool tapped = false;
  bool frozen_throughout = true;

  // One frame of the player: a press on the first frame the open page can be turned.
  void play_frame(const std::function<void()>& each = {}) {
    auto* s = dynamic_cast<DialogueScene*>(rt::resolve(scene));
    if (s && s->skip && !tapped) {
      tap(rt::Key::Z);
      tapped = true;
    } else {
      tapped = false;
    }
    const std::string room = here();
    step(1);
    ++frame;
    if (here() != room && !entered.count(here())) entered[here()] = frame;
    if (s && !rt::resolve(scene)) {
      ended[scene_name] = frame;
      scene = rt::noone;
    }
    if (!rt::resolve(scene)) {
      rt::with<DialogueScene>([&](DialogueScene& d) {
        if (scene != rt::noone) return;
        scene = d.handle();
        scene_name = d.type().name();
        opened[scene_name] = frame;
        order.push_back(scene_name);
      });
    }
    if (rt::resolve(scene))
      if (oMousePlayer* h = hand()) frozen_throughout = frozen_throughout && h->idle;
    if (each) each();
  }
  // Plays until the room is reached (or the limit).
  bool play_to_room(const std::string& room, int limit, const std::function<void()>& each = {}) {
    for (int n = 0; n < limit; ++n) {
      if (here() == room) return true;
      play_frame(each);
    }
    return here() == room;
  }
  int gap(const std::string& from_end, const std::string& to_open) {
    EXPECT_TRUE(ended.count(from_end)) << from_end;
    EXPECT_TRUE(opened.count(to_open)) << to_open;
    return opened[to_open] - ended[from_end];
  }
  std::vector<rt::VibrationRequest> of(Kind k) const {
    std::vector<rt::VibrationRequest> out;
    for (const auto& r : rumbles.requests)
      if (r.kind == k) out.push_back(r);
    return out;
  }
};

TEST_P(LabyrinthCutscenes, TheGateFromItsZoneThroughTheTransformationIntoTheHedges) {
  start_in_game_room("lvGardenLabyrinth");
  global.vibration = GetParam();
  ASSERT_EQ(here(), "lvGardenLabyrinth");
  EXPECT_EQ(Controller()->currentAct, 8);
  ASSERT_NE(hand(), nullptr);

  // What the beats do, seen on the frame they happen.
  std::map<std::string, int> seen;
  auto mark = [&](const std::string& what, bool now) {
    if (now && !seen.count(what)) seen[what] = frame;
  };
  auto watch = [&] {
    const oMousePlayer* h = hand();
    rt::with<oHandPalLabyrinth>([&](oHandPalLabyrinth& p) {
      if (p.palType == 1) mark("tap", p.sprite_index == sHandpalTap);
    });
    if (const oBoxers* b = rt::instance_first<oBoxers>()) {
      mark("lookAside", b->sprite_index == sBoxersLookToSide);
      mark("shocked", b->sprite_index == sBoxersShocked);
      mark("punchedBoxers", b->sprite_index == sBoxersShocked1 && b->x == 581 && b->y == 400);
    }
    mark("ring", h && h->sprite_index == sHandShowRing);
    mark("jingle", playing("aJingleSlow"));
    mark("wipe", world::exists_named("oTransitionCreate"));
    if (rt::Instance* t = world::first_named("oCTSRidaTransformation")) {
      mark("transformation", true);
      for (int n = 1; n <= 5; ++n)
        mark("stage" + std::to_string(n),
             rt::sprite_get_name(t->sprite_index) == "sRidaTransformation" + std::to_string(n));
    }
    mark("ruvidu", world::exists_named("oRuvidu"));
    mark("gardenerGone", !rt::instance_exists<oGardenerMadLabyrinth>());
    if (rt::Instance* p = world::first_named("oCTSLabyrinthEntrance1")) {
      mark("punchDirector", true);
      mark("caught", rt::sprite_get_name(p->sprite_index) == "sCTSRuviduLabyrinth9");
    }
    if (rt::Instance* r = world::first_named("oRuvidu")) {
      nlohmann::json j;
      r->dump_fields(j);
      mark("punched", j["state"] == "PUNCHED");
    }
    // The punch's dust where Ruvidu lands: in front of him, once, and gone when it has billowed.
    if (const oDustPunch* d = rt::instance_first<oDustPunch>())
      mark("dust", d->x == 557 && d->y == 445 && d->depth == -10);
    mark("dustGone", seen.count("dust") && !rt::instance_exists<oDustPunch>());
    mark("handPlaced", h && here() == "lvGardenLabyrinth" && std::abs(h->x - 512) < 0.5 &&
                             std::abs(h->y - 383) < 0.5);
    if (const rt::Instance* g = world::first_named("oLabyrinthEntrance"))
      mark("gate", here() == "lvGardenLabyrinth" && g->image_speed == 1);
    mark("fade", rt::instance_exists<oFadeIn>() && here() == "lvGardenLabyrinth");
    mark("stepIn", h && here() == "lvGardenLabyrinth1" && h->state == "UP");
  };

  // The gate's zone: the Hand walks up the approach into it, past the Boxers; no key.
  press(rt::Key::Up);
  ASSERT_LE(step_until([] { return world::exists_named("oCTSLabyrinthEntrance"); }, 900), 900);
  release(rt::Key::Up);
  ASSERT_TRUE(play_to_room("lvGardenLabyrinth1", 20000, watch)) << "at " << order.back();
  ASSERT_TRUE(play_to_room("lvLabyrinth", 6000, watch)) << "at " << order.back();
  EXPECT_TRUE(frozen_throughout) << "the Hand is held while every scene shows";
  EXPECT_FALSE(logged("no usable map"));
  EXPECT_FALSE(logged("unknown object class"));

  const std::vector<std::string> scenes{
      "oTextLabyrinthEntrance",   "oTextLabyrinthEntrance1",  "oTextLabyrinthEntrance2",
      "oTextLabyrinthEntrance3",  "oTextLabyrinthEntrance4",  "oTextLabyrinthEntrance5",
      "oTextLabyrinthEntrance5_1", "oTextLabyrinthEntrance6", "oTextLabyrinthEntrance7",
      "oTextLabyrinthEntrance8",  "oTextLabyrinthEntrance9",  "oTextLabyrinthEntrance10",
      "oTextLabyrinthEntrance11"};
  EXPECT_EQ(order, scenes);

  // The gate director's timers, each from the scene that handed it back.
  const int e0 = ended["oTextLabyrinthEntrance"];
  EXPECT_EQ(seen["tap"] - e0, 60);
  EXPECT_EQ(seen["lookAside"] - e0, 160);
  EXPECT_EQ(seen["shocked"] - e0, 280);
  EXPECT_EQ(gap("oTextLabyrinthEntrance", "oTextLabyrinthEntrance1"), 340);
  EXPECT_EQ(seen["ring"] - ended["oTextLabyrinthEntrance1"], 35);
  EXPECT_GT(seen["jingle"], seen["ring"]);
  EXPECT_EQ(gap("oTextLabyrinthEntrance1", "oTextLabyrinthEntrance2"), 265);
  EXPECT_EQ(gap("oTextLabyrinthEntrance2", "oTextLabyrinthEntrance3"), 160);
  EXPECT_GT(gap("oTextLabyrinthEntrance3", "oTextLabyrinthEntrance4"), 300) << "his jump, then 200";
  const int e4 = ended["oTextLabyrinthEntrance4"];
  EXPECT_EQ(seen["wipe"] - e4, 150);
  EXPECT_EQ(seen["transformation"] - e4, 180);
  // The five stages, then Ruvidu in the gardener's place.
  const int t0 = seen["transformation"];
  const int stage_at[] = {260, 460, 730, 990, 1190};
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(seen["stage" + std::to_string(n)] - t0, stage_at[n - 1]) << "stage " << n;
  EXPECT_EQ(seen["ruvidu"] - t0, 1540);
  EXPECT_EQ(seen["gardenerGone"], seen["ruvidu"]);
  EXPECT_EQ(opened["oTextLabyrinthEntrance5"] - t0, 1990);
  // The laugh, the speech, the punch.
  EXPECT_EQ(gap("oTextLabyrinthEntrance5", "oTextLabyrinthEntrance5_1"), 160);
  const int e51 = ended["oTextLabyrinthEntrance5_1"];
  EXPECT_EQ(seen["punchDirector"], e51);
  EXPECT_EQ(seen["caught"] - e51, 100);
  EXPECT_EQ(seen["punched"] - e51, 250);
  EXPECT_EQ(seen["punchedBoxers"] - e51, 250);
  EXPECT_EQ(seen["handPlaced"] - e51, 250);
  EXPECT_EQ(seen["dust"] - e51, 250);
  EXPECT_EQ(seen["dustGone"] - seen["dust"], kDustFrames) << "its eight pictures once, then gone";
  EXPECT_EQ(gap("oTextLabyrinthEntrance5_1", "oTextLabyrinthEntrance6"), 450);
  EXPECT_EQ(seen["gate"] - ended["oTextLabyrinthEntrance6"], 250);
  EXPECT_EQ(gap("oTextLabyrinthEntrance6", "oTextLabyrinthEntrance7"), 370);
  EXPECT_EQ(seen["fade"] - ended["oTextLabyrinthEntrance7"], 201);
  // Inside the gate.
  EXPECT_EQ(seen["stepIn"] - ended["oTextLabyrinthEntrance8"], 120);
  EXPECT_EQ(gap("oTextLabyrinthEntrance8", "oTextLabyrinthEntrance9"), 180);
  EXPECT_EQ(gap("oTextLabyrinthEntrance9", "oTextLabyrinthEntrance10"), 120);
  EXPECT_EQ(gap("oTextLabyrinthEntrance10", "oTextLabyrinthEntrance11"), 560);

  // The rumbles with their exact arguments; none with vibration off.
  const auto env = of(Kind::Envelope);
  if (GetParam()) {
    // The gardener's landing first, then the punch's three, the echo 100 frames after the blow.
    ASSERT_EQ(env.size(), 4u);
    const double peaks[] = {0.9, 0.9, 0.7, 0.7};
    for (size_t n = 0; n < 4; ++n) {
      EXPECT_DOUBLE_EQ(env[n].strength, peaks[n]);
      EXPECT_DOUBLE_EQ(env[n].sustain_level, 0.2);
      EXPECT_EQ(env[n].decay, 30);
      EXPECT_EQ(env[n].sustain, 60);
      EXPECT_EQ(env[n].release, 160);
    }
    EXPECT_EQ(env[2].frame - env[1].frame, 150);
    EXPECT_EQ(env[3].frame - env[2].frame, 100);
  } else {
    EXPECT_TRUE(rumbles.requests.empty());
  }
}

// The far end: yes at the void, the Boxers' talks, the portal opening, the held Boxers, the grab,
// the portal talk and the last room's fade into the fall.
TEST_P(LabyrinthCutscenes, TheVoidThroughThePortalsRoomsIntoTheFall) {
  start_in_game_room("lvLabyrinthEnd");
  global.vibration = GetParam();
  ASSERT_NE(world::first_named("oCTSLabyrinthEnd"), nullptr);
  cts::FreezeHand();
  ASSERT_NE(rt::instance_create_layer<oYesNo>(0, 0, "Text"), nullptr);
  for (int n = 0; n < static_cast<int>(oYesNo::kDeafFrames); ++n) play_frame();
  tap(rt::Key::Z);  // yes
  std::map<std::string, int> seen;
  auto watch = [&] {
    if (const oRingLabyrinthEnd* r = rt::instance_first<oRingLabyrinthEnd>())
      if (here() == "lvLabyrinthEnd" && r->speedUp && r->white && !seen.count("open"))
        seen["open"] = frame;
    if (here() == "lvLabyrinthEnd2" && rt::instance_exists<oFadeIn>() && !seen.count("fade"))
      seen["fade"] = frame;
  };
  ASSERT_TRUE(play_to_room("lvPortal", 6000, watch)) << "in " << here();
  EXPECT_FALSE(logged("no usable map"));
  EXPECT_FALSE(logged("unknown object class"));
  EXPECT_EQ(order, (std::vector<std::string>{"oTextLabyrinthEnd", "oTextLabyrinthEnd1",
                                             "oTextLabyrinthEnd2", "oTextLabyrinthEnd3"}));
  EXPECT_EQ(gap("oTextLabyrinthEnd", "oTextLabyrinthEnd1"), 200);
  EXPECT_EQ(seen["open"] - ended["oTextLabyrinthEnd1"], 200);
  EXPECT_EQ(entered["lvLabyrinthEnd1"] - seen["open"], 210);
  EXPECT_EQ(opened["oTextLabyrinthEnd2"] - entered["lvLabyrinthEnd1"], 320);
  EXPECT_EQ(entered["ctsLabyrinthEnd"] - ended["oTextLabyrinthEnd2"], 200);
  EXPECT_EQ(entered["ctsLabyrinthEnd1"] - entered["ctsLabyrinthEnd"], 240) << "the grab";
  EXPECT_EQ(opened["oTextLabyrinthEnd3"], entered["ctsLabyrinthEnd1"]);
  EXPECT_EQ(entered["lvLabyrinthEnd2"], ended["oTextLabyrinthEnd3"]) << "a straight cut";
  EXPECT_EQ(seen["fade"] - entered["lvLabyrinthEnd2"], 240);

  const auto pulses = of(Kind::Pulse);
  const auto envelopes = of(Kind::Envelope);
  if (GetParam()) {
    // The portal opening's two pulse series, then the grab's.
    ASSERT_EQ(pulses.size(), 3u);
    EXPECT_DOUBLE_EQ(pulses[0].strength, 0.1);
    EXPECT_EQ(pulses[0].pulses, 10);
    EXPECT_EQ(pulses[0].period, 140);
    EXPECT_DOUBLE_EQ(pulses[1].strength, 0.3);
    EXPECT_EQ(pulses[1].period, 70);
    EXPECT_DOUBLE_EQ(pulses[2].strength, 0.7);
    EXPECT_EQ(pulses[2].pulses, 2);
    EXPECT_EQ(pulses[2].period, 9);
    // The room change's and the portal talk's end.
    ASSERT_EQ(envelopes.size(), 2u);
    EXPECT_DOUBLE_EQ(envelopes[0].strength, 0.8);
    EXPECT_EQ(envelopes[0].release, 180);
    EXPECT_DOUBLE_EQ(envelopes[1].strength, 0.4);
  } else {
    EXPECT_TRUE(pulses.empty());
    EXPECT_TRUE(envelopes.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Vibration, LabyrinthCutscenes, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// The transformation's sound is started again when it did not start.
using TransformationSound = CutsceneTest;

TEST_F(TransformationSound, TheTransformationStartsItsSoundAgainWhenItIsNotHeard) {
  start_in_game_room("lvGardenLabyrinth");
  rt::Instance* t = cts::CreateAtDepth("oCTSRidaTransformation", 0, 0, -1e62);
  ASSERT_NE(t, nullptr);
  EXPECT_DOUBLE_EQ(t->depth, -9500);
  rt::audio_stop_sound(rt::sound_find("aGardenerTransformation"));
  step(2);
  EXPECT_TRUE(logged("REPLAYING SKYETRANSFORM AUDIO"));
  EXPECT_TRUE(playing("aGardenerTransformation"));
}

}  // namespace
}  // namespace dialoguetest

// The scenes of the labyrinth's gate and far end, played on the game's own rooms as a player
// reaches them: each page turned on the first frame it can be, the Hand frozen throughout, the
// rooms changed by the scenes' own ends. The test opens each scene itself, as its director would,
// and takes the directors out of its way (their own road, beat by beat, is
// tests/dialogue/labyrinth_cutscenes_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/handpals.h"
#include "dialogue/oYesNo.h"
#include "support/param_name.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "../cutscene_fixture.h"
#include "world/avatar/oMousePlayer.h"
#include "world/camera/oCamera.h"

namespace {

using dialoguetest::CutsceneTest;
using Kind = rt::VibrationRequest::Kind;

class LabyrinthRoad : public CutsceneTest {
 protected:
  DialogueScene* scene(const std::string& name) const {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  DialogueScene* open_scene(const std::string& name) {
    auto* s = dynamic_cast<DialogueScene*>(cts::OpenScene(name));
    EXPECT_NE(s, nullptr) << name;
    return s;
  }
  oMousePlayer* hand() const { return rt::instance_first<oMousePlayer>(); }

  // Plays the scene to its end: "interact" on each first frame a page can be turned, the page's
  // rule checked on every frame by `each` (page, scene). Returns the pages shown.
  int play(const std::string& name, const std::function<void(int, DialogueScene&)>& each = {},
           int limit = 6000) {
    rt::Handle h = rt::noone;
    if (DialogueScene* s = scene(name)) h = s->handle();
    if (h == rt::noone) {
      ADD_FAILURE() << name << " is not open";
      return 0;
    }
    int pages = 0, last = -1;
    bool tapped = false;
    for (int n = 0; n < limit; ++n) {
      auto* s = dynamic_cast<DialogueScene*>(rt::resolve(h));
      if (!s) return pages;
      if (s->page != last) {
        last = s->page;
        ++pages;
      }
      if (oMousePlayer* p = hand()) {
        EXPECT_TRUE(p->idle) << name << " page " << s->page;
      }
      if (each) each(s->page, *s);
      if (s->skip && !tapped) {
        tap(rt::Key::Z);
        tapped = true;
      } else {
        tapped = false;
      }
      step(1);
    }
    ADD_FAILURE() << name << " never ended";
    return pages;
  }
  std::string here() const { return rt::room_get_name(rt::room()); }
  int step_to_room(const std::string& room, int limit = 600) {
    return step_until([&] { return here() == room; }, limit);
  }
  std::vector<rt::VibrationRequest> of(Kind k) const {
    std::vector<rt::VibrationRequest> out;
    for (const auto& r : rumbles.requests)
      if (r.kind == k) out.push_back(r);
    return out;
  }
};

// The gate, from the checkpoint to the hedges, once with vibration on and once off.
class LabyrinthEntrance : public LabyrinthRoad, public ::testing::WithParamInterface<bool> {};

TEST_P(LabyrinthEntrance, FromTheCheckpointThroughEveryScene) {
  const bool vibration = GetParam();
  start_in_game_room("lvGardenLabyrinth");
  global.vibration = vibration;
  ASSERT_EQ(here(), "lvGardenLabyrinth");
  EXPECT_EQ(Controller()->currentAct, 8);
  ASSERT_NE(hand(), nullptr);
  ASSERT_NE(rt::instance_first<oGardenerMadLabyrinth>(), nullptr);
  EXPECT_FALSE(rt::instance_first<oGardenerMadLabyrinth>()->visible);

  // The gate zone: walked into up the approach, past the Boxers, no key. It stops the Hand and
  // gives the camera the gate.
  press(rt::Key::Up);
  ASSERT_LE(step_until([] { return world::exists_named("oCTSLabyrinthEntrance"); }, 900), 900)
      << "the zone starts the gate's director";
  release(rt::Key::Up);
  step(1);
  EXPECT_EQ(hand()->state, "IDLE");
  cts::DestroyAll("oCTSLabyrinthEntrance");
  cts::DestroyAll("oTextLabyrinthEntrance");
  cts::FreezeHand();

  open_scene("oTextLabyrinthEntrance");
  EXPECT_FALSE(hand()->question);
  EXPECT_EQ(play("oTextLabyrinthEntrance",
                 [&](int page, DialogueScene&) {
                   if (page == 1)
                     rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) {
                       if (p.palType == 1) {
                         EXPECT_EQ(p.state, "");
                       }
                     });
                 }),
            2);
  step(1);
  EXPECT_NEAR(hand()->x, 558, 1);
  EXPECT_NEAR(hand()->y, 440, 1);
  EXPECT_EQ(camera_target(), cts::NamedRole("labyrinthGroupView"));
  rt::with<oHandPalLabyrinth>([](oHandPalLabyrinth& p) {
    if (p.palType == 1) {
      EXPECT_EQ(rt::sprite_get_name(p.sprite_index), "sHandpalLeft");
    }
  });

  open_scene("oTextLabyrinthEntrance1");
  EXPECT_EQ(play("oTextLabyrinthEntrance1"), 4);
  EXPECT_EQ(hand()->state, "UP");
  hand()->state = "IDLE";

  rumbles.requests.clear();
  open_scene("oTextLabyrinthEntrance2");
  std::string label4;
  EXPECT_EQ(play("oTextLabyrinthEntrance2",
                 [&](int page, DialogueScene& s) {
                   if (page == 4 && s.skip) {
                     label4 = s.name;
                     EXPECT_EQ(s.Talker(), rt::instance_first<oGardenerMadLabyrinth>());
                   }
                 }),
            5);
  EXPECT_EQ(label4, "???");
  EXPECT_TRUE(rt::instance_first<oGardenerMadLabyrinth>()->visible);
  EXPECT_EQ(camera_target(), rt::instance_first<oGardenerMadLabyrinth>());
  const auto landing = of(Kind::Constant);
  if (vibration) {
    ASSERT_EQ(landing.size(), 1u);
    EXPECT_DOUBLE_EQ(landing[0].strength, 0.3);
    EXPECT_DOUBLE_EQ(landing[0].pan, 0);
    EXPECT_EQ(landing[0].frames, 3);
  } else {
    EXPECT_TRUE(rumbles.requests.empty());
  }

  open_scene("oTextLabyrinthEntrance3");
  std::string boxers_label;
  EXPECT_EQ(play("oTextLabyrinthEntrance3",
                 [&](int page, DialogueScene& s) {
                   if (page == 5) {
                     boxers_label = s.name;
                     EXPECT_EQ(camera_target(), rt::instance_first<oBoxers>());
                   }
                 }),
            7);
  EXPECT_EQ(boxers_label, Text("nameBoxers"));
  EXPECT_EQ(rt::instance_first<oGardenerMadLabyrinth>()->alarm[0], 100);
  EXPECT_FALSE(playing("aAmbienceScary1"));
  rt::instance_first<oGardenerMadLabyrinth>()->alarm[0] = -1;  // his jump is the director's beat

  open_scene("oTextLabyrinthEntrance4");
  EXPECT_EQ(play("oTextLabyrinthEntrance4"), 7);

  // Ruvidu's speech over his pictures; the blows rumble on its last three pages.
  rumbles.requests.clear();
  open_scene("oTextLabyrinthEntrance5");
  EXPECT_EQ(play("oTextLabyrinthEntrance5"), 2);
  ASSERT_TRUE(world::exists_named("oCTSRuviduLaugh"));
  cts::DestroyAll("oCTSRuviduLaugh");
  open_scene("oTextLabyrinthEntrance5_1");
  EXPECT_EQ(rt::instance_first<oGardenerMadLabyrinth>(), nullptr) << "Ruvidu took his place";
  EXPECT_TRUE(world::exists_named("oRuvidu"));
  EXPECT_EQ(play("oTextLabyrinthEntrance5_1"), 9);
  EXPECT_TRUE(playing("aVO_textLabyrinthEntrance5_10")) << "the last line plays on";
  ASSERT_TRUE(world::exists_named("oCTSLabyrinthEntrance1"));
  cts::DestroyAll("oCTSLabyrinthEntrance1");
  const auto blows = of(Kind::Pulse);
  if (vibration) {
    ASSERT_EQ(blows.size(), 3u);
    const double strength[] = {0.4, 0.4, 0.8};
    const int pulses[] = {2, 2, 1};
    for (int n = 0; n < 3; ++n) {
      EXPECT_DOUBLE_EQ(blows[n].strength, strength[n]);
      EXPECT_DOUBLE_EQ(blows[n].pan, 0);
      EXPECT_EQ(blows[n].pulses, pulses[n]);
      EXPECT_EQ(blows[n].period, 12);
    }
  } else {
    EXPECT_TRUE(rumbles.requests.empty());
  }

  open_scene("oTextLabyrinthEntrance6");
  EXPECT_EQ(play("oTextLabyrinthEntrance6"), 2);
  open_scene("oTextLabyrinthEntrance7");
  EXPECT_EQ(play("oTextLabyrinthEntrance7"), 2);
  EXPECT_EQ(hand()->state, "UP");
  EXPECT_EQ(rt::instance_first<oBoxers>()->state, "UP");

  // The director's fade into the gate's passage, where the first scene stands placed.
  rt::room_goto(rt::room_get_index("lvGardenLabyrinth1"));
  step(1);
  ASSERT_EQ(here(), "lvGardenLabyrinth1");
  ASSERT_NE(scene("oTextLabyrinthEntrance8"), nullptr) << "placed, it opens with the room";
  cts::DestroyAll("oCTSLabyrinthEntrance2");
  EXPECT_TRUE(rt::layer_get_visible("Black"));
  EXPECT_EQ(play("oTextLabyrinthEntrance8"), 1);
  EXPECT_FALSE(rt::layer_get_visible("Black"));
  open_scene("oTextLabyrinthEntrance9");
  EXPECT_EQ(play("oTextLabyrinthEntrance9"), 2);
  open_scene("oTextLabyrinthEntrance10");
  EXPECT_EQ(play("oTextLabyrinthEntrance10"), 11);
  ASSERT_TRUE(world::exists_named("oCTSRuviduRevives"));
  cts::DestroyAll("oCTSRuviduRevives");
  open_scene("oTextLabyrinthEntrance11");
  EXPECT_EQ(rt::sprite_get_name(hand()->sprite_index), "sHandUpLantern");
  EXPECT_EQ(play("oTextLabyrinthEntrance11"), 2);
  EXPECT_LE(step_to_room("lvLabyrinth", 400), 400);
  EXPECT_EQ(here(), "lvLabyrinth");
  EXPECT_FALSE(logged("no usable map"));
  // Every class the gate's rooms place for these scenes is the game's (the gate itself belongs
  // to the chases, still to come).
  for (const char* cls : {"oTextLabyrinth", "oGardenerMadLabyrinth", "oFingertaker", "oBoxers",
                          "oHandPalLabyrinth", "oPoint"})
    EXPECT_FALSE(logged(std::string("unknown object class \"") + cls)) << cls;
}

INSTANTIATE_TEST_SUITE_P(Vibration, LabyrinthEntrance, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// The talker moves exactly as long as its line is heard: still on frame 0 the moment the clip
// ends, even while the page still types.
TEST_F(LabyrinthRoad, TheTalkerStopsWithItsClipWhileThePageStillTypes) {
  start_in_game_room("lvGardenLabyrinth");
  DialogueScene* s = open_scene("oTextLabyrinthEntrance1");
  ASSERT_NE(s, nullptr);
  step(20);
  oBoxers* b = rt::instance_first<oBoxers>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->image_speed, 1);
  EXPECT_EQ(rt::sprite_get_name(b->sprite_index), "sBoxersTalkDown2");
  rt::audio_stop_sound(s->voice);  // the line is over before the typing
  step(1);
  EXPECT_FALSE(s->skip);
  EXPECT_EQ(b->image_speed, 0);
  EXPECT_EQ(b->image_index, 0);
}

// The far end: the question at the void, the Boxers' talks, the portal talk and its cut.
TEST_F(LabyrinthRoad, TheFarEndFromTheVoidToTheFallingRoom) {
  start_in_game_room("lvLabyrinthEnd");
  global.vibration = true;
  cts::DestroyAll("oCTSLabyrinthEnd");
  ASSERT_FALSE(rt::layer_get_visible("Boxers"));
  cts::FreezeHand();
  auto* box = rt::instance_create_layer<oYesNo>(0, 0, "Text");
  ASSERT_NE(box, nullptr);
  step(static_cast<int>(oYesNo::kDeafFrames));
  tap(rt::Key::Z);
  step(2);
  ASSERT_NE(scene("oTextLabyrinthEnd"), nullptr) << "Yes opens the voice";
  EXPECT_EQ(of(Kind::Constant).size(), 1u);
  EXPECT_EQ(play("oTextLabyrinthEnd"), 1);
  EXPECT_TRUE(rt::layer_get_visible("Boxers"));
  EXPECT_EQ(camera_target(), cts::NamedRole("labyrinthRevealView"));
  EXPECT_EQ(rt::sprite_get_name(rt::instance_first<oBoxers>()->sprite_index), "sBoxersUpTired");

  open_scene("oTextLabyrinthEnd1");
  EXPECT_EQ(play("oTextLabyrinthEnd1"), 14);
  EXPECT_TRUE(playing("aBoxersSad")) << "silenced, not stopped";
  EXPECT_EQ(camera_target(), hand());

  rt::room_goto(rt::room_get_index("lvLabyrinthEnd1"));
  step(1);
  cts::DestroyAll("oCTSLabyrinthEnd");
  open_scene("oTextLabyrinthEnd2");
  EXPECT_EQ(play("oTextLabyrinthEnd2"), 4);

  rt::room_goto(rt::room_get_index("ctsLabyrinthEnd1"));
  step(1);
  ASSERT_EQ(here(), "ctsLabyrinthEnd1");
  ASSERT_NE(scene("oTextLabyrinthEnd3"), nullptr) << "placed, it opens with the room";
  rumbles.requests.clear();
  std::vector<bool> boxers_shot(16, false);
  EXPECT_EQ(play("oTextLabyrinthEnd3",
                 [&](int page, DialogueScene& s) {
                   if (s.skip) boxers_shot[page] = rt::layer_get_visible("Ring_1");
                 }),
            16);
  for (int p : {2, 3, 7, 8, 11, 14, 15}) EXPECT_TRUE(boxers_shot[p]) << "page " << p;
  for (int p : {0, 1, 4, 5, 6, 9, 10, 12, 13}) EXPECT_FALSE(boxers_shot[p]) << "page " << p;
  step(1);
  EXPECT_EQ(here(), "lvLabyrinthEnd2") << "a straight cut";
  const auto env = of(Kind::Envelope);
  ASSERT_EQ(env.size(), 1u);
  EXPECT_DOUBLE_EQ(env[0].strength, 0.4);
  EXPECT_DOUBLE_EQ(env[0].sustain_level, 0.2);
  EXPECT_EQ(env[0].decay, 30);
  EXPECT_EQ(env[0].sustain, 60);
  EXPECT_EQ(env[0].release, 80);
}

// Every scene plays to its end in a room that holds none of what it addresses: no talker, no
// director, no Hand, no camera, no view point.
class LabyrinthSceneAlone : public LabyrinthRoad,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(LabyrinthSceneAlone, PlaysThroughWithNothingItAddresses) {
  start_in_game_room("lvPortalRestart");
  ASSERT_EQ(hand(), nullptr);
  ASSERT_EQ(rt::instance_first<oCamera>(), nullptr);
  global.vibration = true;
  const std::string name = GetParam();
  open_scene(name);
  EXPECT_GE(play(name), 1);
  EXPECT_EQ(scene(name), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, LabyrinthSceneAlone,
    ::testing::Values("oTextLabyrinthEntrance", "oTextLabyrinthEntrance1", "oTextLabyrinthEntrance2",
                      "oTextLabyrinthEntrance3", "oTextLabyrinthEntrance4", "oTextLabyrinthEntrance5",
                      "oTextLabyrinthEntrance5_1", "oTextLabyrinthEntrance6",
                      "oTextLabyrinthEntrance7", "oTextLabyrinthEntrance8",
                      "oTextLabyrinthEntrance9", "oTextLabyrinthEntrance10",
                      "oTextLabyrinthEntrance11", "oTextLabyrinthEnd", "oTextLabyrinthEnd1",
                      "oTextLabyrinthEnd2", "oTextLabyrinthEnd3"),
    [](const auto& info) { return test::ParamName(info.param); });

}  // namespace

// The timing button's window, its key by the tool present, and what the NICE and FAIL pops do
// with and without the task around them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "garden_fixture.h"
#include "minigames/oMeterHUD.h"
#include "runtime/vibration.h"
#include "world/camera/oCamera.h"

namespace gardentest {
namespace {

// Puts the ring of a timing button at a chosen picture index, presses a key and checks the verdict
// in done: 0 is still open, 1 a miss, 2 a hit. A hit brings an oNice and a miss an oFail, which in
// turn move the tally, the health, the camera and the rumble. The usual order is to create the
// button, step, set image_index, tap and step once more, because the tap is judged in the frame
// that follows it. Stepping between setting the index and the press would move the ring off the
// chosen place.
class TimingButton : public GardenTest {
 protected:
  void in_plain_room() {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    make_room("lvButtonTest", {{"Instances", 0}, {"Meter", -5}, {"Text", -20}}, 640, 360);
    start(first);
    go("lvButtonTest");
    // The camera is what a miss shakes; the test of the pops reads shakeRemain from it.
    rt::instance_create_layer<oCamera>(160, 90, "Instances");
  }
};

struct WindowCase {
  double pos;
  double speed;
  int done;      // what the press leaves
  bool removed;  // the button is gone at once
};

std::string WindowName(const ::testing::TestParamInfo<WindowCase>& info) {
  auto fmt = [](double v) {
    std::string s = std::to_string(static_cast<int>(std::lround(v * 100)));
    return s;
  };
  return "At" + fmt(info.param.pos) + "Speed" + fmt(info.param.speed);
}

class RingWindow : public TimingButton, public ::testing::WithParamInterface<WindowCase> {};

// Three outcomes are told apart: 8.01 and 10.99 hit, 7.99 and 13.01 miss and remove the button,
// while 8, 11 and 13 are ignored and leave the ring running.
TEST_P(RingWindow, APressHitsStrictlyBetweenEightAndEleven) {
  const WindowCase& c = GetParam();
  in_plain_room();
  auto* b = rt::instance_create_layer<oButton>(200, 200, "Meter");
  // A missed button is gone after the judging step, so from there on it is reached through the
  // reference, which then reads as empty, and not through b.
  const rt::Ref<oButton> ref = b;
  // Replaces the random speed with the row's. Both fields are set because a new button holds the
  // same value in both.
  b->speed = c.speed;
  b->image_speed = c.speed;
  step(1);
  b->image_index = c.pos;
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(!ref, c.removed);
  if (ref) {
    EXPECT_EQ(ref->done, c.done);
  }
  EXPECT_EQ(rt::instance_exists<oNice>(), c.done == 2);
  EXPECT_EQ(rt::instance_exists<oFail>(), c.done == 1);
  if (c.done == 0 && ref) {
    // The ring moves a quarter of its speed each frame: from 8 at speed 0.8 it reaches 8.2.
    EXPECT_NEAR(ref->image_index, c.pos + 0.25 * c.speed, 1e-9) << "the ring runs on";
  }
}

// Seven positions at each of three speeds give 21 rows, showing that the edges of the window do
// not move with the speed.
std::vector<WindowCase> WindowCases() {
  std::vector<WindowCase> rows;
  for (double speed : {0.8, 1.2, 1.6}) {
    rows.push_back({7.99, speed, 1, true});
    rows.push_back({8, speed, 0, false});
    rows.push_back({8.01, speed, 2, false});
    rows.push_back({10.99, speed, 2, false});
    rows.push_back({11, speed, 0, false});
    rows.push_back({13, speed, 0, false});
    rows.push_back({13.01, speed, 1, true});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Positions, RingWindow, ::testing::ValuesIn(WindowCases()), WindowName);

// The first two checks keep every draw within 0.8 to 1.6, and the last two show that the draws
// spread over the range. If they are even, the chance that 200 of them all miss the lowest eighth
// is about 0.875 to the power 200, so a chance failure is next to impossible.
TEST_F(TimingButton, SpeedIsDrawnOnceBetweenPointEightAndOnePointSix) {
  in_plain_room();
  // Both start outside the range, so the first draw replaces them.
  double lo = 9, hi = 0;
  for (int n = 0; n < 200; ++n) {
    auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
    EXPECT_DOUBLE_EQ(b->image_speed, b->speed);
    lo = std::min(lo, b->speed);
    hi = std::max(hi, b->speed);
    rt::instance_destroy(b);
  }
  EXPECT_GE(lo, 0.8);
  EXPECT_LT(hi, 1.6);
  EXPECT_LT(lo, 0.9);
  EXPECT_GT(hi, 1.5);
}

// When two tools are present the later check wins: shovel and can give 2, the can's state, and
// hands and shovel give 0, the hands' state.
TEST_F(TimingButton, TheKeyFollowsTheLastToolFound) {
  struct Case {
    const char* name;
    bool shovel, hands, can;
    int state;
  };
  in_plain_room();
  auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
  // With no tool the state stays what it was.
  for (const Case c :
       {Case{"NoTool", false, false, false, -1}, Case{"Shovel", true, false, false, 1},
        Case{"ShovelAndCan", true, false, true, 2}, Case{"HandsAndShovel", true, true, false, 0},
        Case{"Can", false, false, true, 2}}) {
    SCOPED_TRACE(c.name);
    // The tools' own chain is not wanted here: each is removed by a banner-free destroy, so the
    // next tools it brings go too.
    auto clear = [] {
      for (int k = 0; k < 3; ++k) {
        rt::instance_destroy_all<oShovel>();
        rt::instance_destroy_all<oHands>();
        rt::instance_destroy_all<oWateringCan>();
      }
    };
    clear();
    step(1);
    rt::instance_destroy_all<oWateringCan>();
    if (c.shovel) rt::instance_create_layer<oShovel>(61, 14, "Instances");
    if (c.hands) rt::instance_create_layer<oHands>(61, 14, "Instances");
    if (c.can) rt::instance_create_layer<oWateringCan>(61, 14, "Instances");
    b->image_index = 0;
    // No tool gives -1, so finding it again in the NoTool row proves that the state was left
    // alone.
    b->state = -1;
    step(1);
    EXPECT_EQ(b->state, c.state);
    EXPECT_EQ(b->sprite, RingSprite(c.state));
    clear();
  }
}

// A new button starts with the plain ring and takes up the shovel's state during its first frame.
// The Up press in that frame is therefore ignored, though 9 lies inside the window; the same press
// two frames later hits.
TEST_F(TimingButton, TheFirstFrameOfAnUpButtonIgnoresThePress) {
  in_plain_room();
  rt::instance_create_layer<oShovel>(61, 14, "Instances");
  auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
  b->image_index = 9;
  tap(rt::Key::Up);
  step(1);
  EXPECT_EQ(b->done, 0);
  EXPECT_EQ(b->sprite_index, sButton) << "the up ring shows from the next frame";
  step(1);
  // Set back to 9 because the ring has moved on in the meantime.
  b->image_index = 9;
  tap(rt::Key::Up);
  step(1);
  EXPECT_EQ(b->done, 2);
}

// Without a tool the button answers to Z, so Up inside the window changes nothing. Even at the
// slowest speed, 200 frames move the ring 0.2 * 200 = 40 pictures, so running past the window
// unpressed must not count as a miss.
TEST_F(TimingButton, AnotherKeyDoesNothingAndAnUnpressedRingLoops) {
  in_plain_room();
  auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
  step(1);
  b->image_index = 9;
  tap(rt::Key::Up);
  step(1);
  EXPECT_EQ(b->done, 0);
  step(200);
  EXPECT_TRUE(b->alive());
  EXPECT_EQ(b->sprite_index, sButton);
}

// In the task a hit adds 30 to the tally, 20 to 50, and a miss takes 10, 20 to 10, but never below
// 0, as 5 to 0 shows. A miss also costs 1.1 health, 7 to 5.9. In the DigSpot rows there is no
// tally or meter, so their after values are not compared; the point is that the pops work without
// them.
TEST_F(TimingButton, PopsMoveTheTallyAndHealthOnlyInTheTask) {
  struct Case {
    const char* name;
    bool task;
    int tally_before;
    bool hit;
    int tally_after;
    double hp_after;
  };
  for (const Case c :
       {Case{"DigSpotHit", false, 0, true, 0, 7}, Case{"DigSpotMiss", false, 0, false, 0, 7},
        Case{"TaskHit", true, 20, true, 50, 7}, Case{"TaskMiss", true, 20, false, 10, 5.9},
        Case{"TaskMissBelowTen", true, 5, false, 0, 5.9}}) {
    SCOPED_TRACE(c.name);
    in_plain_room();
    oCTSGardening* ctl = nullptr;
    oMeterHUD* hud = nullptr;
    if (c.task) {
      ctl = rt::instance_create_depth<oCTSGardening>(0, 0, 0);
      ctl->coins = c.tally_before;
      hud = rt::instance_create_depth<oMeterHUD>(0, 0, 0);
    }
    auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
    step(1);
    // 9 lies inside the window, and 2 is too early and misses.
    b->image_index = c.hit ? 9 : 2;
    tap(rt::Key::Z);
    step(1);
    if (ctl) {
      EXPECT_EQ(ctl->coins, c.tally_after);
    }
    if (hud) {
      EXPECT_NEAR(hud->hp, c.hp_after, 1e-9);
      EXPECT_DOUBLE_EQ(c.hit ? hud->a1 : hud->a2, 2) << "the label shows";
    }
    if (!c.hit) {
      const oFail* f = rt::instance_first<oFail>();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(playing(aRPCHurt));
      EXPECT_GT(rt::instance_first<oCamera>()->shakeRemain, 0) << "a miss shakes the screen";
    }
    TearDown();
    SetUp();
  }
}

TEST_F(TimingButton, HitAndMissRumbleOnlyWithVibrationOn) {
  rt::VibrationRecorder rec;
  rt::vibration_set_sink(&rec);
  in_plain_room();
  rt::instance_create_layer<oShovel>(61, 14, "Instances");
  auto* b = rt::instance_create_layer<oButton>(0, 0, "Meter");
  // Two frames, because an Up button ignores a press in its first one.
  step(2);
  b->image_index = 9;
  tap(rt::Key::Up);
  step(1);
  ASSERT_EQ(b->done, 2);
  ASSERT_FALSE(rec.requests.empty());
  EXPECT_DOUBLE_EQ(rec.requests.back().strength, 0.4);
  EXPECT_EQ(rec.requests.back().frames, 5) << "the shovel's hit is short";
  // Emptied after the hit, so that any request found at the end must come from the second button.
  rec.requests.clear();
  Controller()->vibration = false;
  global.vibration = false;
  auto* miss = rt::instance_create_layer<oButton>(0, 0, "Meter");
  // The miss removes the button at once, so only the reference may be asked about it afterwards.
  const rt::Ref<oButton> ref = miss;
  step(2);
  global.vibration = false;
  miss->image_index = 1;
  tap(rt::Key::Up);
  step(1);
  EXPECT_FALSE(ref) << "missed";
  EXPECT_TRUE(rt::instance_exists<oFail>());
  EXPECT_TRUE(rec.requests.empty());
  rt::vibration_set_sink(nullptr);
}

// The two pops choose their pictures separately: locale 7 has its own FAIL but shares the NICE of
// locale 3.
TEST_F(TimingButton, PopPicturesByLanguage) {
  struct Case {
    int locale;
    rt::Sprite nice, fail;
  };
  in_plain_room();
  for (const Case c : {Case{0, sNice, sFail}, Case{3, sNice_FR, sFail_FR},
                       Case{7, sNice_FR, sFail_PO}, Case{9, sNice_RU, sFail_RU}}) {
    SCOPED_TRACE(c.locale);
    set_locale(c.locale);
    auto* n = rt::instance_create_layer<oNice>(0, 0, "Text");
    auto* f = rt::instance_create_layer<oFail>(0, 0, "Text");
    step(1);
    EXPECT_EQ(n->sprite_index, c.nice);
    EXPECT_EQ(f->sprite_index, c.fail);
    rt::instance_destroy(n);
    rt::instance_destroy(f);
  }
}

}  // namespace
}  // namespace gardentest

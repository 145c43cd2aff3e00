// The order of one frame: input, answers, begin step, timers, step, end step, animation, drawing,
// then the room change and the removal of destroyed instances.
#include <string>
#include <vector>

#include "runtime/async.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace {

// Handlers append tagged lines to g_events, and the tests run frames by hand with step() and
// compare that log, or counters held by the instance itself, with what a frame must produce. The
// recorder and the room changer share the log, so its order shows how events follow one another
// across instances. Setup done before step() can write to the log too, which is why tests that
// need an exact position in it clear it just before stepping. Timer, room and animation tests read
// the instance or the runtime directly between steps.
std::vector<std::string> g_events;

// The tag is read when an event fires, so changing it after creation renames later entries only;
// the create entry still says "r".
class oRecorder : public rt::Instance {
  RT_OBJECT(oRecorder, rt::Instance)
 public:
  std::string tag = "r";
  void on_create() override { g_events.push_back(tag + ":create"); }
  void on_begin_step() override { g_events.push_back(tag + ":begin_step"); }
  void on_alarm(int n) override { g_events.push_back(tag + ":alarm" + std::to_string(n)); }
  void on_step() override { g_events.push_back(tag + ":step"); }
  void on_end_step() override { g_events.push_back(tag + ":end_step"); }
  void on_animation_end() override { g_events.push_back(tag + ":animation_end"); }
  void on_draw_begin() override { g_events.push_back(tag + ":draw_begin"); }
  void on_draw() override { g_events.push_back(tag + ":draw"); }
  void on_draw_end() override { g_events.push_back(tag + ":draw_end"); }
  void on_draw_gui() override { g_events.push_back(tag + ":draw_gui"); }
  void on_room_start() override { g_events.push_back(tag + ":room_start"); }
  void on_room_end() override { g_events.push_back(tag + ":room_end"); }
  void on_async(const rt::AsyncEvent& e) override { g_events.push_back(tag + ":async:" + e.kind); }
  void on_destroy() override { g_events.push_back(tag + ":destroy"); }
  void on_clean_up() override { g_events.push_back(tag + ":clean_up"); }
};
RT_DEFINE_OBJECT(oRecorder)

class FrameOrder : public test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    // The log is a namespace-scope variable and outlives a test, so entries from an earlier test
    // would otherwise lead the next one's list.
    g_events.clear();
  }
};

TEST_F(FrameOrder, PhasesRunInTheDocumentedOrder) {
  start(make_room("rmOrder"));
  auto* r = rt::instance_create_layer<oRecorder>(0, 0, "Instances");
  // A timer set to 1 runs out in the very next frame, so it fires within the single step below.
  r->alarm[0] = 1;
  rt::async_post(r->handle(), rt::AsyncEvent{"save_load", {}});
  g_events.clear();
  step();
  // The whole list is compared, so an extra or missing event fails as well as a swapped one. No
  // animation_end is expected, since the recorder is given no sprite.
  const std::vector<std::string> expected = {
      "r:async:save_load", "r:begin_step", "r:alarm0", "r:step",     "r:end_step",
      "r:draw_begin",      "r:draw",       "r:draw_end", "r:draw_gui"};
  EXPECT_EQ(g_events, expected);
}

TEST_F(FrameOrder, TimersCountFramesAndFireBeforeTheStep) {
  start(make_room("rmTimers"));
  auto* r = rt::instance_create_layer<oRecorder>(0, 0, "Instances");
  r->alarm[3] = 3;
  step(2);
  EXPECT_EQ(r->alarm[3], 1);
  g_events.clear();
  step();
  // This must be an ASSERT: it leaves the test when the log is too short, before the indexing
  // below reads past its end.
  ASSERT_GE(g_events.size(), 3u);
  EXPECT_EQ(g_events[1], "r:alarm3");  // after begin step, before step
  EXPECT_EQ(g_events[2], "r:step");
  // A timer that has fired rests at -1, not 0, and does not count on from there.
  EXPECT_EQ(r->alarm[3], -1);
  g_events.clear();
  step(5);
  for (const auto& e : g_events) EXPECT_NE(e, "r:alarm3");  // fires once
}

class oRearm : public rt::Instance {
  RT_OBJECT(oRearm, rt::Instance)
 public:
  std::vector<std::int64_t> fired;
  // The timer number is ignored, so alarm 0 and alarm 1 both land here and both add to fired.
  void on_alarm(int) override {
    fired.push_back(rt::current_frame());
    // Fired in frame 0, it is set to 2, drops to 1 in frame 1 and fires in frame 2, then again in
    // frame 4. The third entry makes the size 3 and ends the chain.
    if (fired.size() < 3) alarm[0] = 2;
  }
  void on_step() override {
    // The flag works once. Without clearing it, each step would set the timer back to 2 and it
    // would never run out.
    if (arm_in_step) {
      alarm[1] = 2;
      arm_in_step = false;
    }
  }
  bool arm_in_step = false;
};
RT_DEFINE_OBJECT(oRearm)

TEST_F(FrameOrder, ATimerCanArmItselfAgainAndStepArmingCountsFromTheNextFrame) {
  start(make_room("rmRearm"));
  auto* r = rt::instance_create_layer<oRearm>(0, 0, "Instances");
  r->alarm[0] = 1;
  step(6);
  EXPECT_EQ(r->fired, (std::vector<std::int64_t>{0, 2, 4}));

  // Armed with 2 in the step of frame F, it fires in frame F + 2.
  r->fired.clear();
  r->arm_in_step = true;
  // Between steps this is the number of the frame about to run. Timers run before the step event,
  // so frame f leaves the new 2 untouched, f + 1 counts it to 1 and f + 2 fires it.
  const auto f = rt::current_frame();
  step(1);
  EXPECT_EQ(r->alarm[1], 2);
  step(1);
  EXPECT_EQ(r->alarm[1], 1);
  step(1);
  EXPECT_EQ(r->alarm[1], -1);
  EXPECT_EQ(rt::current_frame(), f + 3);
}

class oRoomChanger : public rt::Instance {
  RT_OBJECT(oRoomChanger, rt::Instance)
 public:
  rt::Room target;
  void on_step() override {
    // The change is asked for before the name is logged, so the entry shows that room() still
    // gives the old room after the call.
    rt::room_goto(target);
    g_events.push_back("changer:step in " + rt::room_get_name(rt::room()));
  }
  void on_draw() override { g_events.push_back("changer:draw in " + rt::room_get_name(rt::room())); }
};
RT_DEFINE_OBJECT(oRoomChanger)

TEST_F(FrameOrder, ARoomChangeHappensAtTheEndOfTheFrame) {
  const rt::Room a = make_room("rmA");
  const rt::Room b = make_room("rmB");
  start(a);
  auto* c = rt::instance_create_layer<oRoomChanger>(0, 0, "Instances");
  c->target = b;
  c->persistent = true;  // comes along, so we can see where it draws
  EXPECT_EQ(rt::room(), a);
  step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"changer:step in rmA", "changer:draw in rmA"}));
  EXPECT_EQ(rt::room(), b);
  EXPECT_FALSE(rt::room_change_pending());
}

TEST_F(FrameOrder, AnswersPostedDuringAFrameArriveOnALaterFrame) {
  start(make_room("rmAsync"));
  auto* r = rt::instance_create_layer<oRecorder>(0, 0, "Instances");
  auto* gone = rt::instance_create_layer<oRecorder>(0, 0, "Instances");
  gone->tag = "gone";
  rt::async_post(gone->handle(), rt::AsyncEvent{"late", {}});
  // The order matters: the answer is queued while the instance exists, and by delivery its handle
  // belongs to a destroyed one.
  rt::instance_destroy(gone);
  rt::async_broadcast(rt::AsyncEvent{"system", {}});
  g_events.clear();
  step();
  int answers = 0;
  // Each comparison adds 0 or 1, and entries of both tags count, so anything delivered to the
  // destroyed recorder would raise the sum to 2.
  for (const auto& e : g_events) answers += e.find(":async:") != std::string::npos;
  EXPECT_EQ(answers, 1);  // the broadcast reached r; the answer for the destroyed one was dropped
  EXPECT_EQ(g_events.front(), "r:async:system");
  (void)r;
}

class oAnimated : public rt::Instance {
  RT_OBJECT(oAnimated, rt::Instance)
 public:
  int ends = 0;
  void on_animation_end() override { ++ends; }
};
RT_DEFINE_OBJECT(oAnimated)

TEST_F(FrameOrder, AnimationAdvancesByItsSpeedAndWrapsWithAnAnimationEnd) {
  rt::SpriteDef def;
  def.name = "sFrameOrderAnim";
  def.width = def.height = 4;
  def.frames = 4;
  const rt::Sprite s = rt::sprite_add(def);
  start(make_room("rmAnim"));
  auto* a = rt::instance_create_layer<oAnimated>(0, 0, "Instances");
  a->sprite_index = s;
  a->image_speed = 0.5;
  // Seven frames at 0.5 reach 3.5, still short of 4 frames. The eighth reaches 4, which wraps to 0
  // and counts one end.
  step(7);
  EXPECT_DOUBLE_EQ(a->image_index, 3.5);
  EXPECT_EQ(a->ends, 0);
  step();
  EXPECT_DOUBLE_EQ(a->image_index, 0.0);
  EXPECT_EQ(a->ends, 1);
  // Playing backwards wraps from the first frame to the last.
  a->image_speed = -1;
  // 0 - 1 = -1 lies before the first frame, so 4 is added to give 3, and a backward wrap counts as
  // an end too.
  step();
  EXPECT_DOUBLE_EQ(a->image_index, 3.0);
  EXPECT_EQ(a->ends, 2);
}

// Past the last frame the index keeps what is left over, however far one step goes: less than a
// whole run, a whole run exactly, more than one run; a one-frame sprite ends every frame.
TEST_F(FrameOrder, AnimationKeepsTheRemainderPastTheEndWhateverTheStep) {
  struct Case {
    const char* what;
    int frames;
    double start, speed;
    double after;  // the index after one frame
  };
  // Each result is start plus speed, less whole runs: 1 + 9 = 10 leaves 2 of 4 frames, and 2 +
  // 10.5 = 12.5 leaves 0.5 of 3.
  const Case cases[] = {
      {"a step just past the end", 4, 3.5, 0.75, 0.25},
      {"a step onto the end", 4, 3, 1, 0},
      {"a whole run from the start", 4, 0, 4, 0},
      {"more than a run", 4, 1, 9, 2},
      {"several runs", 3, 2, 10.5, 0.5},
      {"one frame at speed one", 1, 0, 1, 0},
  };
  start(make_room("rmAnim"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rt::SpriteDef def;
    def.name = std::string("sRemainder") + std::to_string(c.frames);
    def.width = def.height = 4;
    def.frames = c.frames;
    const rt::Sprite s = rt::sprite_add(def);
    auto* a = rt::instance_create_layer<oAnimated>(0, 0, "Instances");
    a->sprite_index = s;
    a->image_index = c.start;
    a->image_speed = c.speed;
    step();
    EXPECT_DOUBLE_EQ(a->image_index, c.after);
    // One frame gives one end however many runs it covers; the 12.5 case passes the end of three
    // frames four times. A new instance per row keeps the count starting at 0.
    EXPECT_EQ(a->ends, 1);
    rt::instance_destroy(a);
  }
}

}  // namespace

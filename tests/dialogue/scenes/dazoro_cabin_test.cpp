// Dazoro's cabin, on its own room: the talks opened at their zones as a player opens them, the two
// clue talks granting their clue once each whatever is pressed, the talk that lingers ending once,
// and the leave question giving the Hand back when a box is up already. Walked to as a player
// walks, each talk shows Dazoro turned its way and grunting, and the two picture talks show their
// picture over the whole view, the photo's frames moving on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "collectibles/oCluesIcon.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/oYesNo.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "runtime/src/gfx/raster.h"
#include "runtime/view.h"
#include "support/param_name.h"
#include "../cutscene_fixture.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"

namespace {

class DazoroCabin : public dialoguetest::CutsceneTest {
 protected:
  void SetUp() override {
    CutsceneTest::SetUp();
    start_in_game_room("lvGardenLakeCabinInside1");
    ASSERT_EQ(rt::room_get_name(rt::room()), "lvGardenLakeCabinInside1");
    ASSERT_NE(hand(), nullptr);
    ASSERT_TRUE(world::exists_named("oDazoro"));
  }
  oMousePlayer* hand() const { return rt::instance_first<oMousePlayer>(); }
  // Walks the Hand onto the zone's square and presses "interact" there.
  DialogueScene* talk_at(double zx, double zy, const char* scene) {
    rt::phy_position_set(*hand(), zx + 15, zy + 15);
    step(2);
    interact();
    auto* s = dynamic_cast<DialogueScene*>(world::first_named(scene));
    EXPECT_NE(s, nullptr) << scene;
    return s;
  }
  // Plays the talk out with "interact" pressed on every other frame, typed or not; returns the
  // frames until it is gone.
  int mash(const char* scene) {
    int n = 0;
    for (; n < 4000 && world::exists_named(scene); ++n) {
      if (n % 2 == 0) tap(rt::Key::Z);
      step(1);
      if (world::exists_named(scene)) {
        EXPECT_TRUE(hand()->idle) << scene << " is open";
      }
    }
    return n;
  }
  int toasts() const { return rt::instance_number<oCluesIcon>(); }

  /// Walks the Hand with the arrow keys through the points, as a player steers it; false when it
  /// doesn't get to one.
  bool walk(const std::vector<std::pair<double, double>>& points) {
    for (const auto& [px, py] : points) {
      int n = 0;
      for (; n < 900; ++n) {
        const double dx = px - hand()->x, dy = py - hand()->y;
        if (std::abs(dx) <= 3 && std::abs(dy) <= 3) break;
        hold(rt::Key::Left, dx < -3);
        hold(rt::Key::Right, dx > 3);
        hold(rt::Key::Up, dy < -3);
        hold(rt::Key::Down, dy > 3);
        step(1);
      }
      if (n == 900) return false;
    }
    for (rt::Key k : {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down}) hold(k, false);
    step(1);
    return true;
  }
  void hold(rt::Key k, bool down) {
    if (down)
      press(k);
    else
      release(k);
  }
};

// Where each placeholder frame of the last drawn frame landed on the application surface (the
// view's 320x180 picture), by its label ("sDazoroCabinPic 2", "sDazoroUpTalk 1").
std::vector<rt::gfx::LabelNote> drawn(const std::string& sprite) {
  std::vector<rt::gfx::LabelNote> out;
  for (const rt::gfx::LabelNote& n : rt::gfx::labels_list())
    if (n.text == sprite || n.text.rfind(sprite + " ", 0) == 0) out.push_back(n);
  return out;
}
bool covers_view(const rt::gfx::LabelNote& n) {
  return n.x0 <= 0 && n.y0 <= 0 && n.x1 >= rt::view_w() && n.y1 >= rt::view_h();
}
bool inside_view(const rt::gfx::LabelNote& n) {
  return n.x1 > 0 && n.y1 > 0 && n.x0 < rt::view_w() && n.y0 < rt::view_h();
}
int frame_of(const rt::gfx::LabelNote& n) {
  const size_t sp = n.text.rfind(' ');
  return sp == std::string::npos ? 0 : std::stoi(n.text.substr(sp + 1));
}

class DazoroCabinSeen : public DazoroCabin {
 protected:
  void SetUp() override {
    DazoroCabin::SetUp();
    rt::sprite_placeholder_labels_set(true);
  }
  void TearDown() override {
    rt::sprite_placeholder_labels_set(false);
    DazoroCabin::TearDown();
  }
};

// One talk zone as the player walks to it: the way there (round the gardener and Dazoro), the
// talk, Dazoro's picture while it opens ("" for a talk that leaves it) and the grunt heard.
struct CabinTalk {
  const char* name;
  std::vector<std::pair<double, double>> way;
  const char* scene;
  const char* pose;
  const char* grunt;
};
std::string RowName(const CabinTalk& c) { return c.name; }
void PrintTo(const CabinTalk& c, std::ostream* os) { *os << RowName(c); }

const CabinTalk kCabinTalks[] = {
    {"TheLeakingRoof", {{200, 300}, {200, 75}, {75, 75}}, "oTextCabinDazoro1", "sDazoroUpLeftTalk",
     "aDazoroSo"},
    {"ThePhoto", {{200, 300}, {200, 35}, {140, 35}}, "oTextCabinDazoro2", "sDazoroUpTalk",
     "aDazoroLaugh1"},
    {"TheWell", {{255, 300}, {255, 55}}, "oTextCabinDazoro3", "sDazoroUpRightTalk", "aDazoroWell"},
    {"TheKettle", {{245, 300}, {245, 195}}, "oTextCabinDazoro5", "sDazoroDownRightTalk", "aDazoroNo"},
    {"TheMap", {{200, 300}, {200, 75}, {45, 75}, {45, 35}}, "oTextCabinDazoro4", "",
     "aDazoroLaugh1"},
};

class CabinTalkSeen : public DazoroCabinSeen, public ::testing::WithParamInterface<CabinTalk> {};

TEST_P(CabinTalkSeen, DazoroTurnsToTheTalkOnScreenAndGrunts) {
  const CabinTalk& c = GetParam();
  ASSERT_TRUE(walk(c.way)) << "the Hand walks to " << c.name;
  interact();
  ASSERT_TRUE(open(c.scene));
  step(1);
  EXPECT_TRUE(playing(c.grunt)) << c.grunt << " is heard";
  EXPECT_FALSE(rt::log_contains("is not in the manifest"));
  const rt::Instance* d = world::first_named("oDazoro");
  ASSERT_NE(d, nullptr);
  if (*c.pose) {
    EXPECT_EQ(rt::sprite_get_name(d->sprite_index), c.pose);
    const std::vector<rt::gfx::LabelNote> him = drawn(c.pose);
    ASSERT_EQ(him.size(), 1u) << c.pose << " is drawn";
    EXPECT_TRUE(inside_view(him[0])) << c.pose << " is on screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Talks, CabinTalkSeen, ::testing::ValuesIn(kCabinTalks), test::NameRows());

TEST_F(DazoroCabinSeen, ThePhotoFillsTheViewOnItsTwoPagesAndItsFramesMoveOn) {
  ASSERT_TRUE(walk({{200, 300}, {200, 35}, {140, 35}}));
  interact();
  auto* s = dynamic_cast<DialogueScene*>(world::first_named("oTextCabinDazoro2"));
  ASSERT_NE(s, nullptr);
  // Over 48 steps at 0.08 a step the photo shows each of its four frames, in turn.
  std::vector<int> frames;
  for (int n = 0; n < 48 && s->page == 0; ++n) {
    const std::vector<rt::gfx::LabelNote> pic = drawn("sDazoroCabinPic");
    ASSERT_EQ(pic.size(), 1u) << "step " << n;
    EXPECT_TRUE(covers_view(pic[0])) << "the photo covers the view at step " << n;
    if (frames.empty() || frames.back() != frame_of(pic[0])) frames.push_back(frame_of(pic[0]));
    step(1);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3}));
  // Page 1 still shows it; from page 2 on it is gone.
  for (int turn = 1; turn <= 2; ++turn) {
    type_out(*s);
    interact();
    ASSERT_EQ(s->page, turn);
    step(1);
    EXPECT_EQ(drawn("sDazoroCabinPic").size(), turn == 1 ? 1u : 0u) << "page " << turn;
  }
  EXPECT_TRUE(playing("aDazoroThink"));
  EXPECT_FALSE(playing("aDazoroLaugh1")) << "the page's grunt stops the first";
}

TEST_F(DazoroCabinSeen, TheMapFillsTheViewOnEveryPage) {
  ASSERT_TRUE(walk({{200, 300}, {200, 75}, {45, 75}, {45, 35}}));
  interact();
  auto* s = dynamic_cast<DialogueScene*>(world::first_named("oTextCabinDazoro4"));
  ASSERT_NE(s, nullptr);
  for (int p = 0; p < 7; ++p) {
    ASSERT_EQ(s->page, p);
    step(1);
    const std::vector<rt::gfx::LabelNote> map = drawn("sDazoroCabinPic1");
    ASSERT_EQ(map.size(), 1u) << "page " << p;
    EXPECT_TRUE(covers_view(map[0])) << "page " << p;
    if (p == 3) {
      EXPECT_TRUE(playing("aDazoroLaugh")) << "page 3's grunt";
      EXPECT_FALSE(playing("aDazoroLaugh1"));
    }
    if (p == 6) break;
    type_out(*s);
    interact();
  }
}

TEST_F(DazoroCabin, EachClueTalkGrantsItsClueOnceWhateverIsPressed) {
  Controller()->c[7] = 0;
  Controller()->c[8] = 0;
  struct Talk {
    double x, y;
    const char* scene;
    int clue;
  };
  for (const Talk& t : {Talk{125, 20, "oTextCabinDazoro2", 8}, Talk{30, 20, "oTextCabinDazoro4", 7}}) {
    for (int visit = 0; visit < 2; ++visit) {
      const int before = toasts();
      ASSERT_NE(talk_at(t.x, t.y, t.scene), nullptr);
      EXPECT_LT(mash(t.scene), 4000);
      EXPECT_FALSE(hand()->idle) << "the Hand is given back";
      EXPECT_EQ(Controller()->c[t.clue], 1) << t.scene;
      EXPECT_EQ(toasts() - before, visit == 0 ? 1 : 0) << t.scene << " visit " << visit;
      step(400);  // the toast goes
    }
  }
}

TEST_F(DazoroCabin, TheLingeringTalkEndsOnceAndGoesTwoFramesLater) {
  DialogueScene* s = talk_at(240, 40, "oTextCabinDazoro3");
  ASSERT_NE(s, nullptr);
  const rt::Handle h = s->handle();
  bool tapped = false;
  while (rt::resolve(h) && !(s->LastPage() && s->skip)) {
    tapped = s->skip && !tapped;
    if (tapped) tap(rt::Key::Z);
    step(1);
  }
  ASSERT_NE(rt::resolve(h), nullptr);
  step(1);  // a frame between presses
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(hand()->idle) << "its end gave the Hand back";
  // Presses while it lingers neither run its end again nor keep it.
  tap(rt::Key::Z);
  step(1);
  tap(rt::Key::Z);
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr);
}

TEST_F(DazoroCabin, TheLeaveQuestionAsksOnceAndGivesTheHandBackWhenABoxIsUp) {
  // No box up: the question ends in the yes/no box, the Hand held for it.
  auto* q = cts::OpenSceneAt("oTextCabinDazoro6", -999999999999);
  ASSERT_NE(q, nullptr);
  EXPECT_LT(mash("oTextCabinDazoro6"), 4000);
  EXPECT_EQ(rt::instance_number<oYesNo>(), 1);
  EXPECT_TRUE(hand()->idle);
  // A box up already (one still deaf to presses): no second one, and the talk leaves the Hand
  // free, so it walks again once that box is gone, whoever removes it.
  rt::instance_destroy_all<oYesNo>();
  step(1);
  q = cts::OpenSceneAt("oTextCabinDazoro6", -999999999999);
  ASSERT_NE(q, nullptr);
  auto* qs = dynamic_cast<DialogueScene*>(q);
  ASSERT_NE(qs, nullptr);
  type_out(*qs);
  step(1);
  rt::instance_create_layer<oYesNo>(0, 0, "Text");
  tap(rt::Key::Z);
  step(1);
  EXPECT_FALSE(world::exists_named("oTextCabinDazoro6"));
  EXPECT_EQ(rt::instance_number<oYesNo>(), 1);
  rt::instance_destroy_all<oYesNo>();
  step(1);
  EXPECT_FALSE(hand()->idle);
}

TEST_F(DazoroCabin, DazoroSortsHimselfAgainstTheHandInTheStepItCrossesHisY) {
  rt::Instance* d = world::first_named("oDazoro");
  ASSERT_NE(d, nullptr);
  rt::phy_position_set(*hand(), d->x + 40, d->y - 20);
  step(2);
  EXPECT_EQ(d->depth, -101);
  rt::phy_position_set(*hand(), d->x + 40, d->y + 20);
  step(1);
  EXPECT_EQ(d->depth, 100);
}

}  // namespace

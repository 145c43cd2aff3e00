// The notice toasts and cards: each toast's line, its opacity through the hold and the fade, the
// frame it goes on, the sound it starts, the reasons some go at once; the autosave notice's move
// on to the next room and the coming-soon card's picture by language.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "assets/names.h"
#include "core/Text.h"
#include "frontend/notices.h"
#include "frontend_fixture.h"
#include "runtime/audio.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/stand_ins.h"
#include "world/transitions/oFadeIn.h"

namespace fetest {
namespace {

// The key-rebinding dialog comes with the controls menus; until then a plain stand-in.
class RebindingStandIn : public rt::Instance {
  WORLD_STAND_IN(RebindingStandIn, "oControlMoveChange")
};

class Notices : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    boot(true, {"rmNotices"});
    // These frames take the run past the settings load and the creation of the brightness pass, so
    // the notices start in a settled game.
    step(11);
    go("rmNotices");
  }
};

// One toast's expected life, counted in frames from its creation. With hold 200 and goneAfterHold
// 49, start turns false on frame 200, the toast still exists after frame 248 and is gone after
// frame 249.
struct ToastCase {
  const char* name;
  std::function<oNoticeToast*()> make;
  const char* line;  // a key, or the English line itself
  bool key;
  double x, y;
  int hold;
  double alphaAfter1, alphaAfter2;  // in the hold
  double alphaAtHoldEnd;            // on the frame the hold ends, after that frame's fall
  int goneAfterHold;  // frames after the hold's last one (itself the fade's first) until it goes
  // Whether creating the toast leaves aStop playing; the rows with false check that it stays
  // silent.
  bool stopSound;
};
std::string RowName(const ToastCase& c) { return c.name; }
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToastCase; otherwise a failing row prints as raw bytes.
void PrintTo(const ToastCase& c, std::ostream* os) { *os << c.name; }

// Returns a function instead of a toast because the rows are built before SetUp has booted a
// runtime to create instances in. No row expects 50 for x or y, so a Row() that merely echoed the
// creation point would fail.
template <class T>
std::function<oNoticeToast*()> maker() {
  return [] { return rt::instance_create_depth<T>(50, 50, -100); };
}

// Notices already brings in testing::Test, so only the parameter interface is added; TestWithParam
// would bring a second Test base.
class Toasts : public Notices, public ::testing::WithParamInterface<ToastCase> {};

TEST_P(Toasts, AppearHoldAndLeaveOnTheirFrames) {
  const ToastCase& c = GetParam();
  // Silence first, so that an aStop heard after make() was started by the new toast.
  rt::audio_stop_all();
  oNoticeToast* t = c.make();
  ASSERT_NE(t, nullptr);
  // The toast destroys itself during the test, so its end is checked through the handle; t must
  // not be dereferenced after the last step.
  const rt::Handle h = t->handle();
  EXPECT_EQ(rt::audio_is_playing(aStop), c.stopSound);
  EXPECT_EQ(t->Line(), c.key ? Text(c.line) : std::string(c.line));
  if (c.key) {
    // The comparison above would also pass if both sides fell back to the bare key, so a keyed
    // line must differ from its key.
    EXPECT_NE(t->Line(), c.line) << "no translation";
  }
  EXPECT_EQ(t->Row().x, c.x);
  EXPECT_EQ(t->Row().y, c.y);

  step(1);
  EXPECT_NEAR(t->a, c.alphaAfter1, 1e-9);
  step(1);
  EXPECT_NEAR(t->a, c.alphaAfter2, 1e-9);
  // Two frames have already run, so this ends on frame hold - 1, the last one with start still
  // true: 2 + 197 = 199 for a hold of 200.
  step(c.hold - 3);
  EXPECT_TRUE(t->start);
  step(1);
  EXPECT_FALSE(t->start);
  EXPECT_NEAR(t->a, c.alphaAtHoldEnd, 1e-9);
  step(c.goneAfterHold - 1);
  EXPECT_NE(rt::resolve(h), nullptr);
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr);
}

// Most rows lose 0.02 a frame: 1 falls to 0.98 as the hold ends, and 49 more frames bring it to 0.
// The cant-edit-key row holds at 0.6, so 0.58 is left and 29 frames are enough. Cursor speed also
// shows 0.98 but takes 99 frames to go.
INSTANTIATE_TEST_SUITE_P(
    Members, Toasts,
    ::testing::Values(
        ToastCase{"cant edit key", maker<oWarningCantEditKey>(), "cantEditKey", true, 236, 80, 200,
                  0, 0.6, 0.58, 29, true},
        ToastCase{"cant use key", maker<oWarningCantUseKey>(), "", false, 160,
                  160, 200, 0.6, 0.6, 0.98, 49, true},
        ToastCase{"cursor speed", maker<oWarningCursorSpeed>(), "textWarningCursorSpeed", true,
                  160, 160, 200, 0.02, 0.04, 0.98, 99, false},
        ToastCase{"exit", maker<oWarningExit>(), "Press the Exit button to close this screen.",
                  false, 160, 164, 200, 0.02, 0.04, 0.98, 49, false},
        ToastCase{"headphones", maker<oWarningHeadphones>(), "textHeadphonesRecommended", true,
                  160, 160, 200, 0.02, 0.04, 0.98, 49, false},
        ToastCase{"mouse", maker<oWarningMouse>(), "textWarningMouse", true, 160, 160, 200, 0.02,
                  0.04, 0.98, 49, false},
        ToastCase{"nightmare draw", maker<oWarningNightmareDraw>(),
                  "Use the cursor to draw the BUNNY correctly.", false, 160, 160, 350, 0.02, 0.04,
                  0.98, 49, false},
        ToastCase{"quest", maker<oWarningQuest>(), "Quests are available in this area.", false,
                  160, 160, 180, 0.02, 0.04, 0.98, 49, false},
        ToastCase{"underwater survive", maker<oWarningUnderwaterSurvive>(),
                  "Survive until time runs out!", false, 160, 160, 200, 0.02, 0.04, 0.98, 49,
                  false}),
    test::NameRows());

TEST_F(Notices, TheCreatorsLineReplacesTheDefaultAndStopIsNotStartedTwice) {
  auto* first = rt::instance_create_depth<oWarningCantEditKey>(0, 0, 0);
  first->text = "another line";
  step(5);
  EXPECT_EQ(first->Line(), "another line");
  // The voice count below proves something only while the first toast's sound is still playing,
  // hence an assertion that ends the test.
  ASSERT_TRUE(rt::audio_is_playing(aStop));
  const int voices = rt::audio_voice_count();
  rt::instance_destroy(first);
  auto* second = rt::instance_create_depth<oWarningCantEditKey>(0, 0, 0);
  EXPECT_EQ(rt::audio_voice_count(), voices);  // the one still playing serves
  EXPECT_EQ(second->Line(), Text("cantEditKey"));
}

TEST_F(Notices, CantEditKeyGoesOnTheFrameTheRebindingDialogExists) {
  auto* t = rt::instance_create_depth<oWarningCantEditKey>(0, 0, 0);
  const rt::Handle h = t->handle();
  step(20);
  // Twenty frames is well inside the 200-frame hold, so the toast's disappearance after the next
  // step can't be its normal end.
  ASSERT_NE(rt::resolve(h), nullptr);
  rt::instance_create_depth(0, 0, 0, worldtest::actor_type<RebindingStandIn>());
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr);
}

TEST_F(Notices, UnderwaterSurviveGoesOnTheFrameTheHandIsFrozenEvenInItsHold) {
  auto* hand = rt::instance_create_layer<oMousePlayer>(100, 100, "Instances");
  auto* t = rt::instance_create_depth<oWarningUnderwaterSurvive>(0, 0, 0);
  const rt::Handle h = t->handle();
  step(30);
  // The hand has been in the room for these 30 frames without ending the toast, so its presence
  // alone is not the trigger; setting idle is.
  ASSERT_NE(rt::resolve(h), nullptr);
  hand->idle = true;
  step(1);
  EXPECT_EQ(rt::resolve(h), nullptr);
}

TEST_F(Notices, TheToastIsDrawnOverTheScreenAtItsOpacity) {
  auto* t = rt::instance_create_depth<oWarningQuest>(0, 0, 0);
  step(60);  // full opacity
  ASSERT_GE(t->a, 1);
  // Counts pure white in a 200 by 12 strip, centred on the row's x of 160 and starting at its y of
  // 160. Text blended at partial opacity over a darker background would not match c_white exactly,
  // which is why full opacity is asserted first. The low threshold avoids depending on exact glyph
  // shapes.
  int white = 0;
  for (int yy = 160; yy < 172; ++yy)
    for (int xx = 60; xx < 260; ++xx)
      if (test::colour_at(screen(), xx, yy) == rt::c_white) ++white;
  EXPECT_GT(white, 50);
}

TEST_F(Notices, TheAutosaveNoticeMovesOnToTheNextRoomAfterTwoHundredFrames) {
  go("qmrWarning");  // it places the notice
  ASSERT_TRUE(rt::instance_exists<oAutoSave>());
  step(199);
  EXPECT_FALSE(rt::instance_exists<oFadeIn>());
  // Whatever is pressed meanwhile changes nothing.
  tap(kInteract);
  step(1);
  // Asserted, not just expected, because the next line dereferences the first oFadeIn.
  ASSERT_TRUE(rt::instance_exists<oFadeIn>());
  EXPECT_TRUE(rt::instance_first<oFadeIn>()->next);
  EXPECT_GT(until_room("LOADING", 120), 0);
}

struct CardCase {
  int locale;
  const char* sprite;  // nullptr: keeps the picture it was placed with (none here)
};
std::string RowName(const CardCase& c) { return "locale" + std::to_string(c.locale); }
void PrintTo(const CardCase& c, std::ostream* os) { *os << RowName(c); }

class ComingSoon : public Notices, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ComingSoon, PicksItsPictureByLanguage) {
  // Has to be set before the card is created: the picture is checked straight after creation, with
  // no frame run in between.
  global.locale = GetParam().locale;
  auto* card = rt::instance_create_layer<oComingSoon>(0, 0, "Instances");
  if (GetParam().sprite) {
    ASSERT_TRUE(card->sprite_index.valid());
    EXPECT_EQ(rt::sprite_get_name(card->sprite_index), GetParam().sprite);
  } else {
    EXPECT_FALSE(card->sprite_index.valid());
  }
}

// Locales 0 and 2 share one picture and 1 has its own. For 3 and 9 no picture is chosen, so
// sprite_index stays invalid.
INSTANTIATE_TEST_SUITE_P(Languages, ComingSoon,
                         ::testing::Values(CardCase{0, "sComingSoon"}, CardCase{1, "sComingSoon_ES"},
                                           CardCase{2, "sComingSoon"}, CardCase{3, nullptr},
                                           CardCase{9, nullptr}),
                         test::NameRows());

}  // namespace
}  // namespace fetest

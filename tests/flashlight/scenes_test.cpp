// The strand's scenes and directors on the game's own maps: the scene form's page gates (by key
// and by a tap of the screen), the photo album's narration, the yard's arrival, the street's
// walk-in, the trap door and the slide, and the playground's road from the ball pit to the credits.
#include <set>
#include <string>
#include <vector>

#include "assets/names.h"
#include "core/languages.h"
#include "cursor/oMouse.h"
#include "dialogue/oText.h"
#include "flashlight/directors/oCTSAragor.h"
#include "flashlight/directors/oCTSBallPit.h"
#include "flashlight/directors/oCTSSpiderBunny.h"
#include "flashlight/directors/oCTSStreet.h"
#include "flashlight/directors/oCTSTunnel.h"
#include "flashlight/directors/oStreetCTS.h"
#include "flashlight/oFlashlight.h"
#include "flashlight/oPhotos.h"
#include "flashlight/oSpiderLegs.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/surface.h"
#include "runtime/richtext.h"
#include "runtime/src/gfx/raster.h"
#include "core/Text.h"
#include "runtime/room.h"
#include "strand_fixture.h"
#include "support/param_name.h"
#include "world/camera/oCamera.h"
#include "world/shared/world_util.h"
#include "world/zones/oColButton.h"

namespace strandtest {
namespace {

using rt::Key;

// --- The page gates -------------------------------------------------------------------------------

struct GateCase {
  const char* name;
  const char* scene;
  int delayPressAt;  // frames after the scene's creation, inside its opening delay
  bool turnsInDelay;
  bool turnsWhileTyping;
  bool byTouch;
};

std::string RowName(const GateCase& c) {
  return c.name;
}
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.name;
}

class Gates : public StrandTest, public ::testing::WithParamInterface<GateCase> {
 protected:
  void turn() {
    if (GetParam().byTouch) {
      touch(0, true, 160, 90);
      step(1);
      touch(0, false, 160, 90);
      step(1);
    } else {
      tap(Key::Z);
      step(2);
    }
  }
};

// A press during the opening delay turns page 0 away unseen where the gate is open then (the free
// gate, the talk-held ones, the talk with Mom once it accepts); while a page types only the free
// gate turns it; once it is shown whole every gate does, by key or by a tap of the screen.
TEST_P(Gates, APageTurnsWhereItsGateIsOpen) {
  const GateCase& c = GetParam();
  enter("lvStreetHidden");
  rt::Instance* s = strand::OpenScene(c.scene, 0, 0, 0, "Text");
  ASSERT_NE(s, nullptr);
  const rt::Handle h = s->handle();
  auto* scene = static_cast<LegacyBoxScene*>(s);
  step(c.delayPressAt);
  ASSERT_GE(scene->timer, -1) << "the press must come inside the opening delay";
  turn();
  ASSERT_NE(rt::resolve(h), nullptr);
  EXPECT_EQ(scene->page, c.turnsInDelay ? 1 : 0);
  EXPECT_EQ(scene->charcount, 0) << "nothing types in the delay";
  const int typing = scene->page;
  while (scene->charcount < 4) step(1);
  turn();
  const bool turned = !rt::resolve(h) || scene->page > typing;
  EXPECT_EQ(turned, c.turnsWhileTyping);
  if (turned) return;
  for (int n = 0; n < 400 && !(scene->skip && !scene->talk); ++n) step(1);
  ASSERT_TRUE(scene->skip);
  EXPECT_FALSE(scene->talk);
  turn();
  EXPECT_TRUE(!rt::resolve(h) || scene->page == typing + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Gates,
    ::testing::Values(GateCase{"freeByKey", "oTextStreet1", 3, true, true, false},
                      GateCase{"freeByTouch", "oTextStreet1", 3, true, true, true},
                      GateCase{"talkHeldByKey", "oTextTunnel", 3, true, false, false},
                      GateCase{"talkHeldByTouch", "oTextTunnel", 3, true, false, true},
                      GateCase{"acceptTalkHeldBeforeItAccepts", "oTextHouse1", 3, false, false,
                               false},
                      GateCase{"acceptTalkHeldByKey", "oTextHouse1", 14, true, false, false},
                      GateCase{"acceptTalkHeldByTouch", "oTextHouse1", 14, true, false, true},
                      GateCase{"typedByKey", "oTextFlashback", 3, false, false, false},
                      GateCase{"typedByTouch", "oTextFlashback", 3, false, false, true}),
    test::NameRows());

// --- The lines -------------------------------------------------------------------------------------

constexpr double kLetterHeight = 11;

struct Lines {
  const char* scene;
  double top, width, lineHeight;  // where its text stands
};

// Every page of every strand scene is there in every language (no key shows in its place) and
// fits its place on the screen at its wrap width.
TEST_F(StrandTest, EveryPageIsTranslatedAndFitsInEveryLanguage) {
  const Lines kScenes[] = {
      {"oTextHouse", 140, 280, 11},       {"oTextHouse1", 140, 280, 11},
      {"oTextIntro", 155, 290, 13},       {"oTextStreet", 140, 280, 11},
      {"oTextStreet1", 140, 280, 11},     {"oTextStreet2", 140, 280, 11},
      {"oTextBallPit", 140, 280, 11},     {"oTextAragorSteps", 140, 280, 11},
      {"oTextAragor", 140, 280, 11},      {"oTextAragor1", 140, 280, 11},
      {"oTextFlashback", 80, 280, 18},    {"oTextTunnel", 140, 280, 11},
      {"oTextAragorGrab", 140, 280, 11},  {"oTextAragorGrab1", 140, 280, 11},
      {"oTextAragorGrab2", 140, 280, 11}, {"oTextAragorGrab3", 140, 280, 11},
      {"oTextDemoEnd", 150, 280, 11}};
  enter("lvStreetHidden");
  int checked = 0;
  for (int locale = 0; locale < kLanguageCount; ++locale) {
    Controller()->language = std::string(LanguageTable()[static_cast<size_t>(locale)].name);
    LanguageApply(Controller()->language, false);
    for (const Lines& l : kScenes) {
      rt::Instance* i = strand::OpenScene(l.scene, 0, 0, 0, "Text");
      ASSERT_NE(i, nullptr) << l.scene;
      const auto* s = static_cast<const LegacyBoxScene*>(i);
      for (size_t p = 0; p < s->text.size(); ++p) {
        const std::string& line = s->text[p];
        EXPECT_NE(line.rfind("text", 0), 0u)
            << l.scene << " page " << p << " in locale " << locale << " shows its key: " << line;
        rt::RichText layout(line);
        layout.set_font(global.fontMain);
        layout.set_wrap(l.width);
        layout.set_line_height(l.lineHeight);
        // The last line's letters, a box line high, end above the screen's bottom.
        EXPECT_LE(l.top + (layout.line_count() - 1) * l.lineHeight + kLetterHeight, 180)
            << l.scene << " page " << p << " in " << LanguageTable()[static_cast<size_t>(locale)].name
            << ": " << line;
        ++checked;
      }
      rt::instance_destroy(i);
      rt::audio_stop_sound(aStory);
      step(1);
      rt::room_goto(rt::room_get_index("lvStreetHidden"));  // the demo's ending may have moved on
      step(1);
    }
  }
  EXPECT_EQ(checked, 117 * kLanguageCount);
}

// --- The photo album ------------------------------------------------------------------------------

// Page by page the narration asks for its photo, sends some away, and at its end takes the border
// away and leaves the last photo to hand over, the story music still playing.
TEST_F(StrandTest, TheNarrationDrivesThePhotos) {
  enter("lvPhotoIntro");
  const auto photo = [] { return rt::instance_first<oPhotos>(); };
  ASSERT_NE(photo(), nullptr);
  step(2);
  EXPECT_EQ(photo()->i, 4);
  EXPECT_TRUE(rt::audio_is_playing(aStory));
  const auto narration = [] { return world::first_named("oTextIntro"); };
  std::vector<int> frames;
  int last_page = -1;
  play_until(
      [&] {
        const auto* n = static_cast<const LegacyBoxScene*>(narration());
        if (!n) return true;
        if (n->page != last_page && photo() && !photo()->hide) {
          // A page's frame shows once the replacement photo has dropped in.
          last_page = n->page;
          frames.push_back(photo()->i);
        }
        return false;
      },
      8000);
  EXPECT_EQ(narration(), nullptr);
  EXPECT_FALSE(rt::layer_get_visible("Border"));
  EXPECT_TRUE(rt::audio_is_playing(aStory));
  ASSERT_GE(frames.size(), 10u);
  EXPECT_EQ(frames.front(), 4);
  EXPECT_TRUE(play_to("CONTROLS", 800));
}

// Each photo the narration speaks of says what it is until its art exists: every photo a page
// shows has a caption of its own in the album's sprite, which the placeholder writes on it.
TEST_F(StrandTest, EachPhotoOfTheAlbumSaysWhatItIs) {
  constexpr int kBlankCard = 12;  // the card a new slide shows until its page asks for a photo
  enter("lvPhotoIntro");
  const auto photo = [] { return rt::instance_first<oPhotos>(); };
  const auto narration = [] { return world::first_named("oTextIntro"); };
  std::set<int> shown;
  play_until(
      [&] {
        const oPhotos* p = photo();
        if (!narration()) return true;
        if (p && !p->hide && p->i != kBlankCard) shown.insert(p->i);
        return false;
      },
      8000);
  ASSERT_GE(shown.size(), 8u) << "photos seen";
  const rt::SpriteDef* album = rt::sprite_get_def(sPhotos);
  ASSERT_NE(album, nullptr);
  std::set<std::string> captions;
  for (int i : shown) {
    const std::string caption =
        static_cast<size_t>(i) < album->captions.size() ? album->captions[static_cast<size_t>(i)] : "";
    EXPECT_FALSE(caption.empty()) << "photo " << i << " says nothing of what it shows";
    captions.insert(caption);
  }
  EXPECT_EQ(captions.size(), shown.size()) << "two photos say the same";
}

// --- The house ---------------------------------------------------------------------------------------

// The talk with Mom: her bed moves while she speaks, Rida is held facing her, and the end gives
// Rida her flashlight back and frees her.
TEST_F(StrandTest, TheTalkWithMomGivesTheFlashlightBack) {
  enter("lvHouse2");
  oPlayer* r = rida_at(290, 212);  // at the foot of her bed
  step(2);
  tap(Key::Z);
  step(3);
  ASSERT_NE(scene(), nullptr);
  EXPECT_FALSE(rt::instance_exists<oFlashlight>());
  EXPECT_TRUE(r->idle);
  EXPECT_EQ(r->face, 0);
  bool mom_spoke = false;
  play_until(
      [&] {
        if (const LegacyBoxScene* s = scene(); s && s->name == "Mom") mom_spoke = true;
        return !scene();
      },
      6000);
  EXPECT_TRUE(mom_spoke);
  step(2);
  EXPECT_TRUE(rt::instance_exists<oFlashlight>());
  EXPECT_FALSE(r->idle);
  EXPECT_EQ(r->face, 270);
}

// --- The yard and the street --------------------------------------------------------------------------

TEST_F(StrandTest, TheYardsArrivalPlaysOnceAndPutsRidaWhereHerFigureStood) {
  enter("lvHouseOutside");
  step(2);
  EXPECT_EQ(rida(), nullptr);
  ASSERT_TRUE(rt::instance_exists<oStreetCTS>());
  EXPECT_EQ(rt::instance_number<oColButton>(), 0) << "the yard's zones go with the arrival";
  ASSERT_TRUE(play_until([&] { return rida() && !scene(); }, 4000));
  step(2);
  EXPECT_EQ(rt::instance_number<oPlayer>(), 1);
  EXPECT_FALSE(rt::instance_exists<oStreetCTS>());
  EXPECT_EQ(Controller()->cutscene, 1);
  EXPECT_TRUE(rt::audio_is_playing(aAmbience5));
  EXPECT_NEAR(rida()->x, 633, 2);
  EXPECT_EQ(rt::instance_first<oCamera>()->follow.get(), rida());
  // She steps out clear of every remark: her first press outside reads nothing.
  EXPECT_FALSE(rida()->text);
  tap(Key::Z);
  step(3);
  EXPECT_FALSE(rt::instance_exists<oText>()) << "a remark opened where she stepped out";
  enter("lvStreetHidden");
  enter("lvHouseOutside");
  step(30);
  EXPECT_EQ(scene(), nullptr);
  EXPECT_EQ(rt::instance_number<oPlayer>(), 1);
  // The look back at the door is a step up, at the door itself.
  rida()->Place(633, 428);
  step(2);
  EXPECT_TRUE(rida()->text);
}

TEST_F(StrandTest, TheStreetsWalkInEndsWithRidaThinkingShesFollowed) {
  Controller()->cutscene = 1;
  enter("lvStreet");
  const oCTSStreet* walk_in = rt::instance_first<oCTSStreet>();
  ASSERT_NE(walk_in, nullptr);
  const double x0 = walk_in->x;
  step(178);
  EXPECT_EQ(rida(), nullptr);
  EXPECT_NEAR(walk_in->x - x0, 179, 1);
  step(400);
  ASSERT_NE(scene(), nullptr);
  EXPECT_EQ(walk_in->face, 270);
  ASSERT_TRUE(play_until([&] { return rida() && !scene(); }, 3000));
  EXPECT_EQ(Controller()->cutscene, 2);
  EXPECT_FALSE(rt::instance_exists<oCTSStreet>());
  EXPECT_NEAR(rida()->x, x0 + 180, 2);
}

TEST_F(StrandTest, TheTrapDoorDropsRidaDownTheSlideIntoThePlayground) {
  enter("lvStreet1");
  step(3);
  Controller()->key = 3;  // the shoes are matched
  step(3);
  ASSERT_TRUE(world::exists_named("oTrapDoor"));
  ASSERT_NE(rida(), nullptr);
  EXPECT_TRUE(rida()->idle);
  EXPECT_EQ(rida()->face, 225);
  step(198);
  ASSERT_NE(scene(), nullptr);
  ASSERT_TRUE(play_until([&] { return !scene(); }, 2000));
  step(2);
  EXPECT_FALSE(rida()->idle);
  rida()->Place(1112, 1349);  // at the door's left side
  step(2);
  EXPECT_TRUE(rida()->question);
  tap(Key::Z);
  step(2);
  EXPECT_EQ(rida(), nullptr);
  EXPECT_TRUE(world::exists_named("oCTSTrapDoor"));
  EXPECT_TRUE(play_to("ctsSlide", 400));
  EXPECT_TRUE(world::exists_named("oCTSSlide"));
  EXPECT_TRUE(play_to("lvPlayground", 500));
}

// --- The playground to the credits ----------------------------------------------------------------

class Playground : public StrandTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool by_touch() const { return GetParam(); }
  // Walks Rida right until the predicate holds (the zones she crosses freeze her for a scene).
  template <class Pred>
  bool walk_right_until(Pred done, int frames) {
    press(Key::Right);
    const bool ok = play_until(done, frames, by_touch());
    release(Key::Right);
    step(1);
    return ok;
  }
};

TEST_P(Playground, FromTheBallPitToTheCredits) {
  enter("lvPlayground");
  const oCTSBallPit* pit = rt::instance_first<oCTSBallPit>();
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(play_until([] { return rt::instance_exists<oMouse>(); }, 600));
  step(2);
  // The grab: the cursor on her, a click (or a tap there).
  if (by_touch()) {
    point_at(pit->x, pit->y);  // the view stands over the pit: the finger's point in the room
    touch(0, true, pit->x - rt::view_x(), pit->y - rt::view_y());
    step(1);
    touch(0, false, pit->x - rt::view_x(), pit->y - rt::view_y());
    step(1);
  } else {
    point_at(pit->x, pit->y);
    step(2);
    click_at(pit->x, pit->y);
  }
  ASSERT_EQ(pit->state, "GRAB");
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  // While the ball-pit scene shows she wears its pose, not her own standing sprite: the scene
  // poses her after her step.
  bool posed = false;
  ASSERT_TRUE(play_until(
      [&] {
        if (const LegacyBoxScene* s = scene(); s && rida() && s->page == 0 && s->timer < -1)
          posed = rida()->sprite_index == sPlayerShocked;
        return rida() && !rt::instance_exists<oCTSBallPit>() && !scene();
      },
      2000, by_touch()));
  EXPECT_TRUE(posed);
  step(2);
  ASSERT_NE(rida(), nullptr);
  EXPECT_FALSE(rida()->idle);
  // Past the flashlight zone and the footsteps to the stranger.
  ASSERT_TRUE(walk_right_until([] { return world::exists_named("oTextAragorSteps"); }, 1500));
  EXPECT_TRUE(rida()->flashlight);
  ASSERT_TRUE(play_until([] { return !scene(); }, 2000, by_touch()));
  step(2);
  ASSERT_TRUE(walk_right_until([] { return rt::instance_exists<oCTSAragor>(); }, 1500));
  ASSERT_TRUE(play_until([] { return world::exists_named("oTextAragor1"); }, 3000, by_touch()));
  ASSERT_TRUE(play_until([] { return !scene(); }, 3000, by_touch()));
  EXPECT_EQ(rt::instance_first<oCTSAragor>()->sprite_index, sAragorTransform);
  // The transformation, the black-out, the flashback's voices, the white and the tunnel.
  ASSERT_TRUE(play_to("lvFlashback", 800, by_touch()));
  ASSERT_TRUE(play_to("lvFlashbackEnd", 6000, by_touch()));
  ASSERT_TRUE(play_to("lvPlaygroundTunnel", 100, by_touch()));
  oCTSTunnel* crawl = rt::instance_first<oCTSTunnel>();
  ASSERT_NE(crawl, nullptr);
  ASSERT_TRUE(play_until([&] { return crawl->state == "MOVE"; }, 2000, by_touch()));
  // The crawl: "down" held.
  press(Key::Down);
  for (int n = 0; n < 400 && crawl->state == "MOVE"; ++n) step(1);
  release(Key::Down);
  EXPECT_EQ(crawl->state, "GRAB");
  ASSERT_TRUE(play_until([&] { return crawl->state == "GRABBED"; }, 200));
  ASSERT_TRUE(play_until([] { return world::exists_named("oTextAragorGrab"); }, 300));
  ASSERT_TRUE(play_until([] { return world::exists_named("oTextAragorGrab1"); }, 3000, by_touch()));
  const oSpiderLegs* legs = rt::instance_first<oSpiderLegs>();
  ASSERT_NE(legs, nullptr);
  EXPECT_FALSE(legs->visible);
  ASSERT_TRUE(play_until([] { return !scene(); }, 3000, by_touch()));
  EXPECT_TRUE(legs->visible);
  ASSERT_TRUE(play_to("lvVictims", 200, by_touch()));
  ASSERT_TRUE(play_to("lvPlaygroundTunnel", 400, by_touch()));
  // The tunnel kept its state while the film played.
  EXPECT_EQ(rt::instance_first<oCTSTunnel>()->state, "GRABBED");
  ASSERT_TRUE(play_until([] { return world::exists_named("oTextAragorGrab3"); }, 4000, by_touch()));
  EXPECT_TRUE(world::exists_named("oFlashBlack"));
  ASSERT_TRUE(play_until([] { return !scene(); }, 3000, by_touch()));
  EXPECT_TRUE(rt::instance_first<oCTSSpiderBunny>()->hide);
  step(358);
  EXPECT_EQ(here(), "lvPlaygroundTunnel");
  EXPECT_TRUE(play_to("CREDITS", 10));
  // The strand's credits: the sounds the last beat paused are let go, the album's theme plays,
  // the roll's headings rise up the screen, the thank-you line holds, and the game goes on to
  // the main menu.
  step(2);
  EXPECT_FALSE(rt::audio_is_paused(aEarthquake));
  EXPECT_FALSE(rt::audio_is_playing(aEarthquake));
  EXPECT_TRUE(rt::audio_is_playing(aStory));
  std::set<std::string> shown;
  rt::gfx::text_boxes_watch(&screen());
  ASSERT_TRUE(play_until(
      [&] {
        for (const rt::gfx::TextBox& b : rt::gfx::text_boxes())
          if (!b.ink.empty() && b.y0 >= 0 && b.y1 <= 180) shown.insert(b.text);
        rt::gfx::text_boxes_watch(&screen());
        return here() != "CREDITS";
      },
      2500));
  rt::gfx::text_boxes_watch(nullptr);
  for (const char* key : {"textCreditsCH1_0", "textCreditsCH1_1", "textCreditsCH1_6", "sCreditsThanks"})
    EXPECT_TRUE(shown.count(Text(key))) << Text(key) << " never showed in the credits";
  EXPECT_TRUE(play_to("MENU", 200));
}

INSTANTIATE_TEST_SUITE_P(Road, Playground, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "byTouch" : "byKeys");
                         });

// --- The demo's ending ----------------------------------------------------------------------------

TEST_F(StrandTest, TheDemosEndingStepsThroughItsRooms) {
  enter("DEMOEND");
  ASSERT_NE(scene(), nullptr);
  std::vector<std::string> rooms{here()};
  play_until(
      [&] {
        if (rooms.back() != here()) rooms.push_back(here());
        return !scene();
      },
      8000);
  EXPECT_EQ(rooms, (std::vector<std::string>{"DEMOEND", "DEMOEND1", "DEMOEND2", "DEMOEND3",
                                            "DEMOEND4", "DEMOEND5"}));
  step(5);
  EXPECT_EQ(here(), "DEMOEND5");
}

}  // namespace
}  // namespace strandtest

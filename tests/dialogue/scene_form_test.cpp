// The scene form: typing speed, paging, voice clips and talk sprites per page, the end action,
// the variants' layouts, and the rule that the rest of the game waits while a dialogue is open.
#include <gtest/gtest.h>

#include <string>

#include "core/oTouchControls.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "dialogue_fixture.h"
#include "runtime/assets.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"

// Scenes and a talker of our own, shaped like the game's.
class oTestTalker : public rt::Instance {
  RT_OBJECT(oTestTalker, rt::Instance)
};
RT_DEFINE_OBJECT(oTestTalker)

namespace {
// Counts OnEnd calls of the voiced scene. It is a global because the scene is gone by the time a
// test asks, and SetUp sets it back to 0 so that one test's end never counts in the next.
int g_ends = 0;
// The length is what the typing test's numbers rest on: 50 characters take 100 frames at 0.5 a
// frame and 20 frames at 2.5.
std::string g_fifty(50, 'a');
}  // namespace

// The stem of `keys` also names each page's clip and talk sprite: page 1 uses aVO_TextTestVoiced_1
// and sTestTalker_TextTestVoiced_1. SetUp registers both under these names, so a change of `keys`
// or `talker` has to be made there too.
class oTextTestVoiced : public DialogueScene {
  RT_OBJECT(oTextTestVoiced, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.keys = "textTestVoiced";
    f.pages = 3;
    f.speaker = "nameRida";
    f.talker = "oTestTalker";
    return f;
  }
  // Literal lines keep the page lengths independent of the text table and the language.
  void OnCreate() override { text = {g_fifty, "Second page.", "Third."}; }
  void OnEnd() override { ++g_ends; }
};
RT_DEFINE_OBJECT(oTextTestVoiced)

class oTextTestSubtitle : public DialogueScene {
  RT_OBJECT(oTextTestSubtitle, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    f.keys = "textTestSubtitle";
    // The column asked for here holds only in some languages: the layout test finds 28 kept in
    // locales 3 and 5, but 6 in locales 0 and 6.
    f.textX = 28;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextTestSubtitle)

class oTextTestKeys : public DialogueScene {
  RT_OBJECT(oTextTestKeys, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    // A real entry of the text table, so that the lines can be compared with Text() and change
    // with the locale.
    f.keys = "colTextGardenSign";
    f.pages = 2;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextTestKeys)

namespace dialoguetest {
namespace {

class SceneForm_ : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    g_ends = 0;
    start_in({"lvTest"});
    // These must exist before a scene opens, because the first page's clip and sprite are expected
    // right at creation, before any step. Four frames make 3 the last image index, which is where
    // the talker has to freeze at the end.
    for (int p = 0; p < 3; ++p) {
      rt::SpriteDef talk;
      talk.name = "sTestTalker_TextTestVoiced_" + std::to_string(p);
      talk.frames = 4;
      rt::sprite_add(talk);
      rt::SoundDef clip;
      clip.name = "aVO_TextTestVoiced_" + std::to_string(p);
      clip.group = rt::AudioGroup::Voices;
      clip.length = 3;
      rt::sound_add(clip);
    }
  }

  // The pointer is good only while the scene lives. A test that plays a scene to its end takes the
  // handle first and asks about that afterwards.
  template <class T>
  T* open() {
    return rt::instance_create_layer<T>(0, 0, "Text");
  }
};

TEST_F(SceneForm_, TypesAtHalfACharacterAFrameAndTwoAndAHalfWithActionHeld) {
  struct Case {
    bool action;
    int counted_frames;  // frames of counting until the 50-character page is typed
    double speed;
  };
  // Holding the action adds 2 to the plain 0.5, so the page takes 50 / 2.5 = 20 counted frames.
  // The typist's own speed reads 2 in that case, not 2.5.
  for (const Case c : {Case{false, 100, 0.5}, Case{true, 20, 2}}) {
    SCOPED_TRACE(c.action ? "action held" : "no action");
    auto* s = open<oTextTestVoiced>();
    step(11);  // the twelfth step is the first counted
    EXPECT_DOUBLE_EQ(s->charcount, 0);
    // Pressed only after the uncounted frames, so the hold covers the counted ones alone.
    if (c.action) press(rt::Key::X);
    // The count reaches the page's length in the last counted frame; the next draw sees it.
    EXPECT_EQ(type_out(*s), c.counted_frames + 1);
    EXPECT_DOUBLE_EQ(s->typist->speed(), c.speed);
    release(rt::Key::X);
    step(1);
    rt::instance_destroy(s);
    step(1);
  }
}

TEST_F(SceneForm_, APageTurnsOnlyOnceTypedAndEachPageHasItsClipAndTalkSprite) {
  auto* talker = rt::instance_create_layer<oTestTalker>(0, 0, "Instances");
  auto* s = open<oTextTestVoiced>();
  const rt::Handle s_handle = s->handle();
  const rt::Sound clip0 = rt::sound_find("aVO_TextTestVoiced_0");
  const rt::Sound clip1 = rt::sound_find("aVO_TextTestVoiced_1");
  EXPECT_TRUE(rt::audio_is_playing(clip0));
  EXPECT_EQ(talker->sprite_index, rt::sprite_find("sTestTalker_TextTestVoiced_0"));
  EXPECT_EQ(s->name, Text("nameRida"));

  // Eleven of these frames are not counted; the other 19 give about 9.5 of the 50 characters, so
  // the press comes well before the page is full.
  step(30);
  interact();  // still typing: nothing turns
  EXPECT_EQ(s->page, 0);
  EXPECT_DOUBLE_EQ(talker->image_speed, 1);  // the talker moves while the page types
  type_out(*s);
  // Moved to the last frame by hand, so that the restart at the page turn can be told from a
  // talker that simply ran on.
  talker->image_index = 3;
  interact();
  EXPECT_EQ(s->page, 1);
  // The eleven-frame wait belongs to the scene's opening; a turned page counts from its first
  // frame.
  EXPECT_DOUBLE_EQ(s->charcount, 0.5);  // counted from nothing in the frame's draw
  EXPECT_FALSE(rt::audio_is_playing(clip0));
  EXPECT_TRUE(rt::audio_is_playing(clip1));
  EXPECT_EQ(talker->sprite_index, rt::sprite_find("sTestTalker_TextTestVoiced_1"));
  EXPECT_LE(talker->image_index, 1);  // restarted at frame 0, then animated once

  // Past the last page the end runs once: its sound, the talker frozen on its last frame.
  type_out(*s);
  interact();
  type_out(*s);
  EXPECT_EQ(g_ends, 0);
  interact();
  EXPECT_FALSE(rt::instance_exists(s_handle));
  EXPECT_EQ(g_ends, 1);
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_FALSE(rt::audio_is_playing(rt::sound_find("aVO_TextTestVoiced_2")));
  EXPECT_DOUBLE_EQ(talker->image_speed, 0);
  EXPECT_DOUBLE_EQ(talker->image_index, 3);
  // One more press after the scene is gone must not run the end again.
  interact();
  EXPECT_EQ(g_ends, 1);
}

TEST_F(SceneForm_, AMissingTalkerDoesNotHoldThePages) {
  auto* s = open<oTextTestVoiced>();
  const rt::Handle s_handle = s->handle();
  EXPECT_EQ(s->Talker(), nullptr);
  for (int p = 0; p < 3; ++p) {
    type_out(*s);
    interact();
  }
  EXPECT_FALSE(rt::instance_exists(s_handle));
  EXPECT_EQ(g_ends, 1);
}

TEST_F(SceneForm_, PagesComeFromTheTableOnceAtCreation) {
  auto* s = open<oTextTestKeys>();
  ASSERT_EQ(s->text.size(), 2u);
  EXPECT_EQ(s->text[0], Text("colTextGardenSign_0"));
  // A language change afterwards keeps the scene's lines.
  const std::string english = s->text[1];
  set_locale(3);
  step(2);
  EXPECT_EQ(s->text[1], english);
  // Shows that the table really did change; without it the check above would also pass if both
  // languages had the same line.
  EXPECT_NE(Text("colTextGardenSign_1"), english);
}

TEST_F(SceneForm_, TheBoxSlidesInOnItsCurveInTwentyFrames) {
  auto* s = open<oTextTestVoiced>();
  EXPECT_DOUBLE_EQ(s->yy, 180);
  step(10);
  // Halfway, only the range is checked, so the curve may change shape as long as it starts at 180
  // and lands on 0 in the twentieth frame.
  EXPECT_GT(s->yy, 0);
  EXPECT_LT(s->yy, 180);
  step(10);
  EXPECT_DOUBLE_EQ(s->percent, 1);
  EXPECT_NEAR(s->yy, 0, 1e-9);
}

TEST_F(SceneForm_, JapaneseLayoutAndTheSubtitleColumnFollowTheLanguage) {
  struct Case {
    int locale;
    const char* box;
    double textX, textY, height, width, subtitleX;
  };
  // Only locale 5 changes the box's own layout. The subtitle column moves separately, so locale 6
  // pairs the plain box with column 6.
  for (const Case c : {Case{0, "sTextbox1", 28, 150, 11, 260, 6},
                       Case{5, "sTextbox1_JP", 6, 145, 15, 310, 28},
                       Case{6, "sTextbox1", 28, 150, 11, 260, 6},
                       Case{3, "sTextbox1", 28, 150, 11, 260, 28}}) {
    SCOPED_TRACE(c.locale);
    // Set before the scenes open, since each case checks the layout of newly made ones.
    set_locale(c.locale);
    auto* s = open<oTextTestVoiced>();
    auto* sub = open<oTextTestSubtitle>();
    step(2);
    EXPECT_EQ(s->sprite_index, rt::sprite_find(c.box));
    EXPECT_DOUBLE_EQ(s->textX, c.textX);
    EXPECT_DOUBLE_EQ(s->textY, c.textY);
    EXPECT_DOUBLE_EQ(s->stringHeight, c.height);
    EXPECT_DOUBLE_EQ(s->boxWidth, c.width);
    EXPECT_DOUBLE_EQ(sub->textX, c.subtitleX);
    EXPECT_EQ(sub->name, "CUTSCENE");
    rt::instance_destroy(s);
    rt::instance_destroy(sub);
    step(1);
  }
}

TEST_F(SceneForm_, WhileASceneIsOpenTalkZonesAndTouchButtonsWait) {
  TouchControlsEnsure();
  auto* hand = hand_at(100, 100);
  auto* zone = rt::instance_create_layer<oColText>(100, 100, "Instances");
  // The press while the scene is open must not create this box. The same press after the scene is
  // destroyed does, which proves the Hand was on the zone all along.
  zone->box = &oTextBoxSimple1::object_type();
  step(2);
  auto* s = open<oTextTestVoiced>();
  step(1);
  interact();
  EXPECT_EQ(rt::instance_number<oTextBoxSimple1>(), 0);
  auto* tc = rt::instance_first<oTouchControls>();
  ASSERT_NE(tc, nullptr);
  EXPECT_FALSE(tc->touch_visible);
  rt::instance_destroy(s);
  step(1);
  EXPECT_FALSE(DialogueOpen());
  interact();
  EXPECT_EQ(rt::instance_number<oTextBoxSimple1>(), 1);
  EXPECT_TRUE(hand->idle);
}

TEST_F(SceneForm_, APlayersNameInsideALineNeverActsAsATag) {
  auto* s = open<oTextTestVoiced>();
  // Replaced before the first step, so typing starts from this line. The name's brackets must come
  // out as plain characters.
  s->text[0] = dialogue::LineWithName("{a} waves.", "[c_red]Bob");
  step(14);
  type_out(*s);
  EXPECT_EQ(s->typist->line_text(0), "[c_red]Bob waves.");
}

}  // namespace
}  // namespace dialoguetest

class oTextTestWatcher : public DialogueScene {
  RT_OBJECT(oTextTestWatcher, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Watcher;
    f.lines = {"I see you. I see you in the garden, under the old tree.", "Still here."};
    f.spriteFont = true;
    f.blip = "aText1";
    f.boxWidth = 300;
    f.voiced = false;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextTestWatcher)

class oTextTestLegacy : public DialogueScene {
  RT_OBJECT(oTextTestLegacy, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Legacy;
    f.lines = {std::string(40, 'n')};
    f.legacyNarrator = true;
    f.voiced = false;
    f.closeAnimation = "oTextBoxEndSimple1";
    return f;
  }
};
RT_DEFINE_OBJECT(oTextTestLegacy)

namespace dialoguetest {
namespace {

TEST_F(SceneForm_, TheWatchersLinesShowInTheWorldAndAHeldClickRushesThem) {
  auto* s = open<oTextTestWatcher>();
  EXPECT_DOUBLE_EQ(s->stringHeight, 18);
  EXPECT_FALSE(s->sprite_index.valid());  // no box
  step(12);
  EXPECT_DOUBLE_EQ(s->charcount, 0.5);
  EXPECT_TRUE(playing("aText1"));
  // The lines stand around x 160, y 80: something is drawn there over the empty room.
  const rt::Colour ground = test::colour_at(screen(), 5, 5);
  // Nine counted frames by now, so about 4.5 characters are typed: enough to leave ink in the
  // strip searched below.
  step(8);
  int inked = 0;
  for (int yy = 80; yy < 92; ++yy)
    for (int xx = 120; xx < 200; ++xx)
      if (test::colour_at(screen(), xx, yy) != ground) ++inked;
  EXPECT_GT(inked, 0);
  // A held click adds 5 a frame on top of the plain count.
  mouse_button(1, true, 160, 90);
  step(1);
  const double before = s->charcount;
  step(1);
  EXPECT_DOUBLE_EQ(s->charcount - before, 5.5);
  // The count stands near 15.5 here; eight frames at 5.5 add 44, which passes the first line's 55
  // characters, so the page can be turned.
  step(8);
  mouse_button(1, false, 160, 90);
  step(2);
  EXPECT_TRUE(s->skip);
}

TEST_F(SceneForm_, TheLegacyNarratorBordersTheScreenAndClosesAtOnce) {
  auto* s = open<oTextTestLegacy>();
  // Ten frames at 0.3 already reach 3; twenty would give 6 if the border were not held.
  step(20);
  EXPECT_DOUBLE_EQ(s->borderImage, 3);  // 0.3 a frame, held at 3
  type_out(*s);
  interact();
  EXPECT_FALSE(DialogueOpen());
  EXPECT_EQ(rt::instance_number<oTextBoxEndSimple1>(), 0);  // it goes at its creation
}

}  // namespace
}  // namespace dialoguetest

// Ziz in his two close-ups, on the game's own rooms: his first talks and the flash into his
// story; after it, the ring he gives, the shock, the clue of him (once) and the wipe to the
// basement.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/talkers.h"
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"
#include "world/transitions/oFadeIn.h"

namespace dialoguetest {
namespace {

// Follows Ziz's close-ups from the waiting face through the talks to what each visit leaves
// behind: a white flash, or an item, a clue and a wipe. Tests read the scene's pages and the
// talker's flags and alarms side by side, since the talks steer the face. The controller started
// in SetUp lives through all room changes of a test, so a clue stored in its c array at this index
// is still known on a second visit.
constexpr int kZizClue = 11;

class ZizCloseUp : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
    start(add_room(test::controller_room_def("rmStart", false)));
  }
  static DialogueScene* scene(const std::string& name) {
    return dynamic_cast<DialogueScene*>(world::first_named(name));
  }
  // Returns 0 if the scene already stands, and the limit if it never comes.
  int wait_for(const std::string& name, int limit = 600) {
    int n = 0;
    while (!scene(name) && n < limit) {
      step(1);
      ++n;
    }
    return n;
  }
  /// Turns each page once typed; calls `on_page` with the page just opened.
  template <class F>
  int read_through(const std::string& name, F on_page) {
    int pages = 0;
    while (DialogueScene* s = scene(name)) {
      EXPECT_EQ(s->name, "???");
      // Runs before the page is typed, so the callback sees the state the page opened with.
      // Effects that last only a few frames would be over after the typing.
      on_page(*s);
      type_out(*s);
      interact();
      if (++pages > 20) break;
    }
    return pages;
  }
  int read_through(const std::string& name) {
    return read_through(name, [](DialogueScene&) {});
  }
};

TEST_F(ZizCloseUp, TheFirstCloseUpTalksTwiceThenFlashesWhiteIntoTheStory) {
  go("qmrZiz");
  oZizTalk* face = rt::instance_first<oZizTalk>();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(wait_for("oTextZiz"), 200);
  DialogueScene* s = scene("oTextZiz");
  EXPECT_EQ(rt::sprite_get_name(face->sprite_index), "sZizTalk_TextZiz_0");
  EXPECT_DOUBLE_EQ(face->image_speed, 1);
  EXPECT_TRUE(playing("aVO_TextZiz_0"));
  EXPECT_EQ(s->text[1], Text("textZiz_1"));
  EXPECT_EQ(read_through("oTextZiz"), 2);
  EXPECT_TRUE(playing("aTextFinished"));
  // The face's own alarm brings the next talk, which is why the wait below may take up to 200
  // frames.
  EXPECT_EQ(face->alarm[0], 200);
  EXPECT_LE(wait_for("oTextZiz1"), 200);
  bool dread = false;
  EXPECT_EQ(read_through("oTextZiz1",
                         [&](DialogueScene& p) {
                           // Pages count from 0, so 2 is the third. If that page never opens,
                           // dread stays false and the check fails.
                           if (p.page == 2) dread = face->fade && playing("aAmbienceScary1Low");
                         }),
            7);
  EXPECT_TRUE(dread) << "the third page fades the backdrop in over the rising dread";
  EXPECT_FALSE(playing("aTextFinished"));
  EXPECT_TRUE(face->fadeWhite);
  EXPECT_FALSE(playing("aVentFan"));
  EXPECT_EQ(face->alarm[2], 20);
}

TEST_F(ZizCloseUp, TheSecondCloseUpGivesTheRingThenTheClueOnceAndWipesToTheBasement) {
  // The second round repeats the visit with the same controller, where the clue is already held:
  // the ring, the talks and the wipe come again, the toast does not.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit == 0 ? "first time" : "replay");
    go("qmrZiz1");
    oZizTalk* face = rt::instance_first<oZizTalk>();
    ASSERT_NE(face, nullptr);
    EXPECT_LE(wait_for("oTextZiz2"), 140);
    bool shook = false;
    EXPECT_EQ(read_through("oTextZiz2",
                           [&](DialogueScene& p) {
                             // Page 9 is the tenth of eleven. The shake has to be caught as the
                             // page opens, since it is over by the time the scene ends.
                             if (p.page == 9)
                               shook = rt::layer_get_visible("Shake") && playing("aCowbell");
                           }),
              11);
    EXPECT_TRUE(shook);
    EXPECT_FALSE(rt::layer_get_visible("Shake")) << "the shake lasts ten frames";
    EXPECT_TRUE(face->fadeout);
    oItemCollected* popup = rt::instance_first<oItemCollected>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->item, Text("itemSilverRing"));
    EXPECT_EQ(rt::sprite_get_name(popup->sprite), "sN8Ring");
    step(5);
    EXPECT_EQ(scene("oTextZiz3"), nullptr) << "not while the popup is open";
    // The popup is given 140 more frames before the press that closes it, and only then may the
    // third talk come.
    step(140);
    interact();
    EXPECT_LE(wait_for("oTextZiz3", 5), 2);
    EXPECT_EQ(Controller()->c[kZizClue], 1);
    EXPECT_EQ(world::exists_named("oCluesIcon"), visit == 0) << "the clue's toast only once";
    EXPECT_EQ(read_through("oTextZiz3"), 3);
    const oTransitionCreate* w = rt::instance_first<oTransitionCreate>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rt::room_get_name(w->rm), "lvRidaBasement1");
    // Clears the wipe so that it neither carries the next visit away nor is found there as that
    // visit's own.
    rt::instance_destroy_all<oTransitionCreate>();
  }
}

}  // namespace
}  // namespace dialoguetest

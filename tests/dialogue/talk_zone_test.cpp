// Talk zones: one press opens one box, a scene zone creates its scene as often as asked, and in a
// close-up room the cursor opens the box without the clue or the camera point.
#include <gtest/gtest.h>

#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/boxes.h"
#include "dialogue/oColText.h"
#include "dialogue_fixture.h"
#include "runtime/assets.h"

// The smallest scene a zone can create: one line without a voice, so a single type_out and a
// single interact bring it to its end.
class oTextTestZoneScene : public DialogueScene {
  RT_OBJECT(oTextTestZoneScene, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.lines = {"A scene."};
    f.voiced = false;
    return f;
  }
};
RT_DEFINE_OBJECT(oTextTestZoneScene)

namespace dialoguetest {
namespace {

class TalkZones : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    start_in({"lvTest"});
  }

  // Makes a zone that opens a plain text box with these lines. Tests change its other fields
  // afterwards, before the first step.
  oColText* zone_at(double zx, double zy, std::vector<std::string> lines) {
    auto* z = rt::instance_create_layer<oColText>(zx, zy, "Instances");
    z->box = &oTextBoxSimple1::object_type();
    z->myText = std::move(lines);
    z->voice = rt::sound_find("aTextSimple");
    return z;
  }
};

// The Hand at 100,100 touches both zones. The one made first must win, and the press must not
// reach the second.
TEST_F(TalkZones, TwoOverlappingZonesOpenOnlyTheFirstOnesBox) {
  hand_at(100, 100);
  zone_at(96, 96, {"First."});
  zone_at(98, 98, {"Second."});
  step(1);
  interact();
  ASSERT_EQ(rt::instance_number<oTextBoxSimple1>(), 1);
  EXPECT_EQ(rt::instance_first<oTextBoxSimple1>()->text[0], "First.");
}

TEST_F(TalkZones, ASceneZoneCreatesItsSceneAgainAfterItEnds) {
  hand_at(100, 100);
  auto* z = zone_at(96, 96, {"unused"});
  z->box = &oTextTestZoneScene::object_type();
  // With cts set the zone creates the scene in box but neither passes on myText nor keeps a handle
  // to it, so "unused" must never show.
  z->cts = true;
  step(1);
  // The second round shows that an ended scene leaves the zone ready for another press.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    interact();
    auto* s = rt::instance_first<oTextTestZoneScene>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->text[0], "A scene.");  // its own lines: the zone hands nothing over
    EXPECT_TRUE(rt::resolve(z->MyTextbox) == nullptr);
    type_out(*s);
    interact();
    EXPECT_FALSE(DialogueOpen());
    step(1);
  }
}

TEST_F(TalkZones, TheCursorOpensTheBoxInACloseUpWithoutClueOrPoint) {
  auto* point = rt::instance_create_layer<oPoint>(10, 10, "Instances");
  auto* z = zone_at(96, 96, {"Through the cursor."});
  // Both fields are given real values so that their absence from the box further down proves the
  // cursor's path leaves them out.
  z->clue = 4;
  z->point = point->handle();
  auto* cursor = rt::instance_create_layer<oMouse>(100, 100, "Mouse");
  cursor->sprite_index = rt::sprite_find("sColText");
  // No Hand is placed in this test, so only the cursor can open the box. The same press is tried
  // with hud at 0, then at 1.
  Controller()->hud = 0;
  step(1);
  interact();
  EXPECT_FALSE(DialogueOpen());  // not a close-up: the cursor opens nothing
  Controller()->hud = 1;
  step(1);
  interact();
  auto* box = rt::instance_first<oTextBoxSimple1>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text[0], "Through the cursor.");
  EXPECT_EQ(box->textAudio, rt::sound_find("aTextSimple"));
  EXPECT_EQ(box->clue, -1);
  EXPECT_EQ(rt::resolve(box->point), nullptr);
}

TEST_F(TalkZones, LeavingTheZoneForgetsTheBoxItOpened) {
  auto* hand = hand_at(100, 100);
  auto* z = zone_at(96, 96, {"Hello."});
  step(1);
  interact();
  EXPECT_NE(rt::resolve(z->MyTextbox), nullptr);
  hand->Place(300, 300);
  step(1);
  // The handle itself is compared, not what it resolves to, so the zone must have reset the field.
  EXPECT_EQ(z->MyTextbox, rt::noone);
}

}  // namespace
}  // namespace dialoguetest

// The generic boxes: Rida's legacy box and its accept gate, the plain box's fast-forward, the
// examine box's camera, clue and jumpscare rules, and the close animations.
#include <gtest/gtest.h>

#include "chases/jumpscares.h"
#include "core/oSettings.h"
#include "dialogue/boxes.h"
#include "dialogue_fixture.h"
#include "flashlight/oPlayer.h"
#include "runtime/files.h"
#include "runtime/verbs.h"
#include "world/camera/oCamera.h"


namespace dialoguetest {
namespace {

class Boxes : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    start_in({"lvTest"});
  }

  template <class T>
  T* open(std::vector<std::string> lines) {
    auto* b = rt::instance_create_layer<T>(0, 0, "Text");
    b->text = std::move(lines);
    return b;
  }
};

TEST_F(Boxes, RidasBoxFreezesHerTypesWithABlipAndClosesIntoItsAnimation) {
  auto* rida = rt::instance_create_layer<oPlayer>(50, 50, "Instances");
  auto* box = open<oTextBox>({"Hello there."});
  const rt::Handle box_handle = box->handle();
  box->textAudio = rt::sound_find("aText");
  EXPECT_EQ(box->name, Text("nameRida"));
  step(1);
  EXPECT_TRUE(rida->idle);
  EXPECT_DOUBLE_EQ(box->depth, -1e22);
  step(11);
  // The blip starts at every even count: 0, 2, 4 ... that is every fourth frame.
  step(1);
  EXPECT_TRUE(playing("aText"));
  EXPECT_TRUE(box->talk);
  // "action" does not speed it up: it never calls the parent's draw.
  press(rt::Key::X);
  const double before = box->charcount;
  step(1);
  EXPECT_DOUBLE_EQ(box->charcount - before, 0.5);
  release(rt::Key::X);
  // A click does not turn its pages; "interact" does once typed.
  type_out(*box);
  EXPECT_FALSE(box->talk);
  mouse_button(1, true, 160, 90);
  step(1);
  mouse_button(1, false, 160, 90);
  step(1);
  EXPECT_TRUE(rt::instance_exists(box_handle));
  interact();
  EXPECT_FALSE(rt::instance_exists(box_handle));
  EXPECT_TRUE(playing("aTextFinished"));
  EXPECT_EQ(rt::instance_number<oTextBoxEnd>(), 1);
  EXPECT_FALSE(rida->idle);  // the close animation frees her at once
  step(60);
  EXPECT_EQ(rt::instance_number<oTextBoxEnd>(), 0);
}

// On a touch screen the buttons hide while the box is open, so there a tap turns its typed page.
TEST_F(Boxes, RidasBoxTurnsItsTypedPageOnATapOfATouchScreen) {
  auto* box = open<oTextBox>({"One.", "Two."});
  step(12);
  touch(0, true, 160, 90);  // a tap while it types turns nothing
  step(1);
  touch(0, false, 160, 90);
  step(1);
  EXPECT_EQ(box->page, 0);
  type_out(*box);
  touch(0, true, 160, 90);
  step(1);
  touch(0, false, 160, 90);
  step(1);
  EXPECT_EQ(box->page, 1);
}

TEST_F(Boxes, AnInteractInTheFirstFourFramesTurnsNothingEvenForAnEmptyPage) {
  auto* box = open<oTextBox>({""});
  const rt::Handle box_handle = box->handle();
  box->timer = -100;  // drawn at once, so the empty page is typed in the first frame
  step(1);
  EXPECT_TRUE(box->skip);
  interact();
  EXPECT_TRUE(rt::instance_exists(box_handle));  // not yet accepting
  step(3);
  interact();
  EXPECT_FALSE(rt::instance_exists(box_handle));
}

TEST_F(Boxes, ThePlainBoxCountsTwoMoreAFrameWithActionHeld) {
  auto* box = open<oTextDefault>({std::string(80, 'b')});
  step(13);
  const double c0 = box->charcount;
  step(1);
  EXPECT_DOUBLE_EQ(box->charcount - c0, 0.5);
  press(rt::Key::X);
  const double c1 = box->charcount;
  step(1);
  EXPECT_DOUBLE_EQ(box->charcount - c1, 2.5);
}

TEST_F(Boxes, TheExamineBoxWithoutAPointHoldsTheCameraAndGivesItBack) {
  auto* hand = hand_at(100, 100);
  auto* cam = rt::instance_create_layer<oCamera>(100, 100, "Instances");
  cam->follow = CameraTarget(hand);
  step(1);
  auto* box = open<oTextBoxSimple1>({"Nothing here."});
  const rt::Handle box_handle = box->handle();
  EXPECT_TRUE(hand->idle);
  step(1);
  EXPECT_EQ(cam->follow.get(), nullptr);  // no point: the camera holds still
  EXPECT_DOUBLE_EQ(box->depth, -1e62);
  type_out(*box);
  interact();
  EXPECT_FALSE(rt::instance_exists(box_handle));
  EXPECT_EQ(cam->follow.get(), hand);
  EXPECT_FALSE(hand->idle);
  EXPECT_EQ(hand->state, "MOVE");
}

TEST_F(Boxes, TheExamineBoxGrantsItsClueAtTheEndAndSavesTheSettings) {
  hand_at(100, 100);
  oSettings* s = Controller();
  auto* box = open<oTextBoxSimple1>({"A clue."});
  box->clue = 3;
  rt::file_delete("settings.txt");
  type_out(*box);
  EXPECT_FALSE(s->c[3]);
  interact();
  EXPECT_TRUE(s->c[3]);
  EXPECT_TRUE(rt::file_exists("settings.txt"));
}

TEST_F(Boxes, AJumpscareRemovesTheExamineBoxAndNothingIsGivenBack) {
  auto* hand = hand_at(100, 100);
  auto* point = rt::instance_create_layer<oPoint>(200, 200, "Instances");
  auto* cam = rt::instance_create_layer<oCamera>(100, 100, "Instances");
  cam->follow = CameraTarget(hand);
  auto* box = open<oTextBoxSimple1>({"Look."});
  const rt::Handle box_handle = box->handle();
  box->point = point->handle();
  step(2);
  EXPECT_EQ(cam->follow.get(), point);
  rt::instance_create_layer<oJumpscare>(0, 0, "Instances");
  step(1);
  EXPECT_FALSE(rt::instance_exists(box_handle));
  EXPECT_TRUE(hand->idle);
  EXPECT_EQ(cam->follow.get(), point);
}

}  // namespace
}  // namespace dialoguetest

// The clue documents: each opens at its marker (or over itself) with the Hand free, waits 20
// frames before it closes or reopens, and grants its clue on the first close only; the photo's
// toast silences its close sound; the small page shows only once the three quests are won,
// opens over a scene's hold and gives that hold back; the hallway box grants the key's clue once
// its popup has closed and is gone once the key is found.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/documents.h"
#include "dialogue/actors/props.h"
#include "collectibles/oBoxOpened.h"
#include "collectibles/oCluesIcon.h"
#include "dialogue/choice_table.h"
#include "dialogue/oItemCollected.h"
#include "runtime/audio.h"

namespace collecttest {

// A stand-in for the room's question mark: a placed box the Hand can overlap.
class oTestMarker : public rt::Instance {
  RT_OBJECT(oTestMarker, rt::Instance)

 public:
  void on_create() override { sprite_index = sBlock; }
};
RT_DEFINE_OBJECT(oTestMarker)

namespace {

// One row per document. make is a std::function so that both a plain template instance and a
// lambda that also sets a page number fit the same field.
struct DocCase {
  const char* name;
  std::function<oClueDocument*(double, double)> make;
  bool marker;  // opened at a marker (else over the page itself)
  int clue;     // -1: grants none
};
// A failing row reads as its name in the test output.
void PrintTo(const DocCase& c, std::ostream* os) { *os << c.name; }

// The page number is set on the returned instance before any frame has stepped. It decides which
// clue the close grants: in the rows below 13 gives clue 17, 14 gives 16 and 16 gives 9, while 15
// and 99 give none.
oClueDocument* cpage(double x, double y, int page) {
  auto* p = rt::instance_create_layer<oCPage>(x, y, "Instances");
  p->page = page;
  return p;
}

// Returns the shared base type, so that the address of each instance fits DocCase::make.
template <class T>
oClueDocument* doc(double x, double y) {
  return rt::instance_create_layer<T>(x, y, "Instances");
}

class Documents : public CollectTest, public ::testing::WithParamInterface<DocCase> {
 protected:
  // For a marker row the Hand stands at 216, on the marker at 200 and well away from the page at
  // 100, so opening has to go through the marker handle. The other rows put the Hand on the page
  // itself.
  oClueDocument* place() {
    const DocCase& c = GetParam();
    oClueDocument* d = c.make(100, 100);
    if (c.marker) d->marker = rt::instance_create_layer<oTestMarker>(200, 100, "Instances")->handle();
    hand_ = hand_at(c.marker ? 216 : 100, 100);
    return d;
  }
  oMousePlayer* hand_ = nullptr;
};

TEST_P(Documents, OpensWaitsAndGrantsItsClueOnTheFirstCloseOnly) {
  oClueDocument* d = place();
  step(2);
  interact();
  ASSERT_EQ(d->state, "SHOW");
  EXPECT_TRUE(hand_->idle);
  EXPECT_TRUE(rt::audio_is_playing(aOpen));
  // interact steps two frames per press, so this press comes far inside the 20 frames of waiting.
  interact();
  EXPECT_EQ(d->state, "SHOW") << "a second press within 20 frames is ignored";
  step(20);
  interact();
  EXPECT_EQ(d->state, "IDLE");
  EXPECT_FALSE(hand_->idle);
  const int clue = GetParam().clue;
  // Counted right after the close, while the icon of the new clue is still on screen.
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), clue >= 0 ? 1 : 0);
  // Walks every flag, so a close that set a wrong clue as well would fail. A clue of -1 equals no
  // n, which makes the loop expect all flags at 0.
  for (int n = 0; n < kClueFlags; ++n)
    EXPECT_EQ(s_->c[static_cast<size_t>(n)], n == clue ? 1 : 0) << "clue " << n;
  interact();
  EXPECT_EQ(d->state, "IDLE") << "no reopening within 20 frames of closing";
  // Long enough both for the reopening wait to pass and for the first close's icon to go away;
  // otherwise the final count of 0 icons would still see the old one.
  step(200);
  interact();
  ASSERT_EQ(d->state, "SHOW");
  step(20);
  interact();
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 0) << "a second reading grants nothing";
}

// idle is set by hand, the way a running scene would leave it. The Hand still stands on the right
// spot, so the hold is the one thing that keeps the document shut.
TEST_P(Documents, NothingOpensWhileAScenesHoldsTheHand) {
  oClueDocument* d = place();
  hand_->idle = true;
  step(2);
  interact();
  EXPECT_EQ(d->state, "IDLE");
}

INSTANTIATE_TEST_SUITE_P(
    Members, Documents,
    ::testing::Values(DocCase{"ZizHiddenPage", doc<oZizHiddenPage>, true, -1},
                      DocCase{"ZizPage", doc<oZizPage>, true, 12},
                      DocCase{"ZizPhoto", doc<oZizPhoto>, true, 13},
                      DocCase{"ZizPhoto1", doc<oZizPhoto1>, true, -1},
                      DocCase{"BoxersPage", doc<oBoxersPage>, true, 6},
                      DocCase{"Page13", [](double x, double y) { return cpage(x, y, 13); }, false, 17},
                      DocCase{"Page14", [](double x, double y) { return cpage(x, y, 14); }, false, 16},
                      DocCase{"Page15", [](double x, double y) { return cpage(x, y, 15); }, false, -1},
                      DocCase{"Page16", [](double x, double y) { return cpage(x, y, 16); }, false, 9},
                      DocCase{"Page99", [](double x, double y) { return cpage(x, y, 99); }, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

class DocumentDetails : public CollectTest {
 protected:
  // Returns the concrete type, because callers read members such as firstTime that they need
  // beyond the common document. The Hand is on the marker and two frames have passed when it
  // returns, so read can follow at once.
  template <class T>
  T* at_marker() {
    auto* d = rt::instance_create_layer<T>(100, 100, "Instances");
    d->marker = rt::instance_create_layer<oTestMarker>(200, 100, "Instances")->handle();
    hand_at(216, 100);
    step(2);
    return d;
  }
  // One full opening and closing, with the 20 frames between them that the second press needs. An
  // ASSERT that fails here ends this helper but not the test that called it.
  void read(oClueDocument& d) {
    interact();
    ASSERT_EQ(d.state, "SHOW");
    step(20);
    interact();
    ASSERT_EQ(d.state, "IDLE");
  }
};

struct CloseCase {
  const char* name;
  bool photo;
  bool closeHeard;
};
// A failing row reads as its name in the test output.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class CloseOrder : public DocumentDetails, public ::testing::WithParamInterface<CloseCase> {};

// Both documents grant a clue, so the jingle plays in either row and the difference lies in aClose
// alone. The sounds are checked straight after the closing press, before they can run out.
TEST_P(CloseOrder, TheToastSilencesACloseMadeBeforeTheGrant) {
  oClueDocument* d = GetParam().photo ? static_cast<oClueDocument*>(at_marker<oZizPhoto>())
                                      : static_cast<oClueDocument*>(at_marker<oZizPage>());
  read(*d);
  EXPECT_TRUE(rt::audio_is_playing(aJingleCollectible));
  EXPECT_EQ(rt::audio_is_playing(aClose), GetParam().closeHeard);
}

INSTANTIATE_TEST_SUITE_P(Documents, CloseOrder,
                         ::testing::Values(CloseCase{"PhotoJingleAlone", true, false},
                                           CloseCase{"PageCloseOverJingle", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentDetails, TheFlowerPotLooksOnlyAtThePhotosFirstClose) {
  // The pot is placed away from the Hand and the marker; it reacts to the photo's close and not to
  // a press of its own.
  auto* pot = rt::instance_create_layer<oFlowerPot>(300, 100, "Instances");
  auto* photo = at_marker<oZizPhoto>();
  read(*photo);
  EXPECT_EQ(pot->state, "LOOK");
  EXPECT_EQ(pot->image_index, 1);
  // A lower bound instead of exactly 30, since the closing interact has already stepped frames
  // that count the alarm down.
  EXPECT_GT(pot->alarm[0], 25) << "it looks up 30 frames after the close";
  // Put back by hand, so that a second LOOK would show. The 30 frames that follow also carry the
  // photo past its 20 frames of refusing to reopen.
  pot->state = "IDLE";
  step(30);
  read(*photo);
  EXPECT_EQ(pot->state, "IDLE") << "only the first close";
  EXPECT_FALSE(photo->firstTime);
}

// A lower depth is nearer the viewer: 10 leaves the closed photo among the room's things, -900
// lifts it over them.
TEST_F(DocumentDetails, ThePhotoDrawsInFrontOnlyWhileOpen) {
  auto* photo = at_marker<oZizPhoto>();
  EXPECT_EQ(photo->depth, 10);
  interact();
  EXPECT_EQ(photo->depth, -900);
}

// Opens the page by writing its fields from outside, with no press and no Hand placed on it. The
// writer must also set accept to false and start alarm 0 at 20, as the page takes the closing
// press only after that alarm has run; 21 steps cover it. Closing still grants clue 17, as for a
// page opened by hand.
TEST_F(DocumentDetails, TheTunnelZoneOpensThePageByItsState) {
  auto* p = rt::instance_create_layer<oCPage>(100, 100, "Instances");
  p->page = 13;
  step(1);
  p->state = "SHOW";
  p->accept = false;
  p->alarm[0] = 20;
  step(21);
  interact();
  EXPECT_EQ(p->state, "IDLE");
  EXPECT_EQ(s_->c[17], 1);
}

class SmallPage : public CollectTest {
 protected:
  oPageSmall* place() {
    page_ = rt::instance_create_layer<oPageSmall>(100, 100, "Instances");
    hand_ = hand_at(100, 100);
    return page_;
  }
  oPageSmall* page_ = nullptr;
  oMousePlayer* hand_ = nullptr;
};

// Two of the three flags are not enough: the press does nothing and the page stays invisible.
// Setting q[3] is picked up while the page already exists, with no need to create it again.
TEST_F(SmallPage, HiddenUntilTheThreeQuestsAreWon) {
  oPageSmall* p = place();
  s_->q[1] = s_->q[2] = 1;
  step(1);
  interact();
  EXPECT_FALSE(p->visible);
  EXPECT_FALSE(p->show);
  s_->q[3] = 1;
  interact();
  EXPECT_TRUE(p->visible);
  EXPECT_TRUE(p->show);
}

// The Hand was free before the opening, so it must be free after the close. Action closes the page
// here, and the next test closes it with interact.
TEST_F(SmallPage, ClosesWithActionAndGrantsClueTwo) {
  oPageSmall* p = place();
  s_->q[1] = s_->q[2] = s_->q[3] = 1;
  step(1);
  interact();
  ASSERT_TRUE(p->show);
  step(20);
  action();
  EXPECT_FALSE(p->show);
  EXPECT_EQ(s_->c[2], 1);
  EXPECT_FALSE(hand_->idle);
}

// The counterpart of the test above: idle was already true when the page opened, so closing has to
// restore the value it found. Simply clearing idle would free the Hand in the middle of the scene.
TEST_F(SmallPage, GivesBackTheHoldItFound) {
  oPageSmall* p = place();
  s_->q[1] = s_->q[2] = s_->q[3] = 1;
  hand_->idle = true;  // a scene holds the Hand
  step(1);
  interact();
  ASSERT_TRUE(p->show) << "the small page opens over a scene's hold";
  step(20);
  interact();
  EXPECT_FALSE(p->show);
  EXPECT_TRUE(hand_->idle) << "the scene still holds the Hand";
}

class KeyBox : public CollectTest {};

TEST_F(KeyBox, YesGivesTheKeyAndTheClueOnceThePopupCloses) {
  auto* box = rt::instance_create_layer<oBoxOpened>(100, 100, "Instances");
  auto* marker = rt::instance_create_layer<oTestMarker>(200, 100, "Instances");
  auto* other = rt::instance_create_layer<oTestMarker>(300, 100, "Instances");
  // The box keeps handles to two separate instances. The Hand touches the one in follow, and both
  // must be gone at the end.
  box->follow = marker->handle();
  box->other = other->handle();
  oMousePlayer* h = hand_at(216, 100);
  step(10);
  interact();
  EXPECT_TRUE(h->idle);
  EXPECT_FALSE(box->accept);
  // The yes/no box's No: asked again 10 frames later.
  box->state = "IDLE";
  box->alarm[0] = 10;
  // No answer box runs to its end here, so the test frees the Hand itself; the next press can then
  // be seen to take it again.
  h->idle = false;
  step(10);
  interact();
  EXPECT_TRUE(h->idle) << "asked again";
  // Yes: the key's popup, then the clue.
  box->state = "SHOW";
  // Made by hand in place of the one a real answer leads to. As long as an instance of it exists,
  // the box in SHOW holds the clue back, however many frames pass.
  auto* popup = rt::instance_create_depth<oItemCollected>(0, 0, -100);
  step(3);
  EXPECT_EQ(s_->c[4], 0) << "waits for the popup";
  rt::instance_destroy(popup);
  step(1);
  EXPECT_EQ(s_->c[4], 1);
  EXPECT_EQ(rt::instance_number<oCluesIcon>(), 1);
  EXPECT_FALSE(h->idle);
  step(1);
  // The check is on the type, so it covers the marker and the other piece together.
  EXPECT_FALSE(rt::instance_exists<oTestMarker>()) << "the marker and its piece are gone";
}

}  // namespace
}  // namespace collecttest

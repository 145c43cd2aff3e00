// The close-ups played with the cursor on their own maps: the sink's whole road from the faucet
// to the front door, the bed key taken once, the shoe rack's slot rules, the locked doors and the
// exit button.
#include <fstream>
#include <sstream>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "dialogue/boxes.h"
#include "dialogue/oItemCollected.h"
#include "flashlight/bed_closeup.h"
#include "flashlight/oDoor.h"
#include "flashlight/oHUDButton.h"
#include "flashlight/oRunBar.h"
#include "flashlight/oSpirit.h"
#include "flashlight/shoes_closeup.h"
#include "flashlight/sink_closeup.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "strand_fixture.h"
#include "world/effects/overlays.h"

namespace strandtest {
namespace {

using rt::Key;

std::string read_file(const std::filesystem::path& p) {
  std::ifstream f(p);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class CloseUps : public StrandTest {
 protected:
  // Into a close-up as the player goes: Rida at its zone in the room it belongs to, "interact".
  void open_from(const char* room, double x, double y, const char* closeup) {
    enter(room);
    rida_at(x, y);
    step(2);
    tap(Key::Z);
    step(3);
    ASSERT_EQ(here(), closeup);
    step(2);
  }
  oMouse* cursor() const { return rt::instance_first<oMouse>(); }
  // Presses "interact" with the cursor wherever it is.
  void press_interact() {
    tap(Key::Z);
    step(1);
  }
  // The sink as a player works it, from the living room to the meter: the faucet turned, the
  // holder dragged off its slot, the water risen and full, and a tap on the glint.
  void open_the_meter() {
    Controller()->key = 1;
    open_from("lvHouse1", 460, 130, "lvSink");
    ASSERT_NE(cursor(), nullptr);
    EXPECT_EQ(Controller()->hud, 1);
    step(1);
    EXPECT_TRUE(rt::instance_exists<oHUDButton>());

    // The faucet.
    const oFaucet* faucet = rt::instance_first<oFaucet>();
    ASSERT_NE(faucet, nullptr);
    click_at(faucet->x, faucet->y);
    EXPECT_EQ(faucet->state, "START");
    step(60);
    EXPECT_EQ(faucet->state, "END");
    const oSinkWater* water = rt::instance_first<oSinkWater>();
    ASSERT_NE(water, nullptr);
    step(40);
    EXPECT_EQ(water->state, "FILL");

    // The holder dragged off its slot (a held button passing over it picks it up).
    oSinkHolder* holder = rt::instance_first<oSinkHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->put);
    point_at(holder->x, holder->y);
    step(2);
    button_at(true, holder->x, holder->y);
    step(2);
    const double hx = holder->x, hy = holder->y;
    for (int n = 1; n <= 20; ++n) {
      point_at(hx, hy - 2 * n);  // slowly: the holder keeps under the cursor
      step(1);
    }
    button_at(false, holder->x, holder->y);
    step(2);
    EXPECT_FALSE(holder->put);

    // The water rises at the next 200-frame check, then stands full for 200 frames: the glint.
    int frames = 0;
    while (!rt::instance_exists<oShine>() && frames < 700) {
      step(1);
      ++frames;
    }
    ASSERT_TRUE(rt::instance_exists<oShine>());
    EXPECT_EQ(water->state, "GROW_END");
    EXPECT_TRUE(rt::audio_is_playing(aFaucetFull));

    // A tap on the glint opens the meter (the touch cursor's tap counts as the click).
    const oShine* glint = rt::instance_first<oShine>();
    click_at(glint->x, glint->y);
    ASSERT_TRUE(rt::instance_exists<oRunBar>());
  }
};

// The sink from the faucet to the front door.
TEST_F(CloseUps, TheSinkGivesTheSecondKeyAndTheFrontDoorOpens) {
  open_the_meter();
  ASSERT_FALSE(HasFatalFailure());
  step(1);
  // Ten presses of "interact" on consecutive frames empty it. A key goes up between two of its
  // presses: Z and taps take turns, a press on every frame.
  for (int n = 0; n < 10; ++n) {
    if (n % 2 == 0) {
      tap(Key::Z);
      button_at(false, 160, 120);
    } else {
      button_at(true, 160, 120);
    }
    step(1);
    if (n == 8) {
      ASSERT_TRUE(rt::instance_exists<oRunBar>());  // nine are not enough
    }
  }
  button_at(false, 160, 120);
  step(2);
  EXPECT_FALSE(rt::instance_exists<oRunBar>());
  oSinkKey* key = rt::instance_first<oSinkKey>();
  ASSERT_NE(key, nullptr);
  EXPECT_FALSE(rt::instance_exists<oShine>());

  // A click during the pop does nothing; after it, the key is taken.
  click_at(key->x, key->y);
  ASSERT_TRUE(rt::instance_exists<oSinkKey>());
  step(60);
  EXPECT_TRUE(key->obtain);
  click_at(key->x, key->y);
  EXPECT_EQ(Controller()->key, 2);
  ASSERT_TRUE(rt::instance_exists<oItemCollected>());

  // Closing the pop-up (from 140 frames) writes the key to save.txt.
  step(150);
  tap(Key::Z);
  step(30);
  EXPECT_FALSE(rt::instance_exists<oItemCollected>());
  const std::string save = read_file(save_dir() / "default" / "save.txt");
  const std::string save2 = save.empty() ? read_file(save_dir() / "save.txt") : save;
  EXPECT_NE(save2.find("\"key\":2"), std::string::npos) << save2;

  // The exit button goes back to the living room and pauses the tap.
  const oHUDButton* exit = rt::instance_first<oHUDButton>();
  ASSERT_NE(exit, nullptr);
  click_at(exit->x + 4, exit->y + 4);
  step(2);
  EXPECT_EQ(here(), "lvHouse1");
  EXPECT_EQ(Controller()->hud, 0);
  EXPECT_TRUE(rt::audio_is_paused(aFaucetFull));
  EXPECT_TRUE(rt::audio_is_paused(aFaucet));

  // The front door now opens on "interact".
  oDoor* door = rt::instance_first<oDoor>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->kMax, 2);
  oPlayer* r = rida();
  ASSERT_NE(r, nullptr);
  r->Place(door->x + 20, door->y - 1);
  step(2);
  ASSERT_TRUE(rt::instance_overlaps(*door, *r));
  tap(Key::Z);
  step(1);
  EXPECT_GT(door->image_speed, 0);
  step(60);
  EXPECT_EQ(rt::instance_first<oDoor>(), nullptr);
}

// The way out stays open during the mash: "interact" with the hidden cursor resting on the exit
// button leaves the close-up, the tap's loops paused, and the sink can be come back to.
TEST_F(CloseUps, TheExitButtonLeavesDuringTheMash) {
  open_the_meter();
  ASSERT_FALSE(HasFatalFailure());
  const oHUDButton* exit = rt::instance_first<oHUDButton>();
  ASSERT_NE(exit, nullptr);
  point_at(exit->x + 4, exit->y + 4);
  step(2);
  ASSERT_TRUE(rt::instance_exists<oRunBar>());
  ASSERT_NE(cursor(), nullptr);
  EXPECT_FALSE(cursor()->visible) << "the meter keeps the cursor hidden";
  ASSERT_TRUE(rt::instance_overlaps(*exit, *cursor()));
  press_interact();
  step(2);
  EXPECT_EQ(here(), "lvHouse1");
  EXPECT_EQ(Controller()->hud, 0);
  EXPECT_TRUE(rt::audio_is_paused(aFaucetFull));
  EXPECT_EQ(Controller()->key, 1) << "no key taken on the way out";
}

TEST_F(CloseUps, TheBedKeyIsTakenOnceHoweverOftenTheBedIsVisited) {
  open_from("lvHouse", 160, 100, "lvBed");
  oBedKey* key = rt::instance_first<oBedKey>();
  oLunchBox* box = rt::instance_first<oLunchBox>();
  ASSERT_NE(key, nullptr);
  ASSERT_NE(box, nullptr);
  // Under the box the key can't be taken.
  click_at(key->x, key->y);
  EXPECT_EQ(Controller()->key, 0);
  // Drag the box off to the left: a press on it, then held for a while.
  point_at(box->x, box->y);
  step(2);
  button_at(true, box->x, box->y);
  step(1);
  for (int n = 0; n < 400; ++n) {
    point_at(box->x - 200, box->y);
    step(1);
  }
  button_at(false, box->x, box->y);
  step(3);
  EXPECT_FALSE(rt::instance_overlaps(*key, *box));
  click_at(key->x, key->y);
  EXPECT_EQ(Controller()->key, 1);
  EXPECT_FALSE(rt::instance_exists<oBedKey>());
  step(150);
  tap(Key::Z);
  step(30);
  // Out and in again: the close-up kept its state, and the count stays at one.
  const oHUDButton* exit = rt::instance_first<oHUDButton>();
  ASSERT_NE(exit, nullptr);
  // The view pans while the pointer rests by the left edge; hover until it stands still.
  for (int n = 0; n < 120; ++n) {
    point_at(exit->x + 4, exit->y + 4);
    step(1);
  }
  click_at(exit->x + 4, exit->y + 4);
  step(2);
  EXPECT_EQ(here(), "lvHouse");
  open_from("lvHouse", 160, 100, "lvBed");
  EXPECT_FALSE(rt::instance_exists<oBedKey>());
  EXPECT_EQ(Controller()->key, 1);
}

TEST_F(StrandTest, ALockedDoorSaysSoAtEachPress) {
  enter("lvHouse");
  oDoor* door = rt::instance_first<oDoor>();
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->kMax, 1);
  oPlayer* r = rida_at(door->x - 1, door->y + 20);
  ASSERT_TRUE(rt::instance_overlaps(*door, *r));
  tap(Key::Z);
  step(2);
  const oTextBox* box = rt::instance_first<oTextBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text.front(), "The door's locked.");
  EXPECT_EQ(door->image_speed, 0);
}

// --- The shoe rack --------------------------------------------------------------------------------

class Shoes : public CloseUps {
 protected:
  void SetUp() override {
    CloseUps::SetUp();
    Controller()->key = 2;
    enter("lvStreet1");
    step(2);
    rt::instance_destroy_all<oSpirit>();
    oPlayer* r = rida();
    ASSERT_NE(r, nullptr);
    r->Place(1150, 1350);
    step(2);
    tap(Key::Z);
    step(3);
    ASSERT_EQ(here(), "lvShoes");
    step(2);
  }
  oShoe* half(int index) {
    oShoe* found = nullptr;
    rt::with<oShoe>([&](oShoe& s) {
      if (s.Index() == index) found = &s;
    });
    return found;
  }
  void drag(oShoe& s, double x, double y) {
    point_at(s.x, s.y);
    step(1);
    button_at(true, s.x, s.y);
    step(1);
    point_at(x, y);
    step(2);
    button_at(false, x, y);
    step(2);
  }
};

TEST_F(Shoes, SixPairsMatchedCloseTheScannerAndGiveTheThirdKey) {
  for (int i = 0; i < 12; ++i) {
    oShoe* s = half(i);
    ASSERT_NE(s, nullptr) << i;
    const auto& t = flashlight::kShoeTargets[static_cast<size_t>(i)];
    drag(*s, t.x, t.y);
    EXPECT_EQ(s->x, t.x) << i;
    EXPECT_EQ(s->y, t.y) << i;
  }
  step(1);
  const oShoesScan* scan = rt::instance_first<oShoesScan>();
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->state, "CLOSE");
  step(2);
  EXPECT_FALSE(rt::instance_exists<oMouse>());
  EXPECT_FALSE(rt::instance_exists<oHUDButton>());
  step(360);
  EXPECT_EQ(here(), "lvStreet1");
  EXPECT_EQ(Controller()->key, 3);
}

// A slot stays taken after its half is lifted out: let go over it again, the half goes back to
// where it lay when the close-up opened; a second half can never share a slot.
TEST_F(Shoes, ASlotStaysTakenAfterItsHalfIsLiftedOut) {
  oShoe* first = half(0);
  oShoe* second = half(2);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const auto& t = flashlight::kShoeTargets[0];
  drag(*first, t.x, t.y);
  ASSERT_EQ(first->x, t.x);
  drag(*second, t.x, t.y);
  EXPECT_EQ(second->x, second->xstart);
  EXPECT_EQ(second->y, second->ystart);
  drag(*first, t.x + 1, t.y + 1);
  EXPECT_EQ(first->x, first->xstart);
  EXPECT_EQ(first->y, first->ystart);
}

// The pointer brought to the scroller and left there, as a player leaves it (and as a finger
// leaves the cursor where it lifted): the view scrolls to the loose halves below and stays, and
// back up to the shelves the same way.
TEST_F(Shoes, TheScrollerTakesTheViewDownAndItStaysWithThePointerLeftOnIt) {
  const oCameraPosition* scroller = rt::instance_first<oCameraPosition>();
  ASSERT_NE(scroller, nullptr);
  ASSERT_EQ(scroller->state, "UP");
  const double top = rt::view_y();
  point_at(scroller->x, scroller->y);
  step(90);
  EXPECT_EQ(scroller->state, "DOWN");
  const double down = rt::view_y();
  EXPECT_GT(down, top + 60) << "the view went back up to the shelves";
  point_at(scroller->x, scroller->y);
  step(90);
  EXPECT_EQ(scroller->state, "UP");
  EXPECT_LT(rt::view_y(), down - 60) << "the view stayed by the loose halves";
}

}  // namespace
}  // namespace strandtest

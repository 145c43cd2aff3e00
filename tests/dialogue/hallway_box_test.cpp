// The box in the well's hallways, on the game's own maps: both hallways hold it, Yes at its marker
// gives the mysterious key and, once its popup is closed, the key's clue; with the key found the
// box is gone from both hallways. The key is what the iron door of the Boxers' storage room asks
// for, and a clue every full chapter needs.
#include <gtest/gtest.h>

#include <string>

#include "collectibles/oBoxOpened.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oYesNo.h"
#include "runtime/room.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace dialoguetest {
namespace {

constexpr int kKeyClue = 4;

struct HallwayCase {
  const char* name;
  const char* room;
  const char* other;  // the other hallway, where the box is gone once the key is found
};

std::string RowName(const HallwayCase& c) { return c.name; }
void PrintTo(const HallwayCase& c, std::ostream* os) { *os << RowName(c); }

const HallwayCase kHallways[] = {
    {"TheGardensWell", "lvGardenWellHallway", "lvBoxersWellHallway"},
    {"TheBoxersWell", "lvBoxersWellHallway", "lvGardenWellHallway"},
};

class HallwayBox : public DialogueTest, public ::testing::WithParamInterface<HallwayCase> {
 protected:
  void enter(const char* room) {
    rt::room_goto(rt::room_get_index(room));
    step(2);
    ASSERT_EQ(rt::room_get_name(rt::room()), room);
  }
  oMousePlayer* free_hand() {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    if (h) {
      h->idle = false;
      h->state = "MOVE";
    }
    return h;
  }
  void read_through(const char* name) {
    for (int pages = 0; pages < 10; ++pages) {
      auto* s = dynamic_cast<DialogueScene*>(world::first_named(name));
      if (!s) return;
      type_out(*s);
      interact();
    }
  }
};

TEST_P(HallwayBox, YesAtItsMarkerGivesTheKeyAndItsClueAndTheBoxIsThenGoneFromBothHallways) {
  const HallwayCase& c = GetParam();
  start_in_game_room(c.room);
  step(2);
  const oBoxOpened* box = rt::instance_first<oBoxOpened>();
  ASSERT_NE(box, nullptr) << c.room << " holds the box";
  const oColQuestion* spot = rt::instance_nearest<oColQuestion>(box->x, box->y);
  ASSERT_NE(spot, nullptr) << "and its marker";
  step(10);  // the box listens 10 frames after it is placed
  free_hand()->Place((spot->bbox_left() + spot->bbox_right()) / 2,
                     (spot->bbox_top() + spot->bbox_bottom()) / 2);
  step(2);
  interact();
  ASSERT_TRUE(world::exists_named("oTextHandpalBox")) << "interact at the marker asks";
  read_through("oTextHandpalBox");
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
  step(static_cast<int>(oYesNo::kDeafFrames));
  interact();  // Yes
  step(2);
  ASSERT_NE(rt::instance_first<oItemCollected>(), nullptr) << "the key's popup";
  EXPECT_EQ(Controller()->c[kKeyClue], 0) << "the clue waits for the popup";
  for (int n = 0; n < 300 && rt::instance_exists<oItemCollected>(); ++n) {
    step(10);
    interact();
  }
  step(2);
  EXPECT_EQ(Controller()->c[kKeyClue], 1);
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->idle) << "the Hand is free again";

  enter(c.other);
  step(2);
  bool asked = false;
  if (const oBoxOpened* again = rt::instance_first<oBoxOpened>()) {
    const oColQuestion* m = rt::instance_nearest<oColQuestion>(again->x, again->y);
    if (m && m->x != 0) {
      free_hand()->Place((m->bbox_left() + m->bbox_right()) / 2, (m->bbox_top() + m->bbox_bottom()) / 2);
      step(12);
      interact();
      asked = world::exists_named("oTextHandpalBox");
    }
  }
  EXPECT_FALSE(asked) << "with the key found, " << c.other << "'s box asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Hallways, HallwayBox, ::testing::ValuesIn(kHallways),
                         test::NameRows());

}  // namespace
}  // namespace dialoguetest

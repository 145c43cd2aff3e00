// The clue documents as the rooms lay them out: the Boxers' page pinned up in the waiting room,
// and Ziz's page, his photo (with the flower pot that is in it), his second photo and his hidden
// page in the basement. Each is walked to and opened at its own question mark, with nothing else of the room
// answering that press, closes again, and its clue goes into the player's settings file.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "collectibles/documents.h"
#include "core/oSettings.h"
#include "dialogue/actors/props.h"
#include "dialogue/oText.h"
#include "runtime/codec.h"
#include "runtime/collision.h"
#include "runtime/files.h"
#include "support/param_name.h"
#include "world/avatar/oMousePlayer.h"
#include "world/world_fixture.h"
#include "world/zones/markers.h"

namespace worldtest {
namespace {

constexpr int kSettleFrames = 300;
constexpr int kWalkFrames = 900;
constexpr int kAcceptFrames = 21;  // a document neither closes nor reopens sooner
constexpr int kPotLookFrames = 30;

struct PlacedDoc {
  const char* room;
  const char* cls;
  int clue;  // -1: reading it grants none
  bool pot;  // closing it makes the room's flower pot look up
  bool drawnClosed;  // the document shows itself in the room while closed
};
std::string RowName(const PlacedDoc& c) { return std::string(c.room) + "_" + c.cls; }
void PrintTo(const PlacedDoc& c, std::ostream* os) { *os << RowName(c); }

nlohmann::json SavedSettings() {
  return nlohmann::json::parse(
      rt::base64_decode(rt::file_text_read_all("settings.txt").value_or("")).value_or("{}"),
      nullptr, false);
}

std::string Flag(int clue) {
  return std::string("c") + (clue < 10 ? "0" : "") + std::to_string(clue);
}

class ClueDocumentsInTheirRooms : public WorldTest,
                                  public ::testing::WithParamInterface<PlacedDoc> {
 protected:
  oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  bool hand_free() {
    const oMousePlayer* h = hand();
    return h && !h->idle && h->state == "MOVE";
  }
  oClueDocument* document() {
    oClueDocument* found = nullptr;
    rt::with<oClueDocument>([&](oClueDocument& d) {
      if (!found && d.type().name() == std::string(GetParam().cls)) found = &d;
    });
    return found;
  }
  // The question mark the document lies at: the nearest one.
  const oColQuestion* its_marker(const oClueDocument& d) {
    return rt::instance_nearest<oColQuestion>(d.x, d.y);
  }
  // Walks the Hand with the arrow keys until the marker sees it.
  bool walk_onto(const oColQuestion& m) {
    const double tx = (m.bbox_left() + m.bbox_right()) / 2, ty = (m.bbox_top() + m.bbox_bottom()) / 2;
    for (int n = 0; n < kWalkFrames && !m.meet; ++n) {
      const oMousePlayer* h = hand();
      if (!h) return false;
      for (rt::Key k : {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down}) release(k);
      if (h->x < tx - 2) press(rt::Key::Right);
      if (h->x > tx + 2) press(rt::Key::Left);
      if (h->y < ty - 2) press(rt::Key::Down);
      if (h->y > ty + 2) press(rt::Key::Up);
      step(1);
    }
    for (rt::Key k : {rt::Key::Left, rt::Key::Right, rt::Key::Up, rt::Key::Down}) release(k);
    step(1);
    return m.meet;
  }
  bool any_talk() {
    bool talk = false;
    rt::with<oText>([&](oText&) { talk = true; });
    return talk;
  }
};

TEST_P(ClueDocumentsInTheirRooms, OpensAtItsMarkerClosesAndSavesItsClue) {
  const PlacedDoc& c = GetParam();
  start_in_game_room(c.room);
  for (int n = 0; n < kSettleFrames && !hand_free(); ++n) step(1);
  ASSERT_TRUE(hand_free());
  oClueDocument* d = document();
  ASSERT_NE(d, nullptr) << c.room << " places no " << c.cls;
  EXPECT_EQ(d->sprite_index.valid() && d->visible, c.drawnClosed);
  const oColQuestion* m = its_marker(*d);
  ASSERT_NE(m, nullptr) << "no marker by the " << c.cls;
  ASSERT_TRUE(walk_onto(*m)) << "the Hand never reached the marker";
  oFlowerPot* pot = rt::instance_first<oFlowerPot>();
  if (c.pot) {
    ASSERT_NE(pot, nullptr) << "the photo's flower pot";
    EXPECT_TRUE(pot->sprite_index.valid());
    EXPECT_EQ(pot->state, "IDLE");
  }
  if (c.clue >= 0) {
    ASSERT_EQ(Controller()->c[static_cast<size_t>(c.clue)], 0);
  }

  tap(rt::Key::Z);
  step(2);
  ASSERT_EQ(d->state, "SHOW");
  EXPECT_EQ(rt::resolve(d->marker), m) << "opened through another marker";
  EXPECT_TRUE(hand()->idle);
  EXPECT_FALSE(any_talk()) << "the press opened something else of the room too";
  const std::string room = here();

  step(kAcceptFrames);
  tap(rt::Key::Z);
  step(2);
  EXPECT_EQ(d->state, "IDLE");
  EXPECT_FALSE(hand()->idle);
  EXPECT_EQ(here(), room);
  if (c.clue >= 0) {
    EXPECT_EQ(Controller()->c[static_cast<size_t>(c.clue)], 1);
    const nlohmann::json settings = SavedSettings();
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.value(Flag(c.clue), 0), 1) << Flag(c.clue) << " in settings.txt";
  }
  if (c.pot) {
    EXPECT_EQ(pot->state, "LOOK");
    step(kPotLookFrames + 1);
    EXPECT_GT(pot->image_index, 1) << "the pot plays its look";
  } else if (pot) {
    EXPECT_EQ(pot->state, "IDLE") << "only the first photo's close makes the pot look";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ClueDocumentsInTheirRooms,
    ::testing::Values(PlacedDoc{"lvWellWaitingRoom", "oBoxersPage", 6, false, true},
                      PlacedDoc{"lvRidaBasement1", "oZizPage", 12, false, true},
                      PlacedDoc{"lvRidaBasement1", "oZizPhoto", 13, true, false},
                      PlacedDoc{"lvRidaBasement1", "oZizPhoto1", -1, false, false},
                      PlacedDoc{"lvRidaBasement1", "oZizHiddenPage", -1, false, false}),
    test::NameRows());

class BoxersPageOnTheWall : public WorldTest {};

// The closed Boxers' page hangs in front of the waiting room's floor, not under it.
TEST_F(BoxersPageOnTheWall, ShowsInFrontOfTheRoomsBackground) {
  start_in_game_room("lvWellWaitingRoom");
  step(2);
  const oBoxersPage* page = rt::instance_first<oBoxersPage>();
  ASSERT_NE(page, nullptr);
  const rt::Layer* bg = rt::layer_get("Background");
  ASSERT_NE(bg, nullptr);
  EXPECT_LT(page->depth, bg->depth);
}

}  // namespace
}  // namespace worldtest

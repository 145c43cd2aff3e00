// The iron door of the well's storage room and the hand glimpsed there, on the game's own map:
// no question without the key's clue; with it, the punch that opens the door for good, saved at
// once; and the glimpse that comes once per game.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/startup.h"
#include "core/oSettings.h"
#include "dialogue/DialogueScene.h"
#include "dialogue/dialogue_fixture.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/well/oWellDoorFight.h"
#include "dialogue/scenes/well/oWellHandSight.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/files.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/markers.h"

namespace dialoguetest {
namespace {

constexpr int kKeyClue = 4;
constexpr int kCh1Fight4 = 11;
constexpr double kMarkerX = 329, kMarkerY = 274;

class IronDoor : public DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
    start(add_room(test::controller_room_def("rmStart", false)));
  }
  oWellDoorFight* door() { return rt::instance_first<oWellDoorFight>(); }
  oColQuestion* marker() {
    oColQuestion* found = nullptr;
    rt::with<oColQuestion>([&](oColQuestion& q) {
      if (!found) found = &q;
    });
    return found;
  }
  /// The Hand steps onto the door's marker and presses "interact".
  void ask() {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    ASSERT_NE(h, nullptr);
    h->Place(kMarkerX + 15, kMarkerY + 10);
    step(2);
    interact();
  }
  void read_through(const char* name) {
    int pages = 0;
    while (auto* s = dynamic_cast<DialogueScene*>(world::first_named(name))) {
      type_out(*s);
      interact();
      if (++pages > 10) break;
    }
  }
};

TEST_F(IronDoor, WithoutTheKeyTheDoorCannotBeAskedAbout) {
  go("lvBoxersWell4");
  ASSERT_NE(door(), nullptr);
  step(1);
  oColQuestion* m = marker();
  ASSERT_NE(m, nullptr) << "the room places the door's marker";
  EXPECT_DOUBLE_EQ(m->x, 0);
  EXPECT_DOUBLE_EQ(m->y, 0);
  ask();
  EXPECT_FALSE(world::exists_named("oTextHandpalIronPunchKey"));
  EXPECT_EQ(door()->state, "CLOSED");
}

TEST_F(IronDoor, WithTheKeyThePunchOpensTheDoorForGoodAndSaves) {
  Controller()->c[kKeyClue] = 1;
  rt::file_delete("save.txt");
  rt::file_delete("settings.txt");
  go("lvBoxersWell4");
  step(1);
  EXPECT_DOUBLE_EQ(marker()->x, kMarkerX);
  const double body_x = rt::phy_position_x(*door());
  ask();
  ASSERT_TRUE(world::exists_named("oTextHandpalIronPunchKey"));
  EXPECT_FALSE(door()->accept);
  read_through("oTextHandpalIronPunchKey");
  ASSERT_NE(rt::instance_first<oYesNo>(), nullptr);
  interact();  // a press while the question is open opens no second prompt
  step(static_cast<int>(oYesNo::kDeafFrames));
  const rt::Voice hum = rt::audio_play_sound(rt::sound_find("aThink"), 1, true);
  interact();  // Yes, where the box starts
  EXPECT_EQ(door()->state, "OPEN");
  EXPECT_DOUBLE_EQ(door()->image_index, 1);
  EXPECT_TRUE(rt::audio_is_paused(hum)) << "all sound but the punch's is paused";
  EXPECT_TRUE(rt::instance_first<oMousePlayer>()->idle);
  step(100 + 180);
  EXPECT_FALSE(rt::audio_is_paused(hum));
  const oSettings* s = Controller();
  EXPECT_TRUE(s->ironPunchDoor);
  EXPECT_EQ(s->ach[kCh1Fight4], 1);
  EXPECT_EQ(s->currentAct, 5);
  EXPECT_EQ(s->CheckpointName(), "lvBoxersWell2");
  EXPECT_EQ(door()->state, "OPENED");
  EXPECT_FALSE(rt::instance_first<oMousePlayer>()->idle);
  EXPECT_TRUE(rt::file_exists("save.txt"));
  EXPECT_TRUE(rt::file_exists("settings.txt"));
  step(1);
  EXPECT_LT(rt::phy_position_x(*door()), body_x) << "the doorway is free";

  go("lvBoxersWell2");
  go("lvBoxersWell4");
  step(1);
  EXPECT_EQ(door()->state, "OPENED") << "opened in an earlier visit, it is open at once";
  EXPECT_DOUBLE_EQ(marker()->x, 0);
}

// The fight room beyond the opened door lies in the dark; the door and the room's picture take
// the darkness's opacity, so they lift as the Hand walks through the doorway and close again
// behind it when it walks back out.
TEST_F(IronDoor, TheOpenedDoorLiftsWithTheFightRoomsDarkness) {
  Controller()->ironPunchDoor = true;
  Controller()->foundHandSight = true;
  go("lvBoxersWell4");
  step(30);
  ASSERT_EQ(door()->state, "OPENED");
  const rt::Layer* bg = rt::layer_get("BG1");
  ASSERT_NE(bg, nullptr);
  const rt::LayerSprite* picture = nullptr;
  for (const rt::LayerSprite& e : bg->sprites)
    if (e.name == "assetfightroom") picture = &e;
  ASSERT_NE(picture, nullptr) << "the room holds the fight room's picture";
  EXPECT_GE(door()->a, 1) << "seen from the storage room, the fight room is dark";
  EXPECT_DOUBLE_EQ(picture->alpha, door()->a);

  // Down past the racks, along to the doorway and up through it, as a player walks.
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  ASSERT_NE(h, nullptr);
  const auto walk = [&](rt::Key k, const std::function<bool()>& there) {
    press(k);
    int n = 0;
    for (; n <= 600 && !there(); ++n) step(1);
    release(k);
    step(1);
    return n;
  };
  ASSERT_LE(walk(rt::Key::Down, [&] { return h->y >= 500; }), 600);
  ASSERT_LE(walk(rt::Key::Left, [&] { return h->x <= 335; }), 600);
  ASSERT_LE(walk(rt::Key::Up, [&] { return h->y <= 150; }), 600) << "through the open doorway";
  step(60);
  EXPECT_LT(door()->a, 0.05) << "in the fight room";
  EXPECT_DOUBLE_EQ(picture->alpha, door()->a);

  ASSERT_LE(walk(rt::Key::Down, [&] { return h->y >= 400; }), 600);
  step(60);
  EXPECT_GT(door()->a, 0.95) << "back in the storage room";
  EXPECT_DOUBLE_EQ(picture->alpha, door()->a);
}

TEST_F(IronDoor, TheGlimpsedHandRisesScaresGlidesAndIsRemarkedOn) {
  go("lvBoxersWell4");
  oWellHandSight* sight = rt::instance_first<oWellHandSight>();
  ASSERT_NE(sight, nullptr);
  EXPECT_DOUBLE_EQ(sight->image_alpha, 0);
  rt::Instance* zone = nullptr;
  world::with_named("oColButton", [&](rt::Instance& z) {
    if (z.x == 300) zone = &z;
  });
  ASSERT_NE(zone, nullptr);
  rt::instance_first<oMousePlayer>()->Place(zone->x + 20, zone->y + 20);
  step(2);
  EXPECT_TRUE(sight->fade);
  step(11);
  EXPECT_FALSE(sight->fade);
  step(100 - 13 + 1);
  EXPECT_TRUE(playing("aScare2"));
  step(80);
  EXPECT_TRUE(sight->move);
  const double x0 = sight->x;
  step(22);
  EXPECT_GT(sight->x, x0);
  EXPECT_LE(sight->image_alpha, 0);
  step(160 - 22);
  ASSERT_TRUE(world::exists_named("oTextHandpalHandSight"));
  read_through("oTextHandpalHandSight");
  EXPECT_TRUE(Controller()->foundHandSight);
  EXPECT_EQ(rt::instance_first<oWellHandSight>(), nullptr);
}

}  // namespace
}  // namespace dialoguetest

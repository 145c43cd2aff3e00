// The collectibles hub: each card opens its screen with its stem taking over the music and gives
// the hub back with the base stem at 0.7; the card row and the back row move as the menu's rules
// say; leaving saves the settings and gives control back to the menu the hub came from.
#include <gtest/gtest.h>

#include <ostream>

#include "assets/names.h"
#include "collect_fixture.h"
#include "collectibles/oAchievementsMenu.h"
#include "collectibles/oCollectiblesMenu.h"
#include "collectibles/oFigurinesMainMenu.h"
#include "collectibles/oTextCollectibles.h"
#include "frontend/oMenu.h"
#include "frontend/oPause.h"
#include "runtime/audio.h"

namespace collecttest {
namespace {

class Hub : public CollectTest {
 protected:
  void TearDown() override {
    CollectTest::TearDown();
  }
  // Steps a single frame, so the caller still sees the stems at their opening gains. The handle
  // lets hub() answer null once the hub has destroyed itself.
  oCollectiblesMenu* open_hub() {
    oCollectiblesMenu* h = OpenCollectiblesHub();
    handle_ = h->handle();
    step(1);
    return h;
  }
  oCollectiblesMenu* hub() const { return static_cast<oCollectiblesMenu*>(rt::resolve(handle_)); }
  rt::Handle handle_ = rt::noone;
};

// screen is a pointer to the static object_type function of a class, which lets one test body
// count instances of three unrelated screens.
struct CardCase {
  const char* name;
  int card;
  rt::Sound stem;
  const rt::ObjectType& (*screen)();
};
// A failing row reads as its name in the test output.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class HubCard : public Hub, public ::testing::WithParamInterface<CardCase> {};

// The stems all play from the start and only their gains change, so opening a card is a crossfade
// and not a new start. The hub stays alive but hidden and deaf behind the screen.
TEST_P(HubCard, ItsStemTakesOverWhileItsScreenIsOpen) {
  oCollectiblesMenu* h = open_hub();
  EXPECT_NEAR(rt::audio_sound_get_gain(aCollectibles), 1, 1e-9);
  EXPECT_TRUE(rt::audio_is_playing(GetParam().stem)) << "every stem runs from the start";
  // One press to the right per card, starting at card 0; the assertion after it makes sure that
  // the intended card is opened.
  for (int n = 0; n < GetParam().card; ++n) key(rt::Key::Right);
  ASSERT_EQ(h->select, GetParam().card);
  interact();
  EXPECT_EQ(rt::instance_number(GetParam().screen()), 1);
  EXPECT_FALSE(h->visible);
  EXPECT_FALSE(h->accept);
  // Time for the crossfade to end; the tolerance of 0.02 allows for a small remainder.
  step(60);
  EXPECT_NEAR(rt::audio_sound_get_gain(aCollectibles), 0, 0.02);
  EXPECT_NEAR(rt::audio_sound_get_gain(GetParam().stem), 0.7, 0.02);
  action();
  step(8);
  EXPECT_EQ(rt::instance_number(GetParam().screen()), 0);
  EXPECT_TRUE(h->accept);
  EXPECT_TRUE(h->visible);
  step(61);
  // The base stem starts at 1 but comes back at 0.7, the level the card's stem had.
  EXPECT_NEAR(rt::audio_sound_get_gain(aCollectibles), 0.7, 0.02) << "not back at 1";
  EXPECT_NEAR(rt::audio_sound_get_gain(GetParam().stem), 0, 0.02);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, HubCard,
    ::testing::Values(CardCase{"Figurines", 0, aCollectiblesFigurines, &oFigurinesMainMenu::object_type},
                      CardCase{"Clues", 1, aCollectiblesClues, &oTextCollectibles::object_type},
                      CardCase{"Achievements", 2, aCollectiblesAchievements,
                               &oAchievementsMenu::object_type}),
    [](const auto& info) { return std::string(info.param.name); });

// select is -1 on the back row and lastSelect keeps the card to return to. The third Right has no
// card left to reach. At the end Left moves off card 2 without touching lastSelect, so Down jumps
// back to 2.
TEST_F(Hub, TheCardRowStopsAtItsEndsAndTheBackRowRemembersTheCard) {
  oCollectiblesMenu* h = open_hub();
  key(rt::Key::Left);
  EXPECT_EQ(h->select, 0);
  EXPECT_FALSE(rt::audio_is_playing(aPageFlip)) << "nothing moved, nothing sounds";
  key(rt::Key::Right);
  key(rt::Key::Right);
  key(rt::Key::Right);
  EXPECT_EQ(h->select, 2);
  key(rt::Key::Up);
  EXPECT_EQ(h->select, -1);
  EXPECT_TRUE(h->cancel);
  EXPECT_EQ(h->lastSelect, 2);
  key(rt::Key::Down);
  EXPECT_EQ(h->select, 2);
  EXPECT_FALSE(h->cancel);
  key(rt::Key::Left);
  key(rt::Key::Down);
  EXPECT_EQ(h->select, 2) << "down on the card row goes back to the remembered card";
}

// The card row leaves with action and ignores pause, the back row the other way round. accept
// turning false is the sign that leaving has begun.
TEST_F(Hub, EachRowHasItsOwnWayOut) {
  oCollectiblesMenu* h = open_hub();
  key(rt::Key::Escape);
  EXPECT_TRUE(h->accept) << "pause does nothing on the card row";
  key(rt::Key::Up);
  action();
  EXPECT_TRUE(h->accept) << "action does nothing on the back row";
  key(rt::Key::Escape);
  EXPECT_FALSE(h->accept) << "pause leaves from the back row";
}

// s_->pausing is true when the game may be paused, not while it is paused: it must be false as
// long as the hub lives and true again once it is gone.
TEST_F(Hub, ThePauseGateStaysShutWhileTheHubIsOpen) {
  open_hub();
  step(2);
  EXPECT_FALSE(s_->pausing);
  key(rt::Key::Up);
  key(rt::Key::Escape);
  step(30);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(s_->pausing);
}

TEST_F(Hub, LeavingHandsBackToThePauseMenuAndSaves) {
  // Hidden beforehand, so that its being visible at the end can only be the hub's doing.
  auto* pause = rt::instance_create_depth<oPause>(0, 0, -100);
  pause->visible = false;
  s_->coins = 4321;
  oCollectiblesMenu* h = open_hub();
  action();
  EXPECT_FALSE(h->accept);
  // With the two frames inside action this makes 29, and the hub is still there; two more and it
  // is gone. The pause menu must not show before that, or it would appear while the wipe is still
  // running.
  step(27);
  EXPECT_NE(hub(), nullptr) << "the wipe covers the screen first";
  EXPECT_FALSE(pause->visible);
  step(2);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_FALSE(rt::instance_exists<oCollectiblesMenuBG>());
  EXPECT_TRUE(pause->visible);
  EXPECT_TRUE(pause->accept);
  EXPECT_FALSE(rt::audio_is_playing(aCollectibles));
  EXPECT_FALSE(rt::audio_is_playing(aCollectiblesClues));
  const nlohmann::json file = saved();
  ASSERT_TRUE(file.is_object());
  // The default of 0 makes a missing key fail as well as a wrong amount.
  EXPECT_EQ(file.value("coins", 0), 4321);
}

TEST_F(Hub, LeavingGivesTheMainMenuBackAfterItsRearm) {
  auto* menu = rt::instance_create_depth<oMenu>(0, 0, -100);
  // As the menu leaves itself when it opens the hub: hidden, deaf, no re-arm pending.
  menu->visible = false;
  menu->accept = false;
  menu->alarm[2] = -1;
  // Silenced first, so that hearing it later proves that leaving the hub started it again.
  rt::audio_stop_sound(aMenu);
  open_hub();
  action();
  step(30);
  EXPECT_EQ(hub(), nullptr);
  EXPECT_TRUE(menu->visible);
  // Visible but still deaf: the menu takes input again only some frames later, and ten more are
  // enough.
  EXPECT_FALSE(menu->accept) << "the press that left the hub is not read by the menu too";
  EXPECT_TRUE(rt::audio_is_playing(aMenu));
  step(10);
  EXPECT_TRUE(menu->accept);
}

// Destroys the hub directly instead of leaving it, so the backdrop has to go without the closing
// sequence.
TEST_F(Hub, TheBackdropGoesWithTheHub) {
  open_hub();
  ASSERT_TRUE(rt::instance_exists<oCollectiblesMenuBG>());
  rt::instance_destroy(hub());
  step(1);
  EXPECT_FALSE(rt::instance_exists<oCollectiblesMenuBG>());
}

TEST_F(Hub, AClaimSurvivesLeavingTheHub) {
  // Achievement 7 is reached but not yet claimed. Seven presses down from the first row land on
  // it, the first interact pays 2000 and the second pays nothing.
  s_->ach[7] = 1;
  s_->coins = 0;
  oCollectiblesMenu* h = open_hub();
  key(rt::Key::Right);
  key(rt::Key::Right);
  interact();
  step(10);
  for (int n = 0; n < 7; ++n) key(rt::Key::Down);
  interact();
  EXPECT_EQ(s_->coins, 2000);
  interact();
  EXPECT_EQ(s_->coins, 2000);
  // The first action closes the achievements screen and the second leaves the hub. The hub must
  // accept input again in between, which the assertion checks, or the second press would be lost.
  action();
  step(6);
  ASSERT_TRUE(h->accept);
  action();
  step(31);
  const nlohmann::json file = saved();
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file.value("coins", 0), 2000);
  // The claim is saved beside the coins; without it the reward could be collected again after
  // loading.
  EXPECT_EQ(file.value("a07_claim", 0), 1);
}

}  // namespace
}  // namespace collecttest

// The garden's two days played on the game's own maps as a player enters them: the Hand falls
// into the garden, goes through the bush into the show and says Yes, goes through the second bush
// into the host's second room, reads the host at a normal pace (a page turned 45 frames after it
// can be), wins the planting task, does the board's quests, gets the Boxers' pages, goes down the
// well, and jumps out of the well into the storm of the second day. At every step the Hand is
// free whenever no scene, film or game holds it. Two stretches belong to later parts and are
// stood in for as their objects will: the quest games (a won game hands the Hand back through the
// garden's hand-out) and the well's night with the Boxers (it ends on the second day's card).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogue/actors/oHandFall.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oYesNo.h"
#include "garden_fixture.h"
#include "minigames/hideseek/hideseek.h"
#include "minigames/hoops/hoops.h"
#include "minigames/oGardenStart.h"
#include "minigames/oMeterHUD.h"
#include "minigames/oQuest.h"
#include "minigames/rps/oHandyRPC.h"
#include "runtime/physics.h"
#include "world/zones/oColButton.h"

namespace gardentest {
namespace {

// A player who reads: a page is turned this long after it can be turned.
constexpr int kReadFrames = 45;
// A question is answered, and a pop-up closed, this long after it shows.
constexpr int kAnswerFrames = 60;
constexpr int kPopUpFrames = 160;

class GardenRoad : public GardenTest {
 protected:
  /// Plays frames as a reading player until `done` holds: pages are turned kReadFrames after they
  /// can be, questions answered with what is selected (Yes unless moved), pop-ups closed. The
  /// frames it took (limit + 1 when `done` never held).
  int play_until(const std::function<bool()>& done, int limit = 5000) {
    for (int n = 0; n <= limit; ++n) {
      if (done()) return n;
      read_frame();
      step(1);
    }
    return limit + 1;
  }

  /// Reads the open scenes at the reading pace until none is open; the frames it took.
  int read_at_pace() { return play_until([] { return !DialogueOpen(); }, 4000); }

  /// One frame of the reading player's input.
  void read_frame() {
    if (rt::instance_exists<oItemCollected>()) {
      if (++popup_frames_ >= kPopUpFrames && popup_frames_ % 10 == 0) tap(rt::Key::Z);
      return;
    }
    popup_frames_ = 0;
    if (rt::instance_exists<oYesNo>()) {
      if (++question_frames_ == kAnswerFrames) tap(rt::Key::Z);
      page_frames_ = 0;
      return;
    }
    question_frames_ = 0;
    bool turnable = false;
    rt::with<oText>([&](oText& t) { turnable = turnable || t.skip; });
    if (!turnable) {
      page_frames_ = 0;
      return;
    }
    if (++page_frames_ == kReadFrames) {
      tap(rt::Key::Z);
      page_frames_ = 0;
    }
  }

  static oMousePlayer* hand() { return rt::instance_first<oMousePlayer>(); }
  /// What holds the Hand now, or "" when nothing does: a scene, a director, a fade, a pop-up or
  /// the Hand's own release timer. The figure a director leaves behind (the Handpal walking off
  /// for good) holds nothing.
  static std::string holder() {
    if (const oMousePlayer* h = hand(); h && h->alarm[1] >= 0) return "the Hand's release timer";
    std::string what;
    rt::with<rt::Instance>([&](rt::Instance& i) {
      const std::string name = i.type().name();
      if (!what.empty() || name == "oCTSHandPal1") return;
      if (name.rfind("oCTS", 0) == 0 || name == "oFadeIn" || name == "oTransitionCreate" ||
          i.is<oText>() || i.is<oItemCollected>())
        what = name;
    });
    return what;
  }
  static bool nothing_holds_it() { return holder().empty(); }
  /// Waits until nothing holds the Hand, then it must walk.
  void expect_free(const char* where) {
    ASSERT_LE(play_until(nothing_holds_it, 3000), 3000) << where << ": " << holder() << " holds on";
    step(2);
    ASSERT_NE(hand(), nullptr) << where;
    EXPECT_FALSE(hand()->idle) << where << ": the Hand is frozen with nothing holding it";
    const double x0 = hand()->x;
    hold_for(rt::Key::Right, 10);
    EXPECT_NE(hand()->x, x0) << where << ": the Hand does not walk (" << hand()->state << ")";
  }
  void hold_for(rt::Key k, int frames) {
    press(k);
    step(frames);
    release(k);
    step(1);
  }

  /// Stands the Hand on the middle of an instance's box.
  void stand_on(const rt::Instance& spot) {
    ASSERT_NE(hand(), nullptr) << "no Hand in " << here();
    hand()->Place((spot.bbox_left() + spot.bbox_right()) / 2,
                  (spot.bbox_top() + spot.bbox_bottom()) / 2);
  }
  void stand_on_zone(int button) {
    const oColButton* z = nullptr;
    rt::with<oColButton>([&](oColButton& b) {
      if (b.button == button && !z) z = &b;
    });
    ASSERT_NE(z, nullptr) << "no zone " << button << " in " << here();
    stand_on(*z);
  }

  bool in(const std::string& room, int limit) {
    return play_until([&] { return here() == room; }, limit) <= limit;
  }

  // --- The stretches of the road ---------------------------------------------------------------

  void fall_into_the_garden() {
    start_in_game_room("lvGarden");
    ASSERT_LE(play_until([] {
                const oHandFall* f = rt::instance_first<oHandFall>();
                return f && f->state == "MOVE";
              }, 900), 900);
    for (int k = 0; k < 40 && !hand(); ++k) {
      tap(rt::Key::Z);
      step(31);
    }
    ASSERT_NE(hand(), nullptr) << "the Hand never got up";
    // The Handpal meets it and walks off.
    ASSERT_LE(play_until([] { return world::exists_named("oCTSHandPal"); }, 200), 200);
    expect_free("the garden after the Handpal");
  }

  void through_the_show() {
    stand_on_zone(1);
    ASSERT_TRUE(in("qmrRida", 300));
    ASSERT_TRUE(in("lvGarden", 4000)) << "the show's Yes leads back to the garden";
    expect_free("the garden after the show");
    // The gardener's smile behind the second bush leads to the show's second room, whose host
    // leads on to the first day.
    stand_on_zone(2);
    ASSERT_TRUE(in("qmrRida1", 300));
    ASSERT_TRUE(in("DAY1", 6000)) << "the host's second scene read at a player's pace";
    ASSERT_TRUE(in("qmrTask1", 2000));
  }

  void the_planting_task() {
    ASSERT_TRUE(play_tutorial());
    ASSERT_LE(play_until([] { return rt::instance_exists<oMeterHUD>(); }, 600), 600);
    const Played p = play_task(12000, [this] { return read_at_pace(); });
    ASSERT_TRUE(rt::instance_exists<oGoodJob>()) << "frames played: " << p.frames;
    EXPECT_FALSE(p.caught) << "the Watcher caught a Hand that read the host's pages";
    ASSERT_TRUE(in("qmrRida2", 600));
    ASSERT_TRUE(in("lvGardenDay1", 6000)) << "the host's closing scene leads to the garden day";
  }

  /// Puts the quest game's score on its winning mark once the game runs; true when it did.
  static bool win_the_game(int quest) {
    if (quest == 1) {
      oHandyRPC* h = rt::instance_first<oHandyRPC>();
      if (!h || h->state != "IDLE") return false;
      h->right = rps::kWinsToEnd;
      return true;
    }
    if (quest == 2) {
      oCountdownHoopin* c = rt::instance_first<oCountdownHoopin>();
      if (c) c->points = hoops::kBasketsToWin;
      return c != nullptr;
    }
    oCountdownHideSeek* c = rt::instance_first<oCountdownHideSeek>();
    if (c) c->points = hideseek::kHiders;
    return c != nullptr;
  }

  void the_board() {
    expect_free("the garden day on arrival");
    // The Handpal on the path sends the Hand to the board.
    stand_on_zone(1);
    ASSERT_LE(play_until([] { return DialogueOpen(); }, 60), 60);
    read_at_pace();
    expect_free("the garden day after the Handpal");
    for (int quest = 1; quest <= 3; ++quest) {
      oQuest* marker = nullptr;
      rt::with<oQuest>([&](oQuest& m) {
        if (m.quest == quest) marker = &m;
      });
      ASSERT_NE(marker, nullptr);
      const std::string room = rt::room_get_name(marker->rm);
      stand_on(*marker);
      step(2);
      tap(rt::Key::Z);
      ASSERT_LE(play_until([] { return world::exists_named("oQuestBorder"); }, 30), 30);
      step(60);  // the card settles on its Yes
      tap(rt::Key::Z);
      ASSERT_TRUE(in(room, 120)) << "quest " << quest;
      // Each game is played to its winning mark (the games' own tests play them through) and
      // ends itself: its banner, its hand-out, the way back.
      ASSERT_LE(play_until([quest] { return win_the_game(quest); }, 600), 600) << "quest " << quest;
      ASSERT_TRUE(in("lvGardenDay1", 600)) << "quest " << quest;

      ASSERT_LE(play_until([] { return rt::instance_exists<oItemCollected>(); }, 30), 30)
          << "the quest's paper, quest " << quest;
      if (quest < 3) expect_free("the garden day after a quest");
    }
  }

  void the_pages() {
    ASSERT_LE(play_until([] { return world::exists_named("oCTSBoxersPages"); }, 600), 600)
        << "the Boxers' pages after the three quests";
    ASSERT_LE(play_until([] { return world::exists_named("oTextHandpal2"); }, 1200), 1200)
        << "the Handpal's hint";
    expect_free("the garden day after the pages");
    EXPECT_FALSE(world::exists_named("oGate")) << "the pages open the gate";
  }

  void down_the_well() {
    // The well door asks first; the Yes takes the Hand down.
    stand_on_zone(0);
    tap(rt::Key::Z);
    ASSERT_TRUE(in("lvGardenWell", 1500)) << "the well door";
    expect_free("the top of the well");
  }

  void the_second_day() {
    // The night in the Boxers' quarters ends the well with the second day's card, through its
    // loading screen (the well's sleep is a later part's: the road goes on from its card).
    rt::room_goto(rt::room_get_index("DAY2"));
    ASSERT_TRUE(in("DAY2", 5));
    ASSERT_TRUE(in("lvGardenDay2", 3000)) << "the day card leads into the storm";
    ASSERT_TRUE(world::exists_named("oCTSHandWell")) << "the second day opens with the well jump";
    Controller()->handShovel = 1;
    expect_free("the storm garden after the well jump");
    EXPECT_EQ(Controller()->handShovel, 0) << "the jump out of the well leaves the shovel behind";
    EXPECT_EQ(rt::instance_number<oMousePlayer>(), 1);
  }

 private:
  int page_frames_ = 0;
  int question_frames_ = 0;
  int popup_frames_ = 0;
};

TEST_F(GardenRoad, FromTheFallToTheStormOfTheSecondDay) {
  ASSERT_NO_FATAL_FAILURE(fall_into_the_garden());
  ASSERT_NO_FATAL_FAILURE(through_the_show());
  ASSERT_NO_FATAL_FAILURE(the_planting_task());
  ASSERT_NO_FATAL_FAILURE(the_board());
  ASSERT_NO_FATAL_FAILURE(the_pages());
  ASSERT_NO_FATAL_FAILURE(down_the_well());
  ASSERT_NO_FATAL_FAILURE(the_second_day());
}

}  // namespace
}  // namespace gardentest

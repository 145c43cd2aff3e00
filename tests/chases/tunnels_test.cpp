// The listening tunnels on the game's screens: the cue's breath from the side its path names, the
// same draw for the same seed, a wrong turn at any depth (silence, the scare, the tunnel
// restart in the first choice with a fresh cue), and the listening cursor's rings, faster over the
// opening of the way on, with a rumble once per loop of its picture; every fork draws its two
// tunnels, one of them overgrown.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "chase_fixture.h"
#include "chases/jumpscares.h"
#include "chases/tunnels/oLabyrinthTunnel.h"
#include "cursor/oMouse.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/surface.h"
#include "support/param_name.h"
#include "world/zones/oColButton.h"

namespace chasetest {
namespace {

class Tunnels : public ChaseTest {
 protected:
  oLabyrinthTunnel* cue() { return rt::instance_first<oLabyrinthTunnel>(); }
  oColButton* zone(int button) {
    oColButton* out = nullptr;
    rt::with<oColButton>([&](oColButton& z) {
      if (!out && z.button == button) out = &z;
    });
    return out;
  }
  static double mid_x(const rt::Instance& z) { return (z.bbox_left() + z.bbox_right()) / 2; }
  static double mid_y(const rt::Instance& z) { return (z.bbox_top() + z.bbox_bottom()) / 2; }
  void double_tap(const oColButton& z) {
    const double x = mid_x(z), y = mid_y(z);
    mouse_move(x, y);
    step(2);
    for (int n = 0; n < 2; ++n) {
      mouse_button(1, true, x, y);
      step(1);
      mouse_button(1, false, x, y);
      step(9);
    }
  }
  void until_room_changes(const std::string& from, int limit = 400) {
    for (int n = 0; here() == from && n < limit; ++n) step(1);
  }
  // Takes a side in the choice room, then the passage's way on; back in the next room.
  void take(int side) {
    const std::string at = here();
    double_tap(*zone(side));
    until_room_changes(at);
    const std::string passage = here();
    step(2);
    double_tap(*zone(0));
    until_room_changes(passage);
    step(1);
  }
};

TEST_F(Tunnels, TheBreathComesFromTheSideThePathNames) {
  enter("qmrLabyrinth1");
  ASSERT_NE(cue(), nullptr);
  EXPECT_TRUE(cue()->persistent);
  for (int path : {0, 1, 0}) {
    cue()->path = path;
    step(2);
    EXPECT_EQ(playing("aBreathL"), path == 0) << "path " << path;
    EXPECT_EQ(playing("aBreathR"), path == 1) << "path " << path;
  }
}

TEST_F(Tunnels, TheSameSeedGivesTheSamePath) {
  std::vector<int> first;
  for (int run = 0; run < 2; ++run) {
    std::vector<int> paths;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      enter("lvDunmere");
      rt::random_set_seed(seed);
      enter("qmrLabyrinth1");
      paths.push_back(cue()->path);
      rt::instance_destroy(cue());
    }
    if (run == 0) first = paths;
    EXPECT_EQ(paths, first);
  }
}

// A wrong turn at fork 1 .. 5: the wrong room silences the breath and the ambience, the cue goes,
// the scare takes over, and 400 frames into the tunnel scare the first choice comes back with a
// cue of its own, the paused voices stopped, not left paused.
class WrongTurn : public Tunnels, public ::testing::WithParamInterface<int> {};

TEST_P(WrongTurn, GivesTheTunnelScareAndTheRestartInTheFirstChoice) {
  const int depth = GetParam();
  rt::random_set_seed(7);
  enter("qmrLabyrinth1");
  step(2);
  play("aAmbience4", true);
  for (int fork = 1; fork < depth; ++fork) {
    ASSERT_NE(cue(), nullptr) << "fork " << fork;
    take(cue()->path);
    ASSERT_EQ(here(), "qmrLabyrinth" + std::to_string(fork + 1));
  }
  ASSERT_NE(cue(), nullptr);
  take(1 - cue()->path);
  ASSERT_EQ(here(), "qmrLabyrinthWrong");
  step(1);
  EXPECT_EQ(cue(), nullptr) << "the cue ends in the wrong way";
  EXPECT_FALSE(playing("aBreathL"));
  EXPECT_FALSE(playing("aBreathR"));
  EXPECT_FALSE(playing("aAmbience4"));
  const int toLow = step_until([] { return playing("aJumpscareLow"); }, 60);
  EXPECT_NEAR(toLow, 48, 2) << "the low note 50 frames in";
  const int toScare =
      step_until([] { return rt::instance_exists<oJumpscareRuviduTunnel>(); }, 600);
  ASSERT_LE(toScare, 600);
  EXPECT_FALSE(playing("aJumpscareLow"));
  const int toRestart = step_until([this] { return here() == "qmrLabyrinth1"; }, 500);
  EXPECT_NEAR(toRestart, 401, 2);
  step(1);
  ASSERT_NE(cue(), nullptr) << "the first choice's cue starts anew";
  EXPECT_EQ(rt::instance_number<oLabyrinthTunnel>(), 1);
  EXPECT_FALSE(rt::audio_is_paused(rt::sound_find("aAmbience4")));
}

INSTANTIATE_TEST_SUITE_P(Forks, WrongTurn, ::testing::Values(1, 2, 3, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Fork" + std::to_string(i.param);
                         });

// Both openings of a choice room are drawn where their zones are, so the player sees two tunnels.
class ChoiceRoom : public Tunnels, public ::testing::WithParamInterface<const char*> {};

TEST_P(ChoiceRoom, DrawsATunnelOverEachOpening) {
  enter(GetParam());
  for (const auto& [button, name] : {std::pair{0, "tunnelRight"}, std::pair{1, "tunnelLeft"}}) {
    const oColButton* z = zone(button);
    const rt::LayerSprite* t = rt::layer_sprite_get("Tunnels", name);
    ASSERT_NE(z, nullptr) << name;
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(rt::sprite_get_name(t->sprite), "sTunnel");
    const double w = rt::sprite_get_width(t->sprite) * t->xscale;
    const double h = rt::sprite_get_height(t->sprite) * t->yscale;
    EXPECT_NEAR(t->x + w / 2, mid_x(*z), 2) << name;
    EXPECT_NEAR(t->y + h / 2, mid_y(*z), 2) << name;
  }
  EXPECT_TRUE(rt::layer_get_visible("Tunnels"));
}

// One opening is overgrown and the other is clear, the way on the clear one, so the forks look
// different on the drawn frame; each fork's leaves lie over their own opening.
TEST_P(ChoiceRoom, OvergrowsTheOpeningThatIsNotTheWayOn) {
  enter("qmrLabyrinth1");  // the fork's cue comes from the first choice
  if (std::string(GetParam()) != "qmrLabyrinth1") enter(GetParam());
  ASSERT_NE(cue(), nullptr);
  for (const auto& [layer, button] : {std::pair{"Leaves_L", 1}, std::pair{"Leaves_R", 0}}) {
    const rt::Layer* l = rt::layer_get(layer);
    ASSERT_NE(l, nullptr) << layer;
    ASSERT_FALSE(l->sprites.empty()) << layer << " holds its leaves";
    const oColButton* z = zone(button);
    ASSERT_NE(z, nullptr);
    for (const rt::LayerSprite& leaf : l->sprites) {
      const double w = rt::sprite_get_width(leaf.sprite) * leaf.xscale;
      const double h = rt::sprite_get_height(leaf.sprite) * leaf.yscale;
      const double cx = leaf.x + w / 2, cy = leaf.y + h / 2;
      EXPECT_TRUE(cx > z->bbox_left() && cx < z->bbox_right() && cy > z->bbox_top() &&
                  cy < z->bbox_bottom())
          << layer << " has a leaf off its opening";
    }
  }
  const oColButton* left = zone(1);
  const oColButton* right = zone(0);
  const int dx = static_cast<int>(std::lround(right->bbox_left() - left->bbox_left()));
  for (int path : {0, 1}) {
    cue()->path = path;
    step(2);
    EXPECT_EQ(rt::layer_get_visible("Leaves_R"), path != 0);
    EXPECT_EQ(rt::layer_get_visible("Leaves_L"), path != 1);
    const rt::Image* frame = rt::surface_image(rt::application_surface());
    ASSERT_NE(frame, nullptr);
    int differ = 0, area = 0;
    for (int y = static_cast<int>(left->bbox_top()); y < static_cast<int>(left->bbox_bottom()); ++y)
      for (int x = static_cast<int>(left->bbox_left()); x < static_cast<int>(left->bbox_right());
           ++x) {
        ++area;
        if (frame->at(x, y) != frame->at(x + dx, y)) ++differ;
      }
    EXPECT_GT(differ, area / 5) << "path " << path << ": the two openings look alike";
  }
}

INSTANTIATE_TEST_SUITE_P(Labyrinth, ChoiceRoom,
                         ::testing::Values("qmrLabyrinth1", "qmrLabyrinth2", "qmrLabyrinth3",
                                           "qmrLabyrinth4", "qmrLabyrinth5"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param);
                         });

// The listening cursor over each opening: rings every 15 frames, growing 0.6 a frame over the way
// on and 0.28 over the other; at most two alive; the rumble once on entry and after each loop.
TEST_F(Tunnels, TheRingsSpeedUpNearTheRightOpening) {
  enter("qmrLabyrinth1");  // its cue goes along
  enter("qmrLabyrinth2");
  step(2);
  rt::Instance* waves = rt::instance_find(*rt::object_find("oHandAudioWaves"), 0);
  ASSERT_NE(waves, nullptr);
  for (int path : {0, 1}) {
    cue()->path = path;
    for (int side : {0, 1}) {
      const oColButton* z = zone(side);
      mouse_move(mid_x(*z), mid_y(*z));
      step(2);
      rumbles_.requests.clear();
      auto rings = [waves] {
        nlohmann::json f;
        waves->dump_fields(f);
        return f["rings"];
      };
      const int first = step_until([&] { return !rings().empty(); }, 30);
      EXPECT_GE(first, 11) << "the first ring 15 frames after the cursor came";
      EXPECT_LE(first, 15);
      const double r0 = rings()[0].get<double>();
      step(1);
      const bool fast = side == path;
      EXPECT_NEAR(rings()[0].get<double>() - r0, fast ? 0.6 : 0.28, 1e-9)
          << "path " << path << " side " << side;
      size_t most = 0;
      for (int n = 0; n < 120; ++n) {
        step(1);
        most = std::max(most, rings().size());
      }
      EXPECT_EQ(most, 2u) << "each ring lives 27 frames";
      EXPECT_GE(rumbles_.requests.size(), fast ? 2u : 1u) << "once on entry, again per loop";
      EXPECT_FALSE(rt::layer_get(path == 0 ? "Leaves_R" : "Leaves_L")->visible);
      EXPECT_TRUE(rt::layer_get(path == 0 ? "Leaves_L" : "Leaves_R")->visible);
      mouse_move(160, 170);  // over no zone
      step(40);
    }
  }
}

}  // namespace
}  // namespace chasetest

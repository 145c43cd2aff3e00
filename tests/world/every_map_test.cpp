// Checks over every map of the game, entered as a player enters it: no map places two avatars;
// the room enters with no error line, and every layer its code asks for by name exists; the
// lights a room places are drawn, and no two stand on one point; a Hand frozen by the room's
// entry has something that will free it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dialogue/oItemCollected.h"
#include "dialogue/oText.h"
#include "room_checks.h"
#include "runtime/log.h"
#include "support/param_name.h"
#include "world/light/lights.h"
#include "world/shared/world_util.h"
#include "world_fixture.h"

namespace worldtest {
namespace {

namespace fs = std::filesystem;

// Long enough for the lampposts to make their lights and the rooms' arrival holds to pass.
constexpr int kSettleFrames = 120;
// Two lights nearer than this stand on one point.
constexpr double kSamePointPx = 2;

// Every map but the game's first room, which the road's own first room stands in for (a first
// run there says it found no settings file, as it should).
std::vector<std::string> EveryMap() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(GAME_ASSET_DIR) / "rooms"))
    if (e.path().extension() == ".tmj" && e.path().stem() != "rmStart")
      names.insert(e.path().stem().string());
  return {names.begin(), names.end()};
}

// What the player plays in a room: the Hand, its fall, Rida.
bool IsAvatar(const std::string& object) {
  return object == "oMousePlayer" || object == "oHandFall" || object == "oPlayer";
}

// Rooms whose entry freezes the Hand for a scene a later part of the game builds, and that part.
const std::map<std::string, std::string>& HeldForALaterPart() {
  static const std::map<std::string, std::string> rooms{
      {"lvElevatorStart", "dialogue scenes: the Boxers' elevator talk"},
      {"lvGardenLabyrinth1", "cutscenes: the labyrinth's entrance lets the Hand go"},
      {"lvGardenLakeCabin1", "cutscenes: Dazoro at his cabin lets the Hand go"},
  };
  return rooms;
}

// What may hold the Hand still and will let it go: a scene or box, a director, a fade, a pop-up,
// the Hand's own release timer, Ziz with a scene of his on its way, or a placed object of a later
// part.
bool SomethingHoldsTheHand(const oMousePlayer& hand) {
  if (DialogueOpen() || rt::instance_exists<oItemCollected>() || hand.alarm[1] >= 0) return true;
  if (HeldForALaterPart().count(rt::room_get_name(rt::room()))) return true;
  for (const rt::PlacedInstance& p : rt::room_def(rt::room())->instances)
    if (!rt::object_find(p.object)) return true;
  bool held = false;
  rt::with<rt::Instance>([&](rt::Instance& i) {
    const std::string name = i.type().name();
    // A game's START banner holds the Hand until it launches the game.
    held = held || name.rfind("oCTS", 0) == 0 || name == "oFadeIn" || name == "oFadeOut" ||
           name == "oTransitionCreate" || name == "oGardenStart";
    if (name == "oZiz")
      for (const int a : i.alarm) held = held || a > 0;
  });
  return held;
}

class EveryRoom : public WorldTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryRoom, EntersWithOneAvatarItsLightsShownAndNoHandLeftFrozen) {
  const std::string& room = GetParam();
  start_in_game_room(room);
  if (HasFatalFailure()) return;

  int avatars = 0;
  for (const rt::PlacedInstance& p : rt::room_def(rt::room())->instances)
    if (IsAvatar(p.object)) ++avatars;
  EXPECT_LE(avatars, 1) << room << " places two avatars";

  step(kSettleFrames);
  ExpectEnteredCleanly(room);

  bool places_lights = false;
  for (const rt::PlacedInstance& p : rt::room_def(rt::room())->instances)
    places_lights = places_lights || p.layer == "Lights";
  if (places_lights) {
    EXPECT_TRUE(rt::layer_get_visible("Lights")) << room << " hides the lights it places";
  }

  std::vector<const rt::Instance*> lights;
  rt::with<rt::Instance>([&](rt::Instance& i) {
    if (dynamic_cast<const LightSprite*>(&i)) lights.push_back(&i);
  });
  for (size_t a = 0; a < lights.size(); ++a)
    for (size_t b = a + 1; b < lights.size(); ++b)
      EXPECT_FALSE(std::hypot(lights[a]->x - lights[b]->x, lights[a]->y - lights[b]->y) <
                   kSamePointPx)
          << room << ": " << lights[a]->type().name() << " and " << lights[b]->type().name()
          << " stand on one point (" << lights[a]->x << ", " << lights[a]->y << ")";

  if (const oMousePlayer* h = rt::instance_first<oMousePlayer>(); h && h->idle) {
    EXPECT_TRUE(SomethingHoldsTheHand(*h))
        << room << " freezes the Hand and holds nothing that frees it";
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryRoom, ::testing::ValuesIn(EveryMap()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

}  // namespace
}  // namespace worldtest

// Fixture of the World tests: a headless runtime with the game's sprites and sounds, whose first
// room holds the controller (so the input snapshot is taken as in the game), and a level room to
// play in. Whatever a test fills of the registry of what is still to come (slots, field setters)
// is put back when it ends.
#pragma once

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/physics.h"
#include "runtime/room.h"
#include "support/harness.h"
#include "support/keep_steps_to_come.h"
#include "world/avatar/oMousePlayer.h"

namespace worldtest {

class WorldTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
    load_asset_manifests();
  }

  rt::Room level(const std::string& name, int w = 640, int h = 360) {
    return make_room(name, {{"Instances", 0}, {"Mouse", -10}, {"Text", -20}}, w, h);
  }

  /// Starts the game with the controller in rmStart, adds the level rooms and enters the first.
  oSettings* start_in(const std::vector<std::string>& levels, int w = 640, int h = 360) {
    const rt::Room first = add_room(test::controller_room_def("rmStart", false));
    for (const std::string& l : levels) level(l, w, h);
    start(first);
    go(levels.front());
    return Controller();
  }

  void go(const std::string& room_name) {
    rt::room_goto(rt::room_get_index(room_name));
    step(1);
    ASSERT_EQ(rt::room_get_name(rt::room()), room_name);
  }

  std::string here() const { return rt::room_get_name(rt::room()); }

  oMousePlayer* hand_at(double x, double y) {
    return rt::instance_create_layer<oMousePlayer>(x, y, "Instances");
  }

 private:
  // What a test fills of the registry of what is still to come goes when it ends.
  test::KeepStepsToCome game_steps_;
};

}  // namespace worldtest

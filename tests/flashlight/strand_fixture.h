// Fixture of the flashlight strand's tests: the game's own assets and maps, the controller's room
// first (as the game's first room holds it), and the strand's rooms entered as a player enters them.
#pragma once

#include <algorithm>
#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "flashlight/oPlayer.h"
#include "flashlight/scenes/LegacyBoxScene.h"
#include "runtime/log.h"
#include "runtime/physics.h"
#include "runtime/rng.h"
#include "runtime/room.h"
#include "runtime/view.h"
#include "support/harness.h"

namespace strandtest {

class StrandTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
    ASSERT_TRUE(app::load_game_assets());
    rt::random_set_seed(7);
    start(add_room(test::controller_room_def("rmStrandStart", true)));
    step(11);  // past the controller's start-up load: saves go out at once
  }

  void enter(const std::string& room) {
    rt::room_goto(rt::room_get_index(room));
    step(1);
    ASSERT_EQ(here(), room);
  }

  /// Enters a room of the yard or the street with their arrival and walk-in seen, as a player
  /// coming back finds them: Rida walks there at once instead of a director's figure.
  void enter_seen(const std::string& room) {
    if (oSettings* s = Controller()) s->cutscene = std::max(s->cutscene, 2);
    enter(room);
  }

  std::string here() const { return rt::room_get_name(rt::room()); }

  oPlayer* rida() const { return rt::instance_first<oPlayer>(); }

  /// Rida standing at a point of the current room, her arrival freeze over.
  oPlayer* rida_at(double x, double y) {
    oPlayer* r = rida();
    if (!r) r = rt::instance_create_layer<oPlayer>(x, y, "Instances");
    r->Place(x, y);
    step(1);
    return rida();
  }

  /// The strand scene on screen, if any.
  static const LegacyBoxScene* scene() { return rt::instance_first<LegacyBoxScene>(); }

  /// Steps until the predicate holds (at most `frames` frames), reading every strand scene that
  /// shows on the way: a press of "interact" (or, `by_touch`, a tap of the screen) as soon as its
  /// page is shown whole. Returns whether the predicate came true.
  template <class Pred>
  bool play_until(Pred done, int frames, bool by_touch = false) {
    for (int n = 0; n < frames; ++n) {
      if (done()) return true;
      const LegacyBoxScene* s = scene();
      if (s && s->skip && !s->talk) {
        if (by_touch) {
          touch(0, true, 160, 90);
          step(1);
          touch(0, false, 160, 90);
        } else {
          tap(rt::Key::Z);
          step(1);
        }
        ++n;
      }
      step(1);
    }
    return done();
  }
  /// Reads the scenes until the room is `room`.
  bool play_to(const std::string& room, int frames, bool by_touch = false) {
    return play_until([&] { return here() == room; }, frames, by_touch);
  }

  /// Holds the keys for n frames, then lets them go.
  void walk(std::initializer_list<rt::Key> keys, int frames) {
    for (rt::Key k : keys) press(k);
    step(frames);
    for (rt::Key k : keys) release(k);
  }

  /// The pointer on a point of the room (through the view), for the cursor to follow.
  void point_at(double x, double y) { mouse_move(x - rt::view_x(), y - rt::view_y()); }
  /// The button pressed (or let go) with the pointer on a point of the room.
  void button_at(bool down, double x, double y) {
    mouse_button(1, down, x - rt::view_x(), y - rt::view_y());
  }
  /// A click on a point of the room: pointer there, down for a frame, up again.
  void click_at(double x, double y) {
    point_at(x, y);
    step(1);
    button_at(true, x, y);
    step(1);
    button_at(false, x, y);
    step(1);
  }
};

}  // namespace strandtest

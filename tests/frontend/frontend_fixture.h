// Fixture of the front-end tests: the game's own rooms and assets, entered from the first room
// the way a run starts, with helpers to walk from screen to screen frame by frame.
#pragma once

#include <string>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace fetest {

// The default keys of the verbs.
inline constexpr rt::Key kInteract = rt::Key::Z;
inline constexpr rt::Key kAction = rt::Key::X;
inline constexpr rt::Key kPause = rt::Key::Escape;

class FrontendTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
  }

  /// Loads the game's rooms and assets; with a settings file that has reached the PC room when
  /// asked; adds the extra rooms; starts in the first room.
  oSettings* boot(bool startGame, const std::vector<std::string>& extra_rooms = {}) {
    if (startGame) {
      EXPECT_TRUE(
          rt::file_text_write_all("settings.txt", rt::base64_encode(R"({"startGame":true})")));
    }
    EXPECT_TRUE(app::load_game_assets());
    for (const std::string& r : extra_rooms) level(r);
    start(rt::room_get_index("rmStart"));
    return Controller();
  }

  /// A plain room with the layers the game's objects use.
  rt::Room level(const std::string& name) {
    return make_room(name, {{"Instances", 0}, {"Mouse", -10}, {"Text", -20}});
  }

  std::string here() const { return rt::room_get_name(rt::room()); }

  /// Runs frames until the room is `name`; the frames run, or -1 after `limit` frames.
  int until_room(const std::string& name, int limit) {
    for (int n = 1; n <= limit; ++n) {
      step(1);
      if (here() == name) return n;
    }
    return -1;
  }

  /// Changes room now (at the end of the next frame), as a jump past the screens before it.
  void go(const std::string& name) {
    rt::room_goto(rt::room_get_index(name));
    step(1);
    ASSERT_EQ(here(), name);
  }

  bool gate() const {
    const oSettings* s = Controller();
    return s && s->pausing;
  }
};

}  // namespace fetest

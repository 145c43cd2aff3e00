// Fixture of the Core tests: a headless runtime whose first room holds the controller, placed
// the way the game's first room places it (so it gets its game-start handler too).
#pragma once

#include <string>
#include <vector>

#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "support/harness.h"

namespace coretest {

class CoreTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
  }

  /// Adds an empty room with the layers the controller uses.
  rt::Room room(const std::string& name) {
    return make_room(name, {{"Instances", 0}, {"Mouse", -10}});
  }

  /// Starts the game in a first room named `first` that places the controller; extra rooms are
  /// added after it. Returns the controller.
  oSettings* start_game(const std::string& first = "rmStart",
                        const std::vector<std::string>& others = {"PCINTRO"}) {
    const rt::Room r = add_room(test::controller_room_def(first));
    for (const std::string& o : others) room(o);
    start(r);
    return Controller();
  }

  /// Writes a file of the save area as it is.
  void write_save_file(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(rt::file_text_write_all(name, bytes));
  }

  /// Index of the first log line containing the text, or -1.
  static int log_index(const std::string& text) {
    const auto& lines = rt::log_lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace coretest

// Fixture of the chase tests: the game's assets and its controller's first room, so a test enters
// the game's own maps as a player does; rumbles are recorded.
#pragma once

#include <string>

#include "app/startup.h"
#include "core/globals.h"
#include "runtime/audio.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/vibration.h"
#include "support/harness.h"

namespace chasetest {

class ChaseTest : public test::RuntimeTest {
 protected:
  void SetUp() override {
    test::RuntimeTest::SetUp();
    global = Globals{};
    rt::log_clear();
    const bool loaded = app::load_game_assets();
    std::string lines;
    for (const std::string& l : rt::log_lines()) lines += l + "\n";
    ASSERT_TRUE(loaded) << lines;
    rt::vibration_set_sink(&rumbles_);
    start(add_room(test::controller_room_def("rmChaseStart", false)));
    step(11);  // past the controller's start-up load
  }
  void TearDown() override {
    rt::vibration_set_sink(nullptr);
    test::RuntimeTest::TearDown();
  }

  void enter(const std::string& room) {
    rt::room_goto(rt::room_get_index(room));
    step(1);
    ASSERT_EQ(here(), room);
  }
  std::string here() const { return rt::room_get_name(rt::room()); }

  static bool playing(const char* sound) {
    const rt::Sound s = rt::sound_find(sound);
    return s.valid() && rt::audio_is_playing(s);
  }
  static void play(const char* sound, bool loop = false) {
    rt::audio_play_sound(rt::sound_find(sound), 0, loop);
  }
  /// Steps until pred holds, at most limit frames; the frames it took (limit + 1 if never).
  template <class Pred>
  int step_until(Pred pred, int limit) {
    for (int n = 0; n <= limit; ++n) {
      if (pred()) return n;
      step(1);
    }
    return limit + 1;
  }

  rt::VibrationRecorder rumbles_;
};

}  // namespace chasetest

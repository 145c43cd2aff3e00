// Fixture of the dialogue tests: the world fixture (the controller in the first room, so the
// input snapshot is taken as in the game) with the game's assets and translations loaded, plus
// small helpers to read what a box is doing.
#pragma once

#include <string>

#include "core/Text.h"
#include "core/languages.h"
#include "dialogue/oText.h"
#include "runtime/audio.h"
#include "world/world_fixture.h"

namespace dialoguetest {

class DialogueTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    worldtest::WorldTest::SetUp();
    InitTranslations();
  }

  /// Presses "interact" (its default key) and steps the frame that sees it.
  /// Two presses need a frame between them: a key held in both frames is not pressed again.
  void interact() {
    tap(rt::Key::Z);
    step(1);
  }

  /// Switches the language the way the settings do (the controller applies it every frame).
  void set_locale(int locale) {
    Controller()->language = std::string(LanguageTable()[locale].name);
    LanguageApply(Controller()->language, false);
  }

  /// Steps until the box counts its page as typed, at most `limit` frames; returns the frames.
  int type_out(const oText& box, int limit = 2000) {
    int n = 0;
    while (!box.skip && n < limit) {
      step(1);
      ++n;
    }
    return n;
  }


 public:
  static bool playing(const char* sound) {
    const rt::Sound s = rt::sound_find(sound);
    return s.valid() && rt::audio_is_playing(s);
  }
};

}  // namespace dialoguetest

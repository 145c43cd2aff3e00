// Fixture of the garden games' tests: the game's assets and rooms loaded as at start-up, the
// translations, and drivers that play the timing rings the way a player does.
#pragma once

#include <functional>
#include <string>

#include "app/startup.h"
#include "assets/names.h"
#include "core/Text.h"
#include "core/languages.h"
#include "core/oSettings.h"
#include "dialogue/oText.h"
#include "minigames/oButton.h"
#include "minigames/oCTSGardening.h"
#include "minigames/oGoodJob.h"
#include "minigames/oShovel.h"
#include "minigames/oTutorialTry.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/world_fixture.h"
#include "world/shared/world_util.h"

namespace gardentest {

class GardenTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    worldtest::WorldTest::SetUp();
    ASSERT_TRUE(app::load_game_assets());
    InitTranslations();
  }

  /// Starts the game in a room of the game (its camera preset makes the controller).
  void enter(const std::string& room) {
    start(rt::room_get_index(room));
    ASSERT_EQ(here(), room);
  }

  /// A key pressed in the next frame, and a quiet frame after it so the next press counts again.
  void press_now(rt::Key k) {
    tap(k);
    step(1);
  }

  /// Steps until the ring's position, as the next step will see it, is well inside the window;
  /// false when the ring went first.
  template <class B>
  bool wait_for_window(rt::Ref<B> ref, int limit = 400) {
    for (int n = 0; n < limit; ++n) {
      const B* b = ref.get();
      if (!b) return false;
      if (b->sprite_index == b->sprite && b->image_index > 8.4 && b->image_index < 10.6)
        return true;
      step(1);
    }
    return false;
  }

  static rt::Key key_of(int state) {
    return state == 1 ? rt::Key::Up : state == 2 ? rt::Key::Down : rt::Key::Z;
  }

  /// Plays the tutorial's three prompts with one hit each; false when a prompt never came.
  bool play_tutorial() {
    for (int prompt = 0; prompt < 3; ++prompt) {
      oButtonTutorial* b = nullptr;
      for (int n = 0; n < 300 && !(b = rt::instance_first<oButtonTutorial>()); ++n) step(1);
      if (!b) return false;
      const rt::Key k = key_of(prompt == 0 ? 1 : prompt == 1 ? 0 : 2);
      if (!wait_for_window(rt::Ref<oButtonTutorial>(b))) return false;
      press_now(k);
      if (!rt::instance_exists<oNice>()) return false;
      // The next button comes when the pop has gone.
      for (int n = 0; n < 100 && rt::instance_exists<oNice>(); ++n) step(1);
    }
    return true;
  }

  /// Steps until the room is no longer `room`, turning the pages of any scene that opens (the
  /// host's scenes end with the fade on). False when the room never changed.
  bool leave_room(const std::string& room, int limit = 3000) {
    for (int n = 0; n < limit; ++n) {
      if (here() != room) return true;
      if (DialogueOpen() && n % 4 == 0) {
        tap(rt::Key::Z);
      }
      step(1);
    }
    return here() != room;
  }

  /// Reads an open scene as a quick player does: "action" held to type the page out, then
  /// "interact" to turn it, until no scene is open. The frames it took.
  int read_scene(int limit = 2000) {
    int n = 0;
    press(rt::Key::X);
    for (; n < limit && DialogueOpen(); ++n) {
      if (n % 2 == 0) tap(rt::Key::Z);
      step(1);
    }
    release(rt::Key::X);
    return n;
  }

  /// A scene or actor of another subsystem was asked for: a built one is there, one not built yet
  /// had its stand-in say so.
  bool asked_for(const std::string& piece) const {
    if (rt::object_find(piece)) return world::exists_named(piece);
    return logged("waiting for " + piece + " (");
  }

  static GardeningTool* tool() {
    if (auto* s = rt::instance_first<oShovel>()) return s;
    if (auto* h = rt::instance_first<oHands>()) return h;
    return rt::instance_first<oWateringCan>();
  }

  /// Plays the planting task from its launch, hitting every ring; counts the hits and pats.
  /// Ends at the GOOD JOB banner, or after `limit` frames. The host's pages are read by `read`
  /// (it returns the frames it took), quickly unless given.
  struct Played {
    int hits = 0, pats = 0, frames = 0;
    bool caught = false;  // the stalker went before the result
  };
  Played play_task(int limit = 8000, const std::function<int()>& read = {});

  /// Switches the language the way the settings do (the controller applies it every frame).
  void set_locale(int locale) {
    Controller()->language = std::string(LanguageTable()[static_cast<size_t>(locale)].name);
    LanguageApply(Controller()->language, false);
  }

  static bool playing(rt::Sound s) { return s.valid() && rt::audio_is_playing(s); }
};

inline GardenTest::Played GardenTest::play_task(int limit, const std::function<int()>& read) {
  Played p;
  auto frame = [&] {
    step(1);
    ++p.frames;
    if (!world::first_named("oWatcherStalk") && !rt::instance_exists<oGoodJob>()) p.caught = true;
  };
  while (p.frames < limit && !rt::instance_exists<oGoodJob>()) {
    if (DialogueOpen()) {  // the host interrupts: read her pages
      p.frames += read ? read() : read_scene();
      if (!world::first_named("oWatcherStalk") && !rt::instance_exists<oGoodJob>()) p.caught = true;
      continue;
    }
    GardeningTool* t = tool();
    if (!t) {
      frame();
      continue;
    }
    const bool pops = rt::instance_exists<oNice>() || rt::instance_exists<oFail>();
    if (t->state == "IDLE" && !pops && t->alarm[kTimerToolWalk] < 0) {
      press_now(rt::Key::Z);
      ++p.frames;
    } else if (t->state == "ENTER") {
      const rt::Ref<oButton> b = rt::instance_first<oButton>();
      if (!b || !wait_for_window(b)) {
        frame();
        continue;
      }
      press_now(key_of(b->state));
      p.frames += 1;
      if (b && b->done == 2) ++p.hits;
    } else if (t->state == "START_PAT") {
      press_now(rt::Key::Z);
      ++p.frames;
      ++p.pats;
    } else {
      frame();
    }
    frame();
  }
  return p;
}

}  // namespace gardentest

// Fixture of the controls tests: the game's own rooms and assets in a headless runtime that the
// test can launch again on the same save area (a new start of the game), with input helpers that
// press a verb by whatever it is bound to now.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/startup.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/backend.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "support/harness.h"

namespace settingstest {

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlatformSetForTests(kBuildPlatform);  // a test of another platform's branches says so
    launch();
  }
  void TearDown() override { runtime_.reset(); }

  /// Starts the game (again) on the same save area, past the controller's start-up load.
  void launch(const std::string& settings_json = "") {
    runtime_.reset();
    global = Globals{};
    rt::Config cfg;
    cfg.save_dir = dir_.path();
    cfg.seed = 1;
    cfg.asset_roots = {GAME_ASSET_DIR, GAME_GENERATED_ASSET_DIR};
    runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_headless_backend());
    if (!settings_json.empty()) {
      ASSERT_TRUE(rt::file_text_write_all("settings.txt", rt::base64_encode(settings_json)));
    }
    ASSERT_TRUE(app::load_game_assets());
    rt::RoomDef level;
    level.name = "lvBindTest";
    level.width = 640;
    level.height = 360;
    rt::LayerDef inst;
    inst.name = "Instances";
    level.layers.push_back(inst);
    rt::room_add(std::move(level));
    runtime_->start(rt::room_get_index("rmStart"));
    step(13);  // past the load at frame 10 and the controls file's answer
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) runtime_->frame();
  }
  std::string here() const { return rt::room_get_name(rt::room()); }
  void go(const std::string& name) {
    rt::room_goto(rt::room_get_index(name));
    step(1);
    ASSERT_EQ(here(), name);
  }

  // --- Input ---------------------------------------------------------------------------------
  static void key(rt::Key k, bool down) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::Key;
    e.code = static_cast<int>(k);
    e.down = down;
    rt::input_post(e);
  }
  static void button(rt::PadButton b, bool down) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::PadButton;
    e.code = static_cast<int>(b);
    e.down = down;
    rt::input_post(e);
  }
  static void axis(rt::PadAxis a, double v) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::PadAxis;
    e.code = static_cast<int>(a);
    e.value = v;
    rt::input_post(e);
  }
  static void connect_pad() {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::PadConnect;
    e.down = true;
    rt::input_post(e);
  }
  /// Holds (or lets go of) one input as a binding names it.
  static void hold(const rt::Binding& b, bool down) {
    using K = rt::Binding::Kind;
    if (b.kind == K::Key) key(b.key(), down);
    if (b.kind == K::PadButton) button(b.pad_button(), down);
    if (b.kind == K::PadAxis) axis(b.pad_axis(), down ? b.direction : 0);
  }
  /// Down for one frame, then up for one.
  void tap(const rt::Binding& b) {
    hold(b, true);
    step(1);
    hold(b, false);
    step(1);
  }
  void tap_key(rt::Key k) { tap(rt::bind_key(k)); }
  void tap_pad(rt::PadButton b) { tap(rt::bind_pad(b)); }
  /// The verb's first binding on a profile, as it is now.
  static rt::Binding bound(const char* verb, rt::Profile p) { return rt::verb_binding_get(verb, p); }
  /// Taps the verb by its current binding on the profile of the source in use.
  void tap_verb(const char* verb) { tap(bound(verb, rt::input_profile())); }

  test::TempDir dir_;
  std::unique_ptr<rt::Runtime> runtime_;
};

}  // namespace settingstest

// Fixture of the settings tests: the game's own rooms and assets, the main menu or a level with
// the pause menu, and the settings hub opened from either, frame by frame as a player would.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/build_platform.h"
#include "frontend/frontend_fixture.h"
#include "frontend/oPause.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "settings/oSettingsMenu.h"

namespace settingstest {

using fetest::kAction;
using fetest::kInteract;
using fetest::kPause;

class SettingsTest : public fetest::FrontendTest {
 protected:
  // These tests walk the rows of the mobile layout, which the game keeps beside the desktop one;
  // the desktop layout's own tests switch back (desktop_hub_test.cpp).
  void SetUp() override {
    fetest::FrontendTest::SetUp();
    PlatformSetForTests(BuildPlatform::Mobile);
  }

  /// Boots with a settings file holding `settings_json` (startGame set), then the main menu.
  oSettings* to_menu(const std::string& settings_json = R"({"startGame":true})") {
    EXPECT_TRUE(rt::file_text_write_all("settings.txt", rt::base64_encode(settings_json)));
    oSettings* s = boot(false, {"lvSettingsTest"});
    step(11);  // past the settings load
    go("MENU");
    step(5);  // the menu accepts from its fifth frame
    return s;
  }

  /// From the main menu's PLAY tile to its settings tile, and in.
  oSettingsMenu* open_hub_from_menu() {
    tap_then(rt::Key::Right, 2);
    tap_then(rt::Key::Down, 2);
    tap_then(kInteract, 1);
    oSettingsMenu* hub = rt::instance_first<oSettingsMenu>();
    step(2);  // shown from its second frame
    return hub;
  }

  /// In a level, the pause menu's settings row.
  oSettingsMenu* open_hub_from_pause() {
    oSettings* s = boot(true, {"lvSettingsTest"});
    step(11);
    go("lvSettingsTest");
    s->pausing = true;
    step(2);
    tap_then(kPause, 2);
    step(30);  // the pause menu chooses from its thirtieth frame
    for (int k = 0; k < 2; ++k) tap_then(rt::Key::Down, 11);
    tap_then(kInteract, 1);
    step(2);
    return rt::instance_first<oSettingsMenu>();
  }

  /// Moves the hub's (or any screen's) selection down n rows, 11 frames apart.
  void down(int n) {
    for (int k = 0; k < n; ++k) tap_then(rt::Key::Down, 11);
  }

  void tap_then(rt::Key k, int frames) {
    tap(k);
    step(frames);
  }

  /// The settings file as the game last wrote it.
  nlohmann::json settings_file() const {
    const auto text = rt::file_text_read_all("settings.txt");
    if (!text) return nlohmann::json::object();
    const auto raw = rt::base64_decode(*text);
    if (!raw) return nlohmann::json::object();
    nlohmann::json j = nlohmann::json::parse(*raw, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
  }

  int log_count(const std::string& text) const {
    int n = 0;
    for (const std::string& l : rt::log_lines())
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
};

}  // namespace settingstest

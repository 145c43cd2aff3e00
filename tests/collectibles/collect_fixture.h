// Fixture of the collectibles tests: the world fixture (the controller in the first room, the
// game's sprites and sounds) with the translations, a room to play in, and helpers to press a
// verb's key, read settings.txt back and keep a screenshot.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "core/oSettings.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/surface.h"
#include "world/world_fixture.h"

namespace collecttest {

/// "c04" for clue 4, as settings.txt names the flags.
inline std::string ClueNumberText(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}
inline std::string ClueKey(int n) {
  return "c" + ClueNumberText(n);
}

class CollectTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    worldtest::WorldTest::SetUp();
    InitTranslations();
    s_ = start_in({"rmCollect"});
    ASSERT_NE(s_, nullptr);
    // Saves wait for the controller's load at frame 10; let it pass so the tests' saves land.
    step(10);
    rt::file_delete("settings.txt");
  }

  /// Taps a key and steps the frame that sees it pressed, then one more so the next tap of the
  /// same key is a new press.
  void key(rt::Key k) {
    tap(k);
    step(2);
  }
  void interact() { key(rt::Key::Z); }
  void action() { key(rt::Key::X); }

  /// settings.txt decoded, or null when it was not written.
  nlohmann::json saved() const {
    const std::optional<std::string> raw = rt::file_text_read_all("settings.txt");
    if (!raw) return nullptr;
    const std::optional<std::string> text = rt::base64_decode(*raw);
    if (!text) return nullptr;
    return nlohmann::json::parse(*text, nullptr, false);
  }

  /// Keeps the current screen as a PNG beside the build, for a person to look at.
  void keep_screen(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(GAME_BUILD_DIR) / "test-output";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(rt::image_save_png(screen(), dir / (name + ".png")));
  }

  oSettings* s_ = nullptr;
};

}  // namespace collecttest

// Fight 1 in a window (SDL's offscreen driver, so no display is needed) with a virtual gamepad:
// pictures of the versus card, a punch and the count, kept beside the build. The windowed run
// paces itself in real time, so the frames it stops at are found first by quick headless runs of
// the same script and seed.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/codec.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

std::string quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

constexpr const char* kSeed = "20261227";
constexpr const char* kWindow = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";

class FightWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir() / "save");
    // The fight controls were confirmed before: the fight starts with its START banner.
    write_file(dir() / "save" / "settings.txt", rt::base64_encode(R"({"fightControls":0})"));
    // Gamepad A (the punch) on every fourth frame from the end of the intro on.
    std::string script;
    for (int f = 650; f < 2600; f += 4)
      script += std::to_string(f) + " pad a 1\n" + std::to_string(f + 1) + " pad a 0\n";
    write_file(dir() / "pad.txt", script);
    shots_ = fs::path(GAME_BUILD_DIR) / "fight_window";
    fs::remove_all(shots_);
    fs::create_directories(shots_);
  }

  fs::path dir() const { return tmp_.path(); }

  // The intro room of fight 1 leads into the fight, as in the game.
  int run(int frames, const std::string& extra, const std::string& env) {
    fs::remove_all(dir() / "save");
    fs::create_directories(dir() / "save");
    write_file(dir() / "save" / "settings.txt", rt::base64_encode(R"({"fightControls":0})"));
    const std::string cmd = env + " " + quote(GAME_EXECUTABLE) + (env.empty() ? " --headless" : "") +
                            " --frames " + std::to_string(frames) +
                            " --room lvFightStart1 --script " + quote(dir() / "pad.txt") +
                            " --seed " + kSeed + " --save-dir " + quote(dir() / "save") +
                            " --dump-state " + quote(dir() / "state.json") + " " + extra +
                            " >/dev/null 2>" + quote(dir() / "stderr.txt");
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }

  nlohmann::json state_after(int frames) {
    EXPECT_EQ(run(frames, "", ""), 0) << read_file(dir() / "stderr.txt");
    return nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  }

  static const nlohmann::json* find(const nlohmann::json& state, const char* cls) {
    if (!state.contains("instances")) return nullptr;
    for (const nlohmann::json& i : state["instances"])
      if (i["class"] == cls) return &i;
    return nullptr;
  }

  fs::path shots_;

 private:
  test::TempDir tmp_;
};

TEST_F(FightWindow, TheVersusCardAPunchAndTheCount) {
  constexpr int kVersus = 300;  // the card is up from frame 260 to 360 of the intro
  // Find, headless, a frame with the Hand mid-punch and one with the count on screen.
  int punch = -1, count = -1;
  for (int f = 1040; f <= 1200 && punch < 0; f += 8) {
    const nlohmann::json s = state_after(f);
    const nlohmann::json* hand = find(s, "oHandFight");
    if (hand && find(s, "oFight1HUD") && (*hand)["fields"]["state"] == "PUNCH") punch = f;
  }
  ASSERT_GT(punch, 0) << "no punch on the gamepad's A";
  for (int f = punch + 300; f <= 2600 && count < 0; f += 120)
    if (find(state_after(f), "oBoxersCount")) count = f;
  ASSERT_GT(count, 0) << "the boxer was never knocked down";

  // The same script and seed in the window, a picture every fourth frame.
  ASSERT_EQ(run(count, "--screenshot-every 4 " + quote(shots_ / "frames") + " --screenshot " +
                           quote(shots_ / "count.png"),
                kWindow),
            0)
      << read_file(dir() / "stderr.txt");
  const nlohmann::json window = nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  EXPECT_EQ(window["room"], "lvFight1");
  EXPECT_NE(find(window, "oBoxersCount"), nullptr) << "the window ran differently";
  for (const auto& [frame, name] : {std::pair{kVersus, "versus.png"}, std::pair{punch, "punch.png"}}) {
    char file[32];
    std::snprintf(file, sizeof file, "frame_%06d.png", frame);
    ASSERT_TRUE(fs::exists(shots_ / "frames" / file)) << file;
    fs::copy_file(shots_ / "frames" / file, shots_ / name, fs::copy_options::overwrite_existing);
  }
  rt::Image versus;
  ASSERT_TRUE(rt::image_load_png(shots_ / "versus.png", versus));
  EXPECT_EQ(test::colour_at(versus, 4, 4), rt::c_black) << "the card's black veil";
  rt::Image shot;
  ASSERT_TRUE(rt::image_load_png(shots_ / "count.png", shot));
  EXPECT_EQ(shot.width, 320);
  fs::remove_all(shots_ / "frames");  // the three pictures stay
}

}  // namespace

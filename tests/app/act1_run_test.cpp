// Act 1 played through by the real `game` executable, headless, from a new game: one input script
// from the walk to the PC to the garden. The script is written as the run goes: where the game icon
// jumps to is read from the state dump of the same script stopped at that frame (every run is the
// same run, seeded, cut off earlier), and the next clicks are aimed there. The assertions read the
// state dumps and the save files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/codec.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Clicks on a warning dialog land here: inside it, below wherever the game icon can jump to.
constexpr double kDialogAwayX = 95, kDialogAwayY = 112;

// The player's way through each maze screen: the first key and its length in 20-pixel cells, then
// the next... (the screens' layouts in assets/rooms/PCINTROMAZE*.tmj).
struct Move {
  const char* key;
  int cells;
};
const std::vector<std::vector<Move>> kMazeWays = {
    {{"up", 4}, {"right", 6}, {"down", 3}, {"right", 6}, {"up", 5}},
    {{"right", 5}, {"down", 6}, {"right", 8}},
    {{"up", 2}, {"left", 4}, {"up", 4}, {"left", 8}},
    {{"right", 3}, {"up", 3}, {"right", 4}, {"down", 6}, {"right", 6}},
    {{"up", 5}, {"right", 3}, {"down", 2}, {"right", 3}, {"up", 3}},
    {{"down", 6}, {"right", 4}, {"up", 3}, {"right", 4}, {"down", 3}, {"right", 4}},
    {{"left", 12}, {"down", 3}, {"right", 6}, {"down", 3}},
    {{"right", 3}, {"up", 5}, {"right", 3}, {"down", 5}, {"right", 3}, {"up", 6}},
    {{"right", 13}},
};
const std::vector<std::string> kMazeNext = {"PCINTROMAZE1", "PCINTROMAZE2", "PCINTROMAZE3",
                                            "PCINTROMAZE4", "PCINTROMAZE5", "PCINTROMAZE6",
                                            "PCINTROMAZE7", "PCINTROMAZE8", "PCINTRO1"};

class Act1Run : public ::testing::Test {
 protected:
  // One line of the script at a frame; lines of one frame keep their order.
  void at(long frame, const std::string& line) { lines_.emplace(frame, line); }
  void click(long frame, double x, double y) {
    at(frame, "mouse " + std::to_string(x) + " " + std::to_string(y));
    at(frame, "button 1 down");
    at(frame + 1, "button 1 up");
  }
  // The run of the script so far, stopped after `frames` frames: its state dump. The save files
  // of that run are in save_dir().
  nlohmann::json run(long frames) {
    std::string text;
    for (const auto& [f, l] : lines_) text += std::to_string(f) + " " + l + "\n";
    const fs::path script = tmp_.path() / "act1.txt";
    std::ofstream(script, std::ios::binary) << text;
    save_ = tmp_.path() / ("save" + std::to_string(runs_++));
    const fs::path state = tmp_.path() / "state.json";
    fs::remove(state);
    const std::string cmd = "'" + std::string(GAME_EXECUTABLE) +
                            "' --headless --room PCWALK --seed 7 --frames " +
                            std::to_string(frames) + " --script '" + script.string() +
                            "' --dump-state '" + state.string() + "' --save-dir '" +
                            save_.string() + "' >/dev/null 2>'" +
                            (tmp_.path() / "err.txt").string() + "'";
    const int rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << read_file(tmp_.path() / "err.txt");
    nlohmann::json j = nlohmann::json::parse(read_file(state), nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "no state dump after " << frames << " frames";
    return j;
  }
  const fs::path& save_dir() const { return save_; }

  static const nlohmann::json* first(const nlohmann::json& st, const std::string& cls) {
    for (const auto& i : st["instances"])
      if (i["class"] == cls) return &i;
    return nullptr;
  }
  static bool playing(const nlohmann::json& st, const std::string& sound) {
    for (const auto& v : st["audio"]["voices"])
      if (v["sound"] == sound) return true;
    return false;
  }
  nlohmann::json saved_progress() const {
    return nlohmann::json::parse(read_file(save_ / "save.txt"), nullptr, false);
  }
  nlohmann::json saved_settings() const {
    const auto decoded = rt::base64_decode(read_file(save_ / "settings.txt"));
    if (!decoded) return nlohmann::json();
    return nlohmann::json::parse(*decoded, nullptr, false);
  }

 private:
  test::TempDir tmp_;
  std::multimap<long, std::string> lines_;
  fs::path save_;
  int runs_ = 0;
};

TEST_F(Act1Run, FromTheWalkToThePcToTheGarden) {
  // --- The walk-in: a rumble at each footstep, then the desktop with its checkpoint.
  nlohmann::json st = run(650);
  ASSERT_EQ(st["room"], "PCINTRO");
  {
    const std::vector<long> frames = {9, 70, 131, 192, 253, 303, 353, 403};  // steps 10, 71 ...
    std::vector<long> seen;
    for (const auto& r : st["vibration"])
      if (r["kind"] == "constant") seen.push_back(r["frame"]);
    EXPECT_EQ(seen, frames);
    ASSERT_FALSE(st["vibration"].empty());
    EXPECT_EQ(st["vibration"].back()["kind"], "envelope");
    EXPECT_EQ(st["vibration"].back()["frame"], 599);
  }
  EXPECT_EQ(saved_progress()["deathRoom"], "PCINTRO");
  EXPECT_EQ(saved_settings()["currentAct"], 1);
  EXPECT_EQ(saved_settings()["startGame"], true);

  // --- The shut-down icon unlocks CH1PC; the next visit of the desktop saves it.
  long f = 620;
  click(f, 284, 150);
  f += 20;
  st = run(f);
  ASSERT_NE(first(st, "oPCWarningShut"), nullptr);
  EXPECT_EQ((*first(st, "oSettings"))["fields"]["settings"]["a00"], 1);
  EXPECT_EQ(saved_settings()["a00"], 0);
  click(f, kDialogAwayX, kDialogAwayY);
  f += 5;
  click(f, 40, 40);  // the paint app
  f += 30;
  st = run(f);
  ASSERT_EQ(st["room"], "PCPAINT");
  click(f, 306, 14);  // its exit cell
  f += 10;
  st = run(f);
  ASSERT_EQ(st["room"], "PCINTRO");
  EXPECT_EQ(saved_progress()["deathRoom"], "PCINTRO");
  EXPECT_EQ(saved_settings()["a00"], 1);

  // --- The game icon, eleven clicks, each warning clicked away.
  std::vector<int> counts;
  for (int n = 0; n < 10; ++n) {
    st = run(f);
    const nlohmann::json* icon = first(st, "oBunnyIcon");
    ASSERT_NE(icon, nullptr);
    click(f, (*icon)["x"], (*icon)["y"]);
    f += 2;
    bool settled = false;
    for (int poll = 0; poll < 60 && !settled; ++poll) {
      st = run(f);
      const nlohmann::json* dialog = first(st, "oPCWarning");
      icon = first(st, "oBunnyIcon");
      ASSERT_NE(icon, nullptr);
      const std::string state = (*icon)["fields"]["state"];
      // Each poll is a run from the start, so the waits the icon is known to take are skipped.
      if (dialog) {
        if ((*dialog)["fields"]["progress"].get<double>() >= 1) {
          click(f, kDialogAwayX, kDialogAwayY);
          f += 3;
        } else {
          f += 10;
        }
      } else if ((*icon)["visible"] == true && (state == "NORMAL" || state == "EVIL")) {
        settled = true;
        counts.push_back((*icon)["fields"]["count"]);
      } else if (state == "WARNING_SLOW" || state == "EVIL") {
        f += 350;  // the busy cursor; the evil icon's reveal
      } else if (state == "GLITCH" || state == "GLITCH_EVIL") {
        f += 34;  // the glitch animation
      } else {
        f += 10;
      }
    }
    ASSERT_TRUE(settled) << "click " << n + 1;
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
  const nlohmann::json* evil = first(st, "oBunnyIcon");
  ASSERT_EQ((*evil)["fields"]["state"], "EVIL");
  EXPECT_TRUE(playing(st, "aAmbienceScary"));
  EXPECT_FALSE(playing(st, "aPC"));
  const long last_click = f;
  click(last_click, (*evil)["x"], (*evil)["y"]);
  st = run(last_click + 220);
  EXPECT_EQ(st["room"], "PCINTRO");
  EXPECT_EQ((*first(st, "oBunnyIcon"))["fields"]["count"], 11);
  st = run(last_click + 221);
  ASSERT_EQ(st["room"], "PCINTROMAZE") << "220 frames after the last click";

  // --- The maze: nine screens, each exit with the jingle but the last.
  f = last_click + 221;
  for (size_t k = 0; k < kMazeWays.size(); ++k) {
    SCOPED_TRACE(kMazeNext[k]);
    f += k == 0 ? 160 : 20;  // the butterflies let go after 150 frames, then 10
    const std::vector<Move>& way = kMazeWays[k];
    for (size_t m = 0; m < way.size(); ++m) {
      // The last leg stops a little into the exit, which changes the screen on contact.
      const long len = m + 1 < way.size() ? way[m].cells * 20L : (way[m].cells - 1) * 20L + 8;
      at(f, std::string("key ") + way[m].key + " down");
      at(f + len, std::string("key ") + way[m].key + " up");
      f += len;
    }
    f += 2;
    st = run(f);
    ASSERT_EQ(st["room"], kMazeNext[k]);
    EXPECT_EQ(playing(st, "aJinglePC"), k + 1 < kMazeWays.size());
    EXPECT_TRUE(playing(st, "aAmbienceScary"));
  }

  // --- The rift, the zoom, the cursor out of the PC, the in-fiction title.
  const long rift_click = f + 230;
  click(rift_click, 163, 82);
  st = run(rift_click + 2);
  ASSERT_NE(first(st, "oPCRift"), nullptr);
  EXPECT_EQ((*first(st, "oPCRift"))["fields"]["open"], true);
  EXPECT_FALSE(playing(st, "aAmbienceScary"));
  st = run(rift_click + 950);
  EXPECT_EQ(st["room"], "PCINTRO1");
  st = run(rift_click + 951);
  ASSERT_EQ(st["room"], "PCMOUSE");
  // The cursor pops out, looks around and takes the player on.
  f = rift_click + 951 + 200;
  st = run(f);
  ASSERT_EQ(st["room"], "qmrTitle");
  EXPECT_NE(first(st, "oMouse"), nullptr);

  // --- Start: the button comes 50 frames in; a click on it, the loading screen, the garden.
  click(f + 60, 150, 95);
  st = run(f + 60 + 150 + 60);  // the title's fade is done
  EXPECT_EQ(st["room"], "LOADING");
  // The whole script to its end: the garden's own checkpoint, with act 1's CH1PC kept.
  st = run(f + 60 + 150 + 700);
  EXPECT_EQ(st["room"], "lvGarden");
  EXPECT_EQ(saved_progress()["deathRoom"], "lvGarden");
  EXPECT_EQ(saved_settings()["a00"], 1);
  EXPECT_EQ(saved_settings()["currentAct"], 2);
}

}  // namespace

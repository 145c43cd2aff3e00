// The strand's playground played through by the game, headless, from the ball pit to the
// credits: one input script, written as the run goes. A page-turn press (the "interact" key, or a
// tap of the screen) goes in every few frames all along; where the cursor stands and when Rida is
// free to walk are read from the state of the run at that frame (the game runs in the test, fed
// the script frame by frame), and the next inputs are placed there. At the end the real `game`
// executable replays the whole script once with the same seed: it must end in the same room with
// the same save files.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/script.h"
#include "app/startup.h"
#include "core/globals.h"
#include "runtime/runtime.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

constexpr std::uint64_t kSeed = 7;
constexpr long kPressEvery = 6;  // frames between page-turn presses
constexpr long kLastFrame = 40000;
// How often the end of the run is looked at for the credits, well within their roll.
constexpr long kCreditsPoll = 500;
// Where the pointer rests once the cursor is there, to read the view from the cursor's place.
constexpr double kProbeX = 100, kProbeY = 100;
constexpr double kTouchProbeX = 250, kTouchProbeY = 40;
// The on-screen stick's centre and how far a finger stands from it to walk or crawl.
constexpr double kStickX = 40, kStickY = 135, kStickLean = 22;
constexpr long kFingerAgain = 60;

class StrandRun : public ::testing::TestWithParam<bool> {
 protected:
  bool by_touch() const { return GetParam(); }
  void at(long frame, const std::string& line) { lines_.emplace(frame, line); }
  // A way held from `from` to `to`: the arrow key, or a second finger on the screen's stick, lifted
  // and put back now and then (the stick lets go of a finger while a scene hides it).
  void hold_way(double sx, double sy, long from, long to) {
    const std::string pos =
        std::to_string(static_cast<int>(sx)) + " " + std::to_string(static_cast<int>(sy));
    for (long f = from; f < to; f += kFingerAgain) {
      at(f, "touch " + pos + " down 1");
      at(std::min(to, f + kFingerAgain - 1), "touch " + pos + " up 1");
    }
  }
  // Page-turn presses from a frame on, to the end of any run (or to a frame).
  void press_from(long from, long to = kLastFrame) {
    for (long f = from; f < to; f += kPressEvery) {
      if (by_touch()) {
        at(f, "touch 160 60 down");
        at(f + 1, "touch 160 60 up");
      } else {
        at(f, "key z down");
        at(f + 1, "key z up");
      }
    }
  }
  // The run's state once `frames` frames have run: the game is started on the first call and
  // fed the script's lines frame by frame from where it stands (lines are only ever added for
  // frames still to come).
  nlohmann::json run(long frames, const char* room = "lvPlayground") {
    if (!runtime_) {
      room_ = room;
      save_ = tmp_.path() / "save";
      std::filesystem::create_directories(save_);
      global = Globals{};
      rt::Config config;
      config.save_dir = save_;
      config.seed = kSeed;
      config.asset_roots = app::game_asset_roots();
      runtime_ = std::make_unique<rt::Runtime>(config, rt::make_headless_backend());
      std::string error;
      EXPECT_TRUE(runtime_->open(error)) << error;
      app::load_game_assets();
      runtime_->start(rt::room_get_index(room));
    }
    // The whole script is read as the executable reads it (a click lands where the pointer last
    // went), and the events of the frames still to run are given.
    std::string error;
    const auto events = app::script_parse(script_text(frames), "strand", error);
    EXPECT_TRUE(events.has_value()) << error;
    size_t next = 0;
    while (events && next < events->size() &&
           (*events)[next].frame < static_cast<std::int64_t>(runtime_->frame_number()))
      ++next;
    while (static_cast<long>(runtime_->frame_number()) < frames) {
      const std::int64_t f = runtime_->frame_number();
      for (; events && next < events->size() && (*events)[next].frame == f; ++next)
        rt::input_post((*events)[next].event);
      runtime_->frame();
    }
    frames_ = std::max(frames_, frames);
    return runtime_->dump_state();
  }
  // The script given so far, replayed once by the executable from an empty save folder for as
  // many frames as the run has played: the room it ends in, and whether its save files are the
  // run's own.
  void expect_replay_ends_the_same(const std::string& room_now) {
    const fs::path script = tmp_.path() / "strand.txt";
    std::ofstream(script, std::ios::binary) << script_text(frames_);
    const fs::path replay = tmp_.path() / "replay";
    std::filesystem::create_directories(replay);
    const fs::path state = tmp_.path() / "state.json";
    const std::string cmd =
        "'" + std::string(GAME_EXECUTABLE) + "' --headless --room " + room_ + " --seed " +
        std::to_string(kSeed) + " --frames " + std::to_string(frames_) + " --script '" +
        script.string() + "' --dump-state '" + state.string() + "' --save-dir '" + replay.string() +
        "' >/dev/null 2>'" + (tmp_.path() / "err.txt").string() + "'";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << read_file(tmp_.path() / "err.txt");
    const nlohmann::json j = nlohmann::json::parse(read_file(state), nullptr, false);
    ASSERT_TRUE(j.is_object()) << "no state dump after " << frames_ << " frames";
    EXPECT_EQ(j["room"], room_now);
    for (const char* file : {"save.txt", "settings.txt"})
      EXPECT_EQ(read_file(replay / file), read_file(save_ / file))
          << file << " differs in the replay";
  }
  void TearDown() override { runtime_.reset(); }
  std::string script_text(long frames) const {
    std::string text;
    for (const auto& [f, l] : lines_)
      if (f < frames) text += std::to_string(f) + " " + l + "\n";
    return text;
  }
  static const nlohmann::json* first(const nlohmann::json& st, const std::string& cls) {
    for (const auto& i : st["instances"])
      if (i["class"] == cls) return &i;
    return nullptr;
  }

 private:
  test::TempDir tmp_;
  std::multimap<long, std::string> lines_;
  std::unique_ptr<rt::Runtime> runtime_;
  std::string room_;
  fs::path save_;
  long frames_ = 0;
};

TEST_P(StrandRun, FromTheBallPitToTheCredits) {
  // --- The cursor pops in over the pit; the pointer's probe tells where the view stands.
  long f = 590;
  at(f, "mouse " + std::to_string(kProbeX) + " " + std::to_string(kProbeY));
  f += 10;
  nlohmann::json st = run(f);
  ASSERT_EQ(st["room"], "lvPlayground");
  const nlohmann::json* cursor = first(st, "oMouse");
  const nlohmann::json* pit = first(st, "oCTSBallPit");
  ASSERT_NE(cursor, nullptr);
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ((*pit)["fields"]["state"], "IDLE");
  const double view_x = (*cursor)["x"].get<double>() - kProbeX;
  const double view_y = (*cursor)["y"].get<double>() - kProbeY;
  const int sx = static_cast<int>((*pit)["x"].get<double>() - view_x);
  const int sy = static_cast<int>((*pit)["y"].get<double>() - view_y) - 8;  // on her middle
  // --- The grab: the cursor on her, "interact" (or a tap on her).
  if (by_touch()) {
    at(f, "touch " + std::to_string(sx) + " " + std::to_string(sy) + " down");
    at(f + 1, "touch " + std::to_string(sx) + " " + std::to_string(sy) + " up");
  } else {
    at(f, "mouse " + std::to_string(sx) + " " + std::to_string(sy));
    at(f + 2, "key z down");
    at(f + 3, "key z up");
  }
  f += 10;
  st = run(f);
  ASSERT_EQ((*first(st, "oCTSBallPit"))["fields"]["state"], "GRAB");
  EXPECT_EQ(first(st, "oMouse"), nullptr);
  press_from(f);
  // --- Out of the pit: the scene read, Rida free.
  bool free = false;
  for (int poll = 0; poll < 10 && !free; ++poll) {
    f += 150;
    st = run(f);
    const nlohmann::json* rida = first(st, "oPlayer");
    free = rida && !first(st, "oTextBallPit") && !first(st, "oCTSBallPit") &&
           (*rida)["fields"]["idle"] == false;
  }
  ASSERT_TRUE(free);
  // --- Right, past the footsteps to the stranger; once he holds her, "down" for the tunnel.
  bool met = false;
  if (!by_touch()) at(f, "key right down");
  for (int poll = 0; poll < 12 && !met; ++poll) {
    if (by_touch()) hold_way(kStickX + kStickLean, kStickY, f, f + 400);
    f += 400;
    st = run(f);
    met = first(st, "oCTSAragor") != nullptr;
  }
  ASSERT_TRUE(met);
  EXPECT_EQ((*first(st, "oPlayer"))["fields"]["flashlight"], true);
  if (by_touch()) {
    hold_way(kStickX, kStickY + kStickLean, f + 1, kLastFrame);
  } else {
    at(f, "key right up");
    at(f + 1, "key down down");
  }
  // --- The rest plays by itself and the presses: the outburst, the flashback, the tunnel, the
  // creature, the victims' film and back, the last words, the black, the credits (read while
  // they roll: they go on to the main menu by themselves).
  for (long g = f; g < kLastFrame && st["room"] != "CREDITS";) {
    g = std::min(kLastFrame, g + kCreditsPoll);
    st = run(g);
  }
  EXPECT_EQ(st["room"], "CREDITS");
  expect_replay_ends_the_same("CREDITS");
}

// The strand's opening the same way: the photo album's narration read, the controls screen, and
// Rida woken in her bed with the cursor, her wake-up scene read, up with her flashlight; by keys
// and the pointer, and by the screen alone.
class StrandOpening : public StrandRun {};

TEST_P(StrandOpening, FromThePhotoAlbumToRidaUp) {
  long f = 0;
  nlohmann::json st;
  bool home = false;
  for (int poll = 0; poll < 30 && !home; ++poll) {
    press_from(f + 1, f + 500);
    f += 500;
    st = run(f, "lvPhotoIntro");
    home = st["room"] == "lvHouse";
  }
  ASSERT_TRUE(home);
  EXPECT_EQ(first(st, "oTextIntro"), nullptr);
  bool cursor_in = false;
  for (int poll = 0; poll < 10 && !cursor_in; ++poll) {
    f += 100;
    // The probe: the pointer (or a finger, which the cursor takes) rests on a known point. A
    // finger's probe is a tap, so it lands away from the bed: a tap on Rida wakes her at once.
    const std::string probe =
        by_touch() ? std::to_string(kTouchProbeX) + " " + std::to_string(kTouchProbeY)
                   : std::to_string(kProbeX) + " " + std::to_string(kProbeY);
    if (by_touch()) {
      at(f - 5, "touch " + probe + " down");
      at(f - 4, "touch " + probe + " up");
    } else {
      at(f - 5, "mouse " + probe);
    }
    st = run(f, "lvPhotoIntro");
    cursor_in = first(st, "oMouse") != nullptr;
  }
  ASSERT_TRUE(cursor_in);
  const nlohmann::json* cursor = first(st, "oMouse");
  const nlohmann::json* bed = first(st, "oHouseCTS");
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ((*bed)["sprite"], "sPlayerSleep");
  const double px = by_touch() ? kTouchProbeX : kProbeX, py = by_touch() ? kTouchProbeY : kProbeY;
  const int sx = static_cast<int>((*bed)["x"].get<double>() - ((*cursor)["x"].get<double>() - px));
  const int sy = static_cast<int>((*bed)["y"].get<double>() - ((*cursor)["y"].get<double>() - py));
  // The cursor on her and the button held (a finger held on her, on the screen alone).
  if (by_touch()) {
    at(f, "touch " + std::to_string(sx) + " " + std::to_string(sy) + " down");
    at(f + 20, "touch " + std::to_string(sx) + " " + std::to_string(sy) + " up");
  } else {
    at(f, "mouse " + std::to_string(sx) + " " + std::to_string(sy));
    at(f + 2, "button 1 down");
    at(f + 20, "button 1 up");
  }
  press_from(f + 25);
  bool up = false;
  for (int poll = 0; poll < 12 && !up; ++poll) {
    f += 150;
    st = run(f, "lvPhotoIntro");
    up = first(st, "oPlayer") != nullptr && first(st, "oTextHouse") == nullptr;
  }
  ASSERT_TRUE(up);
  EXPECT_EQ(st["room"], "lvHouse");
  EXPECT_NE(first(st, "oFlashlight"), nullptr);
  EXPECT_EQ((*first(st, "oHouseCTS"))["sprite"], "sPlayerWakeEnd");
  expect_replay_ends_the_same("lvHouse");
}

INSTANTIATE_TEST_SUITE_P(Strand, StrandRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "byTouch" : "byKeys");
                         });
INSTANTIATE_TEST_SUITE_P(Strand, StrandOpening, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "byTouch" : "byKeys");
                         });

}  // namespace

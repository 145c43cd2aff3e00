// The real `game` executable, run headless the way bug reports and CI run it: a scripted walk in a
// test room, the state dump and the screenshot it leaves, and the ways a run is refused.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/codec.h"
#include "runtime/surface.h"
#include "support/harness.h"
#include "support/param_name.h"
#include "support/x_display.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScriptedRoom = fs::path(TEST_DATA_DIR) / "rooms" / "scripted.tmj";
constexpr double kProbeStartX = 100, kProbeStartY = 80;  // where scripted.tmj places the probe

std::string quote(const fs::path& p) {
  return "'" + p.string() + "'";
}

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

// Width and height from a PNG's header (signature, then the IHDR chunk).
bool png_size(const fs::path& p, std::uint32_t& w, std::uint32_t& h) {
  const std::string d = read_file(p);
  if (d.size() < 24 || d.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || d.compare(12, 4, "IHDR") != 0)
    return false;
  auto be32 = [&](size_t at) {
    return (std::uint32_t(std::uint8_t(d[at])) << 24) |
           (std::uint32_t(std::uint8_t(d[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(d[at + 2])) << 8) | std::uint32_t(std::uint8_t(d[at + 3]));
  };
  w = be32(16);
  h = be32(20);
  return true;
}

struct RunResult {
  int status = -1;
  std::string err;
};

class GameRun : public ::testing::Test {
 protected:
  fs::path dir() const { return tmp_.path(); }

  // Runs the game with the given arguments (and environment prefix), capturing stderr.
  RunResult run(const std::string& args, const std::string& env = "") {
    const fs::path err = dir() / "stderr.txt";
    const std::string cmd =
        env + " " + quote(GAME_EXECUTABLE) + " " + args + " >/dev/null 2>" + quote(err);
    const int rc = std::system(cmd.c_str());
    RunResult r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.err = read_file(err);
    return r;
  }

  // A headless run of the scripted room with a script; returns the state dump.
  nlohmann::json run_scripted(const std::string& script, long frames) {
    write_file(dir() / "input.txt", script);
    const RunResult r =
        run("--headless --room-file " + quote(kScriptedRoom) + " --script " +
            quote(dir() / "input.txt") + " --frames " + std::to_string(frames) + " --dump-state " +
            quote(dir() / "state.json") + " --screenshot " + quote(dir() / "last.png") +
            " --save-dir " + quote(dir() / "save") + " --seed 7");
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  }

  static const nlohmann::json* probe_of(const nlohmann::json& state) {
    if (!state.contains("instances")) return nullptr;
    for (const auto& i : state["instances"])
      if (i.value("class", "") == "oDevProbe") return &i;
    return nullptr;
  }

 private:
  test::TempDir tmp_;
};

TEST_F(GameRun, ScriptedRunDumpsTheStateAndTheLastFrame) {
  const nlohmann::json state = run_scripted(
      "# right for 10 frames, then down for 5\n"
      "0 key right down\n"
      "10 key right up\n"
      "10 key down down\n"
      "15 key down up\n",
      20);
  ASSERT_FALSE(state.is_discarded()) << "the state dump is not JSON";
  EXPECT_EQ(state["room"], "scripted");
  EXPECT_EQ(state["frame"], 20);
  ASSERT_EQ(state["instances"].size(), 1u) << state.dump(2);
  const nlohmann::json& p = state["instances"][0];
  EXPECT_EQ(p["class"], "oDevProbe");
  EXPECT_TRUE(p["id"].is_number_integer());
  EXPECT_DOUBLE_EQ(p["x"].get<double>(), kProbeStartX + 20);
  EXPECT_DOUBLE_EQ(p["y"].get<double>(), kProbeStartY + 10);
  EXPECT_TRUE(p["depth"].is_number());
  EXPECT_EQ(p["layer"], "Instances");
  EXPECT_EQ(p["visible"], true);
  EXPECT_EQ(p["sprite"], "sHand");
  EXPECT_TRUE(p["frame"].is_number());

  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(png_size(dir() / "last.png", w, h)) << "no PNG screenshot";
  EXPECT_EQ(w, 320u);
  EXPECT_EQ(h, 180u);
}

struct WalkCase {
  const char* name;
  std::string script;
  long frames;
  double x, y;  // the probe's final position
};

TEST_F(GameRun, TheProbeFollowsTheScriptFrameByFrame) {
  const std::vector<WalkCase> cases = {
      {"no input", "", 5, kProbeStartX, kProbeStartY},
      // An event stamped F is seen by frame F: held from frame 0 to 2 is three frames of walking.
      {"held three frames", "0 key left down\n3 key left up\n", 10, kProbeStartX - 6, kProbeStartY},
      {"two keys at once", "0 key left down\n0 key up down\n", 4, kProbeStartX - 8,
       kProbeStartY - 8},
      {"still held at the end", "2 key right down\n", 5, kProbeStartX + 6, kProbeStartY},
      {"pressed in the last frame", "4 key down down\n", 5, kProbeStartX, kProbeStartY + 2},
      {"pressed after the run", "9 key down down\n", 5, kProbeStartX, kProbeStartY},
      {"click jumps to the pointer", "3 mouse 200 40\n3 button 1 down\n4 button 1 up\n", 6, 200,
       40},
      {"click then walk",
       "1 mouse 50 60\n1 button 1 down\n2 button 1 up\n2 key right down\n"
       "7 key right up\n",
       10, 60, 60},
      {"right button does not jump", "1 mouse 50 60\n1 button 2 down\n", 3, kProbeStartX,
       kProbeStartY},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    const nlohmann::json state = run_scripted(c.script, c.frames);
    const nlohmann::json* p = probe_of(state);
    ASSERT_NE(p, nullptr) << state.dump(2);
    EXPECT_EQ(state["frame"], c.frames);
    EXPECT_DOUBLE_EQ((*p)["x"].get<double>(), c.x);
    EXPECT_DOUBLE_EQ((*p)["y"].get<double>(), c.y);
  }
}

TEST_F(GameRun, ScreenshotEveryKFramesNamesFilesByFrame) {
  const RunResult r =
      run("--headless --room-file " + quote(kScriptedRoom) + " --frames 5 --screenshot-every 2 " +
          quote(dir() / "shots") + " --save-dir " + quote(dir() / "save"));
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(dir() / "shots"))
    files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  const std::vector<std::string> expected = {"frame_000000.png", "frame_000002.png",
                                             "frame_000004.png"};
  EXPECT_EQ(files, expected);
  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(png_size(dir() / "shots" / "frame_000004.png", w, h));
  EXPECT_EQ(w, 320u);
  EXPECT_EQ(h, 180u);
}

// Frame hashes let two builds be compared frame by frame: one line per frame, the same run gives
// the same lines, and a run whose picture moves differently gives other lines.
TEST_F(GameRun, FrameHashesGiveOneLinePerFrameThatRepeatsWithTheRun) {
  constexpr long kFrames = 12;
  auto hashes = [&](const std::string& script, const std::string& name) {
    write_file(dir() / (name + ".txt"), script);
    const RunResult r = run("--headless --room-file " + quote(kScriptedRoom) + " --script " +
                            quote(dir() / (name + ".txt")) + " --frames " +
                            std::to_string(kFrames) + " --frame-hashes " +
                            quote(dir() / (name + ".hashes")) + " --save-dir " +
                            quote(dir() / "save") + " --seed 7");
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(read_file(dir() / (name + ".hashes")));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  };
  const std::vector<std::string> walk = hashes("0 key right down\n8 key right up\n", "walk");
  ASSERT_EQ(walk.size(), static_cast<size_t>(kFrames));
  for (long f = 0; f < kFrames; ++f) {
    const std::string& l = walk[static_cast<size_t>(f)];
    const std::string number = std::to_string(f) + " ";
    EXPECT_EQ(l.compare(0, number.size(), number), 0) << l;
    EXPECT_EQ(l.size(), number.size() + 16) << l;
  }
  EXPECT_NE(walk[1], walk[7]) << "the probe walks between these frames";
  EXPECT_EQ(hashes("0 key right down\n8 key right up\n", "again"), walk);
  EXPECT_NE(hashes("0 key down down\n8 key down up\n", "down"), walk);
}

TEST_F(GameRun, BadScriptLineStopsTheRunBeforeItStarts) {
  write_file(dir() / "bad.txt", "0 key right down\n# fine so far\n5 key rigth up\n");
  const RunResult r = run("--headless --room-file " + quote(kScriptedRoom) +
                          " --frames 10 --script " + quote(dir() / "bad.txt") + " --dump-state " +
                          quote(dir() / "state.json") + " --save-dir " + quote(dir() / "save"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find((dir() / "bad.txt").string() + ":3:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("5 key rigth up"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(dir() / "state.json")) << "the game ran despite the bad script";
}

TEST_F(GameRun, RefusedCommandsExitWithStatusTwoAndSayWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--headless", "--headless needs --frames"},
      {"--frames 0", "--frames needs a whole number"},
      {"--bogus", "unknown option '--bogus'"},
      {"--headless --frames 1 --room noSuchRoom", "unknown room 'noSuchRoom'"},
      {"--headless --frames 1 --room-file /nonexistent/room.tmj", "/nonexistent/room.tmj"},
      {"--headless --frames 1 --script /nonexistent/in.txt", "/nonexistent/in.txt"},
      // A device never ends; a folder once ran as a script of no input and exited 0.
      {"--headless --frames 1 --script /dev/zero", "/dev/zero: not a plain file"},
      {"--headless --frames 1 --script /tmp", "/tmp: not a plain file"},
      // Else the run would silently use the player's real save folder.
      {"--headless --frames 1 --save-dir ''", "--save-dir needs a path"},
  };
  for (const auto& [args, why] : cases) {
    SCOPED_TRACE(args);
    const RunResult r = run(args + " --save-dir " + quote(dir() / "save"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
  }
}

// Options taken, but likely not as meant, are said once each on stderr, and the run goes on.
TEST_F(GameRun, AnEmptyRoomAndAMissingAssetFolderAreEachAWarning) {
  const RunResult r = run("--headless --frames 3 --room '' --assets /nonexistent/assets --save-dir " +
                          quote(dir() / "save"));
  EXPECT_EQ(r.status, 0) << r.err;
  for (const std::string line :
       {"game: warning: --room names no room; starting in the first room\n",
        "game: warning: --assets: no folder /nonexistent/assets; using the game's own assets only\n"}) {
    const size_t at = r.err.find(line);
    EXPECT_NE(at, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(line, at + 1), std::string::npos) << "said twice: " << r.err;
  }
}

// A damaged shipped asset was said in the debug log only. Each is a warning on stderr, once per
// file, however often the game comes back to it: a PNG, an Ogg and the locale table, over the
// logos of a normal start.
TEST_F(GameRun, ADamagedAssetIsAWarningOnStderrOncePerFile) {
  const fs::path assets = dir() / "assets";
  fs::create_directories(assets / "sprites");
  fs::create_directories(assets / "sounds");
  write_file(assets / "sprites" / "sLogoIntro.png", "\x89PNG\r\n\x1a\n and then nothing a PNG holds");
  write_file(assets / "sounds" / "aVardelIntro.ogg", "OggS but not a stream");
  write_file(assets / "locale.csv", read_file(fs::path(GAME_ASSET_DIR) / "locale.csv") +
                                        "brokenRow,\"an open quote\n");
  const RunResult r = run("--headless --frames 200 --assets " + quote(assets) + " --save-dir " +
                          quote(dir() / "save"));
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> files = {(assets / "sprites" / "sLogoIntro.png").string(),
                                          (assets / "sounds" / "aVardelIntro.ogg").string(),
                                          "translations: "};
  for (const std::string& said : files) {
    const size_t at = r.err.find(said);
    EXPECT_NE(at, std::string::npos) << said << " not said on stderr: " << r.err;
    EXPECT_EQ(r.err.find(said, at + 1), std::string::npos) << said << " said twice: " << r.err;
  }
}

// The README's `--room lvGarden` over a saved game: the garden's checkpoint saves at its first
// frame, which must not write the defaults over the player's files. Run from the test folder with
// a relative --save-dir, which is the working directory's.
TEST_F(GameRun, StartingInTheGardenKeepsTheSavedGameAndSettings) {
  fs::create_directories(dir() / "save");
  nlohmann::json settings = {{"coins", 500},      {"c03", 1},         {"a07", 1},
                             {"language", "French"}, {"playtimeHours", 3}, {"currentAct", 5},
                             {"f10", 2},          {"sfxVol", 0.25}};
  write_file(dir() / "save" / "settings.txt", rt::base64_encode(settings.dump()));
  nlohmann::json progress = {{"deathRoom", "lvGardenWell2"}, {"handName", "Bob"}, {"handFish", 12},
                             {"handShovel", 2},              {"cutscene", 0},    {"key", 1},
                             {"handEntrance", 1},            {"afterFight", false},
                             {"foundHandSight", true},       {"ironPunchDoor", true},
                             {"handLabyrinthMap", 0},        {"handWoodsKey", false}};
  for (int n = 1; n <= 8; ++n) progress["handLMap" + std::to_string(n)] = 0;
  for (int n = 1; n <= 20; ++n) {
    char k[8];
    std::snprintf(k, sizeof k, "q%02d", n);
    progress[k] = n == 1 ? 1 : 0;
  }
  write_file(dir() / "save" / "save.txt", progress.dump());

  const RunResult r =
      run("--headless --room lvGarden --frames 30 --save-dir save", "cd " + quote(dir()) + " &&");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json saved =
      nlohmann::json::parse(read_file(dir() / "save" / "save.txt"), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved["deathRoom"], "lvGarden");  // the garden's own checkpoint
  EXPECT_EQ(saved["handName"], "Bob");
  EXPECT_EQ(saved["handFish"], 12);
  EXPECT_EQ(saved["handShovel"], 2);
  EXPECT_EQ(saved["q01"], 1);
  const auto decoded = rt::base64_decode(read_file(dir() / "save" / "settings.txt"));
  ASSERT_TRUE(decoded.has_value());
  const nlohmann::json held = nlohmann::json::parse(*decoded, nullptr, false);
  ASSERT_TRUE(held.is_object());
  EXPECT_EQ(held.size(), 180u);  // written whole, by the garden's save
  EXPECT_EQ(held["coins"], 500);
  EXPECT_EQ(held["c03"], 1);
  EXPECT_EQ(held["a07"], 1);
  EXPECT_EQ(held["f10"], 2);
  EXPECT_EQ(held["sfxVol"], 0.25);
  EXPECT_EQ(held["language"], "French");
  EXPECT_EQ(held["playtimeHours"], 3);
  EXPECT_EQ(held["currentAct"], 2);  // the garden is act 2
  EXPECT_EQ(held["startGame"], true);
}

// Placeholder sprites are drawn without names; --labels writes them on (a developer's view of
// which sprite is which). The same frame of the garden, both ways.
TEST_F(GameRun, LabelsWriteTheNamesOnThePlaceholders) {
  auto shot = [&](const std::string& extra, const char* file) {
    const RunResult r = run("--headless --room lvGarden --frames 20 --seed 3 --save-dir save " +
                                extra + " --screenshot " + file,
                            "cd " + quote(dir()) + " &&");
    EXPECT_EQ(r.status, 0) << r.err;
    rt::Image img;
    EXPECT_TRUE(rt::image_load_png(dir() / file, img));
    return img;
  };
  const rt::Image plain = shot("", "plain.png");
  const rt::Image labelled = shot("--labels", "labels.png");
  ASSERT_EQ(plain.pixels.size(), labelled.pixels.size());
  ASSERT_FALSE(plain.pixels.empty());
  int differ = 0;
  for (size_t i = 0; i < plain.pixels.size(); ++i) differ += plain.pixels[i] != labelled.pixels[i];
  EXPECT_GT(differ, 20) << "the names show only with --labels";
  EXPECT_EQ(shot("", "plain_again.png").pixels, plain.pixels) << "a run repeats exactly";
}

// Started with --room on the PC's desktop, the run has its controller first in the instance list,
// where a run from the start has it, so the cursor it moves is where the mouse is before the
// desktop's icons look at it: a click on the photo icon on the frame the mouse gets there opens
// its dialog. With the controller made after the icons, the photo saw the cursor at its old place
// on that frame and the click was lost.
TEST_F(GameRun, StartedOnThePcDesktopTheCursorMovesBeforeTheIconsLook) {
  constexpr int kClickFrame = 20;
  write_file(dir() / "click.txt", std::to_string(kClickFrame) + " mouse 280 40\n" +
                                      std::to_string(kClickFrame) + " button 1 down\n" +
                                      std::to_string(kClickFrame + 1) + " button 1 up\n");
  const RunResult r = run("--headless --room PCINTRO --seed 3 --frames " +
                              std::to_string(kClickFrame + 3) + " --script " +
                              quote(dir() / "click.txt") + " --dump-state " +
                              quote(dir() / "state.json") + " --save-dir " + quote(dir() / "save"),
                          "");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json state =
      nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  ASSERT_FALSE(state["instances"].empty());
  EXPECT_EQ(state["instances"][0]["class"], "oSettings");
  int controllers = 0;
  bool photo_open = false;
  for (const nlohmann::json& i : state["instances"]) {
    controllers += i["class"] == "oSettings";
    photo_open = photo_open || i["class"] == "oPCWarningPhoto";
  }
  EXPECT_EQ(controllers, 1);
  EXPECT_TRUE(photo_open) << "the click on the photo icon was lost";
}

// A window size no display holds (40000 wide used to end in an X error): in a real window it is
// kept to the display's size, with its shape. SDL's offscreen driver has a display of its own.
TEST_F(GameRun, AStoredWindowTooBigForTheDisplayIsKeptToIt) {
  fs::create_directories(dir() / "save");
  const nlohmann::json huge = {{"windowWidth", 40000}, {"windowHeight", 22500}};
  write_file(dir() / "save" / "settings.txt", rt::base64_encode(huge.dump()));
  const RunResult r =
      run("--frames 22 --room rmStart --dump-state " + quote(dir() / "state.json") +
              " --save-dir " + quote(dir() / "save"),
          "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json state =
      nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  const nlohmann::json* fields = nullptr;
  for (const auto& i : state["instances"])
    if (i["class"] == "oSettings") fields = &i["fields"];
  ASSERT_NE(fields, nullptr) << state.dump(1);
  const int w = (*fields)["settings"]["windowWidth"], h = (*fields)["settings"]["windowHeight"];
  EXPECT_GE(w, 320);
  EXPECT_LE(w, 7680);
  EXPECT_LT(w, 40000);
  EXPECT_NEAR(static_cast<double>(w) / h, 16.0 / 9.0, 0.01);
}

struct FirstRun {
  const char* name;
  bool window;  // on a virtual X display of the test's own, else headless
};
std::string RowName(const FirstRun& r) { return r.name; }
void PrintTo(const FirstRun& r, std::ostream* os) { *os << RowName(r); }

class FirstRuns : public GameRun, public ::testing::WithParamInterface<FirstRun> {};

// A player's first run from an empty save folder: the terminal stays quiet (nothing there reads
// as a failure) and the game's own chatter goes to the log. Headless it goes through the
// language, the controls and the cursor setup; in a window (paced, so a second only) it opens
// the window on the display, with a sound device, and starts.
TEST_P(FirstRuns, SayNothingOnStandardError) {
  std::string args = "--save-dir " + quote(dir() / "save") + " --log " + quote(dir() / "game.log") +
                     " --dump-state " + quote(dir() / "state.json") + " --seed 7";
  std::string env;
  const char* room = "CURSORSETUP";
  xdisplay::VirtualDisplay display;
  if (GetParam().window) {
    std::string why;
    if (!xdisplay::VirtualDisplay::available(why)) GTEST_SKIP() << "no virtual display: " << why;
    ASSERT_TRUE(display.start(why)) << why;
    env = "DISPLAY=" + display.name() +
          " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
    args += " --frames 60";
    room = "LOGO";
  } else {
    write_file(dir() / "first.txt",
               "700 key z down\n701 key z up\n800 key x down\n801 key x up\n");
    args += " --headless --frames 900 --script " + quote(dir() / "first.txt");
  }
  const RunResult r = run(args, env);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const nlohmann::json state =
      nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  EXPECT_EQ(state.value("room", ""), room) << "the first run's road was not walked";
  EXPECT_NE(read_file(dir() / "game.log"), "") << "the log holds what the terminal does not";
}

INSTANTIATE_TEST_SUITE_P(Players, FirstRuns,
                         ::testing::Values(FirstRun{"Headless", false},
                                           FirstRun{"InAWindow", true}),
                         test::NameRows());

TEST_F(GameRun, HelpListsTheOptions) {
  const fs::path out = dir() / "help.txt";
  const int rc = std::system((quote(GAME_EXECUTABLE) + " --help >" + quote(out)).c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
  const std::string help = read_file(out);
  EXPECT_NE(help.find("--headless"), std::string::npos) << help;
  EXPECT_NE(help.find("--script"), std::string::npos) << help;
}

TEST_F(GameRun, WindowedWithoutADisplaySaysToUseHeadless) {
  const RunResult r = run("--frames 1 --save-dir " + quote(dir() / "save"),
                          "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_NE(r.status, 0);
  EXPECT_NE(r.status, -1) << "the game crashed instead of exiting";
  EXPECT_NE(r.err.find("no display available"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

// SDL's offscreen driver, asked for by name, gives the SDL backend a window nobody sees: the
// windowed path (poll, present, pacing) then runs on machines without a display. A few frames
// only, since the window's pacing makes them take real time. Leak checks are off for this child:
// the EGL and X libraries SDL loads keep allocations past their unloading, which the sanitizer
// build would report against us.
TEST_F(GameRun, WindowedRunPlaysTheScriptLikeAHeadlessOne) {
  write_file(dir() / "input.txt",
             "0 key right down\n3 key right up\n3 mouse 10 20\n4 key up down\n");
  const RunResult r =
      run("--frames 6 --room-file " + quote(kScriptedRoom) + " --script " +
              quote(dir() / "input.txt") + " --dump-state " + quote(dir() / "state.json") +
              " --screenshot " + quote(dir() / "last.png") + " --save-dir " + quote(dir() / "save"),
          "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json state =
      nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  const nlohmann::json* p = probe_of(state);
  ASSERT_NE(p, nullptr) << state.dump(2);
  EXPECT_EQ(state["frame"], 6);
  EXPECT_DOUBLE_EQ((*p)["x"].get<double>(), kProbeStartX + 6);
  EXPECT_DOUBLE_EQ((*p)["y"].get<double>(), kProbeStartY - 4);
  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(png_size(dir() / "last.png", w, h));
  EXPECT_EQ(w, 320u);
  EXPECT_EQ(h, 180u);
}

// The garden sign in the window: the Hand walks into the sign's zone, "interact" opens the examine
// box, and the screenshot is taken while its first line is typing.
TEST_F(GameRun, WindowedGardenSignBoxTypesItsLine) {
  write_file(dir() / "sign.txt",
             "0 key left down\n0 key up down\n45 key left up\n45 key up up\n"
             "50 key z down\n51 key z up\n");
  const RunResult r =
      run("--frames 110 --room lvGardenDay1 --script " + quote(dir() / "sign.txt") +
              " --dump-state " + quote(dir() / "state.json") + " --screenshot " +
              quote(dir() / "sign.png") + " --save-dir " + quote(dir() / "save"),
          "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"");
  ASSERT_EQ(r.status, 0) << r.err;
  const nlohmann::json state =
      nlohmann::json::parse(read_file(dir() / "state.json"), nullptr, false);
  const nlohmann::json* box = nullptr;
  for (const nlohmann::json& i : state["instances"])
    if (i["class"] == "oTextBoxSimple1") box = &i;
  ASSERT_NE(box, nullptr) << "no box open";
  const nlohmann::json& f = (*box)["fields"];
  EXPECT_EQ(f["page"], 0);
  EXPECT_GT(f["charcount"].get<double>(), 5);
  EXPECT_FALSE(f["skip"].get<bool>());
  std::uint32_t w = 0, h = 0;
  ASSERT_TRUE(png_size(dir() / "sign.png", w, h));
  EXPECT_EQ(w, 320u);
}

}  // namespace

/*
 * Builds the game runtime afresh for each test and drives it by hand. SetUp makes a temporary save
 * directory and then a runtime on it, headless or with an SDL window, and TearDown undoes the two
 * in reverse. The input helpers only post events; nothing in the game moves until step() runs a
 * frame. A road test goes through start_in_game_room(), which loads the game's assets, runs a
 * controller room past its start-up load and then enters the named room.
 */
#include "support/harness.h"
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/startup.h"
#include "core/build_platform.h"
#include "core/globals.h"

#include "runtime/curves.h"
#include "runtime/audio.h"
#include "runtime/log.h"

#include <atomic>
#include <cstdlib>
#include <random>

#include <unistd.h>

namespace test {

// The process id keeps test processes running side by side apart, and the counter keeps
// directories within one process apart.
TempDir::TempDir() {
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ec;
    // create_directory answers false for a directory that already exists, so one left by an
    // earlier process with the same id is passed over and the next number tried.
    if (std::filesystem::create_directory(path_, ec)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {
#if defined(__SANITIZE_ADDRESS__)
bool lsan_paused = false;  // a windowed test pauses leak checks from its window's opening on
#endif
}  // namespace

void RuntimeTest::SetUp() {
  PlatformSetForTests(kBuildPlatform);  // a test that takes another platform's branches says so
  save_dir_ = std::make_unique<TempDir>();
  rt::Config cfg;
  cfg.save_dir = save_dir_->path();
  // A fixed seed, so that random choices come out the same on every run.
  cfg.seed = 1;
  cfg.asset_roots = {GAME_ASSET_DIR, GAME_GENERATED_ASSET_DIR};
  if (!windowed()) {
    runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_headless_backend());
    return;
  }
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
#if defined(__SANITIZE_ADDRESS__)
  // The window's drivers keep allocations of their own until the process ends; they are not
  // ours to free, and the same game code is checked for leaks by the headless tests.
  __lsan_disable();
  lsan_paused = true;
#endif
  // The driver variables must be set before this. They are set without overwriting, so a driver
  // already named in the environment wins.
  runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_sdl_backend());
  std::string error;
  // A failure here skips the test's body, but GoogleTest still calls TearDown, so the leak checks
  // paused above are resumed.
  ASSERT_TRUE(runtime_->open(error)) << "no window: " << error;
}

void RuntimeTest::TearDown() {
  // The runtime goes first because it was set up to save into the directory removed next.
  runtime_.reset();
  save_dir_.reset();
#if defined(__SANITIZE_ADDRESS__)
  // Each pause needs exactly one matching resume: the sanitizer ends the process on an unmatched
  // __lsan_enable().
  if (lsan_paused) __lsan_enable();
  lsan_paused = false;
#endif
}

void load_game_manifests() {
  rt::sprite_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sprites.json");
  rt::font_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "fonts.json");
  rt::sound_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "sounds.json");
  rt::curve_manifest_load(std::filesystem::path(GAME_ASSET_DIR) / "curves.json");
}

rt::RoomDef controller_room_def(const std::string& name, bool mouse_layer) {
  rt::RoomDef def;
  def.name = name;
  rt::LayerDef inst;
  inst.name = "Instances";
  def.layers.push_back(inst);
  if (mouse_layer) {
    rt::LayerDef mouse;
    mouse.name = "Mouse";
    mouse.depth = -10;
    def.layers.push_back(mouse);
  }
  rt::PlacedInstance p;
  p.object = "oSettings";
  p.layer = "Instances";
  def.instances.push_back(p);
  return def;
}

void RuntimeTest::load_asset_manifests() {
  load_game_manifests();
}

rt::Room RuntimeTest::make_room(const std::string& name, std::vector<LayerSpec> layers, int width,
                                int height) {
  rt::RoomDef def;
  def.name = name;
  def.width = width;
  def.height = height;
  for (const LayerSpec& l : layers) {
    rt::LayerDef d;
    d.name = l.name;
    d.depth = l.depth;
    d.kind = l.kind;
    def.layers.push_back(d);
  }
  return rt::room_add(std::move(def));
}

void RuntimeTest::start_in_game_room(const std::string& room) {
  // The controller's start-up load of the player's files runs at frame 10.
  constexpr int kStartUpLoadFrames = 11;
  // The globals outlive a single test, so whatever an earlier one left in them is wiped before
  // anything loads.
  global = Globals{};
  ASSERT_TRUE(app::load_game_assets());
  const rt::Room r = rt::room_get_index(room);
  ASSERT_TRUE(r.valid() && rt::room_def(r)) << room << " is not a room of the game";
  start(rt::room_add(controller_room_def("rmRoadStart", false)));
  step(kStartUpLoadFrames);
  rt::log_clear();  // what the log says from here on is the room's
  rt::room_goto(r);
  // The change of room is checked only after a frame has run.
  step(1);
  ASSERT_EQ(rt::room_get_name(rt::room()), room);
}

void RuntimeTest::step(int n) {
  for (int i = 0; i < n; ++i) {
    runtime_->frame();
    if (windowed()) runtime_->backend().present(runtime_->screen());
    // Releases are posted after the frame, so the next one sees them. With tap(k) and step(2),
    // frame 1 sees the key go down and frame 2 sees it go up.
    for (rt::Key k : release_next_) release(k);
    release_next_.clear();
  }
}

namespace {
void post_key(rt::Key k, bool down) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::Key;
  e.code = static_cast<int>(k);
  e.down = down;
  rt::input_post(e);
}
}  // namespace

void RuntimeTest::press(rt::Key k) { post_key(k, true); }
void RuntimeTest::release(rt::Key k) { post_key(k, false); }
void RuntimeTest::tap(rt::Key k) {
  press(k);
  release_next_.push_back(k);
}

void RuntimeTest::mouse_move(double x, double y) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::MouseMove;
  e.x = x;
  e.y = y;
  rt::input_post(e);
}

void RuntimeTest::mouse_button(int button, bool down, double x, double y) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::MouseButton;
  e.code = button;
  e.down = down;
  e.x = x;
  e.y = y;
  rt::input_post(e);
}

void RuntimeTest::touch(int finger, bool down, double x, double y) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::Touch;
  e.code = finger;
  e.down = down;
  e.x = x;
  e.y = y;
  rt::input_post(e);
}

void RuntimeTest::pad_button(rt::PadButton b, bool down, int pad) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::PadButton;
  e.code = static_cast<int>(b);
  e.down = down;
  e.device = pad;
  rt::input_post(e);
}

void RuntimeTest::pad_axis(rt::PadAxis a, double value, int pad) {
  rt::InputEvent e;
  e.type = rt::InputEvent::Type::PadAxis;
  e.code = static_cast<int>(a);
  e.value = value;
  e.device = pad;
  rt::input_post(e);
}

std::vector<std::string> MissingAssetLines() {
  std::vector<std::string> out;
  // The text searched for is a piece of the log's own message and has to follow its wording, or
  // nothing matches.
  for (const std::string& l : rt::log_lines())
    if (l.find("\" is not in the manifest (asked by ") != std::string::npos) out.push_back(l);
  return out;
}

}  // namespace test

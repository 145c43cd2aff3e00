// The boot route in a real window (SDL's offscreen video driver, so no display is needed): from
// the first frame to the main menu, with a screenshot of each screen on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/startup.h"
#include "core/globals.h"
#include "runtime/backend.h"
#include "runtime/codec.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/surface.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

class BootWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();  // the GL and X libraries SDL loads keep allocations we cannot free
    lsan_off_ = true;
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    global = Globals{};
    rt::Config cfg;
    cfg.save_dir = dir_.path();
    cfg.seed = 1;
    runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_sdl_backend());
    std::string error;
    if (!runtime_->open(error)) {
      runtime_.reset();
      GTEST_SKIP() << "SDL cannot open a window here: " << error;
    }
  }
  void TearDown() override {
    runtime_.reset();
#if defined(__SANITIZE_ADDRESS__)
    if (lsan_off_) __lsan_enable();
#endif
  }
  std::string here() const {
    return rt::room_get_name(rt::room());
  }
  void key(rt::Key k, bool down) {
    rt::InputEvent e;
    e.type = rt::InputEvent::Type::Key;
    e.code = static_cast<int>(k);
    e.down = down;
    rt::input_post(e);
  }

  test::TempDir dir_;
  std::unique_ptr<rt::Runtime> runtime_;
  bool lsan_off_ = false;
};

TEST_F(BootWindow, RunsFromTheFirstFrameToTheMenuWithAPictureOfEachScreen) {
  // A later run: the settings file says the PC room was reached.
  ASSERT_TRUE(rt::file_text_write_all("settings.txt", rt::base64_encode(R"({"startGame":true})")));
  ASSERT_TRUE(app::load_game_assets());
  runtime_->start(rt::room_get_index("rmStart"));

  const fs::path out = fs::path(GAME_BUILD_DIR) / "frontend_window";
  fs::create_directories(out);
  std::vector<std::string> shots;
  std::string last = here();
  int in_room = 0;
  for (int frame = 0; frame < 3000 && here() != "MENU"; ++frame) {
    runtime_->frame();
    if (here() != last) {
      last = here();
      in_room = 0;
    }
    ++in_room;
    // Each screen's picture once it has settled; then the press that moves it on.
    if (in_room == 110 && (last == "LOGO" || last == "WARNING" || last == "TITLE")) {
      const fs::path png = out / (last + ".png");
      ASSERT_TRUE(rt::screen_save(png)) << last;
      shots.push_back(last);
      rt::Image img;
      ASSERT_TRUE(rt::image_load_png(png, img));
      std::set<rt::Pixel> colours(img.pixels.begin(), img.pixels.end());
      EXPECT_GT(colours.size(), 2u) << last << " drew next to nothing";
    }
    if ((last == "WARNING" || last == "TITLE") && in_room == 111) key(rt::Key::Z, true);
    if ((last == "WARNING" || last == "TITLE") && in_room == 112) key(rt::Key::Z, false);
  }
  EXPECT_EQ(here(), "MENU");
  EXPECT_EQ(shots, (std::vector<std::string>{"LOGO", "WARNING", "TITLE"}));
}

}  // namespace

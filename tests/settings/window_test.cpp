// A real window (SDL's offscreen driver) and a virtual gamepad: the first-run controls room is
// worked from the pad, "interact" gets the north face button, and the new button is the one the
// game answers to afterwards.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "app/startup.h"
#include "core/globals.h"
#include "runtime/backend.h"
#include "runtime/files.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "settings/oControlMoveChange.h"
#include "settings/oControlsMenu.h"
#include "support/harness.h"

namespace {

class ControlsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();  // the GL and X libraries SDL loads keep allocations we cannot free
    lsan_off_ = true;
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The offscreen window never has focus, and SDL holds pad events back from unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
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
    if (joy_) SDL_JoystickClose(joy_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    runtime_.reset();
#if defined(__SANITIZE_ADDRESS__)
    if (lsan_off_) __lsan_enable();
#endif
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->frame();
  }
  void press(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joy_, b, 1);
    frames(1);
    SDL_JoystickSetVirtualButton(joy_, b, 0);
    frames(1);
  }
  std::string here() const { return rt::room_get_name(rt::room()); }

  test::TempDir dir_;
  std::unique_ptr<rt::Runtime> runtime_;
  SDL_Joystick* joy_ = nullptr;
  int index_ = -1;
  bool lsan_off_ = false;
};

TEST_F(ControlsWindow, InteractRebindFromThePadIsTheButtonTheGameAnswersTo) {
  ASSERT_TRUE(app::load_game_assets());
  runtime_->start(rt::room_get_index("rmStart"));
  frames(13);
  rt::room_goto(rt::room_get_index("CONTROLSETUP"));
  frames(7);
  ASSERT_EQ(here(), "CONTROLSETUP");

  index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index_, 0) << SDL_GetError();
  joy_ = SDL_JoystickOpen(index_);
  ASSERT_NE(joy_, nullptr) << SDL_GetError();
  frames(2);
  ASSERT_TRUE(rt::gamepad_is_connected(0));

  press(SDL_CONTROLLER_BUTTON_A);  // change controls
  frames(1);
  const oControlsMenu* menu = rt::instance_first<oControlsMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->controls, 1);  // the pad's set, for a pad player
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  press(SDL_CONTROLLER_BUTTON_A);  // the interact row
  ASSERT_NE(rt::instance_first<oControlMoveChange>(), nullptr);
  EXPECT_EQ(rt::instance_first<oControlMoveChange>()->state, "SET_G_INTERACT");
  frames(1);
  press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(rt::verb_binding_name("interact", rt::Profile::Gamepad), "gamepad face north");
  EXPECT_EQ(rt::instance_first<oControlMoveChange>()->made, "gamepad face north");
  frames(11);
  press(SDL_CONTROLLER_BUTTON_Y);  // the new interact confirms
  frames(12);
  EXPECT_EQ(rt::instance_first<oControlMoveChange>(), nullptr);
  press(SDL_CONTROLLER_BUTTON_B);  // back: saved, on to the cursor setup
  EXPECT_EQ(here(), "CURSORSETUP");
  frames(2);
  const std::optional<std::string> file = rt::file_text_read_all("default/controls.txt");
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("\"pad:y\""), std::string::npos);

  // The game answers to the new button, not to the old one.
  SDL_JoystickSetVirtualButton(joy_, SDL_CONTROLLER_BUTTON_Y, 1);
  frames(1);
  EXPECT_TRUE(global.keyInteract);
  SDL_JoystickSetVirtualButton(joy_, SDL_CONTROLLER_BUTTON_Y, 0);
  frames(1);
  SDL_JoystickSetVirtualButton(joy_, SDL_CONTROLLER_BUTTON_A, 1);
  frames(1);
  EXPECT_FALSE(global.keyInteract);
  SDL_JoystickSetVirtualButton(joy_, SDL_CONTROLLER_BUTTON_A, 0);
  frames(1);
}

}  // namespace

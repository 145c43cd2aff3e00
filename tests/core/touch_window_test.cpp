// The on-screen controls in a real window: finger events pushed into SDL (on its offscreen video
// driver, so no display is needed) travel the backend's event path to the touch regions, the
// verbs, the controller's input snapshot and the Hand.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "core/globals.h"
#include "core/oSettings.h"
#include "core/oTouchControls.h"
#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "support/harness.h"
#include "world/avatar/oMousePlayer.h"

namespace {

// Where the controls stand on the 320x180 screen: the stick's centre and the interact button's.
constexpr double kStickX = 40, kStickY = 135;
constexpr double kInteractX = 248, kInteractY = 144;
constexpr double kScreenW = 320, kScreenH = 180;
constexpr SDL_TouchID kTouchDevice = 7;  // any id: SDL passes pushed events on as they are

class TouchWindow : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // The GL and X libraries SDL loads and unloads keep allocations we cannot free.
    __lsan_disable();
    lsan_off_ = true;
#endif
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    global = Globals{};
    rt::Config cfg;
    cfg.save_dir = dir_.path();
    cfg.seed = 1;
    cfg.asset_roots = {GAME_ASSET_DIR, GAME_GENERATED_ASSET_DIR};
    runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_sdl_backend());
    std::string error;
    if (!runtime_->open(error)) {
      runtime_.reset();
      GTEST_SKIP() << "SDL cannot open a window here: " << error;
    }
    test::load_game_manifests();

    // The game's first room places the controller, which brings the touch controls with it.
    const rt::RoomDef start = test::controller_room_def();
    const rt::Room first = rt::room_add(start);
    rt::RoomDef level;
    level.name = "lvTouch";
    level.width = 640;
    level.height = 360;
    level.layers = start.layers;  // "Instances" and "Mouse"
    rt::room_add(level);
    runtime_->start(first);
    frames(1);
    rt::room_goto(rt::room_get_index("lvTouch"));
    frames(21);  // past the controller's settings load
    // The stored window size is kept to what the display holds (the offscreen one is 1024x768),
    // so a whole multiple of the screen that fits it is set here: the picture then fills the
    // window and finger positions need no letterbox.
    rt::window_set_size(960, 540);
    ASSERT_EQ(rt::room_get_name(rt::room()), "lvTouch");
    ASSERT_NE(rt::instance_first<oTouchControls>(), nullptr);
  }

  void TearDown() override {
    runtime_.reset();
#if defined(__SANITIZE_ADDRESS__)
    if (lsan_off_) __lsan_enable();
#endif
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->frame();
  }

  // One finger event at a point of the 320x180 screen; SDL gives finger positions normalised to
  // the window, and the window shows the screen whole (it opens at a multiple of its size).
  static void finger(Uint32 type, SDL_FingerID id, double sx, double sy) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = kTouchDevice;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(sx / kScreenW);
    e.tfinger.y = static_cast<float>(sy / kScreenH);
    e.tfinger.pressure = type == SDL_FINGERUP ? 0.f : 1.f;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  test::TempDir dir_;
  std::unique_ptr<rt::Runtime> runtime_;
  bool lsan_off_ = false;
};

TEST_F(TouchWindow, HoldingTheStickLeftHoldsLeftAndWalksTheHandLeft) {
  oMousePlayer* hand = rt::instance_create_layer<oMousePlayer>(300, 200, "Instances");
  frames(1);
  const double x0 = hand->x, y0 = hand->y;
  // 25 left of the stick's centre: past its threshold of 15, inside its radius of 35.
  finger(SDL_FINGERDOWN, 41, kStickX - 25, kStickY);
  frames(1);
  EXPECT_TRUE(rt::touch_held(0));
  EXPECT_TRUE(rt::verb_check("left"));
  EXPECT_FALSE(rt::verb_check("right"));
  EXPECT_FALSE(rt::verb_check("up"));
  EXPECT_FALSE(rt::verb_check("down"));
  EXPECT_TRUE(global.keyLeft);
  EXPECT_FALSE(global.keyRight);
  EXPECT_EQ(rt::input_source(), rt::InputSource::Touch);
  frames(10);  // still held: no motion event needed to keep it
  EXPECT_TRUE(global.keyLeft);
  EXPECT_LT(hand->x, x0 - 10);
  EXPECT_NEAR(hand->y, y0, 1e-6);
  EXPECT_EQ(hand->face, 180);

  // The thumb slides back to the centre: inside the threshold nothing is held any more.
  finger(SDL_FINGERMOTION, 41, kStickX - 5, kStickY);
  frames(1);
  EXPECT_FALSE(global.keyLeft);
  // And on down-right, both verbs of the diagonal.
  finger(SDL_FINGERMOTION, 41, kStickX + 20, kStickY + 20);
  frames(1);
  EXPECT_TRUE(global.keyRight);
  EXPECT_TRUE(global.keyDown);
  EXPECT_FALSE(global.keyLeft);
  finger(SDL_FINGERUP, 41, kStickX + 20, kStickY + 20);
  frames(1);
  EXPECT_FALSE(global.keyRight);
  EXPECT_FALSE(global.keyDown);
}

TEST_F(TouchWindow, TappingTheInteractButtonPressesInteractOnce) {
  finger(SDL_FINGERDOWN, 9001, kInteractX, kInteractY);
  frames(1);
  EXPECT_TRUE(rt::verb_check_pressed("interact"));
  EXPECT_TRUE(rt::verb_check("interact"));
  frames(1);
  EXPECT_FALSE(rt::verb_check_pressed("interact"));  // held, pressed only on the first frame
  EXPECT_TRUE(rt::verb_check("interact"));
  finger(SDL_FINGERUP, 9001, kInteractX, kInteractY);
  frames(1);
  EXPECT_TRUE(rt::verb_check_released("interact"));
  EXPECT_FALSE(rt::verb_check("interact"));
  // A touch that misses every control presses nothing.
  finger(SDL_FINGERDOWN, 9002, 160, 90);
  frames(1);
  EXPECT_TRUE(rt::touch_held(0));
  EXPECT_FALSE(rt::verb_check("interact"));
  EXPECT_FALSE(global.keyLeft);
  finger(SDL_FINGERUP, 9002, 160, 90);
  frames(1);
}

TEST_F(TouchWindow, TwoFingersWorkTheStickAndAButtonTogether) {
  finger(SDL_FINGERDOWN, 1, kStickX - 25, kStickY);
  frames(1);
  finger(SDL_FINGERDOWN, 2, kInteractX, kInteractY);
  frames(1);
  EXPECT_TRUE(global.keyLeft);
  EXPECT_TRUE(rt::verb_check_pressed("interact"));
  finger(SDL_FINGERUP, 1, kStickX - 25, kStickY);
  frames(1);
  EXPECT_FALSE(global.keyLeft);
  EXPECT_TRUE(rt::verb_check("interact"));  // the other finger still holds it
  finger(SDL_FINGERUP, 2, kInteractX, kInteractY);
  frames(1);
  EXPECT_FALSE(rt::verb_check("interact"));
}

}  // namespace

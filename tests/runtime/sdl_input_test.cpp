// The SDL backend's side of input: platform events reach the raw devices and the verbs. Runs on
// SDL's offscreen video driver and a virtual gamepad, so no display or device is needed.
#include <SDL.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "runtime/audio.h"
#include "runtime/src/audio/audio_system.h"
#include "runtime/verbs.h"
#include "support/harness.h"

namespace {

class SdlInput : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // The GL and X libraries SDL loads and unloads keep allocations we cannot free; what they
    // allocate while this test runs is theirs, not ours.
    __lsan_disable();
#endif
    // Asked for by name, SDL's offscreen driver and dummy audio stand in for a display and a card.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The offscreen window never has focus, and SDL holds pad events back from unfocused windows.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    rt::Config cfg;
    cfg.save_dir = dir_.path();
    cfg.seed = 1;
    runtime_ = std::make_unique<rt::Runtime>(cfg, rt::make_sdl_backend());
    std::string error;
    ASSERT_TRUE(runtime_->open(error)) << error;
    rt::RoomDef room;
    room.name = "rmSdl";
    runtime_->start(rt::room_add(room));
  }
  void TearDown() override {
    runtime_.reset();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }

  test::TempDir dir_;
  std::unique_ptr<rt::Runtime> runtime_;
};

void push_key(SDL_Scancode sc, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = sc;
  e.key.keysym.sym = SDL_GetKeyFromScancode(sc);
  SDL_PushEvent(&e);
}

TEST_F(SdlInput, AKeyAndAGamepadButtonReachTheVerbs) {
  rt::VerbDefinition jump;
  jump.name = "interact";
  jump.keyboard_and_mouse = {rt::bind_key(rt::Key::Z)};
  jump.gamepad = {rt::bind_pad(rt::PadButton::A)};
  ASSERT_TRUE(rt::verb_define(jump));

  push_key(SDL_SCANCODE_Z, true);
  runtime_->frame();
  EXPECT_TRUE(rt::keyboard_check_pressed(rt::Key::Z));
  EXPECT_TRUE(rt::verb_check_pressed("interact"));
  push_key(SDL_SCANCODE_Z, false);
  runtime_->frame();
  EXPECT_TRUE(rt::verb_check_released("interact"));

  // A virtual gamepad, as SDL offers for exactly this.
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                              SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_NE(joy, nullptr) << SDL_GetError();
  runtime_->frame();  // the connection arrives
  ASSERT_TRUE(rt::gamepad_is_connected(0));
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  runtime_->frame();
  EXPECT_TRUE(rt::gamepad_button_check_pressed(0, rt::PadButton::A));
  EXPECT_TRUE(rt::verb_check_pressed("interact"));
  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
}

TEST_F(SdlInput, ASoundPlaysOnTheAudioDevice) {
  EXPECT_TRUE(rt::audio_device_open());
  rt::SoundDef def;
  def.name = "aSdlTestBlip";
  const rt::Sound s = rt::sound_add(def);
  rt::audio_play_sound(s, 1, false);
  runtime_->frame();
  EXPECT_TRUE(rt::audio_is_playing(s));
}

}  // namespace

// The desktop backend: an SDL2 window showing the 320x180 picture scaled and letterboxed, and
// SDL's keyboard, mouse, touch and game-controller events turned into rt::InputEvent.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include "runtime/backend.h"
#include "runtime/view.h"
#include "sdl/letterbox.h"

namespace rt {
namespace {

using Clock = std::chrono::steady_clock;

// Falling further behind than this (a breakpoint, a dragged window) restarts the pacing instead
// of running a burst of unpaced frames to catch up.
constexpr int kMaxFramesBehind = 5;

// Rumble levels are renewed every frame while a pad rumbles; this only bounds how long a pad
// keeps going if the game stalls.
constexpr Uint32 kRumbleHoldMs = 100;

// Keys outside the letter, digit and function-key runs, which map one to one.
constexpr std::pair<SDL_Scancode, Key> kOtherKeys[] = {
    {SDL_SCANCODE_0, Key::Num0},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LSHIFT, Key::LShift},
    {SDL_SCANCODE_RSHIFT, Key::RShift},
    {SDL_SCANCODE_LCTRL, Key::LCtrl},
    {SDL_SCANCODE_RCTRL, Key::RCtrl},
    {SDL_SCANCODE_LALT, Key::LAlt},
    {SDL_SCANCODE_RALT, Key::RAlt},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Apostrophe},
    {SDL_SCANCODE_LEFTBRACKET, Key::LBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    {SDL_SCANCODE_GRAVE, Key::Grave},
};

constexpr std::pair<SDL_GameControllerButton, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

constexpr std::pair<SDL_GameControllerAxis, PadAxis> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::TriggerLeft},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::TriggerRight},
};

// The game's code for an SDL value through one of the tables above, or -1.
template <class From, class To, size_t N>
int lookup(const std::pair<From, To> (&table)[N], int sdl_value) {
  for (const auto& [from, to] : table)
    if (static_cast<int>(from) == sdl_value) return static_cast<int>(to);
  return -1;
}

Key key_from_scancode(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9 then 0.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
  const int k = lookup(kOtherKeys, sc);
  return k < 0 ? Key::None : static_cast<Key>(k);
}

// SDL numbers its buttons left 1, middle 2, right 3; the game's are left 1, right 2, middle 3.
int mouse_button_code(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 3;
    default:
      return 0;
  }
}

int pad_button_code(Uint8 b) {
  return lookup(kPadButtons, b);
}
int pad_axis_code(Uint8 a) {
  return lookup(kPadAxes, a);
}

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { close(); }

  bool open(const std::string& caption, int scale, std::string& error) override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("no display available (SDL: ") + SDL_GetError() + ")";
      return false;
    }
    inited_ |= SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // With no display SDL falls back to drivers that show nothing; a player would face a game
    // running in the dark. Those drivers stay available when asked for by name (SDL_VIDEODRIVER).
    if (!display_driver_ok()) {
      const char* driver = SDL_GetCurrentVideoDriver();
      error = std::string("no display available (SDL: only its '") + (driver ? driver : "?") +
              "' driver started; DISPLAY is " + (SDL_getenv("DISPLAY") ? "set" : "unset") +
              ", WAYLAND_DISPLAY is " + (SDL_getenv("WAYLAND_DISPLAY") ? "set" : "unset") + ")";
      close();
      return false;
    }
    // Controllers are optional: a machine without joystick support still plays by keyboard.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) inited_ |= SDL_INIT_GAMECONTROLLER;

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Touch and mouse are separate devices to the game; SDL's copies of one as the other would
    // count every tap twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

    scale = std::clamp(scale, 1, 16);
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
      error = std::string("cannot open a window (SDL: ") + SDL_GetError() + ")";
      close();
      return false;
    }
    // Pacing is ours (wait_next_frame), so no vsync: a 50 or 144 Hz display must not change the
    // game's speed.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error = std::string("cannot create a renderer (SDL: ") + SDL_GetError() + ")";
      close();
      return false;
    }
    if (!make_texture(kScreenWidth, kScreenHeight)) {
      error = std::string("cannot create the screen texture (SDL: ") + SDL_GetError() + ")";
      close();
      return false;
    }
    frames_paced_ = 0;
    pace_start_ = Clock::now();
    return true;
  }

  void poll(std::vector<InputEvent>& out) override {
    if (!window_) return;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) translate(ev, out);
  }

  void present(const Image& screen) override {
    if (!renderer_ || screen.empty()) return;
    if (screen.width != tex_w_ || screen.height != tex_h_) {
      if (!make_texture(screen.width, screen.height)) return;
    }
    // ABGR8888 is a packed format: a pixel's uint32 value 0xAABBGGRR, which is exactly how the
    // runtime's pixels hold R, G, B, A.
    SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(), screen.width * 4);
    int out_w = 0, out_h = 0;
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    const sdl::Letterbox box = sdl::letterbox_for(out_w, out_h);
    const SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  // Frame k is due at start + k/60 s, counted from one start point so that rounding never drifts.
  void wait_next_frame() override {
    ++frames_paced_;
    const auto due = pace_start_ + std::chrono::nanoseconds(frames_paced_ * 1'000'000'000LL / 60);
    const auto now = Clock::now();
    if (now - due > std::chrono::nanoseconds(kMaxFramesBehind * 1'000'000'000LL / 60)) {
      pace_start_ = now;
      frames_paced_ = 0;
      return;
    }
    if (due > now) std::this_thread::sleep_until(due);
  }

  bool headless() const override { return false; }

  void set_fullscreen(bool on) override {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  bool fullscreen() const override {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  }
  void set_window_size(int w, int h) override {
    if (window_ && w > 0 && h > 0) SDL_SetWindowSize(window_, w, h);
  }
  int window_width() const override {
    int w = kScreenWidth, h = kScreenHeight;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return w;
  }
  int window_height() const override {
    int w = kScreenWidth, h = kScreenHeight;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return h;
  }
  bool display_size(int& w, int& h) const override {
    if (!window_) return false;
    const int index = SDL_GetWindowDisplayIndex(window_);
    SDL_DisplayMode mode;
    if (index < 0 || SDL_GetDesktopDisplayMode(index, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
      return false;
    w = mode.w;
    h = mode.h;
    return true;
  }
  void set_caption(const std::string& caption) override {
    if (window_) SDL_SetWindowTitle(window_, caption.c_str());
  }
  void centre_window() override {
    if (window_) SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  void set_pointer_visible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
  void warp_pointer(double sx, double sy) override {
    if (!window_) return;
    int w = kScreenWidth, h = kScreenHeight;
    SDL_GetWindowSize(window_, &w, &h);
    double wx, wy;
    sdl::screen_to_window(sdl::letterbox_for(w, h), sx, sy, wx, wy);
    SDL_WarpMouseInWindow(window_, static_cast<int>(std::lround(wx)), static_cast<int>(std::lround(wy)));
  }
  void set_text_input(bool on) override {
    if (on)
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  void rumble(int pad, double low, double high) override {
    if (pad < 0 || pad >= kMaxPads) return;
    SDL_GameController* gc = pads_[static_cast<size_t>(pad)].controller;
    if (!gc) return;
    auto motor = [](double v) { return static_cast<Uint16>(std::clamp(v, 0.0, 1.0) * 0xFFFF); };
    SDL_GameControllerRumble(gc, motor(low), motor(high), kRumbleHoldMs);
  }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
  };

  static bool display_driver_ok() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string d = driver;
    if (d != "offscreen" && d != "dummy") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked) asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked && d == asked;
  }

  bool make_texture(int w, int h) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    tex_w_ = w;
    tex_h_ = h;
    return true;
  }

  void close() {
    for (Pad& p : pads_) {
      if (p.controller) SDL_GameControllerClose(p.controller);
      p = Pad{};
    }
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (inited_) SDL_QuitSubSystem(inited_);
    inited_ = 0;
    // Audio may still be running on SDL; only the last user shuts the library down.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }

  // Window pixels to screen space, through the letterbox of the window as the mouse sees it.
  void to_screen(double wx, double wy, double& sx, double& sy) const {
    int w = kScreenWidth, h = kScreenHeight;
    SDL_GetWindowSize(window_, &w, &h);
    sdl::window_to_screen(sdl::letterbox_for(w, h), wx, wy, sx, sy);
  }

  // SDL finger ids are arbitrary numbers; the game knows fingers 0..kMaxTouches-1, handed out in
  // the order fingers land and freed when they lift.
  int finger_slot(SDL_FingerID id, bool allocate) {
    for (int i = 0; i < kMaxTouches; ++i)
      if (fingers_used_[i] && fingers_[i] == id) return i;
    if (!allocate) return -1;
    for (int i = 0; i < kMaxTouches; ++i) {
      if (!fingers_used_[i]) {
        fingers_used_[i] = true;
        fingers_[i] = id;
        return i;
      }
    }
    return -1;
  }

  int pad_slot(SDL_JoystickID instance) const {
    for (int i = 0; i < kMaxPads; ++i)
      if (pads_[i].controller && pads_[i].instance == instance) return i;
    return -1;
  }

  void translate(const SDL_Event& ev, std::vector<InputEvent>& out) {
    InputEvent e;
    switch (ev.type) {
      case SDL_QUIT:
        e.type = InputEvent::Type::Quit;
        out.push_back(e);
        break;

      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Held keys repeat in SDL; to the game a key is pressed once until released.
        if (ev.key.repeat) break;
        const Key k = key_from_scancode(ev.key.keysym.scancode);
        if (k == Key::None) break;
        e.type = InputEvent::Type::Key;
        e.code = static_cast<int>(k);
        e.down = ev.type == SDL_KEYDOWN;
        out.push_back(e);
        break;
      }

      case SDL_TEXTINPUT:
        e.type = InputEvent::Type::Text;
        e.text = ev.text.text;
        out.push_back(e);
        break;

      case SDL_MOUSEMOTION:
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        e.type = InputEvent::Type::MouseMove;
        to_screen(ev.motion.x, ev.motion.y, e.x, e.y);
        out.push_back(e);
        break;

      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        e.code = mouse_button_code(ev.button.button);
        if (e.code == 0) break;
        e.type = InputEvent::Type::MouseButton;
        e.down = ev.type == SDL_MOUSEBUTTONDOWN;
        to_screen(ev.button.x, ev.button.y, e.x, e.y);
        out.push_back(e);
        break;

      case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        int steps = ev.wheel.y;
        if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
        if (steps == 0) break;
        e.type = InputEvent::Type::MouseWheel;
        e.value = steps;
        out.push_back(e);
        break;
      }

      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const int slot = finger_slot(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
        if (slot < 0) break;
        // Finger positions are normalised to the window.
        int w = kScreenWidth, h = kScreenHeight;
        SDL_GetWindowSize(window_, &w, &h);
        e.type = InputEvent::Type::Touch;
        e.code = slot;
        e.down = ev.type != SDL_FINGERUP;
        to_screen(ev.tfinger.x * w, ev.tfinger.y * h, e.x, e.y);
        if (ev.type == SDL_FINGERUP) fingers_used_[slot] = false;
        out.push_back(e);
        break;
      }

      case SDL_CONTROLLERDEVICEADDED: {
        // `which` is the device index here (the instance id in every other controller event).
        SDL_GameController* gc = SDL_GameControllerOpen(ev.cdevice.which);
        if (!gc) break;
        const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
        if (pad_slot(instance) >= 0) {  // reported twice (at start-up and by hot-plug)
          SDL_GameControllerClose(gc);
          break;
        }
        int slot = -1;
        for (int i = 0; i < kMaxPads && slot < 0; ++i)
          if (!pads_[i].controller) slot = i;
        if (slot < 0) {
          SDL_GameControllerClose(gc);
          break;
        }
        pads_[slot] = Pad{gc, instance};
        e.type = InputEvent::Type::PadConnect;
        e.device = slot;
        e.down = true;
        out.push_back(e);
        break;
      }

      case SDL_CONTROLLERDEVICEREMOVED: {
        const int slot = pad_slot(ev.cdevice.which);
        if (slot < 0) break;
        SDL_GameControllerClose(pads_[slot].controller);
        pads_[slot] = Pad{};
        e.type = InputEvent::Type::PadConnect;
        e.device = slot;
        e.down = false;
        out.push_back(e);
        break;
      }

      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        const int slot = pad_slot(ev.cbutton.which);
        const int code = pad_button_code(ev.cbutton.button);
        if (slot < 0 || code < 0) break;
        e.type = InputEvent::Type::PadButton;
        e.device = slot;
        e.code = code;
        e.down = ev.type == SDL_CONTROLLERBUTTONDOWN;
        out.push_back(e);
        break;
      }

      case SDL_CONTROLLERAXISMOTION: {
        const int slot = pad_slot(ev.caxis.which);
        const int code = pad_axis_code(ev.caxis.axis);
        if (slot < 0 || code < 0) break;
        e.type = InputEvent::Type::PadAxis;
        e.device = slot;
        e.code = code;
        // SDL's range is -32768..32767; the negative end is one step longer.
        e.value = std::clamp(ev.caxis.value / 32767.0, -1.0, 1.0);
        out.push_back(e);
        break;
      }

      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int tex_w_ = 0, tex_h_ = 0;
  Uint32 inited_ = 0;

  Clock::time_point pace_start_{};
  std::int64_t frames_paced_ = 0;

  std::array<SDL_FingerID, kMaxTouches> fingers_{};
  std::array<bool, kMaxTouches> fingers_used_{};
  std::array<Pad, kMaxPads> pads_{};
};

}  // namespace

std::unique_ptr<Backend> make_sdl_backend() {
  return std::make_unique<SdlBackend>();
}

}  // namespace rt

// A backend gives the runtime a window (or none), platform events and presentation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/input.h"
#include "runtime/surface.h"

namespace rt {

class Backend {
 public:
  virtual ~Backend() = default;
  /// Opens the window (the headless backend opens nothing); false with a reason on failure.
  virtual bool open(const std::string& caption, int scale, std::string& error) = 0;
  /// Appends the platform events that arrived since the last call.
  virtual void poll(std::vector<InputEvent>& out) = 0;
  /// Shows a finished 320x180 frame, scaled and letterboxed to the window.
  virtual void present(const Image& screen) = 0;
  /// Waits until the next frame is due (60 per second); the headless backend returns at once.
  virtual void wait_next_frame() = 0;
  virtual bool headless() const = 0;

  virtual void set_fullscreen(bool /*on*/) {}
  virtual bool fullscreen() const { return false; }
  virtual void set_window_size(int /*w*/, int /*h*/) {}
  virtual int window_width() const { return 320; }
  virtual int window_height() const { return 180; }
  /// The size of the display the window is on; false without a window.
  virtual bool display_size(int& /*w*/, int& /*h*/) const { return false; }
  virtual void set_caption(const std::string& /*caption*/) {}
  virtual void centre_window() {}
  /// Shows or hides the system pointer over the window.
  virtual void set_pointer_visible(bool /*visible*/) {}
  /// Moves the system pointer to a point of the 320x180 screen space.
  virtual void warp_pointer(double /*sx*/, double /*sy*/) {}
  /// Starts or stops the delivery of typed text (while a text-entry box is open).
  virtual void set_text_input(bool /*on*/) {}
  /// Sets a gamepad's motor levels (0..1), called every frame while it rumbles and once with zeros
  /// when it stops; backends without rumble ignore it.
  virtual void rumble(int /*pad*/, double /*low*/, double /*high*/) {}
};

/// No window: frames run as fast as asked, input comes from input_post.
std::unique_ptr<Backend> make_headless_backend();
/// An SDL2 window with keyboard, mouse, touch and gamepad events.
std::unique_ptr<Backend> make_sdl_backend();

}  // namespace rt

// A virtual X display of a test's own: an Xvfb server started for the test and stopped with it,
// its pointer and keyboard driven through XTest as a player's mouse and keys drive a real one, and
// what a window on it shows read back from the server.
//
// Kept apart from the tests so that Xlib's macros (None, Status, Bool...) never meet the game's
// names.
#pragma once

#include <sys/types.h>

#include <string>

#include "runtime/surface.h"

namespace xdisplay {

/// A window's place and size on the display's root, in pixels.
struct Geometry {
  int x = 0, y = 0, w = 0, h = 0;
};

class VirtualDisplay {
 public:
  VirtualDisplay() = default;
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  /// Closes the connection and stops the server (clients of the display must be gone first).
  ~VirtualDisplay();

  /// Whether a display can be started here; else why not (no Xvfb, built without XTest).
  static bool available(std::string& why);

  /// Starts the server and returns once it takes clients (it says so on a pipe: no waiting on a
  /// clock), then connects to it.
  bool start(std::string& error);
  /// The display's name for DISPLAY (":N").
  const std::string& name() const { return name_; }

  /// Finds the one window shown on the display (the game's); false when there is none or more
  /// than one.
  bool find_window(std::string& error);
  /// Gives the found window the keyboard focus.
  void focus_window();
  /// Where the found window is now, as the server has it.
  bool window_geometry(Geometry& out);

  // The display's own devices. Each call returns once the server has answered a round trip after
  // it: by then the server has written the events it made to the window's client, so the game's
  // next frame polls them (no waiting on a clock).
  void move_pointer(int root_x, int root_y);
  void button(int button, bool down);
  /// A key by its X name ("Right", "z", "Return").
  bool key(const char* keysym, bool down);

  /// Whether the display's pointer shows any pixel where it stands (a window may give it a
  /// blank picture to hide it); false too when the display cannot say.
  bool pointer_shows();

  /// The found window's pixels as the server shows them (alpha 255).
  bool read_window(rt::Image& out);

  /// The last X error seen on this connection, if any ("" when none).
  std::string last_error() const;

 private:
  void stop();

  pid_t pid_ = -1;
  void* display_ = nullptr;  // the test's own connection (Display*)
  unsigned long window_ = 0;
  std::string name_;
};

}  // namespace xdisplay

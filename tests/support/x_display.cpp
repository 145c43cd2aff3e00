/*
 * Runs a private X server for a test and acts as its user. start() spawns Xvfb, learns its display
 * number through a pipe and connects to it; find_window() then picks the window that the focus,
 * geometry and picture calls work on. Pointer, button and key events go in through XTest, and each
 * is followed by XSync so the server has handled it on return. Protocol errors are kept as text
 * for last_error(). Built without GAME_HAVE_XTEST, the calls do nothing or report failure.
 */
#include "support/x_display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#ifdef GAME_HAVE_XTEST
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#endif

// Passed to posix_spawn so that the server inherits the test's environment.
extern char** environ;

namespace xdisplay {
namespace {

// Gives the first executable match in PATH order, or an empty path when there is none. Empty PATH
// entries, which a shell reads as the current directory, are skipped.
std::filesystem::path on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    if (dir.empty()) continue;
    const std::filesystem::path p = std::filesystem::path(dir) / program;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

#ifdef GAME_HAVE_XTEST
// Xlib's default handler ends the process on any protocol error; a test reports it instead.
std::string g_last_error;
XErrorHandler g_previous_handler = nullptr;
// Kept apart from the pointer because null is a valid handler argument, meaning Xlib's default,
// and so cannot say that nothing was installed.
bool g_handler_set = false;
// Only the latest error is kept. Errors arrive some time after the request that caused them, when
// Xlib next reads from the server.
int record_error(Display* d, XErrorEvent* e) {
  char text[256] = {};
  XGetErrorText(d, e->error_code, text, sizeof text);
  g_last_error = std::string(text) + " (request " + std::to_string(e->request_code) + ")";
  return 0;
}

Display* dpy(void* d) { return static_cast<Display*>(d); }

// The lowest set bit of a visual's colour mask, and the channel it holds as 0..255.
int channel(unsigned long pixel, unsigned long mask) {
  // Without this an empty mask would keep the loop below from ending.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  // Scales a field of any width to 0..255. With mask 0xF800 the shift is 11 and top is 31, so a
  // field of 31 gives 255 and one of 16 gives 131.
  const unsigned long top = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}
#endif

}  // namespace

bool VirtualDisplay::available(std::string& why) {
#ifndef GAME_HAVE_XTEST
  why = "built without libXtst and libXfixes (libxtst-dev, libxfixes-dev: tools/setup-deps.sh installs them)";
  return false;
#else
  if (on_path("Xvfb").empty()) {
    why = "Xvfb is not installed (package xvfb, installed by tools/setup-deps.sh)";
    return false;
  }
  return true;
#endif
}

VirtualDisplay::~VirtualDisplay() { stop(); }

bool VirtualDisplay::start(std::string& error) {
#ifndef GAME_HAVE_XTEST
  error = "built without libXtst and libXfixes";
  return false;
#else
  const std::filesystem::path server = on_path("Xvfb");
  if (server.empty()) {
    error = "Xvfb is not installed";
    return false;
  }
  int ready[2];
  if (::pipe(ready) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
  // The server picks a free display number itself and writes it to the pipe once it listens.
  const std::string fd = std::to_string(ready[1]);
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", "1920x1080x24",
                                   "-nolisten", "tcp"};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int spawned = ::posix_spawn(&pid_, server.c_str(), &actions, nullptr, argv.data(), environ);
  // The close after this must come before the read loop: while this process held a write end, a
  // server that died would never bring end of file and the read would block.
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  // posix_spawn returns the error number itself and need not set errno.
  if (spawned != 0) {
    ::close(ready[0]);
    pid_ = -1;
    error = std::string("cannot start Xvfb: ") + std::strerror(spawned);
    return false;
  }
  std::string number;
  for (char c; ;) {
    // Reads up to the newline, so "99" and a newline become the name ":99". A read broken off by a
    // signal is tried again.
    const ssize_t n = ::read(ready[0], &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
    number += c;
  }
  ::close(ready[0]);
  if (number.empty()) {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // The child has been reaped, so stop() must not signal this id. The status reported is the raw
    // wait status: an exit code of 1 shows as 256.
    pid_ = -1;
    error = "Xvfb ended before it took clients (status " + std::to_string(status) + ")";
    return false;
  }
  name_ = ":" + number;
  g_last_error.clear();
  // Installed before connecting, so that errors from the first requests on are recorded.
  g_previous_handler = XSetErrorHandler(record_error);
  g_handler_set = true;
  display_ = XOpenDisplay(name_.c_str());
  if (!display_) {
    // The server still runs after this failure and the next; stop(), at the latest from the
    // destructor, ends it.
    error = "cannot connect to the virtual display " + name_;
    return false;
  }
  int event_base, error_base, major, minor;
  if (!XTestQueryExtension(dpy(display_), &event_base, &error_base, &major, &minor)) {
    error = "the virtual display has no XTest";
    return false;
  }
  return true;
#endif
}

void VirtualDisplay::stop() {
#ifdef GAME_HAVE_XTEST
  // The connection closes before the server is ended, since Xlib ends the whole process when a
  // live connection breaks. The old handler returns only afterwards, because closing can still
  // deliver late errors.
  if (display_) XCloseDisplay(dpy(display_));
  display_ = nullptr;
  if (g_handler_set) XSetErrorHandler(g_previous_handler);
  g_handler_set = false;
#endif
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  pid_ = -1;
}

// Needs a successful start(). No window manager is started here, so the program's window is a
// direct child of the root.
bool VirtualDisplay::find_window(std::string& error) {
#ifndef GAME_HAVE_XTEST
  error = "built without libXtst and libXfixes";
  return false;
#else
  Display* d = dpy(display_);
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
    error = "cannot list the display's windows";
    return false;
  }
  std::vector<Window> shown;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a;
    // Leaves out windows that are not mapped and input-only ones, which have no picture.
    if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable &&
        a.c_class == InputOutput)
      shown.push_back(children[i]);
  }
  if (children) XFree(children);
  if (shown.size() != 1) {
    error = std::to_string(shown.size()) + " windows shown on the display, not one";
    return false;
  }
  window_ = shown[0];
  return true;
#endif
}

void VirtualDisplay::focus_window() {
#ifdef GAME_HAVE_XTEST
  // No window manager is there to give the window focus, and without it faked keys would not reach
  // it.
  XSetInputFocus(dpy(display_), window_, RevertToParent, CurrentTime);
  XSync(dpy(display_), False);
#endif
}

bool VirtualDisplay::window_geometry(Geometry& out) {
#ifndef GAME_HAVE_XTEST
  return false;
#else
  Display* d = dpy(display_);
  XWindowAttributes a;
  if (!window_ || !XGetWindowAttributes(d, window_, &a)) return false;
  Window child = 0;
  int rx = 0, ry = 0;
  // The attributes give a position relative to the parent, so the window's own corner is
  // translated to root coordinates.
  if (!XTranslateCoordinates(d, window_, DefaultRootWindow(d), 0, 0, &rx, &ry, &child))
    return false;
  out = Geometry{rx, ry, a.width, a.height};
  return true;
#endif
}

void VirtualDisplay::move_pointer(int root_x, int root_y) {
#ifdef GAME_HAVE_XTEST
  // Screen -1 means the one the pointer is on. For a window at (100, 50), its pixel (10, 20) is
  // root point (110, 70).
  XTestFakeMotionEvent(dpy(display_), -1, root_x, root_y, CurrentTime);
  XSync(dpy(display_), False);
#endif
}

void VirtualDisplay::button(int button, bool down) {
#ifdef GAME_HAVE_XTEST
  XTestFakeButtonEvent(dpy(display_), static_cast<unsigned int>(button), down ? True : False,
                       CurrentTime);
  XSync(dpy(display_), False);
#endif
}

bool VirtualDisplay::key(const char* keysym, bool down) {
#ifndef GAME_HAVE_XTEST
  return false;
#else
  Display* d = dpy(display_);
  const KeySym sym = XStringToKeysym(keysym);
  // A key code carries no modifiers: "a" and "A" give the same key, so Shift has to be pressed as
  // a key of its own.
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
  if (code == 0) return false;
  XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
  XSync(d, False);
  return true;
#endif
}

bool VirtualDisplay::pointer_shows() {
#ifndef GAME_HAVE_XTEST
  return false;
#else
  // A program can hide the pointer by setting a fully transparent cursor, so one pixel with any
  // alpha counts as showing.
  XFixesCursorImage* img = XFixesGetCursorImage(dpy(display_));
  if (!img) return false;
  bool ink = false;
  // Each pixel is ARGB in the low 32 bits of an unsigned long.
  for (size_t i = 0; i < static_cast<size_t>(img->width) * img->height && !ink; ++i)
    ink = ((img->pixels[i] >> 24) & 0xFFu) != 0;
  XFree(img);
  return ink;
#endif
}

bool VirtualDisplay::read_window(rt::Image& out) {
#ifndef GAME_HAVE_XTEST
  return false;
#else
  Geometry g;
  if (!window_geometry(g) || g.w <= 0 || g.h <= 0) return false;
  Display* d = dpy(display_);
  // The window must be viewable and lie wholly on the screen; otherwise the server answers with an
  // error, which is recorded, and the image is null.
  XImage* img = XGetImage(d, window_, 0, 0, static_cast<unsigned int>(g.w),
                          static_cast<unsigned int>(g.h), AllPlanes, ZPixmap);
  if (!img) return false;
  out = rt::Image(g.w, g.h);
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) {
      const unsigned long p = XGetPixel(img, x, y);
      const int r = channel(p, img->red_mask), gr = channel(p, img->green_mask),
                b = channel(p, img->blue_mask);
      // Red sits in the low byte: r 255, g 128, b 0 packs to 0x0080FF.
      out.at(x, y) = rt::make_pixel(static_cast<rt::Colour>(r | (gr << 8) | (b << 16)), 255);
    }
  }
  XDestroyImage(img);
  return true;
#endif
}

std::string VirtualDisplay::last_error() const {
#ifdef GAME_HAVE_XTEST
  return g_last_error;
#else
  return "";
#endif
}

}  // namespace xdisplay

// The PC desktop of act 1 in a real window: the test starts a virtual X display of its own, runs
// the game's SDL backend windowed on it, and plays the desktop with the display's own pointer,
// buttons and keys (XTest), frame by frame. The game's cursor tracks the pointer, the keyboard
// alone opens the paint program too, the display's pointer hides only while the game's cursor
// stands for it, and what the window shows of the evil desktop holds its icon.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/startup.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oBunnyIcon.h"
#include "cursor/oMouse.h"
#include "cursor/pc_desktop.h"
#include "runtime/room.h"
#include "runtime/src/sdl/letterbox.h"
#include "runtime/view.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/param_name.h"
#include "support/x_display.h"

namespace pctest {
namespace {

// Clicks on a warning dialog land here: inside the dialog, below wherever the icon can jump to.
constexpr double kDialogAwayX = 95, kDialogAwayY = 112;
// A whole scale, so that every window pixel under the pointer maps to one screen pixel.
constexpr int kWindowScale = 2;
// The pointer's longest move in one frame, in screen pixels: a hand drawing the mouse across.
constexpr double kGlideStep = 9;
// Near enough for a click to land on an icon once the arrows have brought the cursor there.
constexpr double kNear = 4;

enum class Device { Mouse, Keyboard };

class DesktopInAWindow : public test::RuntimeTest {
 protected:
  bool windowed() const override { return true; }

  void SetUp() override {
    std::string why;
    if (!xdisplay::VirtualDisplay::available(why)) GTEST_SKIP() << "no virtual display: " << why;
    std::string error;
    ASSERT_TRUE(display_.start(error)) << error;
    set_env("DISPLAY", display_.name().c_str());
    set_env("SDL_VIDEODRIVER", "x11");
    // SDL's software renderer hands each frame to the server and waits until the server has it,
    // so a read-back after a frame sees that frame.
    set_env("SDL_RENDER_DRIVER", "software");
    test::RuntimeTest::SetUp();
    if (HasFatalFailure()) return;
    global = Globals{};
    global.windowScale = kWindowScale;
    ASSERT_TRUE(app::load_game_assets());
    start(add_room(test::controller_room_def("rmPcStart", false)));
    step(11);  // past the controller's start-up load: saves go out at once
    step(12);  // and past its window size, put to the window ten frames later
    ASSERT_TRUE(display_.find_window(error)) << error;
    display_.focus_window();
    xdisplay::Geometry g;
    ASSERT_TRUE(display_.window_geometry(g));
    ASSERT_EQ(g.w, rt::kScreenWidth * kWindowScale);
    ASSERT_EQ(g.h, rt::kScreenHeight * kWindowScale);
  }

  void TearDown() override {
    test::RuntimeTest::TearDown();  // the game's window and its connection go before the display
    for (auto it = saved_env_.rbegin(); it != saved_env_.rend(); ++it) {
      if (it->second)
        ::setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        ::unsetenv(it->first.c_str());
    }
    saved_env_.clear();
  }

  std::string here() const { return rt::room_get_name(rt::room()); }
  void enter(const std::string& room) {
    rt::room_goto(rt::room_get_index(room));
    step(1);
    ASSERT_EQ(here(), room);
  }
  static oMouse* cursor() { return rt::instance_first<oMouse>(); }

  // --- the mouse ---

  /// Puts the display's pointer over the point (x, y) of the game's screen.
  void point_at(double x, double y) {
    xdisplay::Geometry g;
    ASSERT_TRUE(display_.window_geometry(g));
    double wx = 0, wy = 0;
    rt::sdl::screen_to_window(rt::sdl::letterbox_for(g.w, g.h), x, y, wx, wy);
    display_.move_pointer(g.x + static_cast<int>(std::lround(wx)),
                          g.y + static_cast<int>(std::lround(wy)));
    pointer_x_ = x;
    pointer_y_ = y;
  }

  /// Draws the pointer to (x, y) a few pixels a frame; on every frame the game's cursor stands
  /// where the pointer is.
  void glide_to(double x, double y) {
    const double dx = x - pointer_x_, dy = y - pointer_y_;
    const int frames = std::max(1, static_cast<int>(std::ceil(std::hypot(dx, dy) / kGlideStep)));
    const double from_x = pointer_x_, from_y = pointer_y_;
    for (int k = 1; k <= frames; ++k) {
      const double px = std::round(from_x + dx * k / frames), py = std::round(from_y + dy * k / frames);
      point_at(px, py);
      step(1);
      const oMouse* m = cursor();
      ASSERT_NE(m, nullptr) << "no cursor in " << here();
      double rx = 0, ry = 0;
      rt::screen_to_room(px, py, rx, ry);
      ASSERT_EQ(m->state, "MOUSE") << "at (" << px << ", " << py << ")";
      ASSERT_EQ(m->x, rx) << "the cursor left the pointer at (" << px << ", " << py << ")";
      ASSERT_EQ(m->y, ry) << "the cursor left the pointer at (" << px << ", " << py << ")";
    }
  }

  void click_mouse() {
    display_.button(1, true);
    step(1);
    display_.button(1, false);
    step(1);
  }

  // --- the keyboard ---

  void key(const char* name, bool down) { ASSERT_TRUE(display_.key(name, down)) << name; }

  /// Holds one arrow until the cursor is near `target` on its axis; on every frame the cursor
  /// steps towards it under the keyboard.
  void hold_arrow_to(bool horizontal, double target) {
    const auto at = [&]() -> double { return horizontal ? cursor()->x : cursor()->y; };
    ASSERT_NE(cursor(), nullptr) << "no cursor in " << here();
    if (std::abs(at() - target) < kNear) return;
    const bool forward = at() < target;
    const char* arrow = horizontal ? (forward ? "Right" : "Left") : (forward ? "Down" : "Up");
    key(arrow, true);
    for (int n = 0; n < 300 && std::abs(at() - target) >= kNear; ++n) {
      const double before = at();
      step(1);
      ASSERT_EQ(cursor()->state, "KEYBOARD") << arrow;
      ASSERT_TRUE(forward ? at() > before : at() < before) << arrow << " held, the cursor stood";
    }
    key(arrow, false);
    step(1);
    ASSERT_LT(std::abs(at() - target), kNear) << arrow << " never brought the cursor there";
  }

  void press_z() {
    key("z", true);
    step(1);
    key("z", false);
    step(1);
  }

  // --- either ---

  void move_to(Device d, double x, double y) {
    if (d == Device::Mouse) {
      glide_to(x, y);
    } else {
      hold_arrow_to(true, x);
      if (HasFatalFailure()) return;
      hold_arrow_to(false, y);
    }
  }
  void click(Device d) {
    if (d == Device::Mouse)
      click_mouse();
    else
      press_z();
  }

  /// Steps until the condition holds, at most `limit` frames; whether it came to hold.
  template <class F>
  bool until(F&& cond, int limit) {
    for (int n = 0; n <= limit; ++n) {
      if (cond()) return true;
      step(1);
    }
    return false;
  }

  /// What the window shows, one pixel per screen pixel (each taken from the middle of its
  /// square in the window).
  rt::Image window_picture() {
    rt::Image shown;
    EXPECT_TRUE(display_.read_window(shown)) << display_.last_error();
    rt::Image out(rt::kScreenWidth, rt::kScreenHeight);
    if (shown.empty()) return out;
    const rt::sdl::Letterbox box = rt::sdl::letterbox_for(shown.width, shown.height);
    for (int y = 0; y < out.height; ++y) {
      for (int x = 0; x < out.width; ++x) {
        double wx = 0, wy = 0;
        rt::sdl::screen_to_window(box, x + 0.5, y + 0.5, wx, wy);
        out.at(x, y) = shown.at(static_cast<int>(wx), static_cast<int>(wy));
      }
    }
    return out;
  }

  xdisplay::VirtualDisplay display_;

 private:
  void set_env(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_env_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name, value, 1);
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
  double pointer_x_ = rt::kScreenWidth / 2.0, pointer_y_ = rt::kScreenHeight / 2.0;
};

struct Road {
  const char* name;
  Device device;
};
std::string RowName(const Road& r) { return r.name; }
void PrintTo(const Road& r, std::ostream* os) { *os << RowName(r); }

class DesktopInAWindowRoads : public DesktopInAWindow, public ::testing::WithParamInterface<Road> {};

// The game icon clicked, its warning clicked away, then the paint program opened: with the mouse
// alone or the keyboard alone.
TEST_P(DesktopInAWindowRoads, ClicksTheGameIconThenOpensThePaintProgram) {
  const Device d = GetParam().device;
  enter("PCINTRO");
  step(3);
  const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
  ASSERT_NE(icon, nullptr);
  move_to(d, icon->x, icon->y);
  ASSERT_FALSE(HasFatalFailure());
  click(d);
  EXPECT_EQ(icon->state, "WARNING_SLOW");

  ASSERT_TRUE(until(
      [] {
        const oPCWarning* w = rt::instance_first<oPCWarning>();
        return w && w->progress >= 1;
      },
      400))
      << "no warning came";
  move_to(d, kDialogAwayX, kDialogAwayY);
  ASSERT_FALSE(HasFatalFailure());
  click(d);
  EXPECT_FALSE(rt::instance_exists<oPCWarning>()) << "the warning stayed";
  EXPECT_EQ(Controller()->PCBunnyIcon, 1);

  move_to(d, 40, 40);  // the paint icon
  ASSERT_FALSE(HasFatalFailure());
  click(d);
  ASSERT_EQ(here(), "PCPAINT");
  // The paint program's own cursor takes the same device.
  ASSERT_NE(rt::instance_first<oMousePaint>(), nullptr);
  move_to(d, 160, 100);
}

INSTANTIATE_TEST_SUITE_P(Devices, DesktopInAWindowRoads,
                         ::testing::Values(Road{"Mouse", Device::Mouse},
                                           Road{"Keyboard", Device::Keyboard}),
                         test::NameRows());

struct PointerCase {
  const char* name;
  const char* room;
  bool shows;  // the display's own pointer, over the window
};
std::string RowName(const PointerCase& c) { return c.name; }
void PrintTo(const PointerCase& c, std::ostream* os) { *os << RowName(c); }

class DesktopInAWindowPointer : public DesktopInAWindow,
                                public ::testing::WithParamInterface<PointerCase> {};

// The display's pointer hides while the game draws a cursor in its place, and shows where it
// draws none.
TEST_P(DesktopInAWindowPointer, HidesOnlyWhileTheGamesCursorShows) {
  enter(GetParam().room);
  step(3);
  for (const auto& [x, y] : {std::pair{120.0, 90.0}, std::pair{130.0, 100.0}}) {
    point_at(x, y);
    step(1);
  }
  EXPECT_EQ(display_.pointer_shows(), GetParam().shows) << display_.last_error();
}

INSTANTIATE_TEST_SUITE_P(Rooms, DesktopInAWindowPointer,
                         ::testing::Values(PointerCase{"Desktop", "PCINTRO", false},
                                           PointerCase{"Paint", "PCPAINT", false},
                                           PointerCase{"Garden", "lvGardenDay1", true}),
                         test::NameRows());

// The evil desktop is a red tint over the desktop: the window shows the frame the game drew, and
// in it the evil icon stands out from the tint at its own place.
TEST_F(DesktopInAWindow, TheEvilDesktopShowsItsIconInTheWindow) {
  enter("PCINTRO");
  step(5);
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE(n + 1);
    const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
    ASSERT_NE(icon, nullptr);
    glide_to(icon->x, icon->y);
    ASSERT_FALSE(HasFatalFailure());
    click_mouse();
    // Every warning on the way is clicked away until the icon takes clicks again.
    for (int guard = 0; guard < 20; ++guard) {
      if (rt::instance_exists<oPCWarning>()) {
        ASSERT_TRUE(until([] { return rt::instance_first<oPCWarning>()->progress >= 1; }, 20));
        glide_to(kDialogAwayX, kDialogAwayY);
        ASSERT_FALSE(HasFatalFailure());
        click_mouse();
        continue;
      }
      const oBunnyIcon* i = rt::instance_first<oBunnyIcon>();
      if (i->visible && (i->state == "NORMAL" || i->state == "EVIL")) break;
      until(
          [] {
            const oBunnyIcon* b = rt::instance_first<oBunnyIcon>();
            return rt::instance_exists<oPCWarning>() ||
                   (b->visible && (b->state == "NORMAL" || b->state == "EVIL"));
          },
          400);
    }
  }
  const oBunnyIcon* icon = rt::instance_first<oBunnyIcon>();
  ASSERT_EQ(icon->state, "EVIL");
  glide_to(300, 170);  // the cursor away from the icon
  ASSERT_FALSE(HasFatalFailure());
  step(30);

  const rt::Image shown = window_picture();
  const rt::Image& drawn = screen();
  int differ = 0;
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x)
      if (test::colour_at(shown, x, y) != test::colour_at(drawn, x, y)) ++differ;
  EXPECT_EQ(differ, 0) << "pixels of the window that are not the game's frame";
  const rt::Colour at_icon =
      test::colour_at(shown, static_cast<int>(icon->x), static_cast<int>(icon->y));
  const rt::Colour tint = test::colour_at(shown, 60, 150);
  EXPECT_NE(at_icon, tint) << "the icon is lost in the tint";
  EXPECT_TRUE(test::MatchesGolden(shown, "pc_evil_desktop", 2, 0.002));
}

}  // namespace
}  // namespace pctest

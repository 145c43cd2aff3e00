// oDevProbe: a developer stand-in to drive scripted runs and try out room layouts before the real
// objects exist. Placed only in test rooms, never in the game's own.
#include "assets/names.h"
#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/object.h"

namespace {

constexpr double kMoveSpeedPx = 2;  // per frame, per held arrow key

class oDevProbe : public rt::Instance {
  RT_OBJECT(oDevProbe, rt::Instance)

 public:
  void on_create() override { sprite_index = sHand; }

  void on_step() override {
    x += kMoveSpeedPx * (rt::keyboard_check(rt::Key::Right) - rt::keyboard_check(rt::Key::Left));
    y += kMoveSpeedPx * (rt::keyboard_check(rt::Key::Down) - rt::keyboard_check(rt::Key::Up));
    if (rt::mouse_check_button_pressed(1)) {
      x = rt::mouse_x();
      y = rt::mouse_y();
    }
  }
};

RT_DEFINE_OBJECT(oDevProbe)

}  // namespace

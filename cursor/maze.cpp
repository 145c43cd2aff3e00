#include "cursor/maze.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "cursor/pc_common.h"
#include "runtime/collision.h"
#include "runtime/math.h"
#include "runtime/physics.h"
#include "runtime/room.h"

RT_DEFINE_OBJECT(oMousePlayerSmall)
RT_DEFINE_OBJECT(oMazeButterfly)
RT_DEFINE_OBJECT(oButterfly8BIT)
RT_DEFINE_OBJECT(oButterfly8BITFake)
RT_DEFINE_OBJECT(oButterfly8BITSide)
RT_DEFINE_OBJECT(oButterfly8BITSideFake)
RT_DEFINE_OBJECT(oPCColWrong)

namespace {

constexpr double kStraightSpeed = 1, kDiagonalSpeed = 1.3;
constexpr int kOtherScreensWait = 10;
constexpr int kFlightFrames = 500;

// The picture's frame for a straight facing; a diagonal keeps the frame last shown.
int frame_for(double face) {
  if (face == 90) return 0;
  if (face == 180) return 1;
  if (face == 0) return 2;
  if (face == 270) return 3;
  return -1;
}

// A direction counts while held, unless it was held since the screen began.
bool fresh(bool down, bool& carried) {
  if (!down) carried = false;
  return down && !carried;
}

bool in_first_screen() {
  return rt::room_get_name(rt::room()) == "PCINTROMAZE";
}

}  // namespace

// --- Figure ------------------------------------------------------------------------------------

void oMousePlayerSmall::on_create() {
  sprite_index = sMousePlayerSmall;
  image_speed = 0;
  image_index = frame_for(face);
  rt::PhysicsBodyDef body;
  body.kind = rt::BodyKind::Dynamic;
  body.fixed_rotation = true;
  body.friction = 0;
  rt::physics_body_create(*this, body);
}

// A screen with butterflies starts with the figure held, so that it takes no step before the
// first of them has stepped.
void oMousePlayerSmall::on_room_start() {
  idle = rt::instance_exists<oMazeButterfly>();
  carriedLeft = global.keyLeft;
  carriedRight = global.keyRight;
  carriedUp = global.keyUp;
  carriedDown = global.keyDown;
}

void oMousePlayerSmall::on_step() {
  // 1.
  if (rt::physics_body_exists(*this)) {
    rt::phy_linear_velocity_set(*this, 0, 0);
    rt::phy_fixed_rotation_set(*this, true);
  }
  image_speed = 0;
  // A key let go while the butterflies hold the figure counts again when pressed anew.
  const bool left = fresh(global.keyLeft, carriedLeft), right = fresh(global.keyRight, carriedRight);
  const bool up = fresh(global.keyUp, carriedUp), down = fresh(global.keyDown, carriedDown);
  // 2.
  if (!idle) {
    xaxis = static_cast<int>(right) - static_cast<int>(left);
    yaxis = static_cast<int>(down) - static_cast<int>(up);
    dir = rt::point_direction(0, 0, xaxis, yaxis);
    len = (xaxis == 0 && yaxis == 0) ? 0 : spd;
    if (len > 0) {
      const double nx = rt::phy_position_x(*this) + rt::lengthdir_x(len, dir);
      const double ny = rt::phy_position_y(*this) + rt::lengthdir_y(len, dir);
      rt::phy_position_set(*this, nx, ny);
    }
  }
  // 3.
  if (xaxis == 0 && yaxis == 0) {
    move = false;
    dir = face;
  } else {
    move = true;
  }
  // 4. The new speed counts from the next step on.
  if (move && !idle) {
    const double d = std::fmod(std::round(dir) + 360.0, 360.0);
    if (std::fmod(d, 90.0) == 0) {
      face = d;
      spd = kStraightSpeed;
    } else {
      face = std::floor(d / 90.0) * 90 + 45;
      spd = kDiagonalSpeed;
    }
  }
  // 5.
  const int f = frame_for(face);
  if (f >= 0) image_index = f;
}

void oMousePlayerSmall::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["idle"] = idle;
  out["spd"] = spd;
  out["face"] = face;
  out["move"] = move;
}

// --- Butterflies -------------------------------------------------------------------------------

void oMazeButterfly::on_create() {
  idle = true;
  image_speed = 1;
  t = in_first_screen() ? FirstScreenWait() : kOtherScreensWait;
  rt::with<oMousePlayerSmall>([](oMousePlayerSmall& m) { m.idle = true; });
}

void oMazeButterfly::on_step() {
  if (t > 0) {
    --t;
  } else {
    x += FlightX();
    y += FlightY();
    Flying();
    if (++flown >= kFlightFrames) rt::instance_destroy(this);
  }
  idle = t > 0;
  // The figure is held while any butterfly of the screen still waits, whichever of them steps
  // last in the frame: each one writes what all of them say, not only its own wait.
  bool any_waiting = false;
  rt::with<oMazeButterfly>([&](oMazeButterfly& b) {
    if (b.idle) any_waiting = true;
  });
  rt::with<oMousePlayerSmall>([&](oMousePlayerSmall& m) { m.idle = any_waiting; });
}

void oMazeButterfly::dump_fields(nlohmann::json& out) const {
  out["t"] = t;
  out["idle"] = idle;
}

void oButterfly8BIT::on_create() {
  oMazeButterfly::on_create();
  sprite_index = sButterfly8Bit;
}

void oButterfly8BIT::Flying() {
  sprite_index = sButterfly8Bit;
}

void oButterfly8BITFake::on_create() {
  oMazeButterfly::on_create();
  sprite_index = sButterfly8BitFake;
}

void oButterfly8BITSide::on_create() {
  oMazeButterfly::on_create();
  sprite_index = sButterfly8BitSide;
}

void oButterfly8BITSideFake::on_create() {
  oMazeButterfly::on_create();
  sprite_index = sButterfly8BitSideFake;
}

// --- Walls -------------------------------------------------------------------------------------

void oPCColWrong::on_create() {
  sprite_index = sPCColWrong;
}

void oPCColWrong::on_step() {
  if (!rt::place_meeting<oMousePlayerSmall>(*this, x, y)) return;
  pc::PlayCopies(aStop, 1);
  pc::GoTo("PCINTROMAZE");
}

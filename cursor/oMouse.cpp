#include "cursor/oMouse.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "assets/names.h"
#include "core/build_platform.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/log.h"
#include "runtime/room.h"
#include "runtime/runtime.h"
#include "runtime/verbs.h"
#include "runtime/view.h"
#include "world/zones/oColButton.h"
#include "world/shared/world_util.h"

RT_DEFINE_OBJECT(oMouse)
RT_DEFINE_OBJECT(oMouseSmall)
RT_DEFINE_OBJECT(oMousePaint)
RT_DEFINE_OBJECT(oMousePop)
RT_DEFINE_OBJECT(oMouseStart)

namespace {

constexpr int kPadsVisited = 10;
constexpr double kStickDeadZone = 0.1;
constexpr int kRecentreDelayFrames = 5;
constexpr int kRecentreFreezeFrames = 5;
constexpr int kTimerRecentre = 0, kTimerUnfreeze = 1, kTimerClickSound = 2;
constexpr double kPaintStartSpeed = 20;
constexpr int kPaintClickSoundFrames = 20;
// The guide boxes of the tracing screens pull a lost cursor back; they belong to the garden games.
constexpr const char* kGuideBox = "oCollisionB";

constexpr int kPopLookFrames = 100;
constexpr int kPopLoopFrom = 3;
constexpr double kPlaygroundDepth = -150;
constexpr int kStartLookFrames = 200;
constexpr double kStartFadeInPerFrame = 0.008;
// A mouse that drifts by less than this between frames (a bumped desk) does not take the cursor.
constexpr double kMouseTakeoverPx = 1.0;

void play(rt::Sound s) {
  if (s.valid()) rt::audio_play_sound(s, 0, false);
}

double sensitivity() {
  const oSettings* s = Controller();
  return s ? s->sensitivity : 4;
}

bool source_is_gamepad() {
  return rt::input_source_is(rt::InputSource::Gamepad);
}

// The primary pointer in the room: the first touch point, or the mouse on a machine with one.
void pointer_in_room(double& x, double& y) {
  rt::screen_to_room(rt::input_pointer_x(), rt::input_pointer_y(), x, y);
}

// The left stick of the first connected pad whose stick is off centre (or of the first connected
// pad at all, for the twins); centred when there is none.
void read_stick(bool first_beyond_dead_zone, double& sx, double& sy) {
  sx = sy = 0;
  for (int p = 0; p < kPadsVisited; ++p) {
    if (!rt::gamepad_is_connected(p)) continue;
    rt::gamepad_set_axis_deadzone(p, kStickDeadZone);
    const double ax = rt::gamepad_axis_value(p, rt::PadAxis::LeftX);
    const double ay = rt::gamepad_axis_value(p, rt::PadAxis::LeftY);
    if (!first_beyond_dead_zone || std::abs(ax) > kStickDeadZone || std::abs(ay) > kStickDeadZone) {
      sx = ax;
      sy = ay;
      return;
    }
  }
}

bool any_direction_held() {
  return global.keyLeft || global.keyRight || global.keyUp || global.keyDown;
}

bool finger_pressed() {
  for (int f = 0; f < rt::kMaxTouches; ++f)
    if (rt::touch_pressed(f)) return true;
  return false;
}

// The state a cursor starts in on the desktop: the device in use. A keyboard-and-mouse player's
// cursor stays where it was made until the mouse moves or an arrow is held.
std::string desktop_start_state() {
  if (source_is_gamepad()) return "CONTROLLER";
  if (rt::input_source_is(rt::InputSource::Touch)) return "TOUCH";
  return "KEYBOARD";
}

// The system pointer is hidden only while the game shows a cursor of its own in its place.
void desktop_pointer_visibility() {
  bool shown = false;
  rt::with<oMouse>([&](oMouse& m) { shown = shown || m.visible; });
  rt::with<oMousePop>([&](oMousePop& m) { shown = shown || m.visible; });
  rt::with<oMouseStart>([&](oMouseStart& m) { shown = shown || m.visible; });
  rt::pointer_set_visible(!shown);
}

}  // namespace

void CursorsStep() {
  rt::with<oMouse>([](oMouse& m) { m.UpdateOnce(); });
  if (CursorsFollowMouseAndKeys()) desktop_pointer_visibility();
}

// --- oMouse ------------------------------------------------------------------------------------

void oMouse::on_create() {
  sprite_index = sMouse;
  mx = x;
  my = y;
  lastMouseX_ = rt::mouse_screen_x();
  lastMouseY_ = rt::mouse_screen_y();
  if (CursorsFollowMouseAndKeys()) state = desktop_start_state();
  scrollSpeed = sensitivity();
  global.mouseClick = false;
  global.mouseClickPressed = false;
}

void oMouse::on_step() {
  // Made after the controller's step this frame, or running without a controller.
  UpdateOnce();
}

void oMouse::UpdateOnce() {
  if (updatedFrame_ == rt::current_frame()) return;
  updatedFrame_ = rt::current_frame();
  if (idle) return;
  CursorUpdate();
}

void oMouse::TargetByState(bool firstPadBeyondDeadZone) {
  inputx = inputy = 0;
  if (state == "TOUCH") {
    if (rt::input_mouse_check(1)) pointer_in_room(mx, my);
  } else if (state == "CONTROLLER") {
    read_stick(firstPadBeyondDeadZone, inputx, inputy);
    mx = x + inputx * scrollSpeed;
    my = y + inputy * scrollSpeed;
  } else if (state == "KEYBOARD") {
    inputx = (global.keyRight ? 1 : 0) - (global.keyLeft ? 1 : 0);
    inputy = (global.keyDown ? 1 : 0) - (global.keyUp ? 1 : 0);
    mx = x + inputx * scrollSpeed;
    my = y + inputy * scrollSpeed;
  } else if (state == "MOUSE") {
    mx = rt::mouse_x();
    my = rt::mouse_y();
  }
}

void oMouse::RecentreRequest() {
  if (state != "CONTROLLER" && state != "KEYBOARD") return;
  if (global.mouseRestart || world::meeting_named(*this, kGuideBox))
    alarm[kTimerRecentre] = kRecentreDelayFrames;
}

void oMouse::DesktopStateChange() {
  const bool mouseMoved = std::abs(rt::mouse_screen_x() - lastMouseX_) >= kMouseTakeoverPx ||
                          std::abs(rt::mouse_screen_y() - lastMouseY_) >= kMouseTakeoverPx;
  lastMouseX_ = rt::mouse_screen_x();
  lastMouseY_ = rt::mouse_screen_y();
  const bool mouseClicked = rt::mouse_check_button_pressed(1) ||
                            rt::mouse_check_button_pressed(2) || rt::mouse_check_button_pressed(3);
  // In the order of the table's tests: the last device used this frame wins.
  if (source_is_gamepad() && state != "CONTROLLER") state = "CONTROLLER";
  if (any_direction_held() && rt::input_source_is(rt::InputSource::KeyboardMouse))
    state = "KEYBOARD";
  if (mouseMoved || mouseClicked) state = "MOUSE";
  if (finger_pressed()) state = "TOUCH";
}

void oMouse::DesktopTarget() {
  inputx = inputy = 0;
  if (state == "TOUCH") {
    if (rt::input_mouse_check(1)) pointer_in_room(mx, my);
    return;
  }
  if (state == "MOUSE") {
    mx = rt::mouse_x();
    my = rt::mouse_y();
    return;
  }
  if (state == "CONTROLLER") read_stick(true, inputx, inputy);
  // The arrows, and the pad's cross while its stick rests.
  if (inputx == 0 && inputy == 0) {
    inputx = (global.keyRight ? 1 : 0) - (global.keyLeft ? 1 : 0);
    inputy = (global.keyDown ? 1 : 0) - (global.keyUp ? 1 : 0);
  }
  // Keys and stick keep the cursor on the screen: a cursor steered off it could not be found.
  const double left = rt::view_x(), top = rt::view_y();
  mx = std::clamp(x + inputx * scrollSpeed, left, left + rt::view_w() - 1);
  my = std::clamp(y + inputy * scrollSpeed, top, top + rt::view_h() - 1);
}

bool oMouse::DesktopClick() {
  return rt::verb_check_pressed("interact") || rt::input_mouse_check_pressed(1);
}

void oMouse::CursorUpdate() {
  if (CursorsFollowMouseAndKeys()) {
    DesktopStateChange();
    DesktopTarget();
    if (!(global.mouseClick && !global.mouseClickPressed)) {
      const bool over = detect && rt::place_meeting<oColButton>(*this, mx, my);
      sprite_index = over ? sMouseSelect : sMouse;
    }
    global.mouseClickPressed = DesktopClick();
    RecentreRequest();
    x = mx;
    y = my;
    scrollSpeed = sensitivity();
    return;
  }
  const rt::Profile profile = rt::input_profile();

  // A press of the primary pointer takes over from the stick at once: the cursor goes to the
  // finger in this frame, so the tap clicks what is under the finger, not under the old cursor.
  const bool pointerPressed = rt::input_mouse_check_pressed(1);
  if (state == "CONTROLLER" && pointerPressed && !source_is_gamepad()) state = "TOUCH";

  // 1, 2.
  TargetByState(true);
  if (source_is_gamepad()) state = "CONTROLLER";

  // 3. State change and the system pointer.
  if (state == "TOUCH") {
    rt::pointer_set_visible(false);
  } else if (state == "CONTROLLER") {
    rt::pointer_set_visible(true);
    if (profile == rt::Profile::KeyboardMouse) state = "MOUSE";
    if (pointerPressed) state = "TOUCH";
  } else if (state == "KEYBOARD") {
    rt::pointer_set_visible(true);
    if (rt::mouse_check_button_pressed(1) && profile == rt::Profile::KeyboardMouse) state = "MOUSE";
    if (profile == rt::Profile::Gamepad || source_is_gamepad()) state = "CONTROLLER";
  } else if (state == "MOUSE") {
    rt::pointer_set_visible(false);
    if (any_direction_held()) {
      if (profile == rt::Profile::Gamepad) state = "CONTROLLER";
      if (profile == rt::Profile::KeyboardMouse) state = "KEYBOARD";
    }
    if (source_is_gamepad()) state = "CONTROLLER";
  }

  // 4. Picture: a drag keeps whatever picture its object gave the cursor.
  if (!(global.mouseClick && !global.mouseClickPressed)) {
    const bool over = detect && rt::place_meeting<oColButton>(*this, mx, my);
    sprite_index = over ? sMouseSelect : sMouse;
  }

  // 5. The frame's click.
  if (state == "TOUCH")
    global.mouseClickPressed = pointerPressed;
  else
    global.mouseClickPressed = rt::verb_check_pressed("interact");

  // 6, 7, 8.
  RecentreRequest();
  x = mx;
  y = my;
  scrollSpeed = sensitivity();
}

void oMouse::on_alarm(int n) {
  if (n == kTimerRecentre) {
    idle = true;
    play(aHandShake1);
    rt::log("mouse position reset");
    x = mx = rt::view_centre_x();
    y = my = rt::view_centre_y();
    alarm[kTimerUnfreeze] = kRecentreFreezeFrames;
  } else if (n == kTimerUnfreeze) {
    idle = false;
  }
}

void oMouse::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["mx"] = mx;
  out["my"] = my;
  out["scrollSpeed"] = scrollSpeed;
  out["idle"] = idle;
  out["detect"] = detect;
}

// --- The twins ---------------------------------------------------------------------------------

void oMouseSmall::on_create() {
  sprite_index = sMouseSmall;
  // The twins start where the system pointer (or the last touch) is, not where they were made.
  double px = 0, py = 0;
  pointer_in_room(px, py);
  x = mx = px;
  y = my = py;
  lastMouseX_ = rt::mouse_screen_x();
  lastMouseY_ = rt::mouse_screen_y();
  if (CursorsFollowMouseAndKeys()) state = desktop_start_state();
  scrollSpeed = sensitivity();
  global.mouseClick = false;
  alarm[kTimerClickSound] = clickSoundFrames_;
}

void oMouseSmall::on_alarm(int n) {
  if (n == kTimerClickSound) clickSound = true;
  oMouse::on_alarm(n);
}

void oMouseSmall::CursorUpdate() {
  if (CursorsFollowMouseAndKeys()) {
    DesktopStateChange();
    BeforeMove();
    DesktopTarget();
    x = mx;
    y = my;
    const bool click = DesktopClick();
    OwnClicks(click);
    global.mouseClickPressed = click;
    if (click && clickSound) play(aMouseClick);
    RecentreRequest();
    AfterUpdate();
    return;
  }
  const bool pointerPressed = rt::input_mouse_check_pressed(1);
  // 1.
  if (source_is_gamepad()) state = "CONTROLLER";
  // As for the general cursor, a tap moves the cursor to the finger before it clicks.
  if (state == "CONTROLLER" && pointerPressed && !source_is_gamepad()) state = "TOUCH";
  // 2.
  BeforeMove();
  // 3.
  TargetByState(false);
  x = mx;
  y = my;
  // 4, 5.
  const bool click = rt::verb_check_pressed("interact") || pointerPressed;
  OwnClicks(click);
  // 6.
  if (state == "CONTROLLER" && pointerPressed) state = "TOUCH";
  rt::pointer_set_visible(state == "CONTROLLER");
  // 7.
  global.mouseClickPressed = click;
  if (click && clickSound) play(aMouseClick);
  // 8, 9.
  RecentreRequest();
  AfterUpdate();
}

void oMousePaint::on_create() {
  clickSoundFrames_ = kPaintClickSoundFrames;
  oMouseSmall::on_create();
  sprite_index = sMousePaint;
  scrollSpeed = kPaintStartSpeed;
  image_speed = 0;
}

void oMousePaint::on_step() {
  oMouseSmall::on_step();
  image_index = tool;
}

void oMousePaint::AfterUpdate() {
  scrollSpeed = sensitivity();
}

// --- Pop-ins -----------------------------------------------------------------------------------

namespace {

void become_cursor(rt::Instance& pop) {
  const bool playground = rt::room_get_name(rt::room()) == "lvPlayground";
  rt::instance_create_depth<oMouse>(pop.x, pop.y, playground ? kPlaygroundDepth : pop.depth);
  rt::instance_destroy(&pop);
}

void centre_system_pointer() {
  rt::pointer_warp(rt::kScreenWidth / 2.0, rt::kScreenHeight / 2.0);
}

}  // namespace

void oMousePop::on_create() {
  sprite_index = sMousePop;
  image_index = 0;
  play(aPop);
  alarm[0] = kPopLookFrames;
}

void oMousePop::on_step() {
  centre_system_pointer();
}

void oMousePop::on_alarm(int n) {
  if (n != 0) return;
  sprite_index = sMouseLook;
  image_index = 0;
}

void oMousePop::on_animation_end() {
  if (sprite_index == sMousePop) {
    image_index = kPopLoopFrom;
    return;
  }
  if (sprite_index != sMouseLook) return;
  const bool pcmouse = rt::room_get_name(rt::room()) == "PCMOUSE";
  become_cursor(*this);
  if (pcmouse) {
    const rt::Room title = rt::room_get_index("qmrTitle");
    if (title.valid())
      rt::room_goto(title);
    else
      rt::log_once("oMousePop: no room qmrTitle to go on to");
  }
}

void oMouseStart::on_create() {
  sprite_index = sMousePop;
  image_alpha = 0;
  alarm[0] = kStartLookFrames;
}

void oMouseStart::on_step() {
  image_alpha += kStartFadeInPerFrame;
  centre_system_pointer();
}

void oMouseStart::on_alarm(int n) {
  if (n != 0) return;
  sprite_index = sMouseLook;
  image_index = 0;
}

void oMouseStart::on_animation_end() {
  if (sprite_index == sMouseLook) become_cursor(*this);
}

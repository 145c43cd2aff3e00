#include "core/oTouchControls.h"

#include "core/globals.h"
#include "cursor/oMouse.h"
#include "dialogue/oItemCollected.h"
#include "dialogue/oText.h"
#include "dialogue/oYesNo.h"
#include "runtime/assets.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "runtime/room.h"

RT_DEFINE_OBJECT(oTouchControls)

namespace {

constexpr double kMoveX = 40, kMoveY = 135, kMoveRadius = 35;
constexpr double kStickThreshold = 15;  // deflection, both the minimum and the maximum
constexpr double kKnobTravel = 15;
constexpr double kActionX = 288, kActionY = 95, kActionRadius = 30;
constexpr double kInteractX = 248, kInteractY = 144, kInteractRadius = 30;
constexpr double kRunX = 288, kRunY = 38, kRunRadius = 22;
constexpr double kPauseX1 = 5, kPauseY1 = 5, kPauseX2 = 30, kPauseY2 = 30;
constexpr double kPauseDrawX = 17.5, kPauseDrawY = 17.5;
constexpr double kControlsAlpha = 0.1;
constexpr double kBarReach = 2000;  // how far the bars reach past the game area
// In front of almost everything, as the controller makes them.
constexpr double kFrontDepth = -99999999;

}  // namespace

void oTouchControls::on_create() {
  persistent = true;
  vb_move = rt::virtual_button_circle(kMoveX, kMoveY, kMoveRadius);
  rt::virtual_button_set_dpad(vb_move, "up", "down", "left", "right", kStickThreshold,
                              kStickThreshold);
  vb_action = rt::virtual_button_circle(kActionX, kActionY, kActionRadius);
  rt::virtual_button_set_verb(vb_action, "action");
  vb_interact = rt::virtual_button_circle(kInteractX, kInteractY, kInteractRadius);
  rt::virtual_button_set_verb(vb_interact, "interact");
  vb_run = rt::virtual_button_circle(kRunX, kRunY, kRunRadius);
  rt::virtual_button_set_verb(vb_run, "run");
  vb_pause = rt::virtual_button_rect(kPauseX1, kPauseY1, kPauseX2, kPauseY2);
  rt::virtual_button_set_verb(vb_pause, "pause");
  // A desktop player's click in a corner must not pause the game or press a button nobody sees.
  for (rt::VirtualButton vb : {vb_move, vb_action, vb_interact, vb_run, vb_pause})
    rt::virtual_button_set_touch_only(vb, true);
  touch_visible = true;
  touch_delay = 0;
  last_touch_visible = true;
  last_disable_reason.clear();
  rt::log("touch controls activated");
}

void oTouchControls::on_step() {
  // The yes/no box is a dialogue too, but it needs left, right and interact to be touched.
  // Any on-screen cursor (the cursor family descends from oMouse) takes the screen's touches.
  // The item pop-up closes on "interact" alone, and opens over the close-ups' cursor too: the
  // buttons stay while it shows, or a player on a touch screen could never close it.
  disable_touch =
      !rt::instance_exists<oItemCollected>() &&
      (rt::instance_exists<oMouse>() || (DialogueOpen() && !rt::instance_exists<oYesNo>()));
  if (disable_touch) {
    touch_visible = false;
    touch_delay = touch_delay_max;
  } else if (touch_delay > 0) {
    --touch_delay;
    touch_visible = false;
  } else {
    touch_visible = true;
  }
  for (rt::VirtualButton vb : {vb_move, vb_action, vb_interact, vb_run})
    rt::virtual_button_set_active(vb, touch_visible);
}

void oTouchControls::on_clean_up() {
  for (rt::VirtualButton* vb : {&vb_move, &vb_action, &vb_interact, &vb_run, &vb_pause}) {
    rt::virtual_button_destroy(*vb);
    *vb = 0;
  }
}

void TouchControlsEnsure(const char* layer) {
  if (!rt::instance_exists<oTouchControls>())
    rt::instance_create_layer<oTouchControls>(0, 0, layer);
}

void TouchControlsEnsureInFront(double x, double y) {
  if (!rt::instance_exists<oTouchControls>())
    rt::instance_create_depth<oTouchControls>(x, y, kFrontDepth);
}

void drawTouchControls_Mobile() {
  const oTouchControls* tc = rt::instance_first<oTouchControls>();
  // Keyboard, mouse and gamepad players never see them: only a touch brings them up.
  if (!tc || rt::input_source() != rt::InputSource::Touch) return;
  rt::draw_set_alpha(kControlsAlpha);
  if (tc->touch_visible) {
    const int dx = static_cast<int>(global.keyRight) - static_cast<int>(global.keyLeft);
    const int dy = static_cast<int>(global.keyDown) - static_cast<int>(global.keyUp);
    const double a = kControlsAlpha;
    rt::draw_sprite_ext(rt::sprite_find("sTouchControls_Joystick"), 0, kMoveX, kMoveY, 1, 1, 0,
                        rt::c_white, a);
    rt::draw_sprite_ext(rt::sprite_find("sTouchControls_Joystick_Knob"), 0,
                        kMoveX + kKnobTravel * dx, kMoveY + kKnobTravel * dy, 1, 1, 0, rt::c_white,
                        a);
    rt::draw_sprite_ext(rt::sprite_find("sTouchControls_ButtonB"), rt::verb_check("action") ? 1 : 0,
                        kActionX, kActionY, 1, 1, 0, rt::c_white, a);
    rt::draw_sprite_ext(rt::sprite_find("sTouchControls_ButtonA"),
                        rt::verb_check("interact") ? 1 : 0, kInteractX, kInteractY, 1, 1, 0,
                        rt::c_white, a);
    rt::draw_sprite_ext(rt::sprite_find("sTouchControls_ButtonR"), rt::verb_check("run") ? 1 : 0,
                        kRunX, kRunY, 1, 1, 0, rt::c_white, a);
  }
  rt::draw_sprite_ext(rt::sprite_find("sTouchControls_Pause"), rt::verb_check("pause") ? 1 : 0,
                      kPauseDrawX, kPauseDrawY, 1, 1, 0, rt::c_white, kControlsAlpha);
  rt::draw_set_alpha(1);
}

void drawBlackBars_Mobile() {
  rt::draw_set_colour(rt::c_black);
  rt::draw_set_alpha(1);
  // Rectangles fill their edges too, so the top and left bars stop one pixel short of the game
  // area; drawn to 0 they would blacken its first row and column.
  rt::draw_rectangle(-kBarReach, -kBarReach, 320 + kBarReach, -1, false);
  rt::draw_rectangle(-kBarReach, 180, 320 + kBarReach, 180 + kBarReach, false);
  rt::draw_rectangle(-kBarReach, 0, -1, 180, false);
  rt::draw_rectangle(320, 0, 320 + kBarReach, 180, false);
  rt::draw_set_colour(rt::c_white);
}

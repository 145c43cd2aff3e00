// The on-screen cursor family. oMouse is the general cursor of menus and close-ups and the parent
// of its kin: the desktop's small cursor oMouseSmall and the paint program's oMousePaint (the
// twins), so code that looks for "a cursor" finds any of them through oMouse.
//
// Every frame a cursor picks its input state from the source the player uses ("TOUCH",
// "CONTROLLER", "KEYBOARD" or "MOUSE"), moves by it and writes the frame's click into
// global.mouseClickPressed. The controller runs the cursors right after it takes the input
// snapshot (CursorsStep), so every object stepping later in the frame reads the cursor's click,
// whatever order it was created in.
#pragma once

#include <string>

#include "runtime/object.h"

class oMouse : public rt::Instance {
  RT_OBJECT(oMouse, rt::Instance)

 public:
  std::string state = "TOUCH";
  double mx = 0, my = 0;          // target, taken during the frame's update
  double inputx = 0, inputy = 0;  // stick or key input of the frame, -1..1
  double scrollSpeed = 4;         // pixels per frame at full input
  bool idle = false;              // the update does nothing at all
  bool detect = false;            // shows sMouseSelect over a button

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

  /// The frame's update, once per frame (the controller's call or, without one, the own step).
  void UpdateOnce();

 protected:
  /// The general cursor's update; the twins replace it with theirs.
  virtual void CursorUpdate();
  /// Targets by the current state; true when the primary pointer moved the target.
  void TargetByState(bool firstPadBeyondDeadZone);
  /// Schedules the recentre while the middle button is held or the cursor sits on a guide box.
  void RecentreRequest();
  /// The desktop's state change: the device the player just used takes the cursor (a finger
  /// "TOUCH", the mouse "MOUSE", the arrows "KEYBOARD", a pad "CONTROLLER").
  void DesktopStateChange();
  /// The desktop's target by state: the pad's stick (or its cross) and the arrows move the
  /// cursor within the view; the mouse and a finger put it where they are.
  void DesktopTarget();
  /// The desktop's click of the frame: "interact", a click of the mouse or a tap.
  static bool DesktopClick();

  double lastMouseX_ = 0, lastMouseY_ = 0;  // the system mouse as the last update saw it

 private:
  long long updatedFrame_ = -1;
};

/// The desktop's small cursor: moves and clicks like oMouse in "TOUCH" and "CONTROLLER" only,
/// takes "interact" or the primary pointer as its click in either, and ticks from 30 frames on.
class oMouseSmall : public oMouse {
  RT_OBJECT(oMouseSmall, oMouse)

 public:
  bool clickSound = false;

  void on_create() override;
  void on_alarm(int n) override;

 protected:
  void CursorUpdate() override;
  /// The frame's own clicks of the screen the twin serves: the desktop's apps here
  /// (cursor/pc_desktop.cpp), the palette, tools and painting for the paint cursor
  /// (cursor/paint.cpp).
  virtual void OwnClicks(bool click);
  /// The paint cursor's spray check, before it moves.
  virtual void BeforeMove() {}
  /// The paint cursor reads its speed again every frame; the small cursor keeps its first.
  virtual void AfterUpdate() {}
  int clickSoundFrames_ = 30;
};

/// The paint program's cursor: the small cursor's design with its own speed rule.
class oMousePaint : public oMouseSmall {
  RT_OBJECT(oMousePaint, oMouseSmall)

 public:
  int tool = 0;   // `type`: the tool; the cursor's frame shows it
  int color = 0;  // the paint colour (8: the spray)

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  void OwnClicks(bool click) override;
  void BeforeMove() override;
  void AfterUpdate() override;
};

/// The cursor's pop-in of the PC's last screen: pops, looks around, then becomes an oMouse (and,
/// in PCMOUSE, takes the player to the in-fiction title).
class oMousePop : public rt::Instance {
  RT_OBJECT(oMousePop, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

/// The house's wake-up pop-in: fades in, looks around, then becomes an oMouse.
class oMouseStart : public rt::Instance {
  RT_OBJECT(oMouseStart, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
};

/// Runs the frame's update of every active cursor; the controller calls it right after the input
/// snapshot.
void CursorsStep();

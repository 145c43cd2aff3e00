// The fall through the portal (lvPortal): the controller oPortal runs the fixed schedule of the
// four phases (top, left, top, right), the rings, debris and rocks, the Hand's health and the
// result; the opening oPortalStart, the colour filter oPortalFlash and the white end oPortalEnd
// play around it.
#pragma once

#include <string>

#include "runtime/object.h"

class oPortal : public rt::Instance {
  RT_OBJECT(oPortal, rt::Instance)

 public:
  int hp = 6;
  bool hit = false;
  bool warn = false;
  std::string state = "FINE";
  bool side = false;
  bool flip = false;
  int projectileInterval = 0;  // the last drawn, reused when the left phase restarts the timer
  double warnFrame = 0;
  rt::Handle topWall = rt::noone, sideWall = rt::noone;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

  /// Arms the timer of hitting rocks (the opening does, at the end of its title).
  void ArmProjectiles(int frames);

 private:
  void SpawnProjectile();
  void SpawnDebris();
  void Fail();
  void End();
};

class oPortalStart : public rt::Instance {
  RT_OBJECT(oPortalStart, rt::Instance)

 public:
  bool dark = true;
  double a = 0;
  bool fade = false;
  double yy = 30;
  double jitter = 160;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

class oPortalFlash : public rt::Instance {
  RT_OBJECT(oPortalFlash, rt::Instance)

 public:
  bool swell = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oPortalEnd : public rt::Instance {
  RT_OBJECT(oPortalEnd, rt::Instance)

 public:
  double a = 0;
  bool falling = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
};

namespace portal {
/// Frames the schedule of a fall takes from the room's start to its end flash.
inline constexpr int kFallFrames = 3270;
}  // namespace portal

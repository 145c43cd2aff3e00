// The spray tracing screen of the in-fiction garden game (qmrSpray): the paint cursor's spray
// dabs (oSpray) and the faint guide with its four stages (oSprayBase). A stroke counts only while
// it stays on the guide's boxes (oCollisionB); a stage is done when a released stroke covered all
// of its boxes. Elsewhere (a room whose paint cursor sprays) the dabs stay until erased.
#pragma once

#include <string>

#include "runtime/object.h"

class oSpray : public rt::Instance {
  RT_OBJECT(oSpray, rt::Instance)

 public:
  bool start = false;  // lies on a guide box during a stroke

  void on_create() override;
  void on_step() override;
};

class oSprayBase : public rt::Instance {
  RT_OBJECT(oSprayBase, rt::Instance)

 public:
  std::string state = "CIRCLE_0";
  double a = 0.3;
  bool fade = true;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The stage a state names, 0 to 3; 4 when done.
  int Stage() const;
};

/// True when the first dab of the room lies on a guide box (the boxes' coverage rule).
bool SprayStarted();

// The fight starter oCTSTrainingRoom_Motion, placed in the fight rooms and the training room: in
// its first frame it makes the boxing hand and either starts the bout with the START banner or
// first runs the tutorial oCTSTrainingRoom (three checks: dodge, punch, block).
#pragma once

#include <string>

#include "core/CheckKeyImage.h"
#include "runtime/object.h"
#include "runtime/richtext.h"

class oCTSTrainingRoom_Motion : public rt::Instance {
  RT_OBJECT(oCTSTrainingRoom_Motion, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

class oCTSTrainingRoom : public rt::Instance {
  RT_OBJECT(oCTSTrainingRoom, rt::Instance)

 public:
  std::string state = "DODGE_CHECK";
  int dodged = 0, punched = 0;
  double blocked = 0;
  double a = 0.5;  // the veil over the room
  double aa = 1;   // the panel
  double moveI = 0;
  double questionI = 0;
  bool questionI_state = false;  // played once

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  rt::RichText line_;
  KeyImageFrames keys_;
};

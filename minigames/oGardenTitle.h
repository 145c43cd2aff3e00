// The in-fiction game's title screen (qmrTitle): the logo oGardenTitle grows in over its flat
// shadow and, once whole, brings the start button oQMRStartGame, whose label slides up under it.
#pragma once

#include <string>

#include "runtime/object.h"

class oGardenTitle : public rt::Instance {
  RT_OBJECT(oGardenTitle, rt::Instance)

 public:
  bool start = false;
  double percent = 0;
  double scale = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oQMRStartGame : public rt::Instance {
  RT_OBJECT(oQMRStartGame, rt::Instance)

 public:
  std::string state = "IDLE";
  int select = 0;
  double a = 1;
  double percent = 0;
  double yy = 500;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

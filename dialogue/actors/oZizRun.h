// oZizRun: Ziz outside his house after the crawl. His house scene's end sets him walking down the
// room and arms his timer 0, whose fade takes the Hand on to the woods' end.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/object.h"

class oZizRun : public rt::Instance {
  RT_OBJECT(oZizRun, rt::Instance)

 public:
  static constexpr int kFadeTimer = 0;

  double spd = 1.5;   // px per frame down the room
  bool walk = false;  // he walks on down

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

// oStreetCTS: the arrival in the yard. Rida steps out of the house, a spirit crosses the view and
// she is shocked; once it has gone she calls out (the arrival scene), and the scene's end puts
// the walking Rida where the director's figure stood. Seen once: with the street counter above 0
// the director gives Rida back at once.
#pragma once

#include <string>

#include "runtime/object.h"

class oStreetCTS : public rt::Instance {
  RT_OBJECT(oStreetCTS, rt::Instance)

 public:
  std::string state = "START";  // "START", "SHOCK", "TALK", "SKIP"
  bool change = false;          // the shock has played through

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;
};

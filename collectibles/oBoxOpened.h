// oBoxOpened: the box in the well hallways. At its marker, interact asks (through the narrator's
// prompt and the yes/no box) whether to open it; Yes shows the key's item popup and, once that
// has closed, grants clue 4. With the key found, the box and its marker are gone for good.
#pragma once

#include <string>

#include "runtime/object.h"

class oBoxOpened : public rt::Instance {
  RT_OBJECT(oBoxOpened, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE" or "SHOW" (set by the yes/no box)
  bool accept = false;
  rt::Handle follow = rt::noone;  // its placed marker; the nearest one when the room sets none
  rt::Handle other = rt::noone;   // the piece placed with it, removed with the marker

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;
};

// oWellHandSight: a hand the Hand glimpses once per game crossing the dark storage room. The
// room's zone wakes it; it fades in, gives a scare, glides right while it fades out, and a
// narrator box then says what was seen.
#pragma once

#include "runtime/object.h"

class oWellHandSight : public rt::Instance {
  RT_OBJECT(oWellHandSight, rt::Instance)

 public:
  bool fade = false;     // rising into sight
  bool move = false;     // gliding right
  bool fadeout = false;  // falling out of sight

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

  /// The zone's waking: it rises into sight, and the scare follows.
  void Wake();
};

// oCellDoorLock: the basement cell door with its dial lock. Interact at the door opens the lock;
// while the lock is up the Hand is held, and when it goes (left or solved elsewhere) the door
// closes and gives the Hand back, once.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "runtime/object.h"

class oCellDoorLock : public rt::Instance {
  RT_OBJECT(oCellDoorLock, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE" or "LOCK" (the dial is up)

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override { out["state"] = state; }
};

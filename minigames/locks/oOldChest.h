// oOldChest: the locked chest of the night woods (lvWoodsLake2) that holds the rusty key. Its lock
// is an oLockWoods that reads the code the trapped creature plays back; once open it stays open
// (the key is in the progress file), and the chained gate reads its "OPENED".
#pragma once

#include <string>

#include "runtime/object.h"

class oOldChest : public rt::Instance {
  RT_OBJECT(oOldChest, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "LOCK", "OPEN", "OPENED", or empty once the gate used it
  /// True once the chest stands open (the key taken or coming).
  bool opened() const { return state == "OPEN" || state == "OPENED" || state.empty(); }

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void RemoveMarker();
};

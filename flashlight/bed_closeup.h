// The bed close-up's props: the key under Rida's lunch box, the heavy lunch box the cursor drags
// off it, and a pencil that falls onto the picture's ledges and slides after a grabbing cursor.
#pragma once

#include "runtime/object.h"

class oBedKey : public rt::Instance {
  RT_OBJECT(oBedKey, rt::Instance)

 public:
  bool obtain = true;

  void on_create() override;
  void on_step() override;
};

class oLunchBox : public rt::Instance {
  RT_OBJECT(oLunchBox, rt::Instance)

 public:
  bool follow = false;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
};

class oPencil : public rt::Instance {
  RT_OBJECT(oPencil, rt::Instance)

 public:
  double grav = 0.2;
  double vsp = -2;  // it hops up as the close-up opens
  bool grab = false;

  void on_create() override;
  void on_step() override;
};

namespace flashlight {
/// The item pop-up of a key found in a close-up, at the key.
void KeyFound(const rt::Instance& key);
}  // namespace flashlight

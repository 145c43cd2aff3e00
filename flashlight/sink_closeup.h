// The sink close-up's pieces: the faucet the player turns, the water that fills the basin and
// rises once the holder is off its slot, the holder dragged with the cursor, and the key that pops
// out of the drain after the mash. `oCameraPosition` is the view scroller this close-up shares with
// the shoe close-up: touching it with the cursor moves the camera point between the upper and the
// lower picture.
#pragma once

#include <string>

#include "runtime/object.h"

class oCameraPosition : public rt::Instance {
  RT_OBJECT(oCameraPosition, rt::Instance)

 public:
  std::string state = "UP";  // "UP", "DOWN"

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
};

class oFaucet : public rt::Instance {
  RT_OBJECT(oFaucet, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "START", "END"

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

class oSinkWater : public rt::Instance {
  RT_OBJECT(oSinkWater, rt::Instance)

 public:
  std::string state;  // empty, "START", "FILL", "GROW", "GROW_END"

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oSinkHolder : public rt::Instance {
  RT_OBJECT(oSinkHolder, rt::Instance)

 public:
  bool put = false;  // on its slot

  void on_create() override;
  void on_step() override;
};

class oSinkKey : public rt::Instance {
  RT_OBJECT(oSinkKey, rt::Instance)

 public:
  bool obtain = false;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
};

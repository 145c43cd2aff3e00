// oCTSStreet: the walk-in of the street. Rida walks in, stops, looks around and, thinking she is
// followed, shrugs it off (the thinking scene); the scene's end puts the walking Rida in its
// place. Seen once: with the street counter above 1 it gives Rida back at once.
#pragma once

#include "runtime/object.h"

class oCTSStreet : public rt::Instance {
  RT_OBJECT(oCTSStreet, rt::Instance)

 public:
  bool walk = true;
  int face = 0;  // the way the flashlight points: 0 walking right, 270 once she thinks
  int ft = 27;   // frames to the next footstep

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_destroy() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  /// True when the walk-in was seen already: Rida is given back and the director goes.
  bool Seen();
};

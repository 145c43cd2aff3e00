// oFlowerEyeLight: a searchlight of the hedge labyrinth. Its beam sweeps to and fro over a fixed
// arc and turns its flower's eye; a Hand caught in it outside tall grass is frozen and shown the
// labyrinth's chaser landing at the checkpoint of this light, which then sets it loose.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oFlowerEyeLight : public rt::Instance {
  RT_OBJECT(oFlowerEyeLight, rt::Instance)

 public:
  std::string state = "CHOOSING_ANGLE";
  int angle = 0;   // the arc: 0, 1 or 2
  int lightType = 0;  // the field `type`: the checkpoint, 1 to 13
  rt::Handle flower = rt::noone;
  int flowerIndex = -1;  // the map names the flower by its place among the flower eyes
  double dir = 0;
  double spd = 0.75;
  double aMax = 0.8;
  double a = 0.8;
  rt::Colour c = rt::c_white;
  rt::Sound sound{};
  double xx = 0, yy = 0;
  double xplus = 0, yplus = 0;

  static constexpr int kSetDownTimer = 0, kFreeTimer = 1, kFollowChaserTimer = 2;
  static constexpr int kFirstStateTimer = 4, kHumTimer = 5;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void Sweep();
  void TurnTheFlower();
  bool TryCatch();
};

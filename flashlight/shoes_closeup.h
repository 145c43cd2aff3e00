// The shoe-matching close-up: twelve shoe halves dragged with the cursor into the twelve slots of
// a two-shelf rack (the slots are trigger zones holding their snap position and whether a half
// lies in them); the checker `oShoesScan` closes the scanner over the rack once every half lies
// on its own place, and after 360 frames goes back to the street with the third key.
#pragma once

#include <array>
#include <string>

#include "runtime/object.h"

class oShoe : public rt::Instance {
  RT_OBJECT(oShoe, rt::Instance)

 public:
  bool follow = false;
  double xx = 0, yy = 0;  // home: where it jumps when let go
  bool select = false;    // dragged over a slot

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The half's place in the checker's flags, 0 to 11 (pair * 2, + 1 when mirrored).
  int Index() const;
};

class oShoesScan : public rt::Instance {
  RT_OBJECT(oShoesScan, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "CLOSE"
  std::array<int, 12> s{};     // s1..s12: each half on its own place

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;
};

class oShoes : public rt::Instance {
  RT_OBJECT(oShoes, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

namespace flashlight {
/// The snap position of the slot each half belongs in, by the half's Index().
struct SlotPoint {
  double x, y;
};
extern const std::array<SlotPoint, 12> kShoeTargets;
}  // namespace flashlight

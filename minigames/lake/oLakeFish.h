// The contest's fish: they wander, flee from the Hand and are caught while fleeing, close by.
// The three numbered kinds behave as oLakeFish (they are of its kind, so the prompt and the
// replacement rule cover them); they differ only in how often the spawner makes them. Every
// fish removed while the Hand is there is replaced some way off, so the area keeps its count.
#pragma once

#include <string>

#include "runtime/object.h"

class oLakeFish : public rt::Instance {
  RT_OBJECT(oLakeFish, rt::Instance)

 public:
  int fishType = 0;  // its kind, 0 to 3 ("type"; the name is the runtime's)
  double spd = 1.3;
  std::string state = "WANDER";
  double xx = 0, yy = 0;
  bool get = false;
  int coinsGain = 0;
  double a2 = 0;
  bool caught = false;
  int replacements = 0;  // how many replacements in a row landed where no fish can be

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override;
  void on_destroy() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void NewTarget();
  void Catch();
};

class oLakeFish1 : public oLakeFish {
  RT_OBJECT(oLakeFish1, oLakeFish)
};
class oLakeFish2 : public oLakeFish {
  RT_OBJECT(oLakeFish2, oLakeFish)
};
class oLakeFish3 : public oLakeFish {
  RT_OBJECT(oLakeFish3, oLakeFish)
};

/// A replacement that lands outside the room or on a contact box is removed and tried again;
/// after this many tries in a row none is made (a small room around the Hand would otherwise
/// make and remove one every frame).
inline constexpr int kFishReplacementTries = 32;

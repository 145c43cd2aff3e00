// Coin pickups: the single coin oBunBun and the coin bag oBunBun_Bag. The first frame the Hand
// overlaps one it pays into the purse, sparkles and fades away; a bag's new total and gain are
// shown by the controller's screen pass while it fades.
#pragma once

#include <functional>

#include "runtime/object.h"

class oBunBun : public rt::Instance {
  RT_OBJECT(oBunBun, rt::Instance)

 public:
  int coinType = 0;  // the `type` of the room data (type() is the class); 1: the large pickup
  int coinsGain = 5;
  int state = 0;  // 0 waiting, 1 collected, 2 ending
  double a = 0;   // the controller's coin total
  double a1 = 0;  // the "+gain" line under it

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  virtual bool IsBag() const { return false; }
};

class oBunBun_Bag : public oBunBun {
  RT_OBJECT(oBunBun_Bag, oBunBun)

 public:
  double yy = 0;  // set by the controller: the lake rooms draw the total lower

  void on_create() override;
  void dump_fields(nlohmann::json& out) const override;

 protected:
  bool IsBag() const override { return true; }
};


// oGardenShed: the garden shed of day 1 (lvGardenDay1), shut with a dial lock. It makes its code
// when it is created (four positions drawn, two fixed), opens on the right code with a short
// show, and then offers the shovel the dig spot needs. `open` says whether it stands open.
#pragma once

#include <string>

#include "minigames/locks/DialLock.h"
#include "runtime/object.h"

/// The two positions of the shed's code that are the same in every game.
inline constexpr int kShedFixedSymbol2 = kDialLeft, kShedFixedSymbol4 = kDialRight;

class oGardenShed : public rt::Instance {
  RT_OBJECT(oGardenShed, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "SHOW", "OPEN", "OPENED", or empty while a timer runs
  bool accept = false;
  DialCode code{};    // fields i1..i6
  bool open = false;  // the shed stands open (from "OPEN" on); what the dig spot reads

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  /// The shed's marker zone (the examine spot in front of its door), or null.
  rt::Instance* Zone();

 private:
  bool HandAtZoneAsks();
  rt::Handle zone_ = rt::noone;
};

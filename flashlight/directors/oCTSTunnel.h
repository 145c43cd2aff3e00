// oCTSTunnel: Rida lying in the playground's tunnel. After her scene the player crawls her on
// with "down"; past the tunnel's bend something grabs her and pulls her back into the dark, where
// the spider-bunny's scenes play on her figure.
#pragma once

#include <string>

#include "runtime/object.h"

class oCTSTunnel : public rt::Instance {
  RT_OBJECT(oCTSTunnel, rt::Instance)

 public:
  std::string state;  // "", "MOVE", "GRAB", "PULL", "GRABBED"

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

  static constexpr double kGrabBelowY = 885;
};

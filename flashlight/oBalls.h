// The playground's ball pit. Patches `oBalls` sway under Rida as she wades through; one shared
// collider `oBallsCol` follows her, silences her footsteps and rustles while she moves; in the
// pit she can't run and her flashlight goes out. Loose balls `oBall` jump away when she walks into
// them, fade once left lying off their place and come back there. `oBallsExplode` is the burst
// of the ball-pit scene.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oBalls : public rt::Instance {
  RT_OBJECT(oBalls, rt::Instance)

 public:
  void on_create() override;
  void on_step() override;
};

class oBallsCol : public rt::Instance {
  RT_OBJECT(oBallsCol, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "MOVING"

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
};

class oBall : public rt::Instance {
  RT_OBJECT(oBall, rt::Instance)

 public:
  std::string state = "IDLE";  // "IDLE", "KICK"
  int a = 300;                 // frames left before a displaced ball fades
  rt::Sound snd;

  void on_create() override;
  void on_step() override;
  void on_animation_end() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void SortAgainstScenery();
};

class oBallsExplode : public rt::Instance {
  RT_OBJECT(oBallsExplode, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

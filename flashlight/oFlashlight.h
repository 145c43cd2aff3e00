// oFlashlight: the cone Rida carries on the "Lights" layer, placed at her hand by her facing. Its
// `state` says how near danger is: "NORMAL" steady white, "BROKEN" a teal light lit about one
// frame in four, "SCARED" a red one lit every other frame. Threats write the state every frame
// while they are near (the last writer of a frame wins); the street lights and the controller's
// fear vignette follow it. oFlashlightCam is the camera target that leads the view ahead of the
// walking avatar.
#pragma once

#include <string>

#include "runtime/object.h"
#include "runtime/types.h"

class oFlashlight : public rt::Instance {
  RT_OBJECT(oFlashlight, rt::Instance)

 public:
  std::string state = "NORMAL";  // "NORMAL", "BROKEN", "SCARED"
  rt::Colour c = 16777215;
  double a = 1;       // -1 draws nothing
  bool hide = false;  // switch off (the ball pit)

  void on_create() override;
  void on_destroy() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void PlaceByFacing();
  void ApplyState();
};

class oFlashlightCam : public rt::Instance {
  RT_OBJECT(oFlashlightCam, rt::Instance)

 public:
  double dir = 0;
  double len = 0;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw() override {}
  void dump_fields(nlohmann::json& out) const override;
};

namespace flashlight {
/// Sets the state of the flashlight, when one exists (a threat's per-frame write).
void SetState(const char* state);
/// The flashlight's state, or the empty string when there is none.
std::string State();
}  // namespace flashlight

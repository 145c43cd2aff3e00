// Rida in her canoe on the lake. The canoe scenes give her pictures and her talk and look
// overlays; after the last canoe talk the room darkens around her (`fade`, a tint drawn before
// her over the whole room) and her own timers run her scream, the Handpals' fright and her rage.
#pragma once

#include "runtime/object.h"
#include "runtime/types.h"

class oCanoeRida : public rt::Instance {
  RT_OBJECT(oCanoeRida, rt::Instance)

 public:
  bool talk = false, look = false;
  bool fade = false;
  double a = 0;            // alpha of the tint over the room
  rt::Colour c = rt::c_black;  // its colour

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

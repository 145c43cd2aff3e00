// oCTSBush: the sculpture hold. While the sculpture's examine box is open the camera stays on
// the sculpture's anchor; once no box is open the Hand is free again and the anchor goes.
#include "dialogue/boxes.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "world/camera/oCamera.h"

class oCTSBush : public CutsceneDirector {
  RT_OBJECT(oCTSBush, CutsceneDirector)

 public:
  void on_step() override {
    rt::Instance* anchor = cts::NamedRole("sculpture");
    cts::CameraOn(anchor);
    if (rt::instance_exists<oTextBoxSimple1>()) return;
    rt::instance_destroy(this);
    cts::ReleaseHand();
    // The sculpture's zone still names this anchor; a later look at the sculpture then finds no
    // one to point at, and the camera holds still where it is.
    if (anchor) rt::instance_destroy(anchor);
  }
};

RT_DEFINE_OBJECT(oCTSBush)

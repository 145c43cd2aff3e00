// Rida calls from the far side of the woods while the creature stands on the path (opened by
// oHandThingWoods when it stops). Her picture is set once and left alone; the end hands back to
// the creature, which leaves, and the Hand stays stopped.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/woods/rida_talk.h"

namespace {
constexpr int kThingLeaveTimer = 4, kThingLeaveFrames = 80;
}  // namespace

class oTextGardenerCallWoods : public RidaTalk {
  RT_OBJECT(oTextGardenerCallWoods, RidaTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("textGardenerCallWoods", 3, {});
    f.keepDepth = true;  // it stays at the depth the creature made it at
    return f;
  }
  bool ClipTalker() const override { return false; }
  void OnCreate() override { scenes::Picture(Talker(), "sFishRidaDownTalk", 0); }
  void OnEnd() override {
    scenes::SetAlarm("oHandThingWoods", kThingLeaveTimer, kThingLeaveFrames);
  }
};
RT_DEFINE_OBJECT(oTextGardenerCallWoods)

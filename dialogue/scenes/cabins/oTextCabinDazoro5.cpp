// Dazoro waves the Hand off: one of two short answers, drawn when the talk opens.
#include "core/Text.h"
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/rng.h"

class oTextCabinDazoro5 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro5, DazoroTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("", 1);
    const std::string key = "textCabinDazoro5_" + std::to_string(rt::irandom(1));
    f.lines = {Text(key)};
    return f;
  }
  void OnCreate() override {
    Pose("sDazoroDownRightTalk");
    scenes::Play("aDazoroNo");
  }
};
RT_DEFINE_OBJECT(oTextCabinDazoro5)

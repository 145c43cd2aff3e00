// Dazoro asks whether the Hand is leaving: one of three askings, then the yes/no box. When a box
// is up already it asks nothing more and gives the Hand back itself.
#include "core/Text.h"
#include "dialogue/oYesNo.h"
#include "dialogue/scenes/cabins/dazoro_talks.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/rng.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kQuestionDepth = -100;
}  // namespace

class oTextCabinDazoro6 : public DazoroTalk {
  RT_OBJECT(oTextCabinDazoro6, DazoroTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("", 1);
    const std::string key = "textCabinDazoro6_" + std::to_string(rt::irandom(2));
    f.lines = {Text(key)};
    return f;
  }
  void OnCreate() override {
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->state = "IDLE";
    Pose("sDazoroDownTalk");
    scenes::Play("aDazoroSo");
  }
  void CommonEnd() override {
    oMousePlayer* h = rt::instance_first<oMousePlayer>();
    if (!rt::instance_exists<oYesNo>()) {
      rt::instance_create_depth<oYesNo>(x, y, kQuestionDepth);
      scenes::Play("aOpen");
      if (h) {
        h->idle = true;
        h->state = "IDLE";
      }
    } else if (h) {
      h->idle = false;  // the other box won't give it back for this talk
      h->state = "MOVE";
    }
    if (rt::Instance* d = Talker()) {
      d->image_index = 0;
      d->image_speed = 0;
    }
  }
};
RT_DEFINE_OBJECT(oTextCabinDazoro6)

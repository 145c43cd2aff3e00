// The gardener's second talk on the first evening (opened by his timer 0). Its end sends him
// walking out of the cabin, the camera on the way he goes.
#include "dialogue/directors/CutsceneDirector.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/scenes/cabins/cabin_talk.h"
#include "runtime/assets.h"

namespace {
constexpr const char* kTalk[] = {"sGardenerTalk",  "sGardenerTalk3", "sGardenerTalk1",
                                 "sGardenerTalk",  "sGardenerTalk1", "sGardenerTalk2"};
}  // namespace

class oTextCabin1 : public CabinTalk {
  RT_OBJECT(oTextCabin1, CabinTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("textCabin1", 6, 250);
    f.endSound = "aTextFinished";
    return f;
  }
  std::string TalkSprite(int page) const override { return kTalk[page]; }
  void OnCreate() override {
    if (rt::Instance* g = Talker()) g->sprite_index = rt::sprite_find("sGardenerTalk");
  }
  void OnEnd() override {
    if (oGardenerCabin* g = rt::instance_first<oGardenerCabin>()) g->walk = true;
    if (rt::Instance* v = cts::NamedRole(cabin_talk::kWalkOffView)) cts::CameraOn(v);
  }
};
RT_DEFINE_OBJECT(oTextCabin1)

// The gardener's first words in his cabin on the first evening (placed in lvCabin, it starts with
// the room). Nothing moves while he speaks; at the end he starts to turn, and his timer 0 brings
// the second talk.
#include "dialogue/scenes/cabins/cabin_talk.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/shared/world_util.h"

namespace {
constexpr int kTurnFrames = 90;
}  // namespace

class oTextCabin : public CabinTalk {
  RT_OBJECT(oTextCabin, CabinTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Talk("textCabin", 5, 250);
    f.talker.clear();  // he keeps what the room gave him until the end
    return f;
  }
  bool ClipTalker() const override { return false; }
  void OnEnd() override {
    if (rt::Instance* g = world::first_named(cabin_talk::kGardener)) {
      g->image_speed = 1;
      g->alarm[0] = kTurnFrames;
    }
  }
};
RT_DEFINE_OBJECT(oTextCabin)

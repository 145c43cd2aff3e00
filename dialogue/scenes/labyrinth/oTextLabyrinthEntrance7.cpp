// The gate stands open: a silent look, then the Boxers lead the Hand in.
#include "dialogue/actors/boxers.h"
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "runtime/assets.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr double kWalkSpeed = 2;
}  // namespace

class oTextLabyrinthEntrance7 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance7, LabyrinthTalk)

 protected:
  SceneForm Form() const override {
    SceneForm f = Voiced("textLabyrinthEntrance7", 2);
    f.voices = {"", "aVO_TextLabyrinthEntrance7_1"};  // the first page is a look, not a word
    return f;
  }
  std::string TalkSprite(int p) const override { return p == 1 ? "sBoxersTalkDownHeadRight" : ""; }
  // Only page 1 ties the Boxers' movement to the clip; on page 0 PageRule gives them their picture
  // and holds it at speed 0.
  bool ClipTalker() const override { return page == 1; }
  void PageRule(int p) override {
    if (p != 0) return;
    labyrinth_scenes::BoxersPicture("sBoxersShockedTalk2");
    labyrinth_scenes::BoxersSpeed(0);
  }
  void OnEnd() override {
    StillTalker();
    // The Hand and the Boxers are looked up separately, so if one is missing the other still gets
    // its upward state.
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) {
      h->state = "UP";
      h->sprite_index = rt::sprite_find("sHandUp");
      h->image_speed = 1;
    }
    if (oBoxers* b = rt::instance_first<oBoxers>()) {
      b->state = "UP";
      // Only the picture depends on the sprite being found; state, walking speed and animation are
      // set either way.
      if (const rt::Sprite s = rt::sprite_find("sBoxersWalkUp"); s.valid()) b->sprite_index = s;
      b->spd = kWalkSpeed;
      b->image_speed = 1;
    }
    labyrinth_scenes::CameraOnView(labyrinth_scenes::kWideView);
    // A count of 1 lets the director go on at the next step instead of after a wait.
    scenes::SetAlarm("oCTSLabyrinthEntrance1", 5, 1);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance7)

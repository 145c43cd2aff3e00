// The Boxers call the Hand up to them.
#include "dialogue/scenes/labyrinth/gate_actors.h"
#include "dialogue/scenes/labyrinth/labyrinth_scenes.h"
#include "dialogue/scenes/scene_kit.h"
#include "world/avatar/oMousePlayer.h"

namespace {
constexpr int kDirectorRing = 35;
}  // namespace

class oTextLabyrinthEntrance1 : public LabyrinthTalk {
  RT_OBJECT(oTextLabyrinthEntrance1, LabyrinthTalk)

 protected:
  SceneForm Form() const override { return Voiced("textLabyrinthEntrance1", 4); }
  std::string TalkSprite(int p) const override {
    static const char* const kTalk[] = {"sBoxersTalkDown2", "sBoxersTalkDown2", "sBoxersTalkDown1",
                                        "sBoxersTalkDown"};
    // The page indexes the table unchecked, so it needs an entry for each of the 4 pages given to
    // Voiced: page 2, for example, gives "sBoxersTalkDown1".
    return kTalk[p];
  }
  void OnCreate() override {
    labyrinth_scenes::HandPose("sHandUp");
    labyrinth_scenes::BoxersSpeed(1);
  }
  void OnEnd() override {
    // Only the state changes; the freeze set by HandPose in OnCreate stays on.
    if (oMousePlayer* h = rt::instance_first<oMousePlayer>()) h->state = "UP";
    // Alarm 5 of the director, set to 35, takes over after the talk.
    scenes::SetAlarm("oCTSLabyrinthEntrance", 5, kDirectorRing);
  }
};
RT_DEFINE_OBJECT(oTextLabyrinthEntrance1)

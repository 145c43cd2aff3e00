// The Watcher on the old desktop, before the game icon shows.
#include "dialogue/scenes/scene_kit.h"
#include "dialogue/scenes/watcher/watcher.h"
#include "world/shared/world_util.h"

class oTextWatcherPC : public DialogueScene {
  RT_OBJECT(oTextWatcherPC, DialogueScene)

 protected:
  SceneForm Form() const override {
    // No talker is passed, so Voice leaves that name empty and the scene sets up no figure of its
    // own; 80 is the y of the words.
    return watcher::SpriteFontVoice(
        {"OH. HELLO THERE.", "I DID NOT EXPECT ANYONE TONIGHT.", "YOU ARE LOOKING FOR SOMEONE.",
         "I CAN TELL.", "A SMALL ONE. A LOST ONE.", "I KNOW WHERE THEY WENT.",
         "THEY WENT INTO THE GAME.", "FOLLOW ME.", "I WILL OPEN IT FOR YOU."},
        80, false);
  }
  void OnEnd() override {
    // An icon that is already in the room is only made visible; the other branch runs just when
    // none is found.
    if (rt::Instance* icon = world::first_named("oBunnyIcon"))
      icon->visible = true;
    else
      scenes::Kind("oBunnyIcon");
  }
};
RT_DEFINE_OBJECT(oTextWatcherPC)

// The secret scene's two first lines under the first room's pan, spoken by the unseen figure
// there, which moves while each line types. Its end goes straight on to the second room.
#include "dialogue/DialogueScene.h"
#include "dialogue/directors/CutsceneDirector.h"
#include "runtime/room.h"

namespace {
constexpr double kWidth = 250;
}  // namespace

class oTextZuzurCredits : public DialogueScene {
  RT_OBJECT(oTextZuzurCredits, DialogueScene)

 protected:
  SceneForm Form() const override {
    SceneForm f;
    f.variant = SceneVariant::Subtitle;
    f.keys = "textCH1PostCredits";
    f.pages = 2;
    f.talker = "oCTSCreditsZuzur";
    f.talkSprites = {"", ""};  // the figure keeps its picture
    f.animateTalker = false;   // the step below moves it
    f.freezeTalkerAtEnd = false;
    f.voiced = false;
    f.boxWidth = kWidth;
    f.textX = 28;
    f.endSound = "";
    return f;
  }
  void OnStep() override {
    // It moves while the line types and keeps its frame once the line is there.
    if (rt::Instance* t = Talker()) t->image_speed = skip ? 0 : 1;
  }
  void OnEnd() override { rt::room_goto(cts::RoomNamed("ctsZuzurCredits1")); }
};

RT_DEFINE_OBJECT(oTextZuzurCredits)

// oTextBoxersRing5: the Boxers' two pages over the third fight's cinematic, which is their
// talker; its end goes straight to the final clash. The cinematic makes it.
#pragma once

#include "dialogue/DialogueScene.h"

class oTextBoxersRing5 : public DialogueScene {
  RT_OBJECT(oTextBoxersRing5, DialogueScene)

 protected:
  SceneForm Form() const override;
  void OnCreate() override;
  void OnEnd() override;
};

// The voice behind the well-top door: its question for the password, and its two answers. No
// face is seen, so the boxes have no talker and no voice clips.
#pragma once

#include "dialogue/DialogueScene.h"

/// The window is open: the voice asks for the password, then the Hand makes its signs.
class oTextGardenDoor : public DialogueScene {
  RT_OBJECT(oTextGardenDoor, DialogueScene)

 protected:
  SceneForm Form() const override;
  void OnEnd() override;
};

/// The five signs were right: the voice chuckles and the door opens.
class oTextGardenDoorRight : public DialogueScene {
  RT_OBJECT(oTextGardenDoorRight, DialogueScene)

 protected:
  SceneForm Form() const override;
  void OnPage(int page) override;
  void OnEnd() override;
};

/// The five signs were wrong: the window shuts in the Hand's face.
class oTextGardenDoorWrong : public DialogueScene {
  RT_OBJECT(oTextGardenDoorWrong, DialogueScene)

 protected:
  SceneForm Form() const override;
  void OnEnd() override;
};

// oTextCabinDazoro: Dazoro's greeting, nine voiced pages on his talker oDazoroTalk, his theme
// rising under it; its end wipes to the inside of his cabin, the theme playing on.
#pragma once

#include "dialogue/DialogueScene.h"

class oTextCabinDazoro : public DialogueScene {
  RT_OBJECT(oTextCabinDazoro, DialogueScene)

 public:
  static constexpr int kPages = 9;

 protected:
  SceneForm Form() const override;
  void OnCreate() override;
  void OnEnd() override;
};

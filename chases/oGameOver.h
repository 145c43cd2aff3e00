// oGameOver: the game-over picture of the GAMEOVER screen. It fades in and waits for interact;
// then its end animation plays, it falls out of sight and the game goes back to the checkpoint.
#pragma once

#include "runtime/object.h"

class oGameOver : public rt::Instance {
  RT_OBJECT(oGameOver, rt::Instance)

 public:
  double a = 0;
  double aa = 1;  // opacity of the question
  bool fadein = true;
  bool fadeout = false;
  double spd = 0;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_animation_end() override;
  void on_draw() override;
  void dump_fields(nlohmann::json& out) const override;
};

namespace chases {
/// True while the game-over picture shows its end animation.
bool GameOverEnding();
}  // namespace chases

// oJumpscareEnd: the same-room respawn. A same-room jumpscare makes it at the end of its picture;
// it keeps the screen black for 210 frames, fades back into the room the player was caught in
// and, in the woods by the chest and in the piano's basement, puts the players back in place.
#pragma once

#include "runtime/object.h"

class oJumpscareEnd : public rt::Instance {
  RT_OBJECT(oJumpscareEnd, rt::Instance)

 public:
  bool darken = true;
  int fadeTime = 180;

  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;

 private:
  void PutBackInTheBasement();
  void PutBackInTheWoods();
  std::string room_;  // where the player was caught
};

// oZizVentTutorial: the vent puzzle's hint button at the choice's top-left corner. Hidden until
// the player has reached the dead end twice; under the cursor it shows its label, and a press
// opens the narrator's hint about listening.
#pragma once

#include "runtime/object.h"

class oZizVentTutorial : public rt::Instance {
  RT_OBJECT(oZizVentTutorial, rt::Instance)

 public:
  int state = -1;  // -1 hidden, 0 shown, 1 under the cursor, 2 hint open

  void on_create() override;
  void on_step() override;
  void on_draw() override {}
  void on_draw_gui() override;
  void dump_fields(nlohmann::json& out) const override;
};

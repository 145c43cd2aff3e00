// oLabyrinthTunnel: holds the way through the tunnels from the first choice to the last, and plays
// the creature's breath from one side (the left with path 0, the right with path 1). Persistent;
// it takes itself away, with the breath and the ambience, in the wrong way and at the labyrinth's
// end.
#pragma once

#include "runtime/object.h"

class oLabyrinthTunnel : public rt::Instance {
  RT_OBJECT(oLabyrinthTunnel, rt::Instance)

 public:
  int path = 0;  // 0: the way on runs through the R tunnels; 1: through the L tunnels

  void on_create() override;
  void on_step() override;
  void dump_fields(nlohmann::json& out) const override;
};

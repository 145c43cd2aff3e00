// oSpiderLegs: the creature's legs in the tunnel's dark. The room's set-up hides them; the
// spider-bunny's introduction shows them and its last words hide them again.
#pragma once

#include "runtime/object.h"

class oSpiderLegs : public rt::Instance {
  RT_OBJECT(oSpiderLegs, rt::Instance)

 public:
  void on_create() override;
};

// oFlowerEye: the flower at the foot of a searchlight. A picture whose eye its light turns with the
// beam (sprite and frame, every frame); it has no behaviour of its own.
#pragma once

#include "runtime/object.h"

class oFlowerEye : public rt::Instance {
  RT_OBJECT(oFlowerEye, rt::Instance)

 public:
  int flowerType = 0;  // the field `type`, not used

  void on_create() override;
};

// oDustPunch: the cloud of dust thrown up where a punch lands; it billows once and is gone.
#pragma once

#include "runtime/object.h"

class oDustPunch : public rt::Instance {
  RT_OBJECT(oDustPunch, rt::Instance)

 public:
  void on_create() override;
  void on_animation_end() override;
};

// oLoadingAnim: the turning mark in the corner of a loading screen, there until the loading
// screen's fade begins.
#pragma once

#include "runtime/object.h"

class oLoadingAnim : public rt::Instance {
  RT_OBJECT(oLoadingAnim, rt::Instance)

 public:
  void on_create() override;
};

// oDummyOW: the training dummy standing in the training room, outside its fight. The training
// room's director removes it when the Boxers send the Hand to fight it.
#pragma once

#include "runtime/object.h"

class oDummyOW : public rt::Instance {
  RT_OBJECT(oDummyOW, rt::Instance)

 public:
  void on_create() override;
};

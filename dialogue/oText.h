// oText: the parent of every dialogue box and scene. While any instance of the family exists a
// dialogue is open; the boxes themselves derive from it.
#pragma once

#include "runtime/object.h"

class oText : public rt::Instance {
  RT_OBJECT(oText, rt::Instance)
};

/// True while any member of the dialogue family exists.
inline bool DialogueOpen() {
  return rt::instance_exists<oText>();
}

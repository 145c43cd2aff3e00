// oCrowbar: the crowbar lying in the basement once Ziz has shown himself. A picture only.
#include "assets/names.h"
#include "runtime/object.h"

class oCrowbar : public rt::Instance {
  RT_OBJECT(oCrowbar, rt::Instance)

 public:
  void on_create() override { sprite_index = sCrowbar; }
};

RT_DEFINE_OBJECT(oCrowbar)

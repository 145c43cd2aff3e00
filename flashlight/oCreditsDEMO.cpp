// oCreditsDEMO: the card of the demo's credits, placed in the demo-credits rooms.
#include "runtime/object.h"
#include "assets/names.h"

namespace {

class oCreditsDEMO : public rt::Instance {
  RT_OBJECT(oCreditsDEMO, rt::Instance)

 public:
  void on_create() override { sprite_index = sCreditsDEMO; }
};

RT_DEFINE_OBJECT(oCreditsDEMO)

}  // namespace

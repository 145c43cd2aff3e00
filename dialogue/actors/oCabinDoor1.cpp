// oCabinDoor1: the lake cabin's door, shown once Rida's talk in the woods has ended (that talk's
// end makes it visible); it stands in front of the cabin's wall.
#include "assets/names.h"
#include "runtime/object.h"

namespace {
constexpr double kDepth = 101;
}  // namespace

class oCabinDoor1 : public rt::Instance {
  RT_OBJECT(oCabinDoor1, rt::Instance)

 public:
  void on_create() override {
    sprite_index = sCabinDoor1;
    depth = kDepth;
  }
  void on_step() override { depth = kDepth; }
};

RT_DEFINE_OBJECT(oCabinDoor1)

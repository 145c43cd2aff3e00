// oGardenDoor: the door the Watcher shows on the PC desktop, the way into the game. It has no
// behaviour of its own; the small cursor goes through it.
#include "runtime/assets.h"
#include "runtime/object.h"

class oGardenDoor : public rt::Instance {
  RT_OBJECT(oGardenDoor, rt::Instance)

 public:
  void on_create() override {
    sprite_index = rt::sprite_find("sGardenDoor");
    image_speed = 0;
  }
};
RT_DEFINE_OBJECT(oGardenDoor)

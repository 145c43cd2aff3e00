// A demo title of the in-fiction garden game: the field scrolls with the shovel, as the task's
// camera does. No room change leads here.
#include "minigames/oShovel.h"
#include "runtime/room.h"
#include "world/rooms/room_common.h"

namespace {

const rt::RoomCodeRegistrar code("qmrTitleDemo", {nullptr, {{"camera", CameraOn(oShovel::object_type())}}});

}  // namespace

// The title's attract film: the placed opening oIntro hands over to the film's director.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/room.h"

namespace {

void start() { frontend::Play(aIntro); }

const rt::RoomCodeRegistrar code("qmrIntro_TITLE", {start, {}});

}  // namespace

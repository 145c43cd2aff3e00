// The title's attract film.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace {

void start() {
  frontend::Play(aIntro);
  // The film's director comes with the cutscenes; without it the film is only its sound, and the
  // title comes back once that has played.
  if (!rt::object_find("oCTSIntro")) {
    rt::log_once("oCTSIntro is not in this build yet; the attract film returns to the title");
    frontend::FadeTo("TITLE", 60);
  }
}

const rt::RoomCodeRegistrar code("qmrIntro_TITLE", {start, {}});

}  // namespace

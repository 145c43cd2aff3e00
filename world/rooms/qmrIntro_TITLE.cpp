// The title's attract film.
#include "assets/names.h"
#include "frontend/frontend_common.h"
#include "runtime/log.h"
#include "runtime/object.h"
#include "runtime/room.h"

namespace {

void start() {
  frontend::Play(aIntro);
  const rt::ObjectType* director = rt::object_find("oCTSIntro");
  if (director) {
    if (!rt::instance_find(*director, 0)) rt::instance_create_layer(0, 0, "Instances", *director);
    return;
  }
  // The film's director comes with the cutscenes; until then the film is only its sound, and
  // the title comes back after it.
  rt::log_once("oCTSIntro is not in this build yet; the attract film returns to the title");
  frontend::FadeTo("TITLE", 60);
}

const rt::RoomCodeRegistrar code("qmrIntro_TITLE", {start, {}});

}  // namespace

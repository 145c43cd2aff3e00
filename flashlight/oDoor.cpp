#include "flashlight/oDoor.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/Text.h"
#include "core/oSettings.h"
#include "dialogue/boxes.h"
#include "dialogue/oText.h"
#include "flashlight/oPlayer.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/physics.h"
#include "runtime/verbs.h"

namespace {
constexpr double kBodyInsetPx = 5;
}  // namespace

void oDoor::on_create() {
  sprite_index = sDoor;
  image_index = 0;
  image_speed = 0;
  myname = Text("nameRida");
  voice = aText;
}

// The door stops Rida a little inside its picture, so that standing against it she touches it.
void oDoor::MakeBody() {
  if (rt::physics_body_exists(*this)) return;
  rt::PhysicsBodyDef def;
  def.kind = rt::BodyKind::Static;
  def.friction = 0;
  def.shapes = {rt::PhysicsShape::box(bbox_left() - x + kBodyInsetPx, bbox_top() - y + kBodyInsetPx,
                                      bbox_right() - x - kBodyInsetPx,
                                      bbox_bottom() - y - kBodyInsetPx)};
  rt::physics_body_create(*this, def);
}

// The room stretches a placed door after its creation: the body waits for the room's start.
void oDoor::on_room_start() {
  MakeBody();
}
void oDoor::on_begin_step() {
  MakeBody();
}

void oDoor::on_step() {
  const oPlayer* rida = rt::instance_first<oPlayer>();
  if (!rida) return;
  if (!rt::instance_overlaps(*this, *rida)) {
    MyTextbox = rt::noone;
    return;
  }
  if (!rt::verb_check_pressed("interact")) return;
  const oSettings* s = Controller();
  const int keys = s ? s->key : 0;
  if (keys < kMax) {
    if (DialogueOpen()) return;
    oTextBox* box = rt::instance_create_layer<oTextBox>(x, y, "Text");
    box->text = myText;
    box->creator = handle();
    box->name = myname;
    box->textAudio = voice;
    MyTextbox = box->handle();
  } else if (image_index < 1 && image_speed == 0) {
    if (aDoorOpen.valid()) rt::audio_play_sound(aDoorOpen, 0, false);
    image_speed = 1;
  }
}

// Swung open: the way is free.
void oDoor::on_animation_end() {
  if (image_speed > 0) rt::instance_destroy(this);
}

void oDoor::dump_fields(nlohmann::json& out) const {
  out["kMax"] = kMax;
}

RT_DEFINE_OBJECT(oDoor)

#include "world/avatar/oCollision.h"

#include "assets/names.h"
#include "runtime/physics.h"

void oCollision::on_create() {
  sprite_index = sCollision;
  visible = false;
}

// The room stretches a placed wall only after its creation, so the body is made once the room
// has started (or on the first step of a wall made in code).
void oCollision::MakeBody() {
  if (rt::physics_body_exists(*this)) return;
  rt::PhysicsBodyDef def;
  def.kind = rt::BodyKind::Static;
  def.friction = 0;
  rt::physics_body_create(*this, def);
}

void oCollision::on_room_start() {
  MakeBody();
}
void oCollision::on_begin_step() {
  MakeBody();
}

RT_DEFINE_OBJECT(oCollision)

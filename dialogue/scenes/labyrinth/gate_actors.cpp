/*
 * Poses the actors at the gate for the scenes that talk there. Each helper looks its actor up
 * afresh on every call and does nothing when none exists, so callers need no check of their own.
 * Sprite names all pass through one lookup, where an unknown name keeps the current sprite.
 */
#include "dialogue/scenes/labyrinth/gate_actors.h"

#include "dialogue/actors/boxers.h"
#include "dialogue/actors/gardeners.h"
#include "dialogue/actors/handpals.h"
#include "runtime/assets.h"
#include "world/avatar/oMousePlayer.h"

namespace labyrinth_scenes {
namespace {
void picture(rt::Instance& i, std::string_view sprite) {
  if (const rt::Sprite s = rt::sprite_find(sprite); s.valid()) i.sprite_index = s;
}
}  // namespace

void HandPose(std::string_view sprite, bool frozen) {
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return;
  if (!sprite.empty()) picture(*h, sprite);
  // This only ever freezes: passing false leaves an earlier freeze in place.
  if (frozen) h->idle = true;
}

void BoxersSpeed(double speed, double frame) {
  if (oBoxers* b = rt::instance_first<oBoxers>()) {
    b->image_speed = speed;
    if (frame >= 0) b->image_index = frame;
  }
}

void BoxersPicture(std::string_view sprite) {
  if (oBoxers* b = rt::instance_first<oBoxers>()) picture(*b, sprite);
}

void SpeakerPalPicture(std::string_view sprite, const char* state) {
  rt::with<oHandPalLabyrinth>([&](oHandPalLabyrinth& p) {
    if (p.palType != 1) return;
    // Only a null state is skipped; the picture changes either way.
    if (state) p.state = state;
    picture(p, sprite);
  });
}

void EveryPalState(const char* state) {
  rt::with<oHandPalLabyrinth>([&](oHandPalLabyrinth& p) { p.state = state; });
}

void GardenerPose(std::string_view sprite, double frame, double speed) {
  oGardenerMadLabyrinth* g = rt::instance_first<oGardenerMadLabyrinth>();
  if (!g) return;
  if (!sprite.empty()) picture(*g, sprite);
  if (frame >= 0) g->image_index = frame;
  // Unlike the sprite and frame, speed has no "leave it" value.
  g->image_speed = speed;
}

}  // namespace labyrinth_scenes

/*
 * Three props answer the mouse in a close-up. The key can be taken only while no lunch box
 * overlaps it, so the box has to be dragged aside first; both look up the cursor afresh each step.
 * Taking the key opens a pop-up, raises the key count on the settings object and ends the key. The
 * pencil shares no state with the other two and works out its own fall, grab and ledge contact
 * each step.
 */
#include "flashlight/bed_closeup.h"

#include <algorithm>
#include <cmath>

#include "assets/names.h"
#include "core/Text.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "dialogue/oItemCollected.h"
#include "runtime/collision.h"
#include "world/zones/markers.h"

namespace {

constexpr double kBoxShare = 0.01;  // of the gap to the cursor per frame: the box is heavy
constexpr int kLetGoFrames = 2;
constexpr double kPencilGravity = 0.2;
constexpr double kPencilPopPx = 50;
constexpr int kBedKey = 1;

// Null covers both a missing cursor and one that is elsewhere, so callers need a single test.
oMouse* cursor_over(const rt::Instance& prop) {
  oMouse* c = rt::instance_first<oMouse>();
  return c && rt::instance_overlaps(prop, *c) ? c : nullptr;
}

}  // namespace

namespace flashlight {
void KeyFound(const rt::Instance& key) {
  oItemCollected* pop = rt::instance_create_layer<oItemCollected>(key.x, key.y, "Text");
  pop->sprite = key.sprite_index;
  pop->item = Text("itemKey");
}
}  // namespace flashlight

// --- oBedKey ---------------------------------------------------------------------------------------

void oBedKey::on_create() {
  sprite_index = sBedKey;
  image_speed = 0;
}

void oBedKey::on_step() {
  if (!obtain || !global.mouseClickPressed || !cursor_over(*this)) return;
  if (rt::place_meeting<oLunchBox>(*this, x, y)) return;
  flashlight::KeyFound(*this);
  // The first key: a count already past it (a later visit, a loaded game) is kept.
  if (oSettings* s = Controller()) s->key = std::max(s->key, kBedKey);
  rt::instance_destroy(this);
}

// --- oLunchBox -------------------------------------------------------------------------------------

void oLunchBox::on_create() {
  sprite_index = sLunchBox;
}

void oLunchBox::on_step() {
  oMouse* over = cursor_over(*this);
  if (over && global.mouseClickPressed) follow = true;
  if (!follow) return;
  if (global.mouseClick) {
    if (oMouse* c = rt::instance_first<oMouse>()) {
      c->sprite_index = sMouseGrab;
      // Only x moves, so the box slides sideways: a cursor 100 px away pulls it 1 px this frame
      // and slightly less the next.
      x += (c->x - x) * kBoxShare;
    }
  } else if (alarm[0] < 0) {
    // Armed only when idle; setting it again on each step with the button up would keep the
    // countdown from running out.
    alarm[0] = kLetGoFrames;
  }
}

void oLunchBox::on_alarm(int n) {
  if (n == 0) follow = false;
}

// --- oPencil ---------------------------------------------------------------------------------------

void oPencil::on_create() {
  sprite_index = sPencil;
  image_speed = 0;
}

void oPencil::on_step() {
  vsp += grav;
  if (!rt::place_meeting<oCollisionB>(*this, x, y + 1)) {
    grav = kPencilGravity;
  } else {
    grav = 0;
    vsp = 0;
  }
  const oMouse* c = rt::instance_first<oMouse>();
  if (grab && global.mouseClick && c) {
    // Undoes the gravity set above before the next step adds it, so a pencil held in mid-air keeps
    // its speed but gains none.
    grav = 0;
    image_index = 1;
    if (c->x > x)
      x += 1;
    else if (c->x < x)
      x -= 1;
  } else {
    grab = false;
  }
  if (c && global.mouseClickPressed && rt::instance_overlaps(*this, *c)) {
    grab = true;
  } else if (rt::place_meeting<oCollisionB>(*this, x, y)) {
    grab = false;
    // A pencil caught inside a ledge, unless it was clicked this step, is lifted 50 px and falls
    // again.
    y -= kPencilPopPx;
  }
  if (vsp != 0 && rt::place_meeting<oCollisionB>(*this, x, y + vsp)) {
    const double sign = vsp > 0 ? 1 : -1;
    // Closes the gap pixel by pixel: falling at 3 px with a ledge 2 px below, it moves 2 and
    // stops, where the full step would sink it in. The guard bounds the loop.
    for (int guard = 0; guard < 1000 && !rt::place_meeting<oCollisionB>(*this, x, y + sign);
         ++guard)
      y += sign;
    vsp = 0;
  }
  y += vsp;
}

RT_DEFINE_OBJECT(oBedKey)
RT_DEFINE_OBJECT(oLunchBox)
RT_DEFINE_OBJECT(oPencil)

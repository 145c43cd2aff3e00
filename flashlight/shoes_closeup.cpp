/*
 * Runs a sorting puzzle in which shoe halves are dragged with the mouse onto the slots of a rack.
 * A half works out from the slots it overlaps where it will land when let go, and once at rest it
 * tells oShoesScan whether it lies on its own target. When every flag in the scan is 1, the scan
 * takes over the screen, removes the mouse and leaves for the next room on an alarm. The slot
 * table, the halves' Index and the scan's flags share one numbering, so they must change together.
 */
#include "flashlight/shoes_closeup.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "core/globals.h"
#include "core/oSettings.h"
#include "cursor/oMouse.h"
#include "flashlight/sink_closeup.h"
#include "runtime/audio.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/room.h"
#include "world/camera/oCamera.h"
#include "world/zones/oColButton.h"

namespace flashlight {
// Pairs 0 to 2 on the upper shelf, 3 to 5 on the lower; the unmirrored half of a pair goes left.
const std::array<SlotPoint, 12> kShoeTargets{{{64, 84},
                                              {98, 84},
                                              {141, 84},
                                              {177, 84},
                                              {224, 84},
                                              {256, 84},
                                              {57, 152},
                                              {89, 152},
                                              {143, 152},
                                              {177, 152},
                                              {228, 152},
                                              {263, 152}}};
}  // namespace flashlight

namespace {

constexpr int kScanFrames = 360;
constexpr double kScanLoopFrame = 23;
constexpr double kUpperPointY = 92;
constexpr double kRackDepth = 10;
constexpr int kShoeKey = 3;

// The slots in the order the halves weigh them: the unmirrored halves' six, then the mirrored.
constexpr std::array<int, 12> kSlotOrder{0, 2, 4, 6, 8, 10, 1, 3, 5, 7, 9, 11};

// Finds the zone whose xx and yy equal the table's point exactly, or returns null. A table entry
// that differs from the zone's coordinates even slightly makes that slot unreachable.
oColButton* slot_at(const flashlight::SlotPoint& p) {
  oColButton* found = nullptr;
  rt::with<oColButton>([&](oColButton& z) {
    if (!found && z.xx == p.x && z.yy == p.y) found = &z;
  });
  return found;
}

}  // namespace

// --- oShoe -----------------------------------------------------------------------------------------

void oShoe::on_create() {
  sprite_index = sShoe;
  image_speed = 0;
  // xx and yy hold the landing place, the spot the half jumps to when released. It starts as the
  // place where the half was created.
  xx = x;
  yy = y;
}

// Gives the half's place in kShoeTargets: the frame is the pair and mirroring picks the right-hand
// side. Frame 2 unmirrored gives 4, the target at 224, 84; mirrored it gives 5, at 256, 84.
int oShoe::Index() const {
  const int pair = static_cast<int>(std::floor(image_index));
  return pair * 2 + (image_xscale < 0 ? 1 : 0);
}

void oShoe::on_step() {
  oMouse* c = rt::instance_first<oMouse>();
  // The press only starts the drag. After that the held button keeps it going, so a quick mouse
  // may outrun the half without dropping it.
  if (c && global.mouseClickPressed && rt::instance_overlaps(*this, *c)) follow = true;
  if (follow) {
    if (global.mouseClick && c) {
      x = c->x;
      y = c->y;
    } else {
      follow = false;
      // Uses the landing place worked out in an earlier step, since the slot loop comes later.
      // Losing the mouse object also ends up here, so a half in hand is dropped when the scan
      // destroys the mouse.
      x = xx;
      y = yy;
    }
  }
  select = follow && rt::place_meeting<oColButton>(*this, x, y);
  // The loop does not stop at the first hit, so when a half overlaps several slots the last in
  // kSlotOrder decides. Over slots 0 and 1, slot 1 wins. Over none, xx and yy keep their earlier
  // values.
  for (int i : kSlotOrder) {
    oColButton* slot = slot_at(flashlight::kShoeTargets[static_cast<size_t>(i)]);
    if (!slot || !rt::instance_overlaps(*this, *slot)) continue;
    if (slot->meetShoe && !follow) slot->taken = true;
    if (!slot->meetShoe) slot->taken = false;
    // A slot stays taken after its half is lifted out, so the half let go there goes back to
    // where it lay when the close-up opened.
    if (!slot->taken) {
      xx = slot->xx;
      yy = slot->yy;
    } else {
      // A half resting in a slot marks that slot taken, so its own landing place turns back to the
      // start. It does not move now, because x and y change only on a drag or a release.
      xx = xstart;
      yy = ystart;
    }
  }
  // Scoring waits until the half is at rest, so passing over the right spot during a drag does not
  // count.
  if (!follow) {
    if (oShoesScan* scan = rt::instance_first<oShoesScan>()) {
      const flashlight::SlotPoint& t = flashlight::kShoeTargets[static_cast<size_t>(Index())];
      // Exact comparison works because a landed half copies its position from a slot that slot_at
      // matched to these same numbers. A half in the wrong slot writes 0, clearing an earlier 1.
      scan->s[static_cast<size_t>(Index())] = (x == t.x && y == t.y) ? 1 : 0;
    }
  }
}

void oShoe::on_draw() {
  draw_self();
  // While a dragged half is over a zone, the marker is drawn on top with the same frame and
  // mirroring, so it matches the half in hand.
  if (select)
    rt::draw_sprite_ext(sShoePlace, image_index, x, y, image_xscale, image_yscale, 0, rt::c_white,
                        1);
}

void oShoe::dump_fields(nlohmann::json& out) const {
  out["follow"] = follow;
  out["xx"] = xx;
  out["yy"] = yy;
}

// --- oShoesScan ------------------------------------------------------------------------------------

void oShoesScan::on_create() {
  sprite_index = sShoesScan;
  visible = false;
  image_speed = 0;
}

void oShoesScan::on_step() {
  if (state == "IDLE") {
    for (int f : s)
      if (f != 1) return;
    // Leaving IDLE first makes the sound and the alarm happen once; otherwise every later step
    // would restart the countdown.
    state = "CLOSE";
    if (aShoesScan.valid()) rt::audio_play_sound(aShoesScan, 10, false);
    alarm[0] = kScanFrames;
  } else if (state == "CLOSE") {
    // This branch runs on every step until the room changes, not once, so the hud stays off and
    // any mouse or camera-position object that reappears is removed again.
    if (oSettings* st = Controller()) st->hud = 0;
    rt::with<oPoint>([](oPoint& p) { p.y = kUpperPointY; });
    rt::instance_destroy_all<oCameraPosition>();
    rt::instance_destroy_all<oMouse>();
    visible = true;
    image_speed = 1;
  }
}

void oShoesScan::on_animation_end() {
  // After the first full pass the animation jumps to frame 23 instead of 0, so only its tail
  // repeats until the alarm fires.
  if (state == "CLOSE") image_index = kScanLoopFrame;
}

void oShoesScan::on_alarm(int n) {
  if (n != 0) return;
  rt::room_goto(rt::room_get_index("lvStreet1"));
  if (oSettings* st = Controller()) {
    st->hud = 0;
    st->key = kShoeKey;
  }
}

void oShoesScan::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  int placed = 0;
  // The flags are 0 or 1, so their sum is the number of halves in place.
  for (int f : s) placed += f;
  out["placed"] = placed;
}

// --- oShoes ----------------------------------------------------------------------------------------

void oShoes::on_create() {
  sprite_index = sShoes;
}

void oShoes::on_step() {
  // Written every step, so a depth given to the rack elsewhere does not last.
  depth = kRackDepth;
}

RT_DEFINE_OBJECT(oShoe)
RT_DEFINE_OBJECT(oShoesScan)
RT_DEFINE_OBJECT(oShoes)

/*
 * Keeps or removes the spray dabs and advances the tracing guide through its four stages. In the
 * spray room a dab lives only while the brush is held and it touches an oCollisionB box; releasing
 * the brush clears the dabs and lets oSprayBase judge the boxes of its current stage. Each box
 * carries its stage in `order` and its coverage in `c`, which this code only reads. `state` holds
 * the progress, and Stage turns it into the number used for frames, sounds and boxes.
 */
#include "minigames/spray/oSpray.h"

#include <array>
#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "cursor/paint.h"
#include "minigames/minigame_util.h"
#include "runtime/collision.h"
#include "runtime/draw.h"
#include "runtime/log.h"
#include "world/zones/markers.h"

namespace {

constexpr int kDabFrame = 6;
constexpr double kBreathPerFrame = 0.0006;
constexpr int kBreathFrames = 200;
constexpr int kDoneFrame = 4;
constexpr int kStages = 4;
constexpr std::array<const char*, 5> kStates{"CIRCLE_0", "CIRCLE_1", "CIRCLE_2", "CIRCLE_3",
                                             "CIRCLE_DONE"};
constexpr std::array<rt::Sound, 4> kStageSound{aHitRPC1, aHitRPC2, aHitRPC3, aHitRPC4};

enum Timer { kTimerBreatheOut = 0, kTimerBreatheIn = 1 };

bool InSprayRoom() { return minigames::InRoom("qmrSpray"); }

}  // namespace

bool SprayStarted() {
  const oSpray* first = rt::instance_first<oSpray>();
  return first && first->start;
}

void oSpray::on_create() {
  sprite_index = sSpray;
  image_index = kDabFrame;
  image_speed = 0;
}

void oSpray::on_step() {
  // The same hold as the cursor's brush, so a finger strokes as a key or a button does.
  const bool held = paint::BrushHeld();
  // Erasing comes before the room test, so it works in every room; outside the spray room it is
  // the only way a dab goes here.
  if (held && paint::Erasing()) {
    if (const oMousePaint* m = rt::instance_first<oMousePaint>())
      if (rt::distance_to_object(*this, *m) < paint::kEraseReachPx) {
        rt::instance_destroy(this);
        return;
      }
  }
  if (!InSprayRoom()) return;
  if (!held) {
    rt::instance_destroy(this);
    return;
  }
  // Tested anew every step, so a dab stays only while a box is under it; one whose box is gone is
  // removed too.
  start = rt::place_meeting<oCollisionB>(*this, x, y);
  if (!start) rt::instance_destroy(this);
}

void oSprayBase::on_create() {
  sprite_index = sSprayBase;
  image_speed = 0;
  alarm[kTimerBreatheOut] = kBreathFrames;
}

// A state not in the table also counts as done (4), which keeps the caller from indexing the
// sounds with a bad stage.
int oSprayBase::Stage() const {
  for (int n = 0; n < static_cast<int>(kStates.size()); ++n)
    if (state == kStates[static_cast<size_t>(n)]) return n;
  return kStages;
}

// The two alarms arm each other, turning `fade` every 200 frames. At 0.0006 a frame the guide's
// alpha swings by 0.12, from 0.3 up to about 0.42 and back.
void oSprayBase::on_alarm(int n) {
  switch (n) {
    case kTimerBreatheOut:
      fade = false;
      alarm[kTimerBreatheIn] = kBreathFrames;
      break;
    case kTimerBreatheIn:
      fade = true;
      alarm[kTimerBreatheOut] = kBreathFrames;
      break;
    default:
      break;
  }
}

void oSprayBase::on_step() {
  a += fade ? kBreathPerFrame : -kBreathPerFrame;
  const int stage = Stage();
  if (stage >= kStages) {
    image_index = kDoneFrame;
    return;
  }
  image_index = stage;
  // A stage is judged only with the stroke released: holding over every box finishes nothing.
  if (paint::BrushHeld()) return;
  // `any` is needed because `all` stays true when no box has this order; without it a stage with
  // no boxes would finish at once.
  bool all = true, any = false;
  rt::with<oCollisionB>([&](oCollisionB& b) {
    if (b.order != stage) return;
    any = true;
    all = all && b.c;
  });
  if (!any || !all) return;
  rt::with<oCollisionB>([&](oCollisionB& b) {
    if (b.order == stage) rt::instance_destroy(&b);
  });
  minigames::Play(kStageSound[static_cast<size_t>(stage)]);
  rt::log("FINISHED");
  // The early return above keeps stage at 3 or less, so stage + 1 reaches at most 4, the table's
  // last entry.
  state = kStates[static_cast<size_t>(stage + 1)];
  if (stage + 1 == kStages) {
    // With the last stage done, the paint cursor goes as well, along with boxes of any other
    // order.
    rt::instance_destroy_all<oMousePaint>();
    rt::instance_destroy_all<oCollisionB>();
  }
}

void oSprayBase::on_draw() {
  const bool done = Stage() >= kStages;
  // Once done, the guide is drawn solid, though `a` goes on breathing underneath.
  rt::draw_sprite_ext(sprite_index, image_index, x, y, 1, 1, 0, rt::c_white, done ? 1 : a);
}

void oSprayBase::dump_fields(nlohmann::json& out) const {
  out["state"] = state;
  out["a"] = a;
}

RT_DEFINE_OBJECT(oSpray)
RT_DEFINE_OBJECT(oSprayBase)

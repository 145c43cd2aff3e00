#include "world/zones/oColButton.h"

#include <nlohmann/json.hpp>

#include "assets/names.h"
#include "cursor/oMouse.h"
#include "flashlight/shoes_closeup.h"
#include "runtime/collision.h"
#include "runtime/input.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/shared/world_util.h"
#include "world/zones/zone_table.h"

namespace {
constexpr int kDoubleTapFrames = 30;
constexpr double kDoorwayNudgePx = 15;
}  // namespace

void oColButton::on_create() {
  sprite_index = sColButton;
  visible = false;
  image_speed = 0;
}

void oColButton::on_step() {
  // 1.
  meet = rt::place_meeting<oMouse>(*this, x, y);
  meetShoe = rt::place_meeting<oShoe>(*this, x, y);
  image_index = taken ? 1 : 0;
  // 3 before 2: the rows that read the double tap see this frame's.
  tapAction = false;
  if (mobile_timer > 0)
    --mobile_timer;
  else
    mobile_clicks = 0;
  // A touch is the left button, as the controller's click reads it.
  if (meet && (rt::mouse_check_button_pressed(1) || rt::touch_pressed(0))) {
    ++mobile_clicks;
    mobile_timer = kDoubleTapFrames;
    if (mobile_clicks >= 2) {
      tapAction = true;
      mobile_clicks = 0;
      mobile_timer = 0;
    }
  }
  // 2.
  RunZoneRows(*this);
}

// The doorway nudge: moves a Hand who has just come through a well door out of the doorway.
void oColButton::on_alarm(int n) {
  if (n != 0) return;
  oMousePlayer* h = rt::instance_first<oMousePlayer>();
  if (!h) return;
  const std::string& room = rt::room_get_name(rt::room());
  double dx = 0;
  if (room == "lvBoxersWellHallway1" && button == 0) dx = -kDoorwayNudgePx;
  if (room == "lvBoxersWellHallway1" && button == 1) dx = kDoorwayNudgePx;
  if (room == "lvWellWaitingRoom") dx = kDoorwayNudgePx;
  if (room == "lvWellTrainingRoom1") dx = -kDoorwayNudgePx;
  h->Shift(dx, 0);
}

void oColButton::dump_fields(nlohmann::json& out) const {
  out["button"] = button;
  out["meet"] = meet;
}

RT_DEFINE_OBJECT(oColButton)

// The controls test: the test avatar walks about, the older key pictures show the bindings, and
// any zone leads back to the controls setup (the zone table's row).
#include <functional>
#include <string>

#include "core/oSettings.h"
#include "runtime/object.h"
#include "runtime/room.h"
#include "settings/oControlKey.h"
#include "settings/oControlsMenu.h"
#include "world/rooms/room_common.h"

namespace {

void start() {
  EnsureController();
  if (oControlsMenu* menu = rt::instance_first<oControlsMenu>()) menu->image_index = 0;
}

std::function<void(rt::Instance&)> row(int type, std::string oSettings::*binding) {
  return [type, binding](rt::Instance& i) {
    if (!i.is<oControlKey>()) return;
    auto& r = static_cast<oControlKey&>(i);
    if (const oSettings* s = Controller(); s && binding) r.key = s->*binding;
    r.rowType = type;
  };
}

const rt::RoomCodeRegistrar code("CONTROLTEST", {start,
                                                 {{"keyInteract", row(0, &oSettings::interact)},
                                                  {"keyAction", row(1, &oSettings::action)},
                                                  {"keyRun", row(2, nullptr)}}});

}  // namespace

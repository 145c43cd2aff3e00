// The close-ups: the bed, the sink and the shoe rack (the newspaper is with the bus stop).
#include <string>

#include "flashlight/rooms/strand_rooms.h"
#include "flashlight/shoes_closeup.h"
#include "runtime/room.h"
#include "world/zones/oColButton.h"

namespace {

using namespace strand;

const Preset kController = [](rt::Instance&) { EnsureController(); };

// A slot of the rack, with the snap position a half drops into.
Preset Slot(int n) {
  return [n](rt::Instance& i) {
    if (auto* z = dynamic_cast<oColButton*>(&i)) {
      z->xx = flashlight::kShoeTargets[static_cast<size_t>(n)].x;
      z->yy = flashlight::kShoeTargets[static_cast<size_t>(n)].y;
    }
  };
}

// A half of pair `pair`, mirrored or not.
Preset Half(int pair, bool mirrored) {
  return [pair, mirrored](rt::Instance& i) {
    i.image_index = pair;
    i.image_xscale = mirrored ? -1 : 1;
  };
}

rt::RoomCode shoes_code() {
  rt::RoomCode code{nullptr, {{"camera", kController}}};
  for (int n = 0; n < 12; ++n) code.presets["slot" + std::to_string(n + 1)] = Slot(n);
  for (int pair = 0; pair < 6; ++pair) {
    code.presets["shoe" + std::to_string(pair) + "_r"] = Half(pair, false);
    code.presets["shoe" + std::to_string(pair) + "_m"] = Half(pair, true);
  }
  return code;
}

const rt::RoomCodeRegistrar bed("lvBed", {nullptr, {{"camera", kController}}});
const rt::RoomCodeRegistrar sink("lvSink", {nullptr, {{"camera", kController}}});
const rt::RoomCodeRegistrar shoes("lvShoes", shoes_code());

}  // namespace

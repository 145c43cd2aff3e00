// The garden on day 2 in the storm (act 6), the cabin in the rain and the walk to the woods.
#include "runtime/assets.h"
#include "runtime/room.h"
#include "world/avatar/oMousePlayer.h"
#include "world/rooms/checkpoints.h"
#include "world/rooms/light_colours.h"
#include "world/rooms/room_common.h"

using namespace light_colours;

namespace {


// The room's start code calls this on each entry, and the loop is requested only if the sound
// isn't already playing, so coming back doesn't stack a second rumble.
void thunder() {
  LoopIfSilent("aThunderRumble", 0.8);
}

const rt::RoomCodeRegistrar day2(
    "lvGardenDay2", {[] {
                       // The name must match a row of the checkpoint table exactly, or nothing is
                       // written. This row sets act 6, makes the room its own resume room and
                       // saves. The result is ignored, so with no controller the room still gets
                       // its lights and thunder.
                       WriteCheckpoint("lvGardenDay2");
                       ShowLights();
                       thunder();
                     },
                     {{"camera", CameraOnHand()},
                      {"bushZone", ZoneNumber(1)},
                      {"noBack", Examine({"colTextGardenNoBackNow"})},
                      {"well", Examine({"coltextDay2Well"}, true)},
                      {"sign", Examine({"colTextGardenSign_0", "colTextGardenSign_1"}, true)},
                      {"offLimits", Examine({"colTextOffLimits"}, true)},
                      {"cabin", Examine({"colTextDay2Cabin_0", "colTextDay2Cabin_1"}, true)},
                      // The same anchor as the cabin's: the nearest point.
                      {"handyCabin", Examine({"colTextHandyPalCabin"}, true)}}});

// A first version of the storm garden: its zones carry numbers no row serves here.
const rt::RoomCodeRegistrar day2_start("lvGardenDay2Start", {nullptr,
                                                             {{"camera", CameraOnHand()},
                                                              {"zone0", ZoneNumber(0)},
                                                              {"zone2", ZoneNumber(2)},
                                                              {"zone3", ZoneNumber(3)}}});

// The cast is unchecked, so the "hand" key may only name an oMousePlayer in this room's layout.
void cabin_day2_hand(rt::Instance& i) {
  auto& h = static_cast<oMousePlayer&>(i);
  h.idle = true;
  h.sprite_index = rt::sprite_find("sHandUpLeft");
}

// Uses only fields of the base instance, so unlike the Hand's preset it needs no cast and doesn't
// depend on the object's type.
void gardener_whistles(rt::Instance& i) {
  i.sprite_index = rt::sprite_find("sGardenerWhistle");
  i.image_speed = 1;
  PlayOnce("aGardenerLaugh5");
}

// No checkpoint is written here and the table has no row for this room, so continuing still leads
// to the last resume room recorded.
const rt::RoomCodeRegistrar cabin_day2("lvCabinDay2",
                                       {[] {
                                          // The indoor rain stops before the other rain loop
                                          // starts, so the two don't sound together.
                                          StopSound("aRainInside");
                                          LoopIfSilent("aRain");
                                        },
                                        {{"camera", CameraOnHand()},
                                         {"lamp1", Fields({{"c", double(kLampOrange)}})},
                                         {"lamp2", Fields({{"c", double(kLampOrange)}})},
                                         {"gardener", gardener_whistles},
                                         {"hand", cabin_day2_hand}}});

// Ends the rain loop that the cabin room starts; both rooms must use the same sound name, or the
// rain would play on through the walk.
const rt::RoomCodeRegistrar walk_day2("ctsGardenWalkDay2", {[] { StopSound("aRain"); }, {}});

}  // namespace

// The strand's end: the credits and the demo's ending and credits rooms, which nothing on the road
// leads to.
#include "assets/names.h"
#include "core/sounds.h"
#include "flashlight/rooms/strand_rooms.h"
#include "runtime/audio.h"
#include "runtime/room.h"
#include "world/shared/world_util.h"

namespace {

using namespace strand;

constexpr double kDemoCreditsDepth = 700;

// Objects at namespace scope are built from top to bottom, and the registrars below read this
// preset while they are built, so it has to stay above them. The instance handed in goes unused:
// the "camera" entry just marks when EnsureController gets called.
const Preset kController = [](rt::Instance&) { EnsureController(); };

// With nullptr in the first place the room has no start code, and its entry here consists of the
// presets alone.
const rt::RoomCodeRegistrar credits("CREDITS", {nullptr, {{"camera", kController}}});
const rt::RoomCodeRegistrar credits_end("CREDITSEND", {[] {
                                                         sounds::Loop(aEarthquake);
                                                         sounds::Loop(aAmbienceSlow);
                                                       },
                                                       {{"camera", kController}}});
const rt::RoomCodeRegistrar credits_end1("CREDITSEND1",
                                         {[] {
                                            // The lookup goes by name and can come back null, in
                                            // which case the room starts with the depth left
                                            // alone.
                                            if (rt::Instance* c = world::first_named("oCreditsDEMO"))
                                              c->depth = kDemoCreditsDepth;
                                          },
                                          {{"camera", kController}}});
const rt::RoomCodeRegistrar demo_end("DEMOEND", {[] { sounds::Loop(aAmbienceSlow1); },
                                                 {{"camera", kController}}});
const rt::RoomCodeRegistrar demo_end1("DEMOEND1", {[] { RoomLight(kWellNight); },
                                                   {{"camera", kController}}});
const rt::RoomCodeRegistrar demo_end2("DEMOEND2", {nullptr, {{"camera", kController}}});
// Light gets no alpha here, so its default of -1 applies and the placed light keeps the alpha it
// has; the preset changes the flicker flag and the colour.
const rt::RoomCodeRegistrar demo_end3("DEMOEND3", {[] { RoomLight(kWellNight); },
                                                   {{"camera", kController},
                                                    {"light", Light(false, kPaleBlue)}}});
const rt::RoomCodeRegistrar demo_end4("DEMOEND4", {[] { RoomLight(kTownLight); },
                                                   {{"camera", kController}}});
const rt::RoomCodeRegistrar demo_end5("DEMOEND5", {nullptr, {{"camera", kController}}});
const rt::RoomCodeRegistrar flashback_end("lvFlashbackEnd", {nullptr, {{"camera", kController}}});

}  // namespace

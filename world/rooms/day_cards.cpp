// The day-card rooms: the card of the day, the drifting petals, and the loading object that moves
// on to the day's first room. Their sound comes from the table of room sound.
#include "dialogue/oDay.h"
#include "runtime/room.h"
#include "world/transitions/oFadeOut.h"

namespace {

auto card(const char* day) {
  return [day](rt::Instance& i) { static_cast<oDay&>(i).state = day; };
}

// The third day's card stands in the dark at once, without the fade's reveal.
void day3_start() {
  rt::instance_destroy_all<oFadeOut>();
}

const rt::RoomCodeRegistrar day2("DAY2", {nullptr, {{"card", card("DAY2")}}});
const rt::RoomCodeRegistrar day3("DAY3", {day3_start, {{"card", card("DAY3")}}});

}  // namespace

// The trigger zones of the labyrinth and its tunnels, the town, and the flashlight strand's doors.
#include "world/zones/zone_table.h"

std::vector<ZoneRow> LabyrinthAndTownZoneRows() {
  return {};
}

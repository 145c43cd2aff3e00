// The trigger zones of the lake, the night woods and cabins, and the basement.
#include "world/zones/zone_table.h"

std::vector<ZoneRow> LakeAndWoodsZoneRows() {
  return {};
}

/*
 * Writes the respawn point out as two plain numeric fields.
 */
#include "chases/labyrinth/oLabyrinth.h"

#include <nlohmann/json.hpp>

void oLabyrinth::dump_fields(nlohmann::json& out) const {
  out["spawnx"] = spawnx;
  out["spawny"] = spawny;
}

RT_DEFINE_OBJECT(oLabyrinth)

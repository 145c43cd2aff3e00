#include "collectibles/clues.h"

#include <string>

#include "core/oSettings.h"
#include "core/save_settings.h"
#include "runtime/log.h"
#include "runtime/object.h"

namespace {

// In front of everything, the save icon and the fades included.
constexpr double kToastDepth = -9999999999.0;

}  // namespace

void CluesCollect(int clue, double x, double y) {
  if (clue == kNoClue) return;
  oSettings* s = Controller();
  if (!s) return;
  // Numbers past the eighteen clues name no clue; the save below still happens.
  if (clue >= 0 && clue < kCluesInPlay && s->c[static_cast<size_t>(clue)] == 0) {
    s->c[static_cast<size_t>(clue)] = 1;
    rt::log("CluesCollect: clue " + std::to_string(clue) + " found");
    if (const rt::ObjectType* toast = rt::object_find("oCluesIcon"))
      rt::instance_create_depth(x, y, kToastDepth, *toast);
  }
  SaveSettings();
}

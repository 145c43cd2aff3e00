#include "collectibles/clues.h"

#include "collectibles/oCluesIcon.h"
#include "core/oSettings.h"
#include "core/save_settings.h"

void CluesCollect(int clue, double x, double y) {
  if (clue == kNoClue) return;
  // Numbers past the eighteen clues name no clue; the save below still happens.
  GrantClue(clue, x, y);
  SaveSettings();
}

#ifndef NDEBUG
void CluesCollectAll() {
  oSettings* s = Controller();
  if (!s) return;
  for (int n = 0; n < kClueFlags - 1; ++n) s->c[static_cast<size_t>(n)] = 1;
}
#endif

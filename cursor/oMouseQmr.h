// The in-fiction game's cursor: readable pages, the tunnels and the Watcher's door make it. It is
// the on-screen cursor in every way (it moves and clicks as oMouse does, and zones that look for
// a cursor find it through oMouse); only its name tells the in-fiction rooms it is theirs.
#pragma once

#include "cursor/oMouse.h"

class oMouseQmr : public oMouse {
  RT_OBJECT(oMouseQmr, oMouse)
};

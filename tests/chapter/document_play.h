// Reading a document that lies in a room, as a player does: to the question mark it lies at,
// "interact" there, a look at it, "interact" again to put it down.
#pragma once

#include <string>

#include "chapter/autoplayer.h"

namespace chapter {

/// The first document of this class in the room read once: the step is done when it has been
/// open and lies closed again with the Hand free.
Step ReadDocument(const std::string& name, const std::string& cls, long limit = 3000);

}  // namespace chapter

// The game's input verbs and their default bindings on the three device profiles.
#pragma once

/// Declares the nine verbs with their defaults; does nothing when they are declared already.
void DefineInputVerbs();

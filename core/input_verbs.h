// The game's input verbs and their default bindings on the three device profiles.
#pragma once

#include <string>
#include <vector>

/// Declares the nine verbs with their defaults; does nothing when they are declared already.
void DefineInputVerbs();
/// Gives each verb that walking and the menus need ("up", "down", "left", "right", "interact",
/// "pause") its default keyboard key again when no slot of the keyboard profile holds a key;
/// returns the verbs given back, in declaration order.
std::vector<std::string> RestoreKeyboardKeys();

// What the start code of many rooms shares.
#pragma once

/// Makes the controller when a room is entered without it (a run started in a later room with
/// --room); placed first in its room's order, so that it steps before the Hand as in the game.
void EnsureController();

// The soft restart: back to the main menu as if the program had started again, keeping only the
// controller.
#pragma once

/// Everything but the controller goes, every sound stops, and the game returns to MENU.
void __game_restart();
/// The same, ending in START (nothing calls it).
void __game_restart_SETTINGS();

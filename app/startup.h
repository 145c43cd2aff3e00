// Loading the game's assets the way the game does at start-up, shared with the bench and tests.
#pragma once

#include <filesystem>
#include <vector>

namespace app {

/// The asset roots in search order: the extra roots, the game's assets, then the generated ones.
std::vector<std::filesystem::path> game_asset_roots(
    const std::vector<std::filesystem::path>& extra_roots = {});

/// Sets the asset roots and loads the sprite and font manifests and the rooms in the room order,
/// then checks the generated asset names and defines the input verbs. Needs a runtime (the room table is the runtime's).
/// False when a manifest failed to load or a name mismatched; the log says which.
bool load_game_assets(const std::vector<std::filesystem::path>& extra_roots = {});

/// Checks that every name of the generated header resolves to its constant's index at run time;
/// logs each mismatch and returns how many there were.
int check_generated_names();

}  // namespace app

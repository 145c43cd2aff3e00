#!/usr/bin/env bash
# Plays the game: installs missing packages, configures, builds the game and runs build/game.
# Arguments go to the game (e.g. ./play.sh --scale 3). The game runs in the caller's working
# directory, so relative paths given to it (--assets mods, --save-dir here) mean what they say.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
(
  cd "$root"
  bash tools/setup-deps.sh
  cmake --preset default
  cmake --build --preset default --target game_app -j "$(nproc)"
)
exec "$root/build/game" "$@"

#!/usr/bin/env bash
# Plays the game: installs missing packages, configures, builds the game and runs build/game.
# Arguments go to the game (e.g. ./play.sh --scale 3).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
cmake --preset default
cmake --build --preset default --target game_app -j "$(nproc)"
exec ./build/game "$@"

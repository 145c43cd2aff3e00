#!/usr/bin/env bash
# Runs the tests: installs missing packages, configures, builds everything and runs ctest.
# Arguments go to ctest (e.g. ./test.sh -R Script).
set -euo pipefail
cd "$(dirname "$0")"
bash tools/setup-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)" "$@"

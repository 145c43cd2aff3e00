#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs them side by side, each from
# its checked-in corpus, for a given time or number of inputs. What a run finds that is new
# (inputs that reach new code) is merged back into the checked-in corpus; a crash stops that
# target and leaves its input as build-fuzz/findings/TARGET/crash-*, to become a test case.
#
#   tools/fuzz.sh [-t SECONDS] [-n RUNS] [-j BUILD_JOBS] [-p AT_ONCE] [TARGET ...]
#
#   -t  time per target (default 300); -n  inputs per target instead (libFuzzer's -runs)
#   -j  build jobs (default: the number of cores)
#   -p  targets run at once (default: all of them); the rest wait for a turn
#   TARGET  any of codec_fuzz save_fuzz asset_fuzz (default: all three)
#
# save_fuzz runs the game's own loaders, so it links the whole game, built here with clang and
# the fuzzer's coverage (its first build is the game's; ccache, when installed, keeps the next).
# The summary line of each target gives its runs and whether it ran clean.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=300
runs=""
jobs="$(nproc)"
at_once=0
while getopts "t:n:j:p:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    n) runs="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    p) at_once="$OPTARG" ;;
    *) sed -n 2,16p "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(codec_fuzz save_fuzz asset_fuzz)

corpus_of() {
  case "$1" in
    codec_fuzz) echo tests/fuzz/corpus ;;
    save_fuzz) echo tests/fuzz/corpus_save ;;
    asset_fuzz) echo tests/fuzz/corpus_assets ;;
    *) echo "fuzz.sh: unknown target $1" >&2; exit 2 ;;
  esac
}
for t in "${targets[@]}"; do corpus_of "$t" >/dev/null; done

command -v clang++ >/dev/null || { echo "fuzz.sh: needs clang (tools/setup-deps.sh installs it)" >&2; exit 1; }
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DGAME_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit=(-runs="$runs")
pids=()
status=0
for t in "${targets[@]}"; do
  # A turn frees up when the oldest target still running ends.
  if [ "$at_once" -gt 0 ] && [ ${#pids[@]} -ge "$at_once" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
  work="build-fuzz/findings/$t"
  rm -rf "$work" && mkdir -p "$work/new"
  (
    # New inputs go to new/ first; the checked-in corpus only takes the ones that add coverage.
    set +e
    "build-fuzz/tests/fuzz/$t" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$work/" \
      "$work/new" "$(corpus_of "$t")" >"$work/log" 2>&1
    rc=$?
    "build-fuzz/tests/fuzz/$t" -merge=1 "$(corpus_of "$t")" "$work/new" >>"$work/merge.log" 2>&1
    done_runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$')
    if [ "$rc" -eq 0 ]; then
      echo "$t: ${done_runs:-?} runs, clean"
    else
      echo "$t: ${done_runs:-?} runs, FOUND A FAULT (see $work/log and $work/crash-*)"
    fi
    exit "$rc"
  ) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit "$status"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs them side by side, each from
# its checked-in corpus, for a given time or number of inputs. What a run finds that is new
# (inputs that reach new code) is merged back into the checked-in corpus; a crash stops that
# target and leaves its input as build-fuzz/findings/TARGET/crash-*, to become a test case.
#
#   tools/fuzz.sh [-t SECONDS] [-n RUNS] [-j BUILD_JOBS] [-p AT_ONCE] [-w WORKERS] [TARGET ...]
#
#   -t  time per target (default 300); -n  inputs per target instead (libFuzzer's -runs)
#   -j  build jobs (default: the number of cores)
#   -p  targets run at once (default: all of them); the rest wait for a turn
#   -w  processes per target (default 1); above 1, libFuzzer's fork mode shares the target's
#       inputs (-n counts them all) among that many worker processes
#   TARGET  any of codec_fuzz save_fuzz asset_fuzz (default: all three)
#
# save_fuzz runs the game's own loaders, so it links the whole game, built here with clang and
# the fuzzer's coverage (its first build is the game's; ccache, when installed, keeps the next).
# The summary line of each target gives its runs and whether it ran clean, found a fault (and
# where its input is) or was interrupted (Ctrl-C or a TERM: every target stops, merges what it
# found and says how far it got). The exit status is non-zero only for a fault or a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=300
runs=""
jobs="$(nproc)"
at_once=0
workers=1
while getopts "t:n:j:p:w:" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    n) runs="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    p) at_once="$OPTARG" ;;
    w) workers="$OPTARG" ;;
    *) sed -n 2,20p "$0"; exit 2 ;;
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

# A suppressed leak is not listed after every input (it would fill the log).
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
limit=(-max_total_time="$seconds")
[ -n "$runs" ] && limit=(-runs="$runs")
[ "$workers" -gt 1 ] && limit+=(-fork="$workers")

# Waits for a child until it has really ended: a trapped signal makes `wait` return early (with
# 128 + the signal) while the child is still winding down. Leaves the child's status in $rc.
wait_for() {
  while :; do
    rc=0
    wait "$1" || rc=$?
    [ "$rc" -gt 128 ] && kill -0 "$1" 2>/dev/null && continue
    return 0
  done
}

# What a finished target says: a fault leaves an input (crash-*, leak-*, timeout-*, oom-*) and
# libFuzzer's or a sanitizer's own error lines in the log; an interrupt (Ctrl-C, a TERM) leaves
# neither, whatever the exit status. Prints the summary line; returns 1 for a fault or a failure.
report() {
  local t="$1" work="$2" rc="$3" stopped="$4" done_runs="" found
  # The final stats give the count of a single process, its last progress line when it was killed
  # outright. In fork mode the count of all workers is on the main process's lines ("#N: cov:"),
  # not on those of a worker's log copied in after a fault.
  if [ "$workers" -le 1 ]; then
    done_runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' |
      tail -1 || true)
    [ -z "$done_runs" ] && done_runs=$(grep -aoE '^#[0-9]+' "$work/log" | tail -1 | tr -d '#' || true)
  else
    done_runs=$(grep -aoE '^#[0-9]+: cov:' "$work/log" | tail -1 | grep -oE '[0-9]+' || true)
  fi
  found=$(find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' \
    -o -name 'oom-*' \) | sort | paste -sd ' ' -)
  if [ -n "$found" ] || grep -aqE '^==[0-9]+== ?ERROR: |^ERROR: libFuzzer|deadly signal|^SUMMARY: [A-Za-z]+Sanitizer' "$work/log"; then
    echo "$t: ${done_runs:-?} runs, FOUND A FAULT: input ${found:-not written} (log: $work/log)"
    return 1
  fi
  if [ "$stopped" -eq 1 ] || grep -aqE 'libFuzzer: (run|a child was) interrupted' "$work/log"; then
    echo "$t: interrupted after ${done_runs:-?} runs"
    return 0
  fi
  if [ "$rc" -ne 0 ]; then
    echo "$t: ${done_runs:-?} runs, FAILED with exit status $rc and no fault found (log: $work/log)"
    return 1
  fi
  echo "$t: ${done_runs:-?} runs, clean"
}

# An interrupt (Ctrl-C or a TERM to this script) stops every target that runs and starts no more;
# each one still merges what it found and says how far it got.
interrupted=0
pids=()
stop_all() {
  interrupted=1
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
}
trap stop_all INT TERM

status=0
for t in "${targets[@]}"; do
  # A turn frees up when the oldest target still running ends.
  if [ "$at_once" -gt 0 ] && [ ${#pids[@]} -ge "$at_once" ]; then
    wait_for "${pids[0]}"
    [ "$rc" -eq 0 ] || status=1
    pids=("${pids[@]:1}")
  fi
  if [ "$interrupted" -eq 1 ]; then
    echo "$t: not started (interrupted)"
    continue
  fi
  work="build-fuzz/findings/$t"
  rm -rf "$work" && mkdir -p "$work/new"
  (
    # New inputs go to new/ first; the checked-in corpus only takes the ones that add coverage.
    set +e
    stopped=0
    child=""
    # Each libFuzzer runs in a process group of its own, so a TERM reaches its workers too (-w:
    # should setsid have to fork, the child we wait for still ends with the fuzzer).
    trap 'stopped=1; [ -n "$child" ] && kill -TERM -- "-$child" 2>/dev/null' TERM
    setsid -w "build-fuzz/tests/fuzz/$t" "${limit[@]}" -print_final_stats=1 -artifact_prefix="$work/" \
      "$work/new" "$(corpus_of "$t")" >"$work/log" 2>&1 &
    child=$!
    wait_for "$child"
    fuzz_rc=$rc
    child=""
    setsid -w "build-fuzz/tests/fuzz/$t" -merge=1 "$(corpus_of "$t")" "$work/new" >>"$work/merge.log" 2>&1 &
    child=$!
    wait_for "$child"
    report "$t" "$work" "$fuzz_rc" "$stopped"
  ) &
  pids+=($!)
done
for p in "${pids[@]}"; do
  wait_for "$p"
  [ "$rc" -eq 0 ] || status=1
done
exit "$status"

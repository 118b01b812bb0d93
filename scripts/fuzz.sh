#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang (libFuzzer + AddressSanitizer + UBSan),
# replays every committed corpus, then runs each target for a bounded time.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
#   SECONDS_PER_TARGET  also FUZZ_SECONDS; by default 140 seconds are
#                       shared out over the targets run, 5 at least each
#   TARGET              a name of fuzz/corpus/ (scenario, settings_reports...);
#                       all targets by default
#   FUZZ_BUILD_DIR      the build tree, build/fuzz by default
#   FUZZ_JOBS           build jobs, and targets fuzzed at once (each for the
#                       whole time given); the cores here (nproc) by default
#
# Exits non-zero when a replay fails or a target finds a fault; the input
# that shows it is left in <build tree>/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

# Fuzzing time shared out by default: with 26 targets each gets the
# shortest run; docs/testing.md gives the whole run's time on 2 cores.
readonly default_budget_seconds=140
readonly shortest_run_seconds=5
build=$(realpath -m "${FUZZ_BUILD_DIR:-build/fuzz}")

seconds=${FUZZ_SECONDS:-}
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

jobs=${FUZZ_JOBS:-$(nproc)}

# One configuration of its own: the main trees build with g++. Batches of
# sources and lld as the test trees have them; line tables are all a stack
# trace needs, and full debug information costs compile and link time.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
  -DOMBREL_UNITY=ON -DOMBREL_LINKER=lld -DOMBREL_FUZZ=ON -DOMBREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs" --target fuzzers

# Seeds and the inputs of past findings first: a regression shows at once.
# The run goes on, so one known finding does not hide the others' fuzzing.
replay_failed=0
ctest --test-dir "$build/fuzz" --output-on-failure --parallel "$jobs" || replay_failed=1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in "$build"/fuzz/fuzz_*; do
    [ -x "$binary" ] && [ -f "$binary" ] && targets+=("$(basename "$binary" | sed 's/^fuzz_//')")
  done
fi
if [ -z "$seconds" ]; then
  seconds=$((default_budget_seconds / ${#targets[@]}))
  [ "$seconds" -lt "$shortest_run_seconds" ] && seconds=$shortest_run_seconds
fi

for target in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$target" ]; then
    echo "no fuzz target \"$target\"" >&2
    exit 2
  fi
done

# fuzz_one TARGET: fuzzes one target for the time given; its outcome is
# left in <work>/outcome, so targets fuzzed at once report in order.
fuzz_one() {
  local target=$1 binary work findings seeds
  binary="$build/fuzz/fuzz_$target"
  # The grown corpus stays in the build tree; the committed seeds are only read.
  work="$build/fuzz-work/$target"
  findings="$build/findings/$target"
  seeds="$PWD/fuzz/corpus/$target"
  mkdir -p "$work/corpus" "$findings"
  rm -f "$work/outcome"
  if (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$binary" -jobs=1 -workers=1 \
        -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
        -artifact_prefix="$findings/" corpus "$seeds" >/dev/null 2>&1); then
    echo passed >"$work/outcome"
  else
    echo failed >"$work/outcome"
  fi
}

echo "== ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
failed=()
for ((first = 0; first < ${#targets[@]}; first += jobs)); do
  batch=("${targets[@]:first:jobs}")
  for target in "${batch[@]}"; do
    fuzz_one "$target" &
  done
  wait
  for target in "${batch[@]}"; do
    work="$build/fuzz-work/$target"
    echo "== $target: ${seconds}s"
    if [ "$(cat "$work/outcome" 2>/dev/null)" != passed ]; then
      failed+=("$target")
      tail -n 40 "$work/fuzz-0.log" >&2 || true
    fi
    grep -a -h -E '^#[0-9]+[[:space:]]+DONE' "$work/fuzz-0.log" || true
  done
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (inputs under $build/findings/)" >&2
  exit 1
fi
if [ "$replay_failed" -ne 0 ]; then
  echo "A committed corpus input fails again (see the replay above)." >&2
  exit 1
fi
echo "No findings."

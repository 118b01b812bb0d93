#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Release tree with the benchmarks (build/bench) and measures the
# tool beside its floors: start-up, memory, idle cost, transfer and stalls,
# then the codec micro-benchmarks. Prints the table and writes it as JSON.
#   scripts/bench.sh [--quick] [--out=FILE] [--startup-runs=N] [--runs=N]
#                    [--idle-runs=N] [--seconds=N]
# --quick: fewer runs and one 5 s idle window, to check that everything runs.
# Not part of the tests: the figures depend on the machine and its load.
set -euo pipefail
repository="$(cd "$(dirname "$0")/.." && pwd)"
cd "$repository"
build="$repository/build/bench"

scripts/install_dependencies.sh bench

arguments=()
for argument in "$@"; do
  case "$argument" in
    --quick) arguments+=(--startup-runs=5 --runs=3 --idle-runs=1 --seconds=5) ;;
    *) arguments+=("$argument") ;;
  esac
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOMBREL_BENCH=ON >/dev/null
cmake --build "$build" --target bench

# The tool and its floors run offscreen, with the same locale.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

"$build/bench/ombrel-codec-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$build/codec.json" --benchmark_out_format=json
# The history charts' cost as the days shown grow (docs/benchmarks.md).
"$build/bench/ombrel-chart-bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true \
  --benchmark_out="$build/charts.json" --benchmark_out_format=json
"$build/bench/ombrel-bench" --build="$build" --codec="$build/codec.json" "${arguments[@]}"

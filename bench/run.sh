#!/usr/bin/env bash
# Runs the performance benchmarks of zarn-derive and prints the report.
#
#   bench/run.sh                 everything (about 85 minutes on 15 cores)
#   bench/run.sh --quick         smaller crates, fewer runs, no profiles (a few
#                                minutes)
#   bench/run.sh --only build    one section: build, expand, wrapper, micro or runtime
#                                (repeatable; combines with --quick)
#   bench/run.sh --only runtime  the generated code at run time against
#                                hand-written code, release and debug (a few
#                                minutes; the open enum wherever the derive
#                                crate reads the catch-all marker)
#   bench/run.sh --only dep      only the clean build as a dependency of an
#                                empty crate, the build section's main goals
#                                (a few minutes, for a quiet moment)
#   bench/run.sh --only wrapper  the generated code's own compile: the
#                                expanded stack crate as generated against the
#                                same impls without a wrapper (about 10 minutes;
#                                with --baseline REV, that revision's too)
#   bench/run.sh --only trees    the clean build in the trees users have
#                                (serde, serde_json, thiserror on syn 2 and on
#                                syn 3), alone and with each derive crate, at
#                                -j2 and -j4 (15 rounds, about 30 minutes;
#                                --rounds N for fewer)
#   bench/run.sh --only count    instruction counts of one expansion per case
#                                under callgrind (installs valgrind), which the
#                                machine's load does not move; not part of the
#                                default run
#
# Sections: clean build time against a syn-based peer and a no-op floor (as
# a dependency of an empty crate, on its own, in a realistic project with
# serde, and in the trees users have), and the core's compile by grouping, compiler and level; expansion
# time and memory at scale from the compiler's pass timings against the syn
# peer and a text-formatting floor; the core's Google Benchmark
# microbenchmarks; the run time of the generated code against hand-written
# code in one binary. The report also goes to bench/.work/report.md; raw data
# stays in bench/.work/. Installs Clang, Google Benchmark, jemalloc and GNU
# time through apt-get where they are missing (with tools/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh clang libbenchmark-dev libjemalloc2 time
command -v python3 >/dev/null 2>&1 || tools/install-deps.sh python3

exec python3 bench/bench.py "$@"

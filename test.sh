#!/usr/bin/env bash
# Runs every test: the C++ core's unit tests (GoogleTest, with the replay of
# the committed fuzz corpus and the expansion inspector's tests), the fixture
# trait crate's tests, the cargo tests (real user crates compiled and run,
# compile-fail UI tests, the exported derive table, the expansion through the
# compiler), and the replay of the parser's differential corpus slice.
set -euo pipefail
cd "$(dirname "$0")"

# Clang and ccache too: the build-environment tests build the crate with
# them.
tools/install-deps.sh clang ccache

cmake -S cpp -B build/cpp -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/cpp
ctest --test-dir build/cpp --output-on-failure

(cd tests/zarn_traits && cargo test --quiet)
cargo test --quiet
(cd tools/oracle && cargo test --quiet)

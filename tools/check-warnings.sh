#!/usr/bin/env bash
# Builds the shipped code under the strictest warnings it must pass, warnings
# as errors:
# - the C++ code (the shipped core, the lexer, the test support, the suites
#   and the tools) with g++ and clang++ under the one warning set of
#   cpp/CMakeLists.txt (`zd_warnings`);
# - the Rust host layer and the build script under rustc's
#   `rust_2018_idioms` and `unused_qualifications` and clippy's pedantic
#   set, with and without the benchmarks' feature. A user who depends on the
#   crate by path builds it under the user's own lint flags (cargo caps the
#   lints of registry crates only), so `RUSTFLAGS="-D rust-2018-idioms"`
#   must not break their build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh clang lint
for cxx in g++ clang++; do
    cmake -S cpp -B "build/warnings-$cxx" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=Debug -DZD_WERROR=ON >/dev/null
    if ! cmake --build "build/warnings-$cxx" >"build/warnings-$cxx.log" 2>&1; then
        grep -v '^\[' "build/warnings-$cxx.log" >&2
        exit 1
    fi
    echo "$cxx: no warnings in the C++ code"
done
for features in "" "--features phase-timer"; do
    # A target directory of its own, so that these flags do not make the
    # other checks' clippy runs start over.
    # shellcheck disable=SC2086  # the feature flag is two words or none
    cargo clippy --quiet --lib $features --target-dir target/lints -- -D warnings \
        -D rust-2018-idioms -D unused_qualifications -D clippy::pedantic
done
echo "rustc and clippy: no warnings in the host layer and the build script"

#!/usr/bin/env bash
# Builds the C++ code (the shipped core, the lexer, the test support, the
# suites and the tools) with g++ and clang++ under the one warning set of
# cpp/CMakeLists.txt (`zd_warnings`), warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh clang
for cxx in g++ clang++; do
    cmake -S cpp -B "build/warnings-$cxx" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=Debug -DZD_WERROR=ON >/dev/null
    if ! cmake --build "build/warnings-$cxx" >"build/warnings-$cxx.log" 2>&1; then
        grep -v '^\[' "build/warnings-$cxx.log" >&2
        exit 1
    fi
    echo "$cxx: no warnings in the C++ code"
done

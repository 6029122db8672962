#!/usr/bin/env bash
# Compiles every translation unit of the shipped core with g++ and clang++,
# C++17, -Wall -Wextra and warnings as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh clang
for cxx in g++ clang++; do
    for src in src/*.cpp; do
        "$cxx" -std=c++17 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -Isrc "$src"
    done
    echo "$cxx: no warnings in src/*.cpp"
done

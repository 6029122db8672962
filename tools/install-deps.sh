#!/usr/bin/env bash
# Installs what the C++ tests and tools need (a C++17 compiler, CMake, Ninja,
# GoogleTest) through the system's package manager, where it is missing,
# and what the arguments ask for besides:
#
#   PACKAGE   a Debian package (for example clang or libbenchmark-dev)
#   fuzz      clang with its compiler-rt libraries (libFuzzer, the sanitizers)
#   format    clang-format and rustfmt (tools/check-format.sh)
#   lint      clippy
#
# The shipped crate itself needs only cargo and a C++ compiler.
set -euo pipefail

missing=()
components=()
need() { dpkg -s "$1" >/dev/null 2>&1 || missing+=("$1"); }
command -v g++ >/dev/null 2>&1 || missing+=(g++)
command -v cmake >/dev/null 2>&1 || missing+=(cmake)
command -v ninja >/dev/null 2>&1 || missing+=(ninja-build)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
fuzz=0
for arg in "$@"; do
    case "$arg" in
    fuzz) need clang; fuzz=1 ;;
    format)
        need clang-format
        rustfmt --version >/dev/null 2>&1 || components+=(rustfmt)
        ;;
    lint) cargo clippy --version >/dev/null 2>&1 || components+=(clippy) ;;
    *) need "$arg" ;;
    esac
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
install() {
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "install these and run again: $*" >&2
        exit 1
    fi
    echo "installing: $*" >&2
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$@" >/dev/null
}
[ ${#missing[@]} -eq 0 ] || install "${missing[@]}"

# libFuzzer and the sanitizers' runtimes come with the compiler-rt package
# of the clang version installed.
if [ $fuzz -eq 1 ]; then
    major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    rt="libclang-rt-$major-dev"
    dpkg -s "$rt" >/dev/null 2>&1 || install "$rt"
fi

if [ ${#components[@]} -gt 0 ]; then
    if ! command -v rustup >/dev/null 2>&1; then
        echo "install these Rust components and run again: ${components[*]}" >&2
        exit 1
    fi
    echo "installing Rust components: ${components[*]}" >&2
    rustup component add "${components[@]}" >/dev/null
fi

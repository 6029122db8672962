#!/usr/bin/env bash
# Checks that every Rust crate of the repository is formatted as rustfmt
# formats it and the C++ code as .clang-format says; `--fix` formats them
# instead. Test inputs whose layout is data (tests/ui, fuzz seeds, the
# inspector's fixtures) and the generated src/unicode.hpp are left as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh format

fix=0
[ "${1:-}" = "--fix" ] && fix=1
status=0

for manifest in $(git ls-files '*Cargo.toml'); do
    if [ $fix -eq 1 ]; then
        cargo fmt --manifest-path "$manifest"
    elif ! cargo fmt --manifest-path "$manifest" --check >/dev/null; then
        echo "not formatted: the crate of $manifest (cargo fmt --manifest-path $manifest)" >&2
        status=1
    fi
done

cxx=$(git ls-files 'src/*.cpp' 'src/*.hpp' 'cpp/*.cpp' 'cpp/*.hpp' 'tools/*.cpp' 'tools/*.hpp' \
    'bench/*.cpp' 'bench/*.hpp' | grep -v -x 'src/unicode.hpp')
if [ $fix -eq 1 ]; then
    clang-format -i $cxx
elif ! clang-format --dry-run -Werror $cxx 2>/dev/null; then
    echo "not formatted: $(clang-format --dry-run $cxx 2>&1 | sed -n 's/:[0-9]*:[0-9]*: warning.*//p' | sort -u | tr '\n' ' ')" >&2
    status=1
fi

[ $status -eq 0 ] && echo "formatting: every crate and the C++ code as their formatters have it"
exit $status

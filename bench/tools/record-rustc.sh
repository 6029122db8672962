#!/usr/bin/env bash
# A RUSTC_WRAPPER for the expansion benchmarks: the compilation of a
# generated benchmark crate (crate name bench_*) is not run but recorded, as
# the NUL-separated command line in $ZD_RECORD_DIR/<crate>.args, so that the
# benchmark can run that exact rustc command itself, many times. Every other
# unit (the derive crates, the trait crate) is compiled normally.
rustc="$1"
shift
name=""
prev=""
for arg in "$@"; do
    [ "$prev" = "--crate-name" ] && name="$arg"
    prev="$arg"
done
case "$name" in
bench_*)
    printf '%s\0' "$rustc" "$@" >"$ZD_RECORD_DIR/$name.args"
    exit 0
    ;;
esac
exec "$rustc" "$@"

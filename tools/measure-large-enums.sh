#!/usr/bin/env bash
# Measures FromPrimitive on enums of many variants in a user crate: the
# user crate's own compile (dependencies built beforehand), debug and
# --release, wall time and the compiler's peak memory (GNU time's maximum
# resident set size). Figures only, no pass or fail.
#
#   tools/measure-large-enums.sh [VARIANTS...]      # default: 1000 4000 8000
#   DERIVE=ToPrimitive tools/measure-large-enums.sh # another derive
#   CARGO_PROFILE_RELEASE_OPT_LEVEL=1 tools/...     # cargo's own overrides apply
#   CATCH_ALL=u32 tools/measure-large-enums.sh      # the same enum with a catch-all
#                                                   # variant `Other(u32)` last
#   CALL=1 tools/measure-large-enums.sh             # and a function that calls
#                                                   # `from_i64` (or `to_i64`), so that
#                                                   # the inline method is compiled too
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
command -v /usr/bin/time >/dev/null || tools/install-deps.sh time
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 4000 8000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
cat > "$work/Cargo.toml" <<TOML
[package]
name = "large-enum"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
zarn-derive = { path = "$root" }
zarn_traits = { path = "$root/tests/zarn_traits" }

[workspace]
TOML
printf '%-9s %-8s %10s %12s\n' variants profile seconds "peak MB"
for n in "${sizes[@]}"; do
    {
        echo "#[derive(zarn_derive::${DERIVE:-FromPrimitive})]"
        echo "pub enum Large {"
        for ((i = 0; i < n; i++)); do echo "    V$i,"; done
        if [ -n "${CATCH_ALL:-}" ]; then
            echo "    #[zarn_traits(catch_all)]"
            echo "    Other(${CATCH_ALL}),"
        fi
        echo "}"
        if [ -n "${CALL:-}" ]; then
            case "${DERIVE:-FromPrimitive}" in
            FromPrimitive) echo "pub fn convert(n: i64) -> Option<Large> { zarn_traits::FromPrimitive::from_i64(n) }" ;;
            ToPrimitive) echo "pub fn convert(v: &Large) -> Option<i64> { zarn_traits::ToPrimitive::to_i64(v) }" ;;
            esac
        fi
    } > "$work/src/lib.rs"
    for profile in dev release; do
        flags=()
        [ "$profile" = release ] && flags=(--release)
        cargo build --quiet "${flags[@]}" --manifest-path "$work/Cargo.toml" --target-dir "$work/target"
        touch "$work/src/lib.rs"
        /usr/bin/time -v -o "$work/time" \
            cargo build --quiet "${flags[@]}" --manifest-path "$work/Cargo.toml" --target-dir "$work/target"
        secs=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time" |
            awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; printf "%.2f", s }')
        kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")
        printf '%-9s %-8s %10s %12d\n' "$n" "$profile" "$secs" $((kb / 1024))
    done
done

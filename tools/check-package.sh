#!/usr/bin/env bash
# Packs the crate as it would be published, then builds and runs a small user
# crate against the unpacked .crate alone: proves the package carries
# everything the build needs (the C++ core included) and nothing else. Also
# checks that on this (Unix) host the crate has no dependency at all: `cc`
# is a build dependency on Windows only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

deps=$(cargo tree --quiet --edges normal,build --prefix none | grep -v '^zarn-derive ' || true)
if [ -n "$deps" ]; then
    echo "dependencies on this host, where the crate should have none:" >&2
    echo "$deps" >&2
    exit 1
fi

# Packaging prints nothing but its progress: no warning (an "ignoring test"
# warning means a target whose file the package does not ship).
cargo package --allow-dirty --no-verify --target-dir "$work/target" 2>"$work/package.log"
if grep -i 'warning' "$work/package.log" >&2; then
    echo "cargo package warns (above)" >&2
    exit 1
fi
crate=$(ls "$work"/target/package/zarn-derive-*.crate)
tar -xzf "$crate" -C "$work"
unpacked=$(ls -d "$work"/zarn-derive-*/)

# Nothing beyond the crate's own sources, build script and docs, and the
# entry files of its tests and example (shipped so that cargo keeps their
# targets instead of warning; what they need stays in the repository).
unexpected=$(tar -tzf "$crate" | sed 's|^[^/]*/||' |
    grep -v -E '^(Cargo\.toml|Cargo\.toml\.orig|Cargo\.lock|\.cargo_vcs_info\.json|build\.rs|build/[a-z0-9_]+\.rs|README\.md|LICENSE|src/[a-z0-9_]+\.(rs|cpp|hpp)|src/sources\.txt|(tests|examples)/[a-z0-9_]+\.rs)$' || true)
if [ -n "$unexpected" ]; then
    echo "unexpected files in the package:" >&2
    echo "$unexpected" >&2
    exit 1
fi

# The packaged README is the registry's page for the crate: its links must
# work there, so each is absolute or names a file the package ships.
dead=$({ grep -o '\]([^)]*)' "$unpacked/README.md" || true; } | sed 's/^](\(.*\))$/\1/' |
    { grep -v -E '^(https?://|#)' || true; } | while read -r link; do
        [ -e "$unpacked/${link%%#*}" ] || echo "$link"
    done)
if [ -n "$dead" ]; then
    echo "links of the packaged README to files the package does not ship:" >&2
    echo "$dead" >&2
    exit 1
fi

mkdir -p "$work/user/src"
cat > "$work/user/Cargo.toml" <<TOML
[package]
name = "package-user"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
zarn-derive = { path = "$unpacked" }
zarn_traits = { path = "$root/tests/zarn_traits" }

[workspace]
TOML
cat > "$work/user/src/main.rs" <<'RUST'
use zarn_derive::{FromPrimitive, ToPrimitive, Zero, ZarnOps};
use zarn_traits::{FromPrimitive as _, ToPrimitive as _, Zero as _};

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
enum Shade { Red = 1, Green }

#[derive(Debug, PartialEq, Zero, ZarnOps)]
struct Meters(f64);

fn main() {
    assert_eq!(Shade::from_i64(2), Some(Shade::Green));
    assert_eq!(Shade::Red.to_u64(), Some(1));
    assert_eq!(Meters::zero() + Meters(1.5), Meters(1.5));
    println!("the packaged crate builds and works");
}
RUST
cargo run --quiet --manifest-path "$work/user/Cargo.toml" --target-dir "$work/target"

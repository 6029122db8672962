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

cargo package --quiet --allow-dirty --no-verify --target-dir "$work/target"
crate=$(ls "$work"/target/package/zarn-derive-*.crate)
tar -xzf "$crate" -C "$work"
unpacked=$(ls -d "$work"/zarn-derive-*/)

# Nothing beyond the crate's own sources, build script and docs.
unexpected=$(tar -tzf "$crate" | sed 's|^[^/]*/||' |
    grep -v -E '^(Cargo\.toml|Cargo\.toml\.orig|Cargo\.lock|\.cargo_vcs_info\.json|build\.rs|README\.md|LICENSE|src/[a-z0-9_]+\.(rs|cpp|hpp)|src/sources\.txt)$' || true)
if [ -n "$unexpected" ]; then
    echo "unexpected files in the package:" >&2
    echo "$unexpected" >&2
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

#!/usr/bin/env bash
# Builds the crate with the oldest compiler it claims to support (the
# rust-version in Cargo.toml): Debian's packaged rustc and cargo, with the
# dependencies resolved as the current cargo resolves them. On Unix the
# crate has no build dependency, so nothing needs pinning; `cc`, the build
# dependency on Windows, is in the lock file but never built here.
set -euo pipefail
cd "$(dirname "$0")/.."
want=$(sed -n -E 's/^rust-version = "([0-9.]+)"/\1/p' Cargo.toml)

if [ ! -x /usr/bin/rustc ] || [ ! -x /usr/bin/cargo ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq rustc cargo >/dev/null
fi
have=$(/usr/bin/rustc --version | cut -d' ' -f2)
case "$have" in
    "$want"|"$want".*) ;;
    *) echo "the packaged rustc is $have, not $want" >&2; exit 1 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r Cargo.toml build.rs src "$work/"
cd "$work"
# The old cargo cannot read the current lock file format or registry
# protocol: resolve and vendor with the current cargo, build offline.
sed -i '/^\[dev-dependencies\]/,$d' Cargo.toml
cargo generate-lockfile --quiet
cargo vendor --quiet vendor >/dev/null
rm Cargo.lock
mkdir -p .cargo
printf '[source.crates-io]\nreplace-with = "vendored"\n[source.vendored]\ndirectory = "vendor"\n' > .cargo/config
RUSTC=/usr/bin/rustc RUSTFLAGS="-D warnings" /usr/bin/cargo build --offline --quiet
echo "builds with rustc $have"

# What the derives generate must compile there too: a user crate with every
# derive and the enum reprs that compiler accepts (128-bit reprs came later),
# warnings denied.
cp -r "$OLDPWD/tests/zarn_traits" "$work/zarn_traits"
rm -f "$work/zarn_traits/Cargo.lock"
mkdir -p "$work/user/src"
cat > "$work/user/Cargo.toml" <<TOML
[package]
name = "msrv-user"
version = "0.0.0"
edition = "2021"
publish = false

[dependencies]
zarn-derive = { path = ".." }
zarn_traits = { path = "../zarn_traits" }

[workspace]
TOML
cat > "$work/user/src/main.rs" <<'RUST'
use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero};
use zarn_traits::{FromPrimitive as _, ToPrimitive as _};

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Shade { Red = -1, Green = 5, Blue }

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(u64)]
enum Big { Max = u64::MAX }

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(i8)]
enum Small { Min = -128, Max = 127 }

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(usize)]
enum Size { Max = usize::MAX }

#[derive(FromPrimitive, ToPrimitive)]
enum Never {}

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
enum Mode<const N: usize> { Off, On }

// Open enums; a catch-all beside written discriminants needs rustc 1.66,
// so this one counts from 0.
#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(u8)]
enum Opcode { Nop, Load = 0x10, #[zarn_traits(default)] Unknown = 0xff }

#[derive(Debug, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(u8)]
enum Status { Ok, Busy, #[zarn_traits(catch_all)] Other(u16) }

#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
struct Meters(f64);

impl core::ops::Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters { Meters(-self.0) }
}

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct Count(u32);

fn main() {
    assert_eq!(Shade::Red.to_u64(), None);
    assert_eq!(Shade::from_i64(6), Some(Shade::Blue));
    assert_eq!(Big::Max.to_i64(), None);
    assert_eq!(Big::from_u64(u64::MAX), Some(Big::Max));
    assert_eq!(Small::Min.to_u8(), None);
    assert_eq!(Small::from_i64(127), Some(Small::Max));
    assert_eq!(Size::from_u64(u64::MAX), Some(Size::Max));
    assert_eq!(Mode::<3>::from_u64(1), Some(Mode::On));
    assert!(Never::from_i64(0).is_none());
    assert_eq!(Opcode::from_f64(f64::NAN), Some(Opcode::Unknown));
    assert_eq!(Opcode::from_u64(0x10), Some(Opcode::Load));
    assert_eq!(Status::from_i64(1), Some(Status::Busy));
    assert_eq!(Status::from_u128(70_000), None);
    assert_eq!(Status::from_i32(300), Some(Status::Other(300)));
    assert_eq!(Status::Other(300).to_u8(), None);
    assert_eq!(Meters(1.5) + Meters(2.0), Meters(3.5));
    assert_eq!(Count(3) * Count(2), Count(6));
}
RUST
cd "$work/user"
mkdir -p .cargo
printf '[source.crates-io]\nreplace-with = "vendored"\n[source.vendored]\ndirectory = "../vendor"\n' > .cargo/config
RUSTC=/usr/bin/rustc RUSTFLAGS="-D warnings" /usr/bin/cargo run --offline --quiet
echo "its generated code builds and runs with rustc $have"

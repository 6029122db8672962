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
# The crate's sources: build/ also holds CMake's build trees, of which the
# build script's modules (build/*.rs) are not part.
cp -r Cargo.toml build.rs src "$work/"
mkdir "$work/build"
cp build/*.rs "$work/build/"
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
use zarn_derive::{Neg, Not, Product, Sum, ZarnAssignOps, ZarnBitOps};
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
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
struct Meters(f64);

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
#[derive(Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
struct Count(u32);

// Packed with type parameters, which the std derives of this compiler
// refuse: `Copy` by hand.
#[derive(Neg, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
#[repr(packed)]
struct Packed<'a, T>(T, core::marker::PhantomData<&'a ()>);

impl<T: Copy> Clone for Packed<'_, T> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<T: Copy> Copy for Packed<'_, T> {}

/// The trait crate's further traits, on a generic newtype.
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, ZarnOps)]
#[derive(zarn_derive::Bounded, zarn_derive::ConstZero, zarn_derive::ConstOne)]
#[derive(zarn_derive::CheckedAdd, zarn_derive::CheckedSub, zarn_derive::CheckedMul)]
#[derive(zarn_derive::CheckedDiv, zarn_derive::CheckedRem, zarn_derive::CheckedNeg)]
#[derive(zarn_derive::WrappingAdd, zarn_derive::WrappingNeg, zarn_derive::SaturatingMul)]
#[derive(zarn_derive::Saturating, zarn_derive::OverflowingSub, zarn_derive::Euclid)]
#[derive(zarn_derive::CheckedEuclid, zarn_derive::MulAdd, zarn_derive::MulAddAssign)]
#[derive(zarn_derive::Pow, zarn_derive::AsPrimitive, zarn_derive::Inv, zarn_derive::FloatConst)]
#[derive(Eq, PartialOrd, Ord, ToPrimitive, ZarnCast, Zarn, zarn_derive::Not)]
#[derive(zarn_derive::ZarnBitOps, zarn_derive::Neg)]
#[derive(zarn_derive::PrimInt, zarn_derive::FloatCore, zarn_derive::Real)]
struct Wrap<T>(T);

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
    let mut m = -Meters(1.5);
    m += Meters(0.5);
    assert_eq!([m, Meters(2.0)].iter().sum::<Meters>(), Meters(1.0));
    assert_eq!((!Count(0) >> 28u8) & Count(0b1010), Count(0b1010));
    assert_eq!([Count(2), Count(3)].into_iter().product::<Count>(), Count(6));
    let p = Packed(6i32, core::marker::PhantomData);
    assert_eq!({ (-p << 1u32).0 }, -12);
    assert_eq!({ [p, p].iter().sum::<Packed<i32>>().0 }, 12);
    use zarn_traits::{Bounded, CheckedAdd, CheckedDiv, CheckedNeg, ConstOne, ConstZero};
    assert_eq!(<Wrap<u8> as Bounded>::max_value(), Wrap(u8::MAX));
    assert_eq!((Wrap::<i8>::ZERO, Wrap::<i8>::ONE), (Wrap(0), Wrap(1)));
    assert_eq!(Wrap(u8::MAX).checked_add(&Wrap(1)), None);
    assert_eq!(Wrap(7i32).checked_div(&Wrap(0)), None);
    assert_eq!(Wrap(i64::MIN).checked_neg(), None);
    use zarn_traits::{CheckedEuclid, Euclid, OverflowingSub, Saturating, WrappingAdd};
    assert_eq!(Wrap(u8::MAX).wrapping_add(&Wrap(1)), Wrap(0));
    assert_eq!(Wrap(3u8).saturating_sub(Wrap(4)), Wrap(0));
    assert_eq!(Wrap(0u16).overflowing_sub(&Wrap(1)), (Wrap(u16::MAX), true));
    assert_eq!(Wrap(-7i32).rem_euclid(&Wrap(2)), Wrap(1));
    assert_eq!(Wrap(1i32).checked_rem_euclid(&Wrap(0)), None);
    use zarn_traits::{AsPrimitive, FloatConst, Inv, MulAdd, MulAddAssign, Pow};
    assert_eq!(MulAdd::mul_add(Wrap(2.0f64), Wrap(3.0), Wrap(1.0)), Wrap(7.0));
    let mut w = Wrap(2u8);
    w.mul_add_assign(Wrap(3), Wrap(1));
    assert_eq!(w, Wrap(7));
    assert_eq!(Pow::pow(Wrap(3u32), 2u8), Wrap(9));
    let byte: u8 = Wrap(300i32).as_();
    assert_eq!(byte, 44);
    assert_eq!(Wrap(4.0f32).inv(), Wrap(0.25));
    assert_eq!(Wrap::<f64>::PI(), Wrap(core::f64::consts::PI));
    use zarn_traits::{FloatCore, PrimInt, Real};
    assert_eq!(Wrap(0b1011u8).count_ones(), 3);
    assert_eq!(Wrap(1u16).reverse_bits(), Wrap(1 << 15));
    assert_eq!(FloatCore::floor(Wrap(-2.5f64)), Wrap(-3.0));
    assert_eq!(Real::hypot(Wrap(3.0f32), Wrap(4.0)), Wrap(5.0));
}
RUST
cd "$work/user"
mkdir -p .cargo
printf '[source.crates-io]\nreplace-with = "vendored"\n[source.vendored]\ndirectory = "../vendor"\n' > .cargo/config
RUSTC=/usr/bin/rustc RUSTFLAGS="-D warnings" /usr/bin/cargo run --offline --quiet
echo "its generated code builds and runs with rustc $have"

# A 2015 crate, where `::zarn_traits` in its own code would name its root:
# the derives' path is resolved in their crate's edition, so the user needs
# no `extern crate zarn_traits;` there either.
mkdir -p "$work/user2015/src"
sed -e 's/^name = "msrv-user"/name = "msrv-user-2015"/' -e 's/^edition = "2021"/edition = "2015"/' \
    "$work/user/Cargo.toml" > "$work/user2015/Cargo.toml"
cat > "$work/user2015/src/lib.rs" <<'RUST'
#[macro_use]
extern crate zarn_derive;

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
pub enum Shade { Red = -1, Green = 5, Blue }

#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Meters(f64);

impl ::std::ops::Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters { Meters(-self.0) }
}

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
pub struct Count<T>(T);
RUST
cd "$work/user2015"
mkdir -p .cargo
printf '[source.crates-io]\nreplace-with = "vendored"\n[source.vendored]\ndirectory = "../vendor"\n' > .cargo/config
RUSTC=/usr/bin/rustc RUSTFLAGS="-D warnings" /usr/bin/cargo build --offline --quiet
echo "its generated code builds in a 2015 crate with rustc $have"

#!/usr/bin/env bash
# Builds two user crates that derive everything, in every edition, as
# #![no_std] libraries with strict lints, under rustc and clippy: one with
# warnings denied, one that forbids every lint the generated code could
# trip (and `warnings`), so that no `allow` of ours may stand in the
# generated code. The generated code must be clean wherever users put it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clippy=""
if cargo clippy --version >/dev/null 2>&1; then
    clippy=yes
else
    echo "clippy is not installed: only rustc's lints are checked" >&2
fi

for edition in 2015 2018 2021 2024; do
    dir="$work/user-$edition"
    mkdir -p "$dir/src"
    cat > "$dir/Cargo.toml" <<TOML
[package]
name = "compat-$edition"
version = "0.0.0"
edition = "$edition"
publish = false

[dependencies]
zarn-derive = { path = "$root" }
zarn_traits = { path = "$root/tests/zarn_traits" }

[workspace]
TOML
    cat > "$dir/src/lib.rs" <<'RUST'
//! Every derive in a strict `no_std` crate.
#![no_std]
#![forbid(unsafe_code)]
#![deny(warnings, missing_docs, rust_2018_idioms, unused_qualifications)]
#![deny(trivial_numeric_casts, trivial_casts, unused_extern_crates, unused_results)]
#![deny(single_use_lifetimes)]
#![deny(clippy::all, clippy::pedantic, clippy::nursery)]
// A lint about the user's own choice of std derives, not about ours.
#![allow(clippy::derive_partial_eq_without_eq)]

#[macro_use]
extern crate zarn_derive;

/// Shades.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
pub enum Shade {
    /// Red.
    Red = -1,
    /// Green.
    Green = 5,
    /// Blue.
    Blue,
}

/// An empty enum.
#[derive(FromPrimitive, ToPrimitive)]
pub enum Never {}

/// No byte among the values, one of them an expression: `from_u8` asks a
/// constant.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
#[repr(i32)]
pub enum Far {
    /// Far below.
    Low = -(1 << 20),
    /// Above two bytes.
    High = 0x1_0000,
}

/// Negative literals with a default: the unsigned methods answer it.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
pub enum Below {
    /// Minus one.
    MinusOne = -1,
    /// Anything else.
    #[zarn_traits(default)]
    Other = -2,
}

/// A length.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
pub struct Meters(pub f64);

/// A count.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
#[derive(Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
pub struct Count(pub u32);

/// A length in any float type.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
pub struct Length<T = f64>(pub T);

/// A tally with bounds of its own, in both places.
#[allow(clippy::type_repetition_in_bounds)]
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
#[derive(Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
pub struct Tally<T: Copy, const N: usize>(pub T, )
where
    T: Default + PartialOrd<T>;

/// A borrowed number: converts where a reference to it does.
#[derive(ToPrimitive)]
pub struct Borrowed<'a, T: ?Sized>(pub &'a T);

/// A mode for each width.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
pub enum Mode<const N: usize> {
    /// Off.
    Off,
    /// On.
    On,
}

/// Every kind of repr, in a module without the prelude: the derives are
/// named by path, and the generated code must name nothing the prelude
/// would have given it.
pub mod bare_enums {
    #![no_implicit_prelude]

    /// Each repr width at its edges.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(u8)]
    pub enum Byte {
        /// Zero.
        Zero,
        /// A constant expression.
        Mid = 1 << 4,
        /// The largest.
        Max = 255,
    }

    /// Above `i64`.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(u64)]
    pub enum Big {
        /// The largest.
        Max = 18_446_744_073_709_551_615,
    }

    /// Beyond 64 bits.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(i128)]
    pub enum Huge {
        /// Far below.
        Low = -(1 << 70),
        /// Above `u64`.
        High = 1 << 64,
    }

    /// The widest unsigned repr.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(u128)]
    pub enum Top {
        /// The largest.
        Max = 340_282_366_920_938_463_463_374_607_431_768_211_455,
    }

    /// Negative in a C repr.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(C)]
    pub enum Sign {
        /// Negative.
        Neg = -1,
        /// Positive.
        Pos = 1,
    }

    /// A default variant for every other value.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(u8)]
    pub enum Opcode {
        /// Nothing.
        Nop,
        /// Anything else.
        #[zarn_traits(default)]
        Unknown = 0xff,
    }

    /// No byte among the values, one of them an expression.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(i32)]
    pub enum Far {
        /// Far below.
        Low = -(1 << 20),
        /// Above two bytes.
        High = 0x1_0000,
        /// A default for every other value.
        #[zarn_traits(default)]
        Other = -3,
    }

    /// All negative.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    pub enum Below {
        /// Minus one.
        MinusOne = -1,
        /// Far below.
        Low = -100_000,
    }

    /// The base of the vendor codes.
    pub const VENDOR: u16 = 0x8000;

    /// A catch-all beside literal and constant-expression discriminants.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(u16)]
    pub enum Status {
        /// Fine.
        Ok = 200,
        /// The first vendor code.
        Vendor = VENDOR + 1,
        /// The next.
        VendorNext,
        /// Any other code.
        #[zarn_traits(catch_all)]
        Other(u16) = 0,
    }

    /// A catch-all alone.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    pub enum Raw {
        /// Every code.
        #[zarn_traits(catch_all)]
        Code(i128),
    }

    /// A catch-all in a const-generic enum.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    pub enum Tagged<const N: usize> {
        /// None.
        Empty,
        /// Any other tag.
        #[zarn_traits(catch_all)]
        Tag(u8),
    }

    /// A const-generic enum compares a discriminant that is not a literal
    /// in a guard.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(i16)]
    pub enum Level<const N: usize> {
        /// Low.
        Low = -300,
        /// A constant expression.
        Mid = 3 * 100 - 299,
        /// High.
        High = 300,
    }
}

/// A length with a named field.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
pub struct Named {
    /// The value.
    pub value: f64,
}

/// A unit.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
pub struct Metre;

/// A length in a unit.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
pub struct Dim<T, U>(pub T, core::marker::PhantomData<U>);

/// A count with its marker first and a field named like the closure's variable.
#[derive(Debug, Clone, Copy, PartialEq)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Unsigned)]
pub struct Tagged<U> {
    unit: core::marker::PhantomData<U>,
    /// The count.
    pub v: u32,
}

/// What a unit chooses.
pub trait Unit {
    /// The number type.
    type Repr;
}

/// A quantity in the unit's number type.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Zero, One, Zarn, ZarnOps, Neg, Signed)]
pub struct Qty<U: Unit>(pub U::Repr);

/// A quantity that borrows its unit: every impl names `'a` once, which
/// `single_use_lifetimes` accepts only in derived code.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
pub struct Borrowing<'a, U> {
    /// The value.
    pub value: f64,
    /// The unit.
    pub unit: core::marker::PhantomData<&'a U>,
}

/// A lifetime-generic count over a generic value.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
pub struct Within<'a, T>(pub T, core::marker::PhantomData<&'a ()>);

/// A packed length.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
#[repr(C, packed(2))]
pub struct Packed(pub f64);

/// A packed count of any type.
#[derive(Debug, Clone, Copy, PartialEq)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Unsigned)]
#[derive(Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
#[repr(C, packed)]
pub struct PackedCount<T>(pub T);

/// A counter of any integer type, with the trait crate's further traits.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Zero, One, ZarnOps)]
#[derive(Bounded, ConstZero, ConstOne, CheckedAdd, CheckedSub, CheckedMul, CheckedDiv)]
#[derive(CheckedRem, CheckedNeg, WrappingAdd, WrappingSub, WrappingMul, WrappingNeg)]
#[derive(SaturatingAdd, SaturatingSub, SaturatingMul, Saturating, OverflowingAdd)]
#[derive(OverflowingSub, OverflowingMul, Euclid, CheckedEuclid, ZarnBitOps, CheckedShl)]
#[derive(CheckedShr, WrappingShl, WrappingShr, MulAdd, MulAddAssign, Pow, AsPrimitive)]
#[derive(ToPrimitive, ZarnCast, Zarn, Not, PrimInt)]
pub struct Counter<T>(pub T);

/// A float with the trait crate's further traits for floats.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Bounded, ConstZero, ConstOne, Zero, One)]
#[derive(ZarnOps, Euclid, Inv, MulAdd, MulAddAssign, Pow, AsPrimitive, FloatConst)]
#[derive(ToPrimitive, ZarnCast, Zarn, Neg, FloatCore, Real)]
pub struct Ratio(pub f64);

/// A length in a unit, with the float traits beside `Float`.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, ToPrimitive, ZarnCast, Zero, One, Zarn)]
#[derive(ZarnOps, Neg, Float, FloatCore, Real, FloatConst, Bounded)]
pub struct Span<T, U>(pub T, core::marker::PhantomData<U>);

/// A packed counter in a unit, with the same.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord, Zero, One, ZarnOps)]
#[derive(Bounded, ConstZero, ConstOne, CheckedAdd, CheckedSub, CheckedMul, CheckedDiv)]
#[derive(CheckedRem, CheckedNeg, WrappingAdd, WrappingSub, WrappingMul, WrappingNeg)]
#[derive(SaturatingAdd, SaturatingSub, SaturatingMul, Saturating, OverflowingAdd)]
#[derive(OverflowingSub, OverflowingMul, Euclid, CheckedEuclid, ZarnBitOps, CheckedShl)]
#[derive(CheckedShr, WrappingShl, WrappingShr, MulAdd, MulAddAssign, Pow, AsPrimitive)]
#[repr(C, packed)]
pub struct PackedCounter<T, U> {
    /// The count.
    pub value: T,
    unit: core::marker::PhantomData<U>,
}

/// A deprecated name of `f64`.
#[deprecated]
pub type OldF = f64;

/// A length of the deprecated type.
#[allow(deprecated)]
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Neg, Signed, Float)]
#[derive(ZarnAssignOps, Sum, Product)]
pub struct Old(pub OldF);

/// Newtypes where no prelude is in scope.
#[no_implicit_prelude]
pub mod bare {
    /// A length with a named field.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::core::cmp::PartialEq, ::core::cmp::PartialOrd)]
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive, ::zarn_derive::ZarnCast)]
    #[derive(::zarn_derive::Zero, ::zarn_derive::One, ::zarn_derive::Zarn)]
    #[derive(::zarn_derive::ZarnOps, ::zarn_derive::Neg, ::zarn_derive::Signed, ::zarn_derive::Float)]
    #[derive(::zarn_derive::ZarnAssignOps, ::zarn_derive::Sum, ::zarn_derive::Product)]
    pub struct Named {
        /// The value.
        pub value: f64,
    }


    /// A packed count in a unit.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::core::cmp::PartialEq)]
    #[derive(::zarn_derive::ToPrimitive, ::zarn_derive::FromPrimitive, ::zarn_derive::ZarnCast)]
    #[derive(::zarn_derive::Zero, ::zarn_derive::One, ::zarn_derive::Zarn)]
    #[derive(::zarn_derive::ZarnOps, ::zarn_derive::Unsigned, ::zarn_derive::Not)]
    #[derive(::zarn_derive::ZarnBitOps, ::zarn_derive::ZarnAssignOps)]
    #[derive(::zarn_derive::Sum, ::zarn_derive::Product)]
    #[repr(C, packed)]
    pub struct Count<T, U>(pub T, ::core::marker::PhantomData<U>);

    /// A ratio in a unit, with the float traits.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::zarn_derive::Inv, ::zarn_derive::MulAdd, ::zarn_derive::FloatConst)]
    #[derive(::zarn_derive::AsPrimitive, ::zarn_derive::Pow)]
    #[derive(::core::cmp::PartialEq, ::core::cmp::PartialOrd, ::zarn_derive::ToPrimitive)]
    #[derive(::zarn_derive::ZarnCast, ::zarn_derive::Zero, ::zarn_derive::One)]
    #[derive(::zarn_derive::Zarn, ::zarn_derive::ZarnOps, ::zarn_derive::Neg)]
    #[derive(::zarn_derive::FloatCore, ::zarn_derive::Real)]
    pub struct Ratio<U>(pub f64, ::core::marker::PhantomData<U>);

    /// A counter with the trait crate's further traits.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::core::cmp::PartialEq, ::core::cmp::PartialOrd)]
    #[derive(::zarn_derive::Zero, ::zarn_derive::One, ::zarn_derive::ZarnOps)]
    #[derive(::zarn_derive::Bounded, ::zarn_derive::ConstZero, ::zarn_derive::ConstOne)]
    #[derive(::zarn_derive::CheckedAdd, ::zarn_derive::CheckedSub, ::zarn_derive::CheckedMul)]
    #[derive(::zarn_derive::CheckedDiv, ::zarn_derive::CheckedRem, ::zarn_derive::CheckedNeg)]
    #[derive(::zarn_derive::WrappingAdd, ::zarn_derive::WrappingNeg)]
    #[derive(::zarn_derive::SaturatingMul, ::zarn_derive::Saturating)]
    #[derive(::zarn_derive::OverflowingSub, ::zarn_derive::Euclid, ::zarn_derive::CheckedEuclid)]
    #[derive(::zarn_derive::ZarnBitOps, ::zarn_derive::CheckedShl, ::zarn_derive::WrappingShr)]
    #[derive(::zarn_derive::MulAddAssign, ::zarn_derive::Pow, ::zarn_derive::AsPrimitive)]
    pub struct Counter {
        /// The count.
        pub value: u16,
    }
}
RUST
    forbid="$work/forbid-$edition"
    mkdir -p "$forbid/src"
    sed -e "s/^name = \"compat-/name = \"forbid-/" "$dir/Cargo.toml" > "$forbid/Cargo.toml"
    cat > "$forbid/src/lib.rs" <<'RUST'
//! Every derive where every lint that generated code could trip is
//! forbidden, so that an `allow` in the generated code would be an error.
#![no_std]
#![forbid(warnings, missing_docs, rust_2018_idioms, unused_qualifications, unused_results)]
#![forbid(non_upper_case_globals, trivial_numeric_casts, trivial_casts, unused_extern_crates)]
#![forbid(single_use_lifetimes, unsafe_code, deprecated)]
#![forbid(clippy::all, clippy::pedantic, clippy::nursery, clippy::useless_attribute)]

#[macro_use]
extern crate zarn_derive;

/// Casts of a repr to its own width, which would be trivial written by hand.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
#[repr(i64)]
pub enum Wide {
    /// Below zero.
    Low = -1,
    /// Above.
    High = 1 << 40,
}

/// An unsigned repr of the same width.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
#[repr(u64)]
pub enum Unsigned64 {
    /// The largest.
    Max = 18_446_744_073_709_551_615,
}

/// Beyond 64 bits.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
#[repr(u128)]
pub enum Huge {
    /// Above `u64`.
    High = 1 << 64,
}

/// A const-generic enum compares in a chain.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
pub enum Mode<const N: usize> {
    /// Off.
    Off,
    /// On.
    On,
}

/// An empty enum.
#[derive(FromPrimitive, ToPrimitive)]
pub enum Never {}

/// No byte among the values, one of them an expression: `from_u8` asks a
/// constant.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
#[repr(i32)]
pub enum Far {
    /// Far below.
    Low = -(1 << 20),
    /// Above two bytes.
    High = 0x1_0000,
}

/// Negative literals with a default: the unsigned methods answer it.
#[derive(Debug, Clone, Copy, PartialEq, Eq, FromPrimitive, ToPrimitive)]
pub enum Below {
    /// Minus one.
    MinusOne = -1,
    /// Anything else.
    #[zarn_traits(default)]
    Other = -2,
}

/// A length.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Meters(pub f64);

impl core::ops::Neg for Meters {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0)
    }
}

/// A count, also unsigned.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
pub struct Count(pub u32);

/// A length in a unit that it borrows, in any number type.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Qty<'a, T, U> {
    /// The value.
    pub value: T,
    /// The unit.
    pub unit: core::marker::PhantomData<&'a U>,
}

impl<T: core::ops::Neg<Output = T>, U> core::ops::Neg for Qty<'_, T, U> {
    type Output = Self;
    fn neg(self) -> Self {
        Self { value: -self.value, unit: core::marker::PhantomData }
    }
}

/// A packed length.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
#[repr(C, packed)]
pub struct Packed(pub f64);

impl core::ops::Neg for Packed {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-{ self.0 })
    }
}

/// Newtypes where no prelude is in scope.
#[no_implicit_prelude]
pub mod bare {
    /// A length with a named field.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::core::cmp::PartialEq, ::core::cmp::PartialOrd)]
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive, ::zarn_derive::ZarnCast)]
    #[derive(::zarn_derive::Zero, ::zarn_derive::One, ::zarn_derive::Zarn)]
    #[derive(::zarn_derive::ZarnOps, ::zarn_derive::Signed, ::zarn_derive::Float)]
    pub struct Named {
        /// The value.
        pub value: f64,
    }

    impl ::core::ops::Neg for Named {
        type Output = Self;
        fn neg(self) -> Self {
            Self { value: -self.value }
        }
    }

    /// Each repr width at its edges.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(i8)]
    pub enum Byte {
        /// The smallest.
        Min = -128,
        /// The largest.
        Max = 127,
    }
}
RUST
    for crate in "$dir" "$forbid"; do
        echo "edition $edition, $(basename "$crate"): cargo build${clippy:+, cargo clippy}"
        cargo build --quiet --manifest-path "$crate/Cargo.toml" --target-dir "$work/target"
        if [ -n "$clippy" ]; then
            cargo clippy --quiet --manifest-path "$crate/Cargo.toml" --target-dir "$work/target" -- -D warnings
        fi
    done
done

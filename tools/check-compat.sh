#!/usr/bin/env bash
# Builds a user crate that derives everything, in every edition, as a
# #![no_std] library with strict lints, under rustc and clippy with warnings
# denied: the generated code must be clean wherever users put it.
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

    /// A const-generic enum compares in a chain.
    #[derive(::zarn_derive::FromPrimitive, ::zarn_derive::ToPrimitive)]
    #[repr(i16)]
    pub enum Level<const N: usize> {
        /// Low.
        Low = -300,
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
    echo "edition $edition: cargo build${clippy:+, cargo clippy}"
    cargo build --quiet --manifest-path "$dir/Cargo.toml" --target-dir "$work/target"
    if [ -n "$clippy" ]; then
        cargo clippy --quiet --manifest-path "$dir/Cargo.toml" --target-dir "$work/target" -- -D warnings
    fi
done

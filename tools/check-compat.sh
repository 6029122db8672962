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
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Meters(pub f64);

impl core::ops::Neg for Meters {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0)
    }
}

/// A count.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
pub struct Count(pub u32);

/// A length in any float type.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Length<T = f64>(pub T);

impl<T: core::ops::Neg<Output = T>> core::ops::Neg for Length<T> {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0)
    }
}

/// A tally with bounds of its own, in both places.
#[allow(clippy::type_repetition_in_bounds)]
#[derive(Debug, Clone, Copy, PartialEq, Eq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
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
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Named {
    /// The value.
    pub value: f64,
}

impl core::ops::Neg for Named {
    type Output = Self;
    fn neg(self) -> Self {
        Self { value: -self.value }
    }
}

/// A unit.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
pub struct Metre;

/// A length in a unit.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Dim<T, U>(pub T, core::marker::PhantomData<U>);

impl<T: core::ops::Neg<Output = T>, U> core::ops::Neg for Dim<T, U> {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0, core::marker::PhantomData)
    }
}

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
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Zero, One, Zarn, ZarnOps, Signed)]
pub struct Qty<U: Unit>(pub U::Repr);

impl<U: Unit> core::ops::Neg for Qty<U>
where
    U::Repr: core::ops::Neg<Output = U::Repr>,
{
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0)
    }
}

/// A packed length.
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
#[repr(C, packed(2))]
pub struct Packed(pub f64);

impl core::ops::Neg for Packed {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-{ self.0 })
    }
}

/// A packed count of any type.
#[derive(Debug, Clone, Copy, PartialEq)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Unsigned)]
#[repr(C, packed)]
pub struct PackedCount<T>(pub T);

/// A deprecated name of `f64`.
#[deprecated]
pub type OldF = f64;

/// A length of the deprecated type.
#[allow(deprecated)]
#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
#[derive(FromPrimitive, ToPrimitive, ZarnCast, Zero, One, Zarn, ZarnOps, Signed, Float)]
pub struct Old(pub OldF);

#[allow(deprecated)]
impl core::ops::Neg for Old {
    type Output = Self;
    fn neg(self) -> Self {
        Self(-self.0)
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

    /// A packed count in a unit.
    #[derive(::core::fmt::Debug, ::core::clone::Clone, ::core::marker::Copy)]
    #[derive(::core::cmp::PartialEq)]
    #[derive(::zarn_derive::ToPrimitive, ::zarn_derive::FromPrimitive, ::zarn_derive::ZarnCast)]
    #[derive(::zarn_derive::Zero, ::zarn_derive::One, ::zarn_derive::Zarn)]
    #[derive(::zarn_derive::ZarnOps, ::zarn_derive::Unsigned)]
    #[repr(C, packed)]
    pub struct Count<T, U>(pub T, ::core::marker::PhantomData<U>);
}
RUST
    echo "edition $edition: cargo build${clippy:+, cargo clippy}"
    cargo build --quiet --manifest-path "$dir/Cargo.toml" --target-dir "$work/target"
    if [ -n "$clippy" ]; then
        cargo clippy --quiet --manifest-path "$dir/Cargo.toml" --target-dir "$work/target" -- -D warnings
    fi
done

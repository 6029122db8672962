//! Deprecated items and variants, and items of a deprecated field type that
//! allow the lint themselves, with every derive and the standard ones beside
//! them: the generated code must not warn about the deprecation.

extern crate zarn_traits as other_traits;

use zarn_derive::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
};

/// A variant deprecated in each form of the attribute.
#[derive(Debug, Clone, Copy, PartialEq, Eq, Hash, FromPrimitive, ToPrimitive)]
pub enum Phase {
    Solid,
    #[deprecated]
    Liquid,
    #[deprecated = "merged into Liquid"]
    Gas,
    #[deprecated(since = "0.2.0", note = "no longer measured")]
    Plasma = 10,
}

/// A deprecated enum.
#[deprecated(note = "use Phase")]
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
pub enum OldPhase {
    Solid,
    Liquid,
}

/// A deprecated newtype with the whole stack.
#[deprecated]
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
pub struct Meters(pub f64);

#[allow(deprecated)]
impl core::ops::Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters {
        Meters(-self.0)
    }
}

/// The same through a renamed trait crate, where no wrapper is emitted.
#[deprecated]
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
#[zarn_traits = "other_traits"]
pub struct Count(pub u32);

#[deprecated(note = "use f64")]
pub type OldF = f64;

#[deprecated(note = "use u32")]
pub type OldU = u32;

/// A field of a deprecated type, with the whole stack; the item allows it.
#[allow(deprecated)]
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
pub struct Length {
    pub value: OldF,
}

#[allow(deprecated)]
impl core::ops::Neg for Length {
    type Output = Length;
    fn neg(self) -> Length {
        Length { value: -self.value }
    }
}

/// The same inside a list of lints, through a renamed trait crate, on a
/// generic item whose impls name the field's type in their bounds.
#[allow(dead_code, deprecated)]
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned, ToPrimitive)]
#[zarn_traits = "other_traits"]
pub struct Tally<T>(pub OldU, core::marker::PhantomData<T>);

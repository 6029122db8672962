//! Deprecated items and variants, with every derive and the standard ones
//! beside them: the generated code must not warn about the deprecation.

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

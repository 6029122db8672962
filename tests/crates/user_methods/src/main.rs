//! Methods of the user's own named like the trait's cannot capture the calls
//! that the enum forms make: the methods that convert through the one
//! holding the variants (`to_i64` and `from_i64`, or `to_u64` and `from_u64`
//! for an unsigned repr) reach it through the trait, whatever else is in
//! scope.

// The names, not the style, are the point of these methods.
#![allow(clippy::wrong_self_convention)]

use zarn_derive::{FromPrimitive, ToPrimitive};
use zarn_traits::{FromPrimitive, ToPrimitive};

/// The trait's own signatures with other results: before the fix the derived
/// `to_u64` and `from_u64` called these and returned wrong values silently.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Scaled {
    Red,
    Green,
}

impl Scaled {
    fn to_i64(&self) -> Option<i64> {
        Some(1000 * (*self as i64))
    }
    fn from_i64(n: i64) -> Option<Self> {
        if n == 1000 {
            Some(Scaled::Green)
        } else {
            None
        }
    }
}

/// Plain results instead of `Option` (E0599 and E0308 before the fix).
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Plain {
    Red = 3,
    Green,
}

impl Plain {
    fn to_i64(&self) -> i64 {
        -(*self as i64)
    }
    fn from_i64(n: i64) -> Self {
        if n < 0 {
            Plain::Red
        } else {
            Plain::Green
        }
    }
}

/// Other parameters (E0061 and E0308 before the fix).
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Params {
    Red = -2,
    Green,
}

impl Params {
    fn to_i64(&self, offset: i64) -> Option<i64> {
        Some(*self as i64 + offset)
    }
    fn from_i64(n: u8) -> Option<Self> {
        if n == 0 {
            Some(Params::Red)
        } else {
            None
        }
    }
}

/// A second trait with the same method names, in scope beside the derived
/// one (E0034, ambiguous, before the fix).
trait Legacy: Sized {
    fn to_i64(&self) -> Option<i64>;
    fn from_i64(n: i64) -> Option<Self>;
}

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Shade {
    Red = 10,
    Green,
}

impl Legacy for Shade {
    fn to_i64(&self) -> Option<i64> {
        None
    }
    fn from_i64(_: i64) -> Option<Self> {
        None
    }
}

/// An unsigned repr: the derived `to_i64` and `from_i64` convert through
/// `to_u64` and `from_u64`, which the user's own methods must not capture.
#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
#[repr(u8)]
enum Byte {
    Low = 1,
    High = 200,
}

impl Byte {
    fn to_u64(&self) -> Option<u64> {
        None
    }
    fn from_u64(_: u64) -> Option<Self> {
        Some(Byte::High)
    }
}

fn main() {
    // Every trait call: each value must be the enum's discriminant.
    assert_eq!(ToPrimitive::to_u64(&Scaled::Green), Some(1));
    assert_eq!(<Scaled as FromPrimitive>::from_u64(1), Some(Scaled::Green));
    assert_eq!(<Scaled as FromPrimitive>::from_u64(1000), None);
    assert_eq!(ToPrimitive::to_u64(&Plain::Green), Some(4));
    assert_eq!(<Plain as FromPrimitive>::from_u64(3), Some(Plain::Red));
    assert_eq!(<Plain as FromPrimitive>::from_u64(0), None);
    assert_eq!(ToPrimitive::to_i64(&Params::Red), Some(-2));
    assert_eq!(ToPrimitive::to_u64(&Params::Red), None);
    assert_eq!(<Params as FromPrimitive>::from_i64(-1), Some(Params::Green));
    assert_eq!(<Params as FromPrimitive>::from_u64(-1_i64 as u64), None);
    assert_eq!(<Params as FromPrimitive>::from_u64(0), None);
    assert_eq!(ToPrimitive::to_u64(&Shade::Green), Some(11));
    assert_eq!(<Shade as FromPrimitive>::from_u64(10), Some(Shade::Red));
    assert_eq!(ToPrimitive::to_i64(&Byte::High), Some(200));
    assert_eq!(<Byte as FromPrimitive>::from_i64(1), Some(Byte::Low));
    assert_eq!(<Byte as FromPrimitive>::from_i64(2), None);
    // The methods that build on the derived pair agree.
    assert_eq!(ToPrimitive::to_u8(&Shade::Red), Some(10));
    assert_eq!(<Shade as FromPrimitive>::from_i8(11), Some(Shade::Green));
    // The user's own methods stay theirs.
    assert_eq!(Scaled::Green.to_i64(), Some(1000));
    assert_eq!(Plain::Green.to_i64(), -4);
    assert_eq!(Params::Green.to_i64(1), Some(0));
    assert_eq!(Legacy::to_i64(&Shade::Red), None);
    assert_eq!(Scaled::from_i64(1000), Some(Scaled::Green));
    assert_eq!(Plain::from_i64(-1), Plain::Red);
    assert_eq!(Params::from_i64(0), Some(Params::Red));
    assert_eq!(<Shade as Legacy>::from_i64(10), None);
    assert_eq!(Byte::Low.to_u64(), None);
    assert_eq!(Byte::from_u64(1), Some(Byte::High));
    println!("user methods: ok");
}

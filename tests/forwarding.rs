//! Newtypes that derive the whole numeric stack behave exactly like the type
//! they wrap: every forwarded method returns, bit for bit, what the field's
//! type returns, and results of type `Self` come back wrapped.

#[macro_use]
mod support;

use std::num::ParseIntError;
use std::ops::Neg;

use support::{converts_like, f32s, Newtype, F64S};
use zarn_derive::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{One, Signed, Unsigned, Zarn, Zero};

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
struct Meters(f64);

impl Neg for Meters {
    type Output = Meters;
    fn neg(self) -> Meters {
        Meters(-self.0)
    }
}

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
struct Meters32(f32);

impl Neg for Meters32 {
    type Output = Meters32;
    fn neg(self) -> Meters32 {
        Meters32(-self.0)
    }
}

/// The same stack on a generic newtype: every impl holds where the field's
/// type has the trait, so `Length<f64>` and `Length<f32>` must answer as
/// `f64` and `f32` do.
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
struct Length<T>(T);

impl<T: Neg<Output = T>> Neg for Length<T> {
    type Output = Length<T>;
    fn neg(self) -> Length<T> {
        Length(-self.0)
    }
}

#[test]
fn f64_newtypes_match_f64() {
    Newtype {
        wrap: Meters,
        unwrap: |m: Meters| m.0,
    }
    .whole_stack(&F64S);
    Newtype {
        wrap: Length::<f64>,
        unwrap: |m: Length<f64>| m.0,
    }
    .whole_stack(&F64S);
}

#[test]
fn f32_newtypes_match_f32() {
    let values = f32s();
    Newtype {
        wrap: Meters32,
        unwrap: |m: Meters32| m.0,
    }
    .whole_stack(&values);
    Newtype {
        wrap: Length::<f32>,
        unwrap: |m: Length<f32>| m.0,
    }
    .whole_stack(&values);
}

#[test]
fn float_newtypes_convert_like_their_field() {
    for x in F64S {
        converts_like(Meters, |m| m.0, |v: Meters32| v.0, x);
        converts_like(Length::<f64>, |m| m.0, |v: Length<f32>| v.0, x);
    }
    for x in f32s() {
        converts_like(Meters32, |m| m.0, |v: Length<f32>| v.0, x);
        converts_like(Length::<f32>, |m| m.0, |v: Meters32| v.0, x);
    }
}

// ---------------------------------------------------------------------------
// Integer newtypes.

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct Count(u32);

/// A generic newtype with a bound and a where clause of its own, which every
/// derived impl keeps.
#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct Counter<T: Copy>(T)
where
    T: Default;

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Signed)]
struct Delta(i64);

impl Neg for Delta {
    type Output = Delta;
    fn neg(self) -> Delta {
        Delta(-self.0)
    }
}

fn is_unsigned<T: Unsigned>() {}
fn is_signed<T: Signed>() {}

#[test]
fn count_forwards_to_u32() {
    is_unsigned::<Count>();
    check_int_newtype!(
        Count,
        u32,
        [0, 1, 2, 3, 7, 10, 100, 65535, 65536, u32::MAX - 1, u32::MAX]
    );
    let err: ParseIntError = Count::from_str_radix("12z", 10).unwrap_err();
    assert_eq!(err, <u32 as Zarn>::from_str_radix("12z", 10).unwrap_err());
}

#[test]
fn generic_counter_forwards_to_its_field() {
    is_unsigned::<Counter<u8>>();
    is_unsigned::<Counter<u64>>();
    check_int_newtype!(
        Counter<u8>,
        Counter::<u8>,
        u8,
        [0, 1, 2, 7, 100, 254, u8::MAX]
    );
    check_int_newtype!(
        Counter<u64>,
        Counter::<u64>,
        u64,
        [0, 1, 3, 1 << 40, u64::MAX - 1, u64::MAX]
    );
}

#[test]
fn delta_forwards_to_i64() {
    is_signed::<Delta>();
    let values = [
        i64::MIN,
        i64::MIN + 1,
        -(1 << 40),
        -7,
        -2,
        -1,
        0,
        1,
        2,
        7,
        1 << 40,
        i64::MAX,
    ];
    check_int_newtype!(Delta, i64, values);
    for a in values {
        if a.checked_abs().is_some() {
            assert_eq!(Signed::abs(&Delta(a)), Delta(Signed::abs(&a)), "abs({a})");
        }
        assert_eq!(
            Signed::signum(&Delta(a)),
            Delta(Signed::signum(&a)),
            "signum({a})"
        );
        assert_eq!(
            Delta(a).is_positive(),
            Signed::is_positive(&a),
            "is_positive({a})"
        );
        assert_eq!(
            Delta(a).is_negative(),
            Signed::is_negative(&a),
            "is_negative({a})"
        );
        for b in values {
            if a.checked_sub(b).is_some() {
                let got = Signed::abs_sub(&Delta(a), &Delta(b));
                assert_eq!(got, Delta(Signed::abs_sub(&a, &b)), "abs_sub({a}, {b})");
            }
        }
    }
    let err: ParseIntError = Delta::from_str_radix("--1", 10).unwrap_err();
    assert_eq!(err, <i64 as Zarn>::from_str_radix("--1", 10).unwrap_err());
}

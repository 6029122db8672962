//! Newtypes that derive the trait crate's further traits (the bounds, the
//! identities as constants, the checked, wrapping, saturating and
//! overflowing families, ...) beside the existing derives. Each newtype is
//! passed to generic functions bounded by those traits, and every answer is
//! its field type's own, bit for bit, on the edge values of that type.

#![deny(warnings, unused_qualifications, trivial_numeric_casts)]

// This crate uses a part of the shared checks.
#[allow(dead_code, unused_macros)]
mod support;

use std::fmt::Debug;
use std::marker::PhantomData;
use std::ops::{Neg, Shl, Shr};

use support::{f32s, Bits, Newtype, F64S};
use zarn_derive::{
    Bounded, CheckedAdd, CheckedDiv, CheckedEuclid, CheckedMul, CheckedNeg, CheckedRem, CheckedShl,
    CheckedShr, CheckedSub, ConstOne, ConstZero, Euclid, Float, FromPrimitive, One, OverflowingAdd,
    OverflowingMul, OverflowingSub, Saturating, SaturatingAdd, SaturatingMul, SaturatingSub,
    Signed, ToPrimitive, WrappingAdd, WrappingMul, WrappingNeg, WrappingShl, WrappingShr,
    WrappingSub, Zarn, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{
    Bounded, CheckedAdd, CheckedDiv, CheckedEuclid, CheckedMul, CheckedNeg, CheckedRem, CheckedShl,
    CheckedShr, CheckedSub, ConstOne, ConstZero, Euclid, LowerBounded, OverflowingAdd,
    OverflowingMul, OverflowingSub, Saturating, SaturatingAdd, SaturatingMul, SaturatingSub,
    UpperBounded, WrappingAdd, WrappingMul, WrappingNeg, WrappingShl, WrappingShr, WrappingSub,
};

// ---------------------------------------------------------------------------
// The newtypes.

/// A float with every derive that applies to floats.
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
    Bounded,
    ConstZero,
    ConstOne,
    Euclid,
)]
struct Meters(f64);

impl Neg for Meters {
    type Output = Self;
    fn neg(self) -> Self {
        Meters(-self.0)
    }
}

/// An unsigned counter with every derive that applies to integers.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    PartialOrd,
    Ord,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Bounded,
    ConstZero,
    ConstOne,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    CheckedRem,
    CheckedNeg,
    CheckedShl,
    CheckedShr,
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    WrappingNeg,
    WrappingShl,
    WrappingShr,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    Saturating,
    OverflowingAdd,
    OverflowingSub,
    OverflowingMul,
    Euclid,
    CheckedEuclid,
)]
struct Count(u32);

/// A generic newtype, used over `u8`, `i64` and `f32`.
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
    Bounded,
    ConstZero,
    ConstOne,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    CheckedRem,
    CheckedNeg,
    CheckedShl,
    CheckedShr,
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    WrappingNeg,
    WrappingShl,
    WrappingShr,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    Saturating,
    OverflowingAdd,
    OverflowingSub,
    OverflowingMul,
    Euclid,
    CheckedEuclid,
)]
struct Wrap<T>(T);

/// What a quantity is counted in.
#[derive(Debug, Clone, Copy, PartialEq, Eq, PartialOrd, Ord)]
struct Items;

/// A named value beside a unit marker.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    PartialOrd,
    Ord,
    Zero,
    One,
    ZarnOps,
    Bounded,
    ConstZero,
    ConstOne,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    CheckedRem,
    CheckedNeg,
    CheckedShl,
    CheckedShr,
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    WrappingNeg,
    WrappingShl,
    WrappingShr,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    Saturating,
    OverflowingAdd,
    OverflowingSub,
    OverflowingMul,
    Euclid,
    CheckedEuclid,
)]
struct Quantity<U> {
    value: i64,
    unit: PhantomData<U>,
}

/// A packed newtype: every method that takes the field by reference reads
/// it by copy.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    PartialOrd,
    Ord,
    Zero,
    One,
    ZarnOps,
    Bounded,
    ConstZero,
    ConstOne,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    CheckedRem,
    CheckedNeg,
    CheckedShl,
    CheckedShr,
    WrappingAdd,
    WrappingSub,
    WrappingMul,
    WrappingNeg,
    WrappingShl,
    WrappingShr,
    SaturatingAdd,
    SaturatingSub,
    SaturatingMul,
    Saturating,
    OverflowingAdd,
    OverflowingSub,
    OverflowingMul,
    Euclid,
    CheckedEuclid,
)]
#[repr(packed)]
struct Packed(i32);

/// Shifts by `u32` and by `usize` of the field's type, which the checked
/// and the wrapping shifts require.
macro_rules! shifts {
    ($($ty:ty => $wrap:expr, $field:tt;)*) => {$(
        impl Shl<u32> for $ty {
            type Output = Self;
            fn shl(self, n: u32) -> Self {
                $wrap({ self.$field } << n)
            }
        }
        impl Shr<u32> for $ty {
            type Output = Self;
            fn shr(self, n: u32) -> Self {
                $wrap({ self.$field } >> n)
            }
        }
        impl Shl<usize> for $ty {
            type Output = Self;
            fn shl(self, n: usize) -> Self {
                $wrap({ self.$field } << n)
            }
        }
        impl Shr<usize> for $ty {
            type Output = Self;
            fn shr(self, n: usize) -> Self {
                $wrap({ self.$field } >> n)
            }
        }
    )*};
}

shifts! {
    Count => Count, 0;
    Packed => Packed, 0;
    Quantity<Items> => quantity, value;
}

impl<T: Shl<R, Output = T>, R> Shl<R> for Wrap<T> {
    type Output = Self;
    fn shl(self, n: R) -> Self {
        Wrap(self.0 << n)
    }
}

impl<T: Shr<R, Output = T>, R> Shr<R> for Wrap<T> {
    type Output = Self;
    fn shr(self, n: R) -> Self {
        Wrap(self.0 >> n)
    }
}

fn quantity(value: i64) -> Quantity<Items> {
    Quantity {
        value,
        unit: PhantomData,
    }
}

// ---------------------------------------------------------------------------
// The edge values of each field type.

const U8S: [u8; 8] = [0, 1, 2, 3, 127, 128, 254, u8::MAX];
const U32S: [u32; 9] = [0, 1, 2, 3, 7, 1 << 16, 1 << 31, u32::MAX - 1, u32::MAX];
const I32S: [i32; 11] = [
    i32::MIN,
    i32::MIN + 1,
    -7,
    -2,
    -1,
    0,
    1,
    2,
    7,
    i32::MAX - 1,
    i32::MAX,
];
const I64S: [i64; 11] = [
    i64::MIN,
    i64::MIN + 1,
    -7,
    -2,
    -1,
    0,
    1,
    2,
    7,
    i64::MAX - 1,
    i64::MAX,
];

/// Shift amounts: none, within the width, the width of every field type
/// here and past it.
const SHIFTS: [u32; 12] = [0, 1, 7, 8, 9, 31, 32, 33, 63, 64, 65, u32::MAX];

// ---------------------------------------------------------------------------
// The checks, each bounded by the traits it exercises.

impl<W, F> Newtype<W, F>
where
    W: Bounded + LowerBounded + UpperBounded + ConstZero + ConstOne + Debug,
    F: Bounded + ConstZero + ConstOne + Bits,
{
    /// `Bounded` and the blanket `LowerBounded` and `UpperBounded`, and the
    /// identities as constants.
    fn bounds_and_constants(&self) {
        let bits = |w: W| (self.unwrap)(w).bits();
        assert_eq!(bits(<W as Bounded>::min_value()), F::min_value().bits());
        assert_eq!(bits(<W as Bounded>::max_value()), F::max_value().bits());
        assert_eq!(
            bits(<W as LowerBounded>::min_value()),
            F::min_value().bits()
        );
        assert_eq!(
            bits(<W as UpperBounded>::max_value()),
            F::max_value().bits()
        );
        assert_eq!(bits(W::ZERO), F::ZERO.bits());
        assert_eq!(bits(W::ONE), F::ONE.bits());
    }
}

impl<W, F> Newtype<W, F>
where
    W: CheckedAdd
        + CheckedSub
        + CheckedMul
        + CheckedDiv
        + CheckedRem
        + CheckedNeg
        + CheckedShl
        + CheckedShr
        + Debug,
    F: CheckedAdd
        + CheckedSub
        + CheckedMul
        + CheckedDiv
        + CheckedRem
        + CheckedNeg
        + CheckedShl
        + CheckedShr
        + Bits,
{
    /// `None` exactly where the field's type answers `None`: overflow,
    /// division by zero, shifts by the width or more.
    fn checked(&self, values: &[F]) {
        type Binary<T> = fn(&T, &T) -> Option<T>;
        let table: [(&str, Binary<W>, Binary<F>); 5] = [
            ("checked_add", W::checked_add, F::checked_add),
            ("checked_sub", W::checked_sub, F::checked_sub),
            ("checked_mul", W::checked_mul, F::checked_mul),
            ("checked_div", W::checked_div, F::checked_div),
            ("checked_rem", W::checked_rem, F::checked_rem),
        ];
        let bits = |w: Option<W>| w.map(|w| (self.unwrap)(w).bits());
        for &a in values {
            let w = (self.wrap)(a);
            for &b in values {
                let v = (self.wrap)(b);
                for (name, wf, ff) in table {
                    assert_eq!(
                        bits(wf(&w, &v)),
                        ff(&a, &b).map(Bits::bits),
                        "{name}({a:?}, {b:?})"
                    );
                }
            }
            assert_eq!(
                bits(w.checked_neg()),
                a.checked_neg().map(Bits::bits),
                "checked_neg({a:?})"
            );
            for n in SHIFTS {
                assert_eq!(
                    bits(w.checked_shl(n)),
                    a.checked_shl(n).map(Bits::bits),
                    "checked_shl({a:?}, {n})"
                );
                assert_eq!(
                    bits(w.checked_shr(n)),
                    a.checked_shr(n).map(Bits::bits),
                    "checked_shr({a:?}, {n})"
                );
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: WrappingAdd
        + WrappingSub
        + WrappingMul
        + WrappingNeg
        + WrappingShl
        + WrappingShr
        + SaturatingAdd
        + SaturatingSub
        + SaturatingMul
        + Saturating
        + OverflowingAdd
        + OverflowingSub
        + OverflowingMul
        + Copy
        + Debug,
    F: WrappingAdd
        + WrappingSub
        + WrappingMul
        + WrappingNeg
        + WrappingShl
        + WrappingShr
        + SaturatingAdd
        + SaturatingSub
        + SaturatingMul
        + Saturating
        + OverflowingAdd
        + OverflowingSub
        + OverflowingMul
        + Bits,
{
    /// The wrapped, saturated and overflowing answers are the field's.
    fn wrapping_saturating_overflowing(&self, values: &[F]) {
        type Binary<T> = fn(&T, &T) -> T;
        type Flagged<T> = fn(&T, &T) -> (T, bool);
        let table: [(&str, Binary<W>, Binary<F>); 6] = [
            ("wrapping_add", W::wrapping_add, F::wrapping_add),
            ("wrapping_sub", W::wrapping_sub, F::wrapping_sub),
            ("wrapping_mul", W::wrapping_mul, F::wrapping_mul),
            (
                "SaturatingAdd",
                SaturatingAdd::saturating_add,
                SaturatingAdd::saturating_add,
            ),
            (
                "SaturatingSub",
                SaturatingSub::saturating_sub,
                SaturatingSub::saturating_sub,
            ),
            ("saturating_mul", W::saturating_mul, F::saturating_mul),
        ];
        let flagged: [(&str, Flagged<W>, Flagged<F>); 3] = [
            ("overflowing_add", W::overflowing_add, F::overflowing_add),
            ("overflowing_sub", W::overflowing_sub, F::overflowing_sub),
            ("overflowing_mul", W::overflowing_mul, F::overflowing_mul),
        ];
        let bits = |w: W| (self.unwrap)(w).bits();
        for &a in values {
            let w = (self.wrap)(a);
            for &b in values {
                let v = (self.wrap)(b);
                for (name, wf, ff) in table {
                    assert_eq!(bits(wf(&w, &v)), ff(&a, &b).bits(), "{name}({a:?}, {b:?})");
                }
                for (name, wf, ff) in flagged {
                    let (got, flag) = wf(&w, &v);
                    let (want, want_flag) = ff(&a, &b);
                    assert_eq!(
                        (bits(got), flag),
                        (want.bits(), want_flag),
                        "{name}({a:?}, {b:?})"
                    );
                }
                assert_eq!(
                    bits(Saturating::saturating_add(w, v)),
                    Saturating::saturating_add(a, b).bits(),
                    "Saturating::saturating_add({a:?}, {b:?})"
                );
                assert_eq!(
                    bits(Saturating::saturating_sub(w, v)),
                    Saturating::saturating_sub(a, b).bits(),
                    "Saturating::saturating_sub({a:?}, {b:?})"
                );
            }
            assert_eq!(
                bits(w.wrapping_neg()),
                a.wrapping_neg().bits(),
                "wrapping_neg({a:?})"
            );
            for n in SHIFTS {
                assert_eq!(
                    bits(w.wrapping_shl(n)),
                    a.wrapping_shl(n).bits(),
                    "wrapping_shl({a:?}, {n})"
                );
                assert_eq!(
                    bits(w.wrapping_shr(n)),
                    a.wrapping_shr(n).bits(),
                    "wrapping_shr({a:?}, {n})"
                );
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: Euclid + Copy + Debug,
    F: Euclid + Bits,
{
    /// Euclidean division where the field's type divides: `divides` says
    /// where it does, since it panics elsewhere.
    fn euclid(&self, values: &[F], divides: fn(F, F) -> bool) {
        let bits = |w: W| (self.unwrap)(w).bits();
        for &a in values {
            for &b in values {
                if !divides(a, b) {
                    continue;
                }
                let (w, v) = ((self.wrap)(a), (self.wrap)(b));
                assert_eq!(
                    bits(w.div_euclid(&v)),
                    a.div_euclid(&b).bits(),
                    "div_euclid({a:?}, {b:?})"
                );
                assert_eq!(
                    bits(w.rem_euclid(&v)),
                    a.rem_euclid(&b).bits(),
                    "rem_euclid({a:?}, {b:?})"
                );
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: CheckedEuclid + Copy + Debug,
    F: CheckedEuclid + Bits,
{
    /// `None` exactly where the field's type answers `None`: division by
    /// zero and `MIN / -1`.
    fn checked_euclid(&self, values: &[F]) {
        let bits = |w: Option<W>| w.map(|w| (self.unwrap)(w).bits());
        for &a in values {
            for &b in values {
                let (w, v) = ((self.wrap)(a), (self.wrap)(b));
                assert_eq!(
                    bits(w.checked_div_euclid(&v)),
                    a.checked_div_euclid(&b).map(Bits::bits),
                    "checked_div_euclid({a:?}, {b:?})"
                );
                assert_eq!(
                    bits(w.checked_rem_euclid(&v)),
                    a.checked_rem_euclid(&b).map(Bits::bits),
                    "checked_rem_euclid({a:?}, {b:?})"
                );
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The newtypes, each against its field's type.

fn count() -> Newtype<Count, u32> {
    Newtype {
        wrap: Count,
        unwrap: |c| c.0,
    }
}

fn wrap<T>() -> Newtype<Wrap<T>, T> {
    Newtype {
        wrap: Wrap,
        unwrap: |w| w.0,
    }
}

fn quantities() -> Newtype<Quantity<Items>, i64> {
    Newtype {
        wrap: quantity,
        unwrap: |q| q.value,
    }
}

fn packed() -> Newtype<Packed, i32> {
    Newtype {
        wrap: Packed,
        unwrap: |p| p.0,
    }
}

#[test]
fn bounds_and_constants_are_the_fields() {
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .bounds_and_constants();
    count().bounds_and_constants();
    wrap::<u8>().bounds_and_constants();
    wrap::<i64>().bounds_and_constants();
    wrap::<f32>().bounds_and_constants();
    quantities().bounds_and_constants();
    packed().bounds_and_constants();
    // In constant contexts too.
    const ZERO: Count = Count::ZERO;
    const ONE: Wrap<f32> = Wrap::ONE;
    assert_eq!((ZERO, ONE), (Count(0), Wrap(1.0)));
}

#[test]
fn checked_arithmetic_is_the_fields() {
    count().checked(&U32S);
    wrap::<u8>().checked(&U8S);
    wrap::<i64>().checked(&I64S);
    quantities().checked(&I64S);
    packed().checked(&I32S);
}

#[test]
fn float_newtypes_keep_the_whole_stack() {
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .whole_stack(&F64S);
}

#[test]
fn wrapping_saturating_and_overflowing_arithmetic_is_the_fields() {
    count().wrapping_saturating_overflowing(&U32S);
    wrap::<u8>().wrapping_saturating_overflowing(&U8S);
    wrap::<i64>().wrapping_saturating_overflowing(&I64S);
    quantities().wrapping_saturating_overflowing(&I64S);
    packed().wrapping_saturating_overflowing(&I32S);
}

#[test]
fn euclidean_division_is_the_fields() {
    /// Where an integer's Euclidean division neither divides by zero nor
    /// overflows.
    fn divides<T: CheckedEuclid>(a: T, b: T) -> bool {
        a.checked_div_euclid(&b).is_some()
    }
    count().euclid(&U32S, divides);
    count().checked_euclid(&U32S);
    wrap::<u8>().euclid(&U8S, divides);
    wrap::<u8>().checked_euclid(&U8S);
    wrap::<i64>().euclid(&I64S, divides);
    wrap::<i64>().checked_euclid(&I64S);
    quantities().euclid(&I64S, divides);
    quantities().checked_euclid(&I64S);
    packed().euclid(&I32S, divides);
    packed().checked_euclid(&I32S);
    // A float divides by anything: by zero into infinity or NaN.
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .euclid(&F64S, |_, _| true);
    wrap::<f32>().euclid(&f32s(), |_, _| true);
}

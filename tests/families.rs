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
use std::iter::{Product, Sum};
use std::marker::PhantomData;

use support::{f32s, Bits, Newtype, F64S};
use zarn_derive::{
    AsPrimitive, FloatConst, FloatCore, Inv, MulAdd, MulAddAssign, Neg, Not, Pow, PrimInt, Product,
    Real, Sum, ZarnBitOps,
};
use zarn_derive::{
    Bounded, CheckedAdd, CheckedDiv, CheckedEuclid, CheckedMul, CheckedNeg, CheckedRem, CheckedShl,
    CheckedShr, CheckedSub, ConstOne, ConstZero, Euclid, Float, FromPrimitive, One, OverflowingAdd,
    OverflowingMul, OverflowingSub, Saturating, SaturatingAdd, SaturatingMul, SaturatingSub,
    Signed, ToPrimitive, WrappingAdd, WrappingMul, WrappingNeg, WrappingShl, WrappingShr,
    WrappingSub, Zarn, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{
    AsPrimitive, Float, FloatConst, FloatCore, Inv, MulAdd, MulAddAssign, Pow, PrimInt, Real,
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
    Neg,
    Signed,
    Float,
    Bounded,
    ConstZero,
    ConstOne,
    Euclid,
    Inv,
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    FloatConst,
    FloatCore,
    Real,
    Sum,
    Product,
)]
struct Meters(f64);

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
    ZarnBitOps,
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
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    Not,
    PrimInt,
    Sum,
    Product,
)]
struct Count(u32);

/// A generic newtype, used over `u8`, `i64` and `f32`.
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
    ZarnBitOps,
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
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    Inv,
    FloatConst,
    Neg,
    Float,
    Not,
    PrimInt,
    FloatCore,
    Real,
    Sum,
    Product,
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
    ZarnBitOps,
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
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zarn,
    Not,
    PrimInt,
    Sum,
    Product,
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
    ZarnBitOps,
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
    MulAdd,
    MulAddAssign,
    Pow,
    AsPrimitive,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zarn,
    Not,
    PrimInt,
    Sum,
    Product,
)]
#[repr(packed)]
struct Packed(i32);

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

impl<W, F> Newtype<W, F>
where
    W: MulAdd<Output = W> + MulAddAssign + Copy + Debug,
    F: MulAdd<Output = F> + MulAddAssign + Bits,
{
    /// `self * a + b`, by value and in place, where `defined` says the
    /// field's type has an answer (an integer's overflows).
    fn mul_add(&self, values: &[F], defined: fn(F, F, F) -> bool) {
        let bits = |w: W| (self.unwrap)(w).bits();
        for &x in values {
            for &a in values {
                for &b in values {
                    if !defined(x, a, b) {
                        continue;
                    }
                    let (w, wa, wb) = ((self.wrap)(x), (self.wrap)(a), (self.wrap)(b));
                    let want = MulAdd::mul_add(x, a, b).bits();
                    assert_eq!(
                        bits(MulAdd::mul_add(w, wa, wb)),
                        want,
                        "mul_add({x:?}, {a:?}, {b:?})"
                    );
                    let mut w = w;
                    w.mul_add_assign(wa, wb);
                    assert_eq!(bits(w), want, "mul_add_assign({x:?}, {a:?}, {b:?})");
                }
            }
        }
    }

    /// `Pow` by each exponent type the field's type has, where `defined`
    /// says it has an answer.
    fn pow<E: Copy + Debug>(&self, values: &[F], exponents: &[E], defined: fn(F, E) -> bool)
    where
        W: Pow<E, Output = W>,
        F: Pow<E, Output = F>,
    {
        for &x in values {
            for &n in exponents {
                if defined(x, n) {
                    assert_eq!(
                        (self.unwrap)(Pow::pow((self.wrap)(x), n)).bits(),
                        Pow::pow(x, n).bits(),
                        "pow({x:?}, {n:?})"
                    );
                }
            }
        }
    }
}

/// Every cast of `w` against the same of `x`, into every primitive.
fn casts_like<W, F>(w: W, x: F)
where
    W: AsPrimitive<i8> + AsPrimitive<i16> + AsPrimitive<i32> + AsPrimitive<i64>,
    W: AsPrimitive<i128> + AsPrimitive<isize> + AsPrimitive<u8> + AsPrimitive<u16>,
    W: AsPrimitive<u32> + AsPrimitive<u64> + AsPrimitive<u128> + AsPrimitive<usize>,
    W: AsPrimitive<f32> + AsPrimitive<f64>,
    F: AsPrimitive<i8> + AsPrimitive<i16> + AsPrimitive<i32> + AsPrimitive<i64>,
    F: AsPrimitive<i128> + AsPrimitive<isize> + AsPrimitive<u8> + AsPrimitive<u16>,
    F: AsPrimitive<u32> + AsPrimitive<u64> + AsPrimitive<u128> + AsPrimitive<usize>,
    F: AsPrimitive<f32> + AsPrimitive<f64> + Debug,
{
    macro_rules! each {
        ($($t:ty),*) => {$(
            let (got, want): ($t, $t) = (w.as_(), x.as_());
            assert_eq!(got, want, "{x:?} as {}", stringify!($t));
        )*};
    }
    each!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
    let (got, want): (f32, f32) = (w.as_(), x.as_());
    assert_eq!(got.to_bits(), want.to_bits(), "{x:?} as f32");
    let (got, want): (f64, f64) = (w.as_(), x.as_());
    assert_eq!(got.to_bits(), want.to_bits(), "{x:?} as f64");
}

impl<W, F> Newtype<W, F>
where
    W: Float + FloatConst + Inv<Output = W> + Debug,
    F: Float + FloatConst + Inv<Output = F> + Bits,
{
    /// The constants, the inverse, and a generic computation over
    /// `Float + FloatConst`.
    fn float_constants_and_inverse(&self, values: &[F]) {
        type Nullary<T> = fn() -> T;
        macro_rules! table {
            ($($c:ident),*) => {
                [$((stringify!($c), <W as FloatConst>::$c as Nullary<W>, <F as FloatConst>::$c as Nullary<F>)),*]
            };
        }
        let table = table![
            E,
            FRAC_1_PI,
            FRAC_1_SQRT_2,
            FRAC_2_PI,
            FRAC_2_SQRT_PI,
            FRAC_PI_2,
            FRAC_PI_3,
            FRAC_PI_4,
            FRAC_PI_6,
            FRAC_PI_8,
            LN_10,
            LN_2,
            LOG10_E,
            LOG2_E,
            PI,
            SQRT_2,
            TAU,
            LOG10_2,
            LOG2_10
        ];
        for (name, w, f) in table {
            assert_eq!((self.unwrap)(w()).bits(), f().bits(), "{name}");
        }
        /// The area of a circle, as generic code writes it.
        fn area<T: Float + FloatConst>(r: T) -> T {
            T::PI() * r * r
        }
        for &x in values {
            let w = (self.wrap)(x);
            assert_eq!((self.unwrap)(area(w)).bits(), area(x).bits(), "area({x:?})");
            assert_eq!((self.unwrap)(w.inv()).bits(), x.inv().bits(), "inv({x:?})");
        }
    }
}

/// `x` to the power `n` where it does not overflow: by repeated checked
/// multiplication, since the primitives' own `pow` panics on overflow.
fn checked_pow<T: PrimInt>(x: T, n: u32) -> Option<T> {
    (0..n).try_fold(T::one(), |acc, _| acc.checked_mul(&x))
}

/// Exponents: none, small ones, and around the widths.
const EXPONENTS: [u32; 14] = [0, 1, 2, 3, 7, 8, 15, 16, 31, 32, 33, 63, 64, 65];

impl<W, F> Newtype<W, F>
where
    W: PrimInt + Debug,
    F: PrimInt + Bits,
{
    /// Every method of `PrimInt`: the shifts within the width (past it they
    /// overflow, as `<<` does), rotations by any amount, powers where they
    /// do not overflow.
    fn prim_int(&self, values: &[F]) {
        type Count<T> = fn(T) -> u32;
        type Unary<T> = fn(T) -> T;
        type ByU32<T> = fn(T, u32) -> T;
        let counts: [(&str, Count<W>, Count<F>); 6] = [
            ("count_ones", W::count_ones, F::count_ones),
            ("count_zeros", W::count_zeros, F::count_zeros),
            ("leading_ones", W::leading_ones, F::leading_ones),
            ("leading_zeros", W::leading_zeros, F::leading_zeros),
            ("trailing_ones", W::trailing_ones, F::trailing_ones),
            ("trailing_zeros", W::trailing_zeros, F::trailing_zeros),
        ];
        let unary: [(&str, Unary<W>, Unary<F>); 6] = [
            ("swap_bytes", W::swap_bytes, F::swap_bytes),
            ("reverse_bits", W::reverse_bits, F::reverse_bits),
            ("to_be", W::to_be, F::to_be),
            ("to_le", W::to_le, F::to_le),
            ("from_be", W::from_be, F::from_be),
            ("from_le", W::from_le, F::from_le),
        ];
        let shifts: [(&str, ByU32<W>, ByU32<F>); 6] = [
            ("rotate_left", W::rotate_left, F::rotate_left),
            ("rotate_right", W::rotate_right, F::rotate_right),
            ("signed_shl", W::signed_shl, F::signed_shl),
            ("signed_shr", W::signed_shr, F::signed_shr),
            ("unsigned_shl", W::unsigned_shl, F::unsigned_shl),
            ("unsigned_shr", W::unsigned_shr, F::unsigned_shr),
        ];
        let bits = |w: W| (self.unwrap)(w).bits();
        for &x in values {
            let w = (self.wrap)(x);
            let width = x.count_ones() + x.count_zeros();
            for (name, wf, ff) in counts {
                assert_eq!(wf(w), ff(x), "{name}({x:?})");
            }
            for (name, wf, ff) in unary {
                assert_eq!(bits(wf(w)), ff(x).bits(), "{name}({x:?})");
            }
            for n in SHIFTS {
                for (name, wf, ff) in shifts {
                    // Rotations take any amount; shifts only one within the width.
                    if n < width || name.starts_with("rotate") {
                        assert_eq!(bits(wf(w, n)), ff(x, n).bits(), "{name}({x:?}, {n})");
                    }
                }
            }
            for n in EXPONENTS {
                if let Some(want) = checked_pow(x, n) {
                    assert_eq!(bits(w.pow(n)), want.bits(), "pow({x:?}, {n})");
                    assert_eq!(want.bits(), x.pow(n).bits(), "pow({x:?}, {n})");
                }
            }
        }
    }
}

/// The float methods that `FloatCore` and `Real` share with `Float`, by
/// signature, against the field type's.
macro_rules! float_like {
    ($name:ident: $trait:ident; constants $($c:ident)*; unary $($u:ident)*;
     predicates $($p:ident)*; binary $($b:ident)*) => {
        impl<W, F> Newtype<W, F>
        where
            W: $trait + Debug,
            F: $trait + Bits,
        {
            fn $name(&self, values: &[F]) {
                let bits = |w: W| (self.unwrap)(w).bits();
                $(assert_eq!(bits(<W as $trait>::$c()), <F as $trait>::$c().bits(), stringify!($c));)*
                for &x in values {
                    let w = (self.wrap)(x);
                    $(assert_eq!(bits(<W as $trait>::$u(w)), <F as $trait>::$u(x).bits(),
                                 "{}({x:?})", stringify!($u));)*
                    $(assert_eq!(<W as $trait>::$p(w), <F as $trait>::$p(x), "{}({x:?})", stringify!($p));)*
                    for n in [i32::MIN, -1075, -3, -1, 0, 1, 2, 3, 1024, i32::MAX] {
                        assert_eq!(bits(<W as $trait>::powi(w, n)), <F as $trait>::powi(x, n).bits(),
                                   "powi({x:?}, {n})");
                    }
                    for &y in values {
                        let v = (self.wrap)(y);
                        $(assert_eq!(bits(<W as $trait>::$b(w, v)), <F as $trait>::$b(x, y).bits(),
                                     "{}({x:?}, {y:?})", stringify!($b));)*
                    }
                }
            }
        }
    };
}

float_like! {
    float_core: FloatCore;
    constants infinity neg_infinity nan neg_zero min_value min_positive_value epsilon max_value;
    unary floor ceil round trunc fract abs signum recip to_degrees to_radians;
    predicates is_nan is_infinite is_finite is_normal is_sign_positive is_sign_negative;
    binary min max
}

float_like! {
    real: Real;
    constants min_value min_positive_value epsilon max_value;
    unary floor ceil round trunc fract abs signum recip sqrt exp exp2 ln log2 log10 to_degrees
        to_radians cbrt sin cos tan asin acos atan exp_m1 ln_1p sinh cosh tanh asinh acosh atanh;
    predicates is_sign_positive is_sign_negative;
    binary powf log max min abs_sub hypot atan2
}

impl<W, F> Newtype<W, F>
where
    W: FloatCore + Real + Debug,
    F: FloatCore + Real + Bits,
{
    /// What the tables above leave: the category, the decoding, the pair
    /// of `sin_cos` and the fused multiply-add.
    fn float_core_and_real_rest(&self, values: &[F]) {
        let bits = |w: W| (self.unwrap)(w).bits();
        for &x in values {
            let w = (self.wrap)(x);
            assert_eq!(
                FloatCore::classify(w),
                FloatCore::classify(x),
                "classify({x:?})"
            );
            assert_eq!(
                FloatCore::integer_decode(w),
                FloatCore::integer_decode(x),
                "integer_decode({x:?})"
            );
            let ((ws, wc), (fs, fc)) = (Real::sin_cos(w), Real::sin_cos(x));
            assert_eq!(
                (bits(ws), bits(wc)),
                (fs.bits(), fc.bits()),
                "sin_cos({x:?})"
            );
            for &y in values {
                let got = Real::mul_add(w, (self.wrap)(y), (self.wrap)(x));
                assert_eq!(
                    bits(got),
                    Real::mul_add(x, y, x).bits(),
                    "mul_add({x:?}, {y:?}, {x:?})"
                );
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: Sum + Product + for<'a> Sum<&'a W> + for<'a> Product<&'a W> + Copy + Debug,
    F: Sum + Product + for<'a> Sum<&'a F> + for<'a> Product<&'a F> + Bits,
{
    /// The folds over values and over references, where `fits` says the
    /// field's own fold has an answer (an integer's overflows).
    fn folds(&self, values: &[F], fits: fn(&[F]) -> bool) {
        let bits = |w: W| (self.unwrap)(w).bits();
        for n in 0..=values.len().min(4) {
            for window in values.windows(n.max(1)) {
                let window = &window[..n];
                if !fits(window) {
                    continue;
                }
                let wrapped: Vec<W> = window.iter().map(|&x| (self.wrap)(x)).collect();
                let sum: F = window.iter().copied().sum();
                let product: F = window.iter().copied().product();
                assert_eq!(
                    bits(wrapped.iter().copied().sum()),
                    sum.bits(),
                    "sum {window:?}"
                );
                assert_eq!(
                    bits(wrapped.iter().sum()),
                    sum.bits(),
                    "sum of refs {window:?}"
                );
                assert_eq!(
                    bits(wrapped.iter().copied().product()),
                    product.bits(),
                    "product {window:?}"
                );
                assert_eq!(
                    bits(wrapped.iter().product()),
                    product.bits(),
                    "product of refs {window:?}"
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

/// For the floats, which have an answer everywhere.
fn always<A, B>(_: A, _: B) -> bool {
    true
}

fn always3<A>(_: A, _: A, _: A) -> bool {
    true
}

#[test]
fn fused_multiply_add_is_the_fields() {
    /// Where an integer's `x * a + b` does not overflow.
    fn fits<T: CheckedMul + CheckedAdd>(x: T, a: T, b: T) -> bool {
        x.checked_mul(&a)
            .map_or(false, |p| p.checked_add(&b).is_some())
    }
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .mul_add(&F64S, always3);
    wrap::<f32>().mul_add(&f32s(), always3);
    count().mul_add(&U32S, fits);
    wrap::<u8>().mul_add(&U8S, fits);
    wrap::<i64>().mul_add(&I64S, fits);
    quantities().mul_add(&I64S, fits);
    packed().mul_add(&I32S, fits);
}

#[test]
fn powers_are_the_fields() {
    let meters = Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    };
    meters.pow(
        &F64S,
        &[i32::MIN, -1075, -3, -1, 0, 1, 2, 3, 1024, i32::MAX],
        always,
    );
    meters.pow(&F64S, &[i8::MIN, -1, 0, 1, i8::MAX], always);
    meters.pow(&F64S, &[0u16, 1, 2, u16::MAX], always);
    meters.pow(&F64S, &F64S, always);
    meters.pow(&F64S, &f32s(), always);
    wrap::<f32>().pow(&f32s(), &f32s(), always);
    wrap::<f32>().pow(&f32s(), &[0u8, 1, 2, 255], always);
    // An integer's power overflows as its multiplication does: compared
    // where it does not.
    count().pow(&U32S, &[0u32, 1, 2, 31, 32, 33, u32::MAX], |x, n| {
        x.checked_pow(n).is_some()
    });
    count().pow(&U32S, &[0u8, 1, 2, 255], |x, n| {
        x.checked_pow(n.into()).is_some()
    });
    wrap::<u8>().pow(&U8S, &[0u16, 1, 7, 8, 9, u16::MAX], |x, n| {
        x.checked_pow(n.into()).is_some()
    });
    wrap::<i64>().pow(&I64S, &[0u32, 1, 2, 62, 63, 64], |x, n| {
        x.checked_pow(n).is_some()
    });
    quantities().pow(&I64S, &[0u8, 1, 63], |x, n| {
        x.checked_pow(n.into()).is_some()
    });
    packed().pow(&I32S, &[0u32, 1, 31, 32], |x, n| x.checked_pow(n).is_some());
}

#[test]
fn casts_are_the_fields() {
    for x in F64S {
        casts_like(Meters(x), x);
    }
    for x in f32s() {
        casts_like(Wrap(x), x);
    }
    for x in U32S {
        casts_like(Count(x), x);
    }
    for x in U8S {
        casts_like(Wrap(x), x);
    }
    for x in I64S {
        casts_like(Wrap(x), x);
        casts_like(quantity(x), x);
    }
    for x in I32S {
        casts_like(Packed(x), x);
    }
}

#[test]
fn constants_and_inverses_are_the_fields() {
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .float_constants_and_inverse(&F64S);
    wrap::<f32>().float_constants_and_inverse(&f32s());
}

#[test]
fn primitive_integer_operations_are_the_fields() {
    count().prim_int(&U32S);
    wrap::<u8>().prim_int(&U8S);
    wrap::<i64>().prim_int(&I64S);
    quantities().prim_int(&I64S);
    packed().prim_int(&I32S);
}

#[test]
fn float_core_and_real_are_the_fields() {
    let meters = Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    };
    meters.float_core(&F64S);
    meters.real(&F64S);
    meters.float_core_and_real_rest(&F64S);
    let values = f32s();
    wrap::<f32>().float_core(&values);
    wrap::<f32>().real(&values);
    wrap::<f32>().float_core_and_real_rest(&values);
}

/// A hand-written `PrimInt` that keeps the trait's defaults for
/// `leading_ones`, `trailing_ones` and `reverse_bits`; the derive forwards
/// them instead, so a derived newtype answers as its field does whether
/// the field's type overrides them or not.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    PartialOrd,
    Ord,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Not,
    ZarnBitOps,
    Bounded,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    Saturating,
)]
struct Manual(u16);

impl PrimInt for Manual {
    fn count_ones(self) -> u32 {
        self.0.count_ones()
    }
    fn count_zeros(self) -> u32 {
        self.0.count_zeros()
    }
    fn leading_zeros(self) -> u32 {
        self.0.leading_zeros()
    }
    fn trailing_zeros(self) -> u32 {
        self.0.trailing_zeros()
    }
    fn rotate_left(self, n: u32) -> Self {
        Manual(self.0.rotate_left(n))
    }
    fn rotate_right(self, n: u32) -> Self {
        Manual(self.0.rotate_right(n))
    }
    fn signed_shl(self, n: u32) -> Self {
        Manual(PrimInt::signed_shl(self.0, n))
    }
    fn signed_shr(self, n: u32) -> Self {
        Manual(PrimInt::signed_shr(self.0, n))
    }
    fn unsigned_shl(self, n: u32) -> Self {
        Manual(self.0 << n)
    }
    fn unsigned_shr(self, n: u32) -> Self {
        Manual(self.0 >> n)
    }
    fn swap_bytes(self) -> Self {
        Manual(self.0.swap_bytes())
    }
    fn from_be(x: Self) -> Self {
        Manual(u16::from_be(x.0))
    }
    fn from_le(x: Self) -> Self {
        Manual(u16::from_le(x.0))
    }
    fn to_be(self) -> Self {
        Manual(self.0.to_be())
    }
    fn to_le(self) -> Self {
        Manual(self.0.to_le())
    }
    fn pow(self, exp: u32) -> Self {
        Manual(self.0.pow(exp))
    }
}

/// A derived newtype over the hand-written one.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    PartialOrd,
    Ord,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Not,
    ZarnBitOps,
    Bounded,
    CheckedAdd,
    CheckedSub,
    CheckedMul,
    CheckedDiv,
    Saturating,
    PrimInt,
)]
struct Outer(Manual);

#[test]
fn the_traits_defaults_answer_as_the_primitives_do() {
    for x in [0u16, 1, 2, 0x00ff, 0x8000, 0xf00f, 0x7fff, u16::MAX] {
        let (m, o) = (Manual(x), Outer(Manual(x)));
        assert_eq!(m.leading_ones(), x.leading_ones(), "leading_ones({x:#x})");
        assert_eq!(
            m.trailing_ones(),
            x.trailing_ones(),
            "trailing_ones({x:#x})"
        );
        assert_eq!(
            m.reverse_bits(),
            Manual(x.reverse_bits()),
            "reverse_bits({x:#x})"
        );
        assert_eq!(o.leading_ones(), x.leading_ones(), "leading_ones({x:#x})");
        assert_eq!(
            o.reverse_bits(),
            Outer(Manual(x.reverse_bits())),
            "reverse_bits({x:#x})"
        );
    }
}

#[test]
fn sums_and_products_are_the_fields() {
    /// Where an integer's sum and product do not overflow.
    fn fits<T: CheckedAdd + CheckedMul + zarn_traits::Zero + zarn_traits::One>(
        values: &[T],
    ) -> bool {
        let sum = values.iter().try_fold(T::zero(), |a, b| a.checked_add(b));
        let product = values.iter().try_fold(T::one(), |a, b| a.checked_mul(b));
        sum.is_some() && product.is_some()
    }
    fn always<T>(_: &[T]) -> bool {
        true
    }
    Newtype {
        wrap: Meters,
        unwrap: |m| m.0,
    }
    .folds(&F64S, always);
    wrap::<f32>().folds(&f32s(), always);
    count().folds(&U32S, fits);
    wrap::<u8>().folds(&U8S, fits);
    wrap::<i64>().folds(&I64S, fits);
    quantities().folds(&I64S, fits);
    packed().folds(&I32S, fits);
}

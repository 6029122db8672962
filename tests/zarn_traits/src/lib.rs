//! Numeric traits targeted by the impls that zarn-derive generates.
//!
//! Derived impls for a newtype name these traits as `zarn_traits::Trait` and
//! forward every method to the wrapped type, e.g.
//! `<Inner as zarn_traits::Zero>::zero()`. This crate implements all of them
//! for the primitive integers and floats so that such forwarding has
//! something to land on.
//!
//! The crate is `no_std` unless the default `std` feature is enabled; only the
//! [`Float`] impls for `f32` and `f64` need std, because they forward to
//! std's float math.

#![cfg_attr(not(feature = "std"), no_std)]
#![warn(missing_docs)]

use core::ops::{Add, Div, Mul, Neg, Rem, Sub};

mod bounds;
mod cast;
mod checked;
mod consts;
mod euclid;
#[cfg(feature = "std")]
mod float;
mod float_const;
mod int;
mod inv;
mod mul_add;
mod ops;
mod overflowing;
mod parse;
mod pow;
mod primitive;
mod real;
mod saturating;
mod wrapping;

pub use bounds::{Bounded, LowerBounded, UpperBounded};
pub use cast::AsPrimitive;
pub use checked::{
    CheckedAdd, CheckedDiv, CheckedMul, CheckedNeg, CheckedRem, CheckedShl, CheckedShr, CheckedSub,
};
pub use consts::{ConstOne, ConstZero};
pub use euclid::{CheckedEuclid, Euclid};
pub use float_const::FloatConst;
pub use int::PrimInt;
pub use inv::Inv;
pub use mul_add::{MulAdd, MulAddAssign};
pub use ops::ZarnAssignOps;
pub use overflowing::{OverflowingAdd, OverflowingMul, OverflowingSub};
pub use parse::ParseFloatRadixError;
pub use pow::Pow;
pub use real::{FloatCore, Real};
pub use saturating::{Saturating, SaturatingAdd, SaturatingMul, SaturatingSub};
pub use wrapping::{WrappingAdd, WrappingMul, WrappingNeg, WrappingShl, WrappingShr, WrappingSub};

/// Types with an additive identity.
pub trait Zero: Sized + Add<Self, Output = Self> {
    /// Returns the additive identity, `0`.
    fn zero() -> Self;
    /// Sets `self` to the additive identity.
    fn set_zero(&mut self) {
        *self = Zero::zero();
    }
    /// Returns `true` if `self` is the additive identity.
    fn is_zero(&self) -> bool;
}

/// Types with a multiplicative identity.
pub trait One: Sized + Mul<Self, Output = Self> {
    /// Returns the multiplicative identity, `1`.
    fn one() -> Self;
    /// Sets `self` to the multiplicative identity.
    fn set_one(&mut self) {
        *self = One::one();
    }
    /// Returns `true` if `self` is the multiplicative identity. The default
    /// compares with [`One::one`], which needs `PartialEq`.
    fn is_one(&self) -> bool
    where
        Self: PartialEq,
    {
        *self == Self::one()
    }
}

/// Basic numeric types: the identities, the five arithmetic operators and
/// parsing from a string in a given radix.
pub trait Zarn:
    PartialEq
    + Zero
    + One
    + Add<Output = Self>
    + Sub<Output = Self>
    + Mul<Output = Self>
    + Div<Output = Self>
    + Rem<Output = Self>
{
    /// Error returned by [`Zarn::from_str_radix`].
    type FromStrRadixErr;

    /// Parses `s` as a number written in base `radix`.
    ///
    /// For the primitive integers this is their inherent `from_str_radix`,
    /// which panics if `radix` is not in `2..=36`; the float impls return an
    /// error instead.
    fn from_str_radix(s: &str, radix: u32) -> core::result::Result<Self, Self::FromStrRadixErr>;
}

/// Numbers that can be negative.
pub trait Signed: Zarn + Neg<Output = Self> {
    /// Returns the absolute value.
    fn abs(&self) -> Self;
    /// Returns `self - other` if that is positive, otherwise zero.
    fn abs_sub(&self, other: &Self) -> Self;
    /// Returns the sign of `self`: `-1`, `0` or `1` for integers; for floats
    /// `1.0` or `-1.0` following the sign bit, and NaN for NaN.
    fn signum(&self) -> Self;
    /// Returns `true` if `self` is positive (for floats: the sign bit is clear).
    fn is_positive(&self) -> bool;
    /// Returns `true` if `self` is negative (for floats: the sign bit is set).
    fn is_negative(&self) -> bool;
}

/// Numbers that are never negative.
pub trait Unsigned: Zarn {}

/// Checked conversion of a value into each primitive number type.
///
/// Every method returns `None` when the value cannot be represented in the
/// target type. Only [`to_i64`](ToPrimitive::to_i64) and
/// [`to_u64`](ToPrimitive::to_u64) are required; the others are derived from
/// those two.
pub trait ToPrimitive {
    /// Converts to an `isize`, if it fits.
    fn to_isize(&self) -> Option<isize> {
        self.to_i64().and_then(|n| n.try_into().ok())
    }
    /// Converts to an `i8`, if it fits.
    fn to_i8(&self) -> Option<i8> {
        self.to_i64().and_then(|n| n.try_into().ok())
    }
    /// Converts to an `i16`, if it fits.
    fn to_i16(&self) -> Option<i16> {
        self.to_i64().and_then(|n| n.try_into().ok())
    }
    /// Converts to an `i32`, if it fits.
    fn to_i32(&self) -> Option<i32> {
        self.to_i64().and_then(|n| n.try_into().ok())
    }
    /// Converts to an `i64`, if it fits.
    fn to_i64(&self) -> Option<i64>;
    /// Converts to an `i128`, if it fits. By default this reports the values
    /// that `to_i64` or `to_u64` can.
    fn to_i128(&self) -> Option<i128> {
        match self.to_i64() {
            Some(n) => Some(n.into()),
            None => self.to_u64().map(Into::into),
        }
    }
    /// Converts to a `usize`, if it fits.
    fn to_usize(&self) -> Option<usize> {
        self.to_u64().and_then(|n| n.try_into().ok())
    }
    /// Converts to a `u8`, if it fits.
    fn to_u8(&self) -> Option<u8> {
        self.to_u64().and_then(|n| n.try_into().ok())
    }
    /// Converts to a `u16`, if it fits.
    fn to_u16(&self) -> Option<u16> {
        self.to_u64().and_then(|n| n.try_into().ok())
    }
    /// Converts to a `u32`, if it fits.
    fn to_u32(&self) -> Option<u32> {
        self.to_u64().and_then(|n| n.try_into().ok())
    }
    /// Converts to a `u64`, if it fits.
    fn to_u64(&self) -> Option<u64>;
    /// Converts to a `u128`, if it fits. By default only values that fit in
    /// a `u64` are reported.
    fn to_u128(&self) -> Option<u128> {
        self.to_u64().map(Into::into)
    }
    /// Converts to an `f32`. By default this goes through `to_i64`, then
    /// `to_u64`, rounding to the nearest `f32`.
    fn to_f32(&self) -> Option<f32> {
        match self.to_i64() {
            Some(n) => Some(n as f32),
            None => self.to_u64().map(|n| n as f32),
        }
    }
    /// Converts to an `f64`. By default this goes through `to_i64`, then
    /// `to_u64`, rounding to the nearest `f64`.
    fn to_f64(&self) -> Option<f64> {
        match self.to_i64() {
            Some(n) => Some(n as f64),
            None => self.to_u64().map(|n| n as f64),
        }
    }
}

/// Checked construction of a value from each primitive number type.
///
/// Every method returns `None` when the input cannot be represented. Only
/// [`from_i64`](FromPrimitive::from_i64) and
/// [`from_u64`](FromPrimitive::from_u64) are required; the others are derived
/// from those two.
pub trait FromPrimitive: Sized {
    /// Converts from an `isize`.
    fn from_isize(n: isize) -> Option<Self> {
        i64::try_from(n).ok().and_then(Self::from_i64)
    }
    /// Converts from an `i8`.
    fn from_i8(n: i8) -> Option<Self> {
        Self::from_i64(n.into())
    }
    /// Converts from an `i16`.
    fn from_i16(n: i16) -> Option<Self> {
        Self::from_i64(n.into())
    }
    /// Converts from an `i32`.
    fn from_i32(n: i32) -> Option<Self> {
        Self::from_i64(n.into())
    }
    /// Converts from an `i64`.
    fn from_i64(n: i64) -> Option<Self>;
    /// Converts from an `i128`. By default only inputs that fit in an `i64`
    /// or a `u64` are accepted.
    fn from_i128(n: i128) -> Option<Self> {
        match i64::try_from(n) {
            Ok(i) => Self::from_i64(i),
            Err(_) => u64::try_from(n).ok().and_then(Self::from_u64),
        }
    }
    /// Converts from a `usize`.
    fn from_usize(n: usize) -> Option<Self> {
        u64::try_from(n).ok().and_then(Self::from_u64)
    }
    /// Converts from a `u8`.
    fn from_u8(n: u8) -> Option<Self> {
        Self::from_u64(n.into())
    }
    /// Converts from a `u16`.
    fn from_u16(n: u16) -> Option<Self> {
        Self::from_u64(n.into())
    }
    /// Converts from a `u32`.
    fn from_u32(n: u32) -> Option<Self> {
        Self::from_u64(n.into())
    }
    /// Converts from a `u64`.
    fn from_u64(n: u64) -> Option<Self>;
    /// Converts from a `u128`. By default only inputs that fit in a `u64` are
    /// accepted.
    fn from_u128(n: u128) -> Option<Self> {
        u64::try_from(n).ok().and_then(Self::from_u64)
    }
    /// Converts from an `f32`. By default the float is truncated toward zero
    /// and taken through `from_i64`, or `from_u64` if it is above `i64::MAX`.
    fn from_f32(n: f32) -> Option<Self> {
        match n.to_i64() {
            Some(i) => Self::from_i64(i),
            None => n.to_u64().and_then(Self::from_u64),
        }
    }
    /// Converts from an `f64`. By default the float is truncated toward zero
    /// and taken through `from_i64`, or `from_u64` if it is above `i64::MAX`.
    fn from_f64(n: f64) -> Option<Self> {
        match n.to_i64() {
            Some(i) => Self::from_i64(i),
            None => n.to_u64().and_then(Self::from_u64),
        }
    }
}

/// Checked conversion from any [`ToPrimitive`] value.
///
/// With this trait in scope, `u64::from(x)` on a primitive is ambiguous
/// between [`From::from`] and [`ZarnCast::from`]; name the trait
/// (`<u64 as ZarnCast>::from(x)`) or use `.into()`.
pub trait ZarnCast: Sized + ToPrimitive {
    /// Converts `n` to `Self`, or returns `None` if it does not fit.
    fn from<T: ToPrimitive>(n: T) -> Option<Self>;
}

/// Floating-point numbers and their math functions.
///
/// Implemented for `f32` and `f64` when the `std` feature is enabled. Every
/// method but the last three is required; those three have defaults that
/// the primitives override with their own inherent methods.
pub trait Float: Zarn + Copy + ZarnCast + PartialOrd + Neg<Output = Self> {
    /// Returns NaN.
    fn nan() -> Self;
    /// Returns positive infinity.
    fn infinity() -> Self;
    /// Returns negative infinity.
    fn neg_infinity() -> Self;
    /// Returns `-0.0`.
    fn neg_zero() -> Self;
    /// Returns the smallest finite value (the most negative one).
    fn min_value() -> Self;
    /// Returns the smallest positive normal value.
    fn min_positive_value() -> Self;
    /// Returns the largest finite value.
    fn max_value() -> Self;
    /// Returns `true` if `self` is NaN.
    fn is_nan(self) -> bool;
    /// Returns `true` if `self` is positive or negative infinity.
    fn is_infinite(self) -> bool;
    /// Returns `true` if `self` is neither infinite nor NaN.
    fn is_finite(self) -> bool;
    /// Returns `true` if `self` is neither zero, infinite, subnormal nor NaN.
    fn is_normal(self) -> bool;
    /// Returns the floating-point category of `self`.
    fn classify(self) -> core::num::FpCategory;
    /// Returns the largest integer less than or equal to `self`.
    fn floor(self) -> Self;
    /// Returns the smallest integer greater than or equal to `self`.
    fn ceil(self) -> Self;
    /// Returns the nearest integer, rounding half-way cases away from zero.
    fn round(self) -> Self;
    /// Returns the integer part of `self`, rounding toward zero.
    fn trunc(self) -> Self;
    /// Returns the fractional part of `self`.
    fn fract(self) -> Self;
    /// Returns the absolute value.
    fn abs(self) -> Self;
    /// Returns `1.0` or `-1.0` following the sign bit, or NaN for NaN.
    fn signum(self) -> Self;
    /// Returns `true` if the sign bit is clear.
    fn is_sign_positive(self) -> bool;
    /// Returns `true` if the sign bit is set.
    fn is_sign_negative(self) -> bool;
    /// Computes `self * a + b` with a single rounding.
    fn mul_add(self, a: Self, b: Self) -> Self;
    /// Returns `1 / self`.
    fn recip(self) -> Self;
    /// Raises `self` to an integer power.
    fn powi(self, n: i32) -> Self;
    /// Raises `self` to a floating-point power.
    fn powf(self, n: Self) -> Self;
    /// Returns the square root.
    fn sqrt(self) -> Self;
    /// Returns `e^self`.
    fn exp(self) -> Self;
    /// Returns `2^self`.
    fn exp2(self) -> Self;
    /// Returns the natural logarithm.
    fn ln(self) -> Self;
    /// Returns the logarithm in the given base.
    fn log(self, base: Self) -> Self;
    /// Returns the base-2 logarithm.
    fn log2(self) -> Self;
    /// Returns the base-10 logarithm.
    fn log10(self) -> Self;
    /// Returns the larger of two values, ignoring a NaN operand.
    fn max(self, other: Self) -> Self;
    /// Returns the smaller of two values, ignoring a NaN operand.
    fn min(self, other: Self) -> Self;
    /// Returns `self - other` if `self > other`, zero if `self <= other`,
    /// and NaN if either is NaN.
    fn abs_sub(self, other: Self) -> Self;
    /// Returns the cube root.
    fn cbrt(self) -> Self;
    /// Returns `sqrt(self^2 + other^2)` without undue overflow.
    fn hypot(self, other: Self) -> Self;
    /// Returns the sine (radians).
    fn sin(self) -> Self;
    /// Returns the cosine (radians).
    fn cos(self) -> Self;
    /// Returns the tangent (radians).
    fn tan(self) -> Self;
    /// Returns the arcsine, in radians.
    fn asin(self) -> Self;
    /// Returns the arccosine, in radians.
    fn acos(self) -> Self;
    /// Returns the arctangent, in radians.
    fn atan(self) -> Self;
    /// Returns the four-quadrant arctangent of `self` (y) and `other` (x).
    fn atan2(self, other: Self) -> Self;
    /// Returns the sine and the cosine at once.
    fn sin_cos(self) -> (Self, Self);
    /// Returns `e^self - 1`, accurate near zero.
    fn exp_m1(self) -> Self;
    /// Returns `ln(1 + self)`, accurate near zero.
    fn ln_1p(self) -> Self;
    /// Returns the hyperbolic sine.
    fn sinh(self) -> Self;
    /// Returns the hyperbolic cosine.
    fn cosh(self) -> Self;
    /// Returns the hyperbolic tangent.
    fn tanh(self) -> Self;
    /// Returns the inverse hyperbolic sine.
    fn asinh(self) -> Self;
    /// Returns the inverse hyperbolic cosine.
    fn acosh(self) -> Self;
    /// Returns the inverse hyperbolic tangent.
    fn atanh(self) -> Self;
    /// Splits `self` into `(mantissa, exponent, sign)` such that
    /// `sign * mantissa * 2^exponent == self` for finite values.
    fn integer_decode(self) -> (u64, i16, i8);
    /// Returns the machine epsilon: the gap between `1.0` and the next
    /// larger value.
    fn epsilon() -> Self;
    /// Converts radians to degrees.
    fn to_degrees(self) -> Self;
    /// Converts degrees to radians.
    fn to_radians(self) -> Self;
    /// Returns `true` if `self` is subnormal: neither zero nor normal, but
    /// finite.
    fn is_subnormal(self) -> bool {
        self.classify() == core::num::FpCategory::Subnormal
    }
    /// Restricts `self` to `min..=max`; NaN stays NaN.
    ///
    /// # Panics
    ///
    /// If `min > max`, or either bound is NaN.
    fn clamp(self, min: Self, max: Self) -> Self {
        assert!(min <= max, "min > max, or either was NaN");
        let mut x = self;
        if x < min {
            x = min;
        }
        if x > max {
            x = max;
        }
        x
    }
    /// Returns the magnitude of `self` with the sign of `sign`, NaN
    /// included.
    fn copysign(self, sign: Self) -> Self {
        if self.is_sign_negative() == sign.is_sign_negative() {
            self
        } else {
            -self
        }
    }
}

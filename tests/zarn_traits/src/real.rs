//! Floating-point numbers without the functions that need std's math
//! library, and real numbers without the float-only queries.

use core::ops::Neg;

use crate::{Zarn, ZarnCast};

/// Floating-point numbers: their constants, queries and rounding, each as
/// [`Float`](crate::Float)'s method of the same name.
pub trait FloatCore: Zarn + ZarnCast + Neg<Output = Self> + PartialOrd + Copy {
    /// Returns positive infinity.
    fn infinity() -> Self;
    /// Returns negative infinity.
    fn neg_infinity() -> Self;
    /// Returns NaN.
    fn nan() -> Self;
    /// Returns `-0.0`.
    fn neg_zero() -> Self;
    /// Returns the smallest finite value (the most negative one).
    fn min_value() -> Self;
    /// Returns the smallest positive normal value.
    fn min_positive_value() -> Self;
    /// Returns the machine epsilon: the gap between `1.0` and the next
    /// larger value.
    fn epsilon() -> Self;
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
    /// Returns the smaller of two values, ignoring a NaN operand.
    fn min(self, other: Self) -> Self;
    /// Returns the larger of two values, ignoring a NaN operand.
    fn max(self, other: Self) -> Self;
    /// Returns `1 / self`.
    fn recip(self) -> Self;
    /// Raises `self` to an integer power.
    fn powi(self, n: i32) -> Self;
    /// Converts radians to degrees.
    fn to_degrees(self) -> Self;
    /// Converts degrees to radians.
    fn to_radians(self) -> Self;
    /// Splits `self` into `(mantissa, exponent, sign)` such that
    /// `sign * mantissa * 2^exponent == self` for finite values.
    fn integer_decode(self) -> (u64, i16, i8);
}

/// Real numbers: the functions of [`Float`](crate::Float) that make sense
/// without infinities and NaN, each as its method of the same name.
pub trait Real: Zarn + Copy + ZarnCast + PartialOrd + Neg<Output = Self> {
    /// Returns the smallest finite value (the most negative one).
    fn min_value() -> Self;
    /// Returns the smallest positive normal value.
    fn min_positive_value() -> Self;
    /// Returns the machine epsilon: the gap between `1.0` and the next
    /// larger value.
    fn epsilon() -> Self;
    /// Returns the largest finite value.
    fn max_value() -> Self;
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
    /// Converts radians to degrees.
    fn to_degrees(self) -> Self;
    /// Converts degrees to radians.
    fn to_radians(self) -> Self;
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
}

/// Both forward to the floats' `Float` impl, which is std's own methods.
#[cfg(feature = "std")]
mod impls {
    use super::{FloatCore, Real};
    use crate::Float;

    macro_rules! real_impls {
        ($($f:ty),*) => {$(
        impl FloatCore for $f {
            #[inline]
            fn infinity() -> Self {
                <$f as Float>::infinity()
            }
            #[inline]
            fn neg_infinity() -> Self {
                <$f as Float>::neg_infinity()
            }
            #[inline]
            fn nan() -> Self {
                <$f as Float>::nan()
            }
            #[inline]
            fn neg_zero() -> Self {
                <$f as Float>::neg_zero()
            }
            #[inline]
            fn min_value() -> Self {
                <$f as Float>::min_value()
            }
            #[inline]
            fn min_positive_value() -> Self {
                <$f as Float>::min_positive_value()
            }
            #[inline]
            fn epsilon() -> Self {
                <$f as Float>::epsilon()
            }
            #[inline]
            fn max_value() -> Self {
                <$f as Float>::max_value()
            }
            #[inline]
            fn is_nan(self) -> bool {
                <$f as Float>::is_nan(self)
            }
            #[inline]
            fn is_infinite(self) -> bool {
                <$f as Float>::is_infinite(self)
            }
            #[inline]
            fn is_finite(self) -> bool {
                <$f as Float>::is_finite(self)
            }
            #[inline]
            fn is_normal(self) -> bool {
                <$f as Float>::is_normal(self)
            }
            #[inline]
            fn classify(self) -> core::num::FpCategory {
                <$f as Float>::classify(self)
            }
            #[inline]
            fn floor(self) -> Self {
                <$f as Float>::floor(self)
            }
            #[inline]
            fn ceil(self) -> Self {
                <$f as Float>::ceil(self)
            }
            #[inline]
            fn round(self) -> Self {
                <$f as Float>::round(self)
            }
            #[inline]
            fn trunc(self) -> Self {
                <$f as Float>::trunc(self)
            }
            #[inline]
            fn fract(self) -> Self {
                <$f as Float>::fract(self)
            }
            #[inline]
            fn abs(self) -> Self {
                <$f as Float>::abs(self)
            }
            #[inline]
            fn signum(self) -> Self {
                <$f as Float>::signum(self)
            }
            #[inline]
            fn is_sign_positive(self) -> bool {
                <$f as Float>::is_sign_positive(self)
            }
            #[inline]
            fn is_sign_negative(self) -> bool {
                <$f as Float>::is_sign_negative(self)
            }
            #[inline]
            fn min(self, other: Self) -> Self {
                <$f as Float>::min(self, other)
            }
            #[inline]
            fn max(self, other: Self) -> Self {
                <$f as Float>::max(self, other)
            }
            #[inline]
            fn recip(self) -> Self {
                <$f as Float>::recip(self)
            }
            #[inline]
            fn powi(self, n: i32) -> Self {
                <$f as Float>::powi(self, n)
            }
            #[inline]
            fn to_degrees(self) -> Self {
                <$f as Float>::to_degrees(self)
            }
            #[inline]
            fn to_radians(self) -> Self {
                <$f as Float>::to_radians(self)
            }
            #[inline]
            fn integer_decode(self) -> (u64, i16, i8) {
                <$f as Float>::integer_decode(self)
            }
        }
        impl Real for $f {
            #[inline]
            fn min_value() -> Self {
                <$f as Float>::min_value()
            }
            #[inline]
            fn min_positive_value() -> Self {
                <$f as Float>::min_positive_value()
            }
            #[inline]
            fn epsilon() -> Self {
                <$f as Float>::epsilon()
            }
            #[inline]
            fn max_value() -> Self {
                <$f as Float>::max_value()
            }
            #[inline]
            fn floor(self) -> Self {
                <$f as Float>::floor(self)
            }
            #[inline]
            fn ceil(self) -> Self {
                <$f as Float>::ceil(self)
            }
            #[inline]
            fn round(self) -> Self {
                <$f as Float>::round(self)
            }
            #[inline]
            fn trunc(self) -> Self {
                <$f as Float>::trunc(self)
            }
            #[inline]
            fn fract(self) -> Self {
                <$f as Float>::fract(self)
            }
            #[inline]
            fn abs(self) -> Self {
                <$f as Float>::abs(self)
            }
            #[inline]
            fn signum(self) -> Self {
                <$f as Float>::signum(self)
            }
            #[inline]
            fn is_sign_positive(self) -> bool {
                <$f as Float>::is_sign_positive(self)
            }
            #[inline]
            fn is_sign_negative(self) -> bool {
                <$f as Float>::is_sign_negative(self)
            }
            #[inline]
            fn mul_add(self, a: Self, b: Self) -> Self {
                <$f as Float>::mul_add(self, a, b)
            }
            #[inline]
            fn recip(self) -> Self {
                <$f as Float>::recip(self)
            }
            #[inline]
            fn powi(self, n: i32) -> Self {
                <$f as Float>::powi(self, n)
            }
            #[inline]
            fn powf(self, n: Self) -> Self {
                <$f as Float>::powf(self, n)
            }
            #[inline]
            fn sqrt(self) -> Self {
                <$f as Float>::sqrt(self)
            }
            #[inline]
            fn exp(self) -> Self {
                <$f as Float>::exp(self)
            }
            #[inline]
            fn exp2(self) -> Self {
                <$f as Float>::exp2(self)
            }
            #[inline]
            fn ln(self) -> Self {
                <$f as Float>::ln(self)
            }
            #[inline]
            fn log(self, base: Self) -> Self {
                <$f as Float>::log(self, base)
            }
            #[inline]
            fn log2(self) -> Self {
                <$f as Float>::log2(self)
            }
            #[inline]
            fn log10(self) -> Self {
                <$f as Float>::log10(self)
            }
            #[inline]
            fn to_degrees(self) -> Self {
                <$f as Float>::to_degrees(self)
            }
            #[inline]
            fn to_radians(self) -> Self {
                <$f as Float>::to_radians(self)
            }
            #[inline]
            fn max(self, other: Self) -> Self {
                <$f as Float>::max(self, other)
            }
            #[inline]
            fn min(self, other: Self) -> Self {
                <$f as Float>::min(self, other)
            }
            #[inline]
            fn abs_sub(self, other: Self) -> Self {
                <$f as Float>::abs_sub(self, other)
            }
            #[inline]
            fn cbrt(self) -> Self {
                <$f as Float>::cbrt(self)
            }
            #[inline]
            fn hypot(self, other: Self) -> Self {
                <$f as Float>::hypot(self, other)
            }
            #[inline]
            fn sin(self) -> Self {
                <$f as Float>::sin(self)
            }
            #[inline]
            fn cos(self) -> Self {
                <$f as Float>::cos(self)
            }
            #[inline]
            fn tan(self) -> Self {
                <$f as Float>::tan(self)
            }
            #[inline]
            fn asin(self) -> Self {
                <$f as Float>::asin(self)
            }
            #[inline]
            fn acos(self) -> Self {
                <$f as Float>::acos(self)
            }
            #[inline]
            fn atan(self) -> Self {
                <$f as Float>::atan(self)
            }
            #[inline]
            fn atan2(self, other: Self) -> Self {
                <$f as Float>::atan2(self, other)
            }
            #[inline]
            fn sin_cos(self) -> (Self, Self) {
                <$f as Float>::sin_cos(self)
            }
            #[inline]
            fn exp_m1(self) -> Self {
                <$f as Float>::exp_m1(self)
            }
            #[inline]
            fn ln_1p(self) -> Self {
                <$f as Float>::ln_1p(self)
            }
            #[inline]
            fn sinh(self) -> Self {
                <$f as Float>::sinh(self)
            }
            #[inline]
            fn cosh(self) -> Self {
                <$f as Float>::cosh(self)
            }
            #[inline]
            fn tanh(self) -> Self {
                <$f as Float>::tanh(self)
            }
            #[inline]
            fn asinh(self) -> Self {
                <$f as Float>::asinh(self)
            }
            #[inline]
            fn acosh(self) -> Self {
                <$f as Float>::acosh(self)
            }
            #[inline]
            fn atanh(self) -> Self {
                <$f as Float>::atanh(self)
            }
        }
        )*};
    }

    real_impls!(f32, f64);
}

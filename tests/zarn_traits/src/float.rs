//! `Float` for `f32` and `f64`, forwarding to std's float methods.

use core::num::FpCategory;

use crate::Float;

/// Splits an `f32` into `(mantissa, exponent, sign)` with
/// `sign * mantissa * 2^exponent == x` for finite `x`.
fn integer_decode_f32(x: f32) -> (u64, i16, i8) {
    let bits = x.to_bits();
    let sign: i8 = if bits >> 31 == 0 { 1 } else { -1 };
    let mut exponent = ((bits >> 23) & 0xff) as i16;
    let mantissa = if exponent == 0 {
        // Subnormal (or zero): no implicit leading bit. Doubling the
        // fraction lets both cases share the exponent bias below.
        (bits & 0x7f_ffff) << 1
    } else {
        (bits & 0x7f_ffff) | 0x80_0000
    };
    exponent -= 127 + 23;
    (u64::from(mantissa), exponent, sign)
}

/// Splits an `f64` into `(mantissa, exponent, sign)` with
/// `sign * mantissa * 2^exponent == x` for finite `x`.
fn integer_decode_f64(x: f64) -> (u64, i16, i8) {
    let bits = x.to_bits();
    let sign: i8 = if bits >> 63 == 0 { 1 } else { -1 };
    let mut exponent = ((bits >> 52) & 0x7ff) as i16;
    let mantissa = if exponent == 0 {
        (bits & 0xf_ffff_ffff_ffff) << 1
    } else {
        (bits & 0xf_ffff_ffff_ffff) | 0x10_0000_0000_0000
    };
    exponent -= 1023 + 52;
    (mantissa, exponent, sign)
}

/// Each method calls the inherent method of the same name (inherent methods
/// win over trait methods in path resolution, so `<$f>::floor` is std's).
macro_rules! float_trait_impl {
    ($f:ident, $decode:ident) => {
        impl Float for $f {
            #[inline]
            fn nan() -> Self {
                <$f>::NAN
            }
            #[inline]
            fn infinity() -> Self {
                <$f>::INFINITY
            }
            #[inline]
            fn neg_infinity() -> Self {
                <$f>::NEG_INFINITY
            }
            #[inline]
            fn neg_zero() -> Self {
                -0.0
            }
            #[inline]
            fn min_value() -> Self {
                <$f>::MIN
            }
            #[inline]
            fn min_positive_value() -> Self {
                <$f>::MIN_POSITIVE
            }
            #[inline]
            fn max_value() -> Self {
                <$f>::MAX
            }
            #[inline]
            fn is_nan(self) -> bool {
                <$f>::is_nan(self)
            }
            #[inline]
            fn is_infinite(self) -> bool {
                <$f>::is_infinite(self)
            }
            #[inline]
            fn is_finite(self) -> bool {
                <$f>::is_finite(self)
            }
            #[inline]
            fn is_normal(self) -> bool {
                <$f>::is_normal(self)
            }
            #[inline]
            fn classify(self) -> FpCategory {
                <$f>::classify(self)
            }
            #[inline]
            fn floor(self) -> Self {
                <$f>::floor(self)
            }
            #[inline]
            fn ceil(self) -> Self {
                <$f>::ceil(self)
            }
            #[inline]
            fn round(self) -> Self {
                <$f>::round(self)
            }
            #[inline]
            fn trunc(self) -> Self {
                <$f>::trunc(self)
            }
            #[inline]
            fn fract(self) -> Self {
                <$f>::fract(self)
            }
            #[inline]
            fn abs(self) -> Self {
                <$f>::abs(self)
            }
            #[inline]
            fn signum(self) -> Self {
                <$f>::signum(self)
            }
            #[inline]
            fn is_sign_positive(self) -> bool {
                <$f>::is_sign_positive(self)
            }
            #[inline]
            fn is_sign_negative(self) -> bool {
                <$f>::is_sign_negative(self)
            }
            #[inline]
            fn mul_add(self, a: Self, b: Self) -> Self {
                <$f>::mul_add(self, a, b)
            }
            #[inline]
            fn recip(self) -> Self {
                <$f>::recip(self)
            }
            #[inline]
            fn powi(self, n: i32) -> Self {
                <$f>::powi(self, n)
            }
            #[inline]
            fn powf(self, n: Self) -> Self {
                <$f>::powf(self, n)
            }
            #[inline]
            fn sqrt(self) -> Self {
                <$f>::sqrt(self)
            }
            #[inline]
            fn exp(self) -> Self {
                <$f>::exp(self)
            }
            #[inline]
            fn exp2(self) -> Self {
                <$f>::exp2(self)
            }
            #[inline]
            fn ln(self) -> Self {
                <$f>::ln(self)
            }
            #[inline]
            fn log(self, base: Self) -> Self {
                <$f>::log(self, base)
            }
            #[inline]
            fn log2(self) -> Self {
                <$f>::log2(self)
            }
            #[inline]
            fn log10(self) -> Self {
                <$f>::log10(self)
            }
            #[inline]
            fn max(self, other: Self) -> Self {
                <$f>::max(self, other)
            }
            #[inline]
            fn min(self, other: Self) -> Self {
                <$f>::min(self, other)
            }
            /// std's own `abs_sub` is deprecated; this keeps its behaviour:
            /// zero when `self <= other`, NaN if either operand is NaN.
            #[inline]
            fn abs_sub(self, other: Self) -> Self {
                if self <= other {
                    0.0
                } else {
                    self - other
                }
            }
            #[inline]
            fn cbrt(self) -> Self {
                <$f>::cbrt(self)
            }
            #[inline]
            fn hypot(self, other: Self) -> Self {
                <$f>::hypot(self, other)
            }
            #[inline]
            fn sin(self) -> Self {
                <$f>::sin(self)
            }
            #[inline]
            fn cos(self) -> Self {
                <$f>::cos(self)
            }
            #[inline]
            fn tan(self) -> Self {
                <$f>::tan(self)
            }
            #[inline]
            fn asin(self) -> Self {
                <$f>::asin(self)
            }
            #[inline]
            fn acos(self) -> Self {
                <$f>::acos(self)
            }
            #[inline]
            fn atan(self) -> Self {
                <$f>::atan(self)
            }
            #[inline]
            fn atan2(self, other: Self) -> Self {
                <$f>::atan2(self, other)
            }
            #[inline]
            fn sin_cos(self) -> (Self, Self) {
                <$f>::sin_cos(self)
            }
            #[inline]
            fn exp_m1(self) -> Self {
                <$f>::exp_m1(self)
            }
            #[inline]
            fn ln_1p(self) -> Self {
                <$f>::ln_1p(self)
            }
            #[inline]
            fn sinh(self) -> Self {
                <$f>::sinh(self)
            }
            #[inline]
            fn cosh(self) -> Self {
                <$f>::cosh(self)
            }
            #[inline]
            fn tanh(self) -> Self {
                <$f>::tanh(self)
            }
            #[inline]
            fn asinh(self) -> Self {
                <$f>::asinh(self)
            }
            #[inline]
            fn acosh(self) -> Self {
                <$f>::acosh(self)
            }
            #[inline]
            fn atanh(self) -> Self {
                <$f>::atanh(self)
            }
            #[inline]
            fn integer_decode(self) -> (u64, i16, i8) {
                $decode(self)
            }
            #[inline]
            fn epsilon() -> Self {
                <$f>::EPSILON
            }
            #[inline]
            fn to_degrees(self) -> Self {
                <$f>::to_degrees(self)
            }
            #[inline]
            fn to_radians(self) -> Self {
                <$f>::to_radians(self)
            }
            #[inline]
            fn is_subnormal(self) -> bool {
                <$f>::is_subnormal(self)
            }
            #[inline]
            fn clamp(self, min: Self, max: Self) -> Self {
                <$f>::clamp(self, min, max)
            }
            #[inline]
            fn copysign(self, sign: Self) -> Self {
                <$f>::copysign(self, sign)
            }
        }
    };
}

float_trait_impl!(f32, integer_decode_f32);
float_trait_impl!(f64, integer_decode_f64);

//! Impls of the core traits for the primitive integers and floats. None of
//! these need std.

use core::num::ParseIntError;

use crate::parse::{parse_radix, ParseFloatRadixError};
use crate::{FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, Zero};

/// Exact integer-to-integer conversion, `None` when the value does not fit.
/// Generic so that the same-type case needs no special handling.
#[inline]
fn int_to<S, D: TryFrom<S>>(n: S) -> Option<D> {
    D::try_from(n).ok()
}

/// Float-to-integer conversion: truncates toward zero, `None` for NaN or when
/// the truncated value is outside the target's range.
macro_rules! float_to_int {
    ($x:expr, $f:ty => $i:ty) => {{
        let x: $f = $x;
        // MIN is 0 or -2^(BITS-1), a power of two, so it converts exactly.
        let min = <$i>::MIN as $f;
        // Anything above min - 1 truncates to at least min. When min - 1 is
        // not representable (it rounds back to min), there are no floats
        // strictly between the two and `x >= min` is the exact test.
        let above_min = if min - 1.0 != min {
            x > min - 1.0
        } else {
            x >= min
        };
        // MAX + 1 is a power of two: 2^BITS or 2^(BITS-1). Computed as
        // 2 * (MAX/2 + 1) so it converts exactly; it is infinite for
        // u128 in f32, which leaves every finite f32 in range, as it is.
        let past_max = ((<$i>::MAX / 2 + 1) as $f) * 2.0;
        if above_min && x < past_max {
            // In range: `as` truncates toward zero.
            Some(x as $i)
        } else {
            None
        }
    }};
}

/// Integer-to-float conversion, rounding to nearest; `None` only if the value
/// is beyond the float's finite range (u128 values near `u128::MAX` in f32).
macro_rules! int_to_float {
    ($x:expr => $f:ty) => {{
        let f = $x as $f;
        if f.is_finite() {
            Some(f)
        } else {
            None
        }
    }};
}

macro_rules! int_impls {
    ($($t:ty),*) => {$(
        impl Zero for $t {
            #[inline]
            fn zero() -> Self {
                0
            }
            #[inline]
            fn is_zero(&self) -> bool {
                *self == 0
            }
        }

        impl One for $t {
            #[inline]
            fn one() -> Self {
                1
            }
            #[inline]
            fn is_one(&self) -> bool {
                *self == 1
            }
        }

        impl Zarn for $t {
            type FromStrRadixErr = ParseIntError;
            #[inline]
            fn from_str_radix(s: &str, radix: u32) -> Result<Self, ParseIntError> {
                <$t>::from_str_radix(s, radix)
            }
        }

        impl ToPrimitive for $t {
            #[inline]
            fn to_isize(&self) -> Option<isize> {
                int_to(*self)
            }
            #[inline]
            fn to_i8(&self) -> Option<i8> {
                int_to(*self)
            }
            #[inline]
            fn to_i16(&self) -> Option<i16> {
                int_to(*self)
            }
            #[inline]
            fn to_i32(&self) -> Option<i32> {
                int_to(*self)
            }
            #[inline]
            fn to_i64(&self) -> Option<i64> {
                int_to(*self)
            }
            #[inline]
            fn to_i128(&self) -> Option<i128> {
                int_to(*self)
            }
            #[inline]
            fn to_usize(&self) -> Option<usize> {
                int_to(*self)
            }
            #[inline]
            fn to_u8(&self) -> Option<u8> {
                int_to(*self)
            }
            #[inline]
            fn to_u16(&self) -> Option<u16> {
                int_to(*self)
            }
            #[inline]
            fn to_u32(&self) -> Option<u32> {
                int_to(*self)
            }
            #[inline]
            fn to_u64(&self) -> Option<u64> {
                int_to(*self)
            }
            #[inline]
            fn to_u128(&self) -> Option<u128> {
                int_to(*self)
            }
            #[inline]
            fn to_f32(&self) -> Option<f32> {
                int_to_float!(*self => f32)
            }
            #[inline]
            fn to_f64(&self) -> Option<f64> {
                int_to_float!(*self => f64)
            }
        }
    )*};
}

int_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

macro_rules! signed_int_impls {
    ($($t:ty),*) => {$(
        impl Signed for $t {
            #[inline]
            fn abs(&self) -> Self {
                <$t>::abs(*self)
            }
            #[inline]
            fn abs_sub(&self, other: &Self) -> Self {
                if *self <= *other {
                    0
                } else {
                    *self - *other
                }
            }
            #[inline]
            fn signum(&self) -> Self {
                <$t>::signum(*self)
            }
            #[inline]
            fn is_positive(&self) -> bool {
                *self > 0
            }
            #[inline]
            fn is_negative(&self) -> bool {
                *self < 0
            }
        }
    )*};
}

signed_int_impls!(i8, i16, i32, i64, i128, isize);

macro_rules! unsigned_int_impls {
    ($($t:ty),*) => {$(
        impl Unsigned for $t {}
    )*};
}

unsigned_int_impls!(u8, u16, u32, u64, u128, usize);

macro_rules! float_impls {
    ($($f:ident),*) => {$(
        impl Zero for $f {
            #[inline]
            fn zero() -> Self {
                0.0
            }
            /// True for both `0.0` and `-0.0`.
            #[inline]
            fn is_zero(&self) -> bool {
                *self == 0.0
            }
        }

        impl One for $f {
            #[inline]
            fn one() -> Self {
                1.0
            }
            #[inline]
            fn is_one(&self) -> bool {
                *self == 1.0
            }
        }

        impl Zarn for $f {
            type FromStrRadixErr = ParseFloatRadixError;
            /// Radix 10 uses the standard decimal parser (exponents, `inf`
            /// and `NaN` included); other radices accept
            /// `[+-]digits[.digits]` only.
            fn from_str_radix(s: &str, radix: u32) -> Result<Self, ParseFloatRadixError> {
                if radix == 10 {
                    s.parse::<$f>().map_err(ParseFloatRadixError::Decimal)
                } else {
                    parse_radix(s, radix).map(|v| v as $f)
                }
            }
        }

        impl Signed for $f {
            #[inline]
            fn abs(&self) -> Self {
                <$f>::abs(*self)
            }
            /// Zero when `self <= other`; NaN if either operand is NaN.
            #[inline]
            fn abs_sub(&self, other: &Self) -> Self {
                if *self <= *other {
                    0.0
                } else {
                    *self - *other
                }
            }
            #[inline]
            fn signum(&self) -> Self {
                <$f>::signum(*self)
            }
            #[inline]
            fn is_positive(&self) -> bool {
                self.is_sign_positive()
            }
            #[inline]
            fn is_negative(&self) -> bool {
                self.is_sign_negative()
            }
        }

        impl ToPrimitive for $f {
            #[inline]
            fn to_isize(&self) -> Option<isize> {
                float_to_int!(*self, $f => isize)
            }
            #[inline]
            fn to_i8(&self) -> Option<i8> {
                float_to_int!(*self, $f => i8)
            }
            #[inline]
            fn to_i16(&self) -> Option<i16> {
                float_to_int!(*self, $f => i16)
            }
            #[inline]
            fn to_i32(&self) -> Option<i32> {
                float_to_int!(*self, $f => i32)
            }
            #[inline]
            fn to_i64(&self) -> Option<i64> {
                float_to_int!(*self, $f => i64)
            }
            #[inline]
            fn to_i128(&self) -> Option<i128> {
                float_to_int!(*self, $f => i128)
            }
            #[inline]
            fn to_usize(&self) -> Option<usize> {
                float_to_int!(*self, $f => usize)
            }
            #[inline]
            fn to_u8(&self) -> Option<u8> {
                float_to_int!(*self, $f => u8)
            }
            #[inline]
            fn to_u16(&self) -> Option<u16> {
                float_to_int!(*self, $f => u16)
            }
            #[inline]
            fn to_u32(&self) -> Option<u32> {
                float_to_int!(*self, $f => u32)
            }
            #[inline]
            fn to_u64(&self) -> Option<u64> {
                float_to_int!(*self, $f => u64)
            }
            #[inline]
            fn to_u128(&self) -> Option<u128> {
                float_to_int!(*self, $f => u128)
            }
            /// Rounds to the nearest `f32`, as the integers' `to_f32` does;
            /// `None` only when a finite value rounds to infinity. NaN and
            /// infinities carry over.
            #[inline]
            fn to_f32(&self) -> Option<f32> {
                let x = *self;
                let y = x as f32;
                if y.is_infinite() && x.is_finite() {
                    None
                } else {
                    Some(y)
                }
            }
            #[inline]
            fn to_f64(&self) -> Option<f64> {
                Some((*self).into())
            }
        }
    )*};
}

float_impls!(f32, f64);

/// Every primitive builds itself from another primitive through that
/// primitive's `ToPrimitive` impl, so both directions share one set of range
/// checks.
macro_rules! from_primitive_impls {
    ($($t:ty => $to:ident),*) => {$(
        impl FromPrimitive for $t {
            #[inline]
            fn from_isize(n: isize) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_i8(n: i8) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_i16(n: i16) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_i32(n: i32) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_i64(n: i64) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_i128(n: i128) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_usize(n: usize) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_u8(n: u8) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_u16(n: u16) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_u32(n: u32) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_u64(n: u64) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_u128(n: u128) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_f32(n: f32) -> Option<Self> {
                n.$to()
            }
            #[inline]
            fn from_f64(n: f64) -> Option<Self> {
                n.$to()
            }
        }
    )*};
}

from_primitive_impls!(
    i8 => to_i8, i16 => to_i16, i32 => to_i32, i64 => to_i64, i128 => to_i128, isize => to_isize,
    u8 => to_u8, u16 => to_u16, u32 => to_u32, u64 => to_u64, u128 => to_u128, usize => to_usize,
    f32 => to_f32, f64 => to_f64
);

/// Signed targets go through `to_i128`, unsigned ones through `to_u128`
/// (the widest conversion of their signedness), then narrow exactly; floats
/// go through their own `to_f32` / `to_f64`.
macro_rules! cast_impls {
    ($($t:ty => $via:ident),*) => {$(
        impl ZarnCast for $t {
            #[inline]
            fn from<T: ToPrimitive>(n: T) -> Option<Self> {
                n.$via().and_then(int_to)
            }
        }
    )*};
}

cast_impls!(
    i8 => to_i128, i16 => to_i128, i32 => to_i128, i64 => to_i128, i128 => to_i128,
    isize => to_i128,
    u8 => to_u128, u16 => to_u128, u32 => to_u128, u64 => to_u128, u128 => to_u128,
    usize => to_u128
);

impl ZarnCast for f32 {
    #[inline]
    fn from<T: ToPrimitive>(n: T) -> Option<Self> {
        n.to_f32()
    }
}

impl ZarnCast for f64 {
    #[inline]
    fn from<T: ToPrimitive>(n: T) -> Option<Self> {
        n.to_f64()
    }
}

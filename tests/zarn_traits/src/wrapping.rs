//! Arithmetic that wraps around at the bounds of the type.

use core::ops::{Add, Mul, Shl, Shr, Sub};

/// Addition that wraps around on overflow.
pub trait WrappingAdd: Sized + Add<Self, Output = Self> {
    /// Returns `self + v`, wrapped around at the bounds.
    fn wrapping_add(&self, v: &Self) -> Self;
}

/// Subtraction that wraps around on overflow.
pub trait WrappingSub: Sized + Sub<Self, Output = Self> {
    /// Returns `self - v`, wrapped around at the bounds.
    fn wrapping_sub(&self, v: &Self) -> Self;
}

/// Multiplication that wraps around on overflow.
pub trait WrappingMul: Sized + Mul<Self, Output = Self> {
    /// Returns `self * v`, wrapped around at the bounds.
    fn wrapping_mul(&self, v: &Self) -> Self;
}

/// Negation that wraps around on overflow.
pub trait WrappingNeg: Sized {
    /// Returns `-self`, wrapped around at the bounds: `MIN` of a signed
    /// integer is its own negation, and an unsigned `x` gives `2^N - x`.
    fn wrapping_neg(&self) -> Self;
}

/// A left shift that takes the shift modulo the width.
pub trait WrappingShl: Sized + Shl<usize, Output = Self> {
    /// Returns `self << (rhs % N)` for a type of `N` bits.
    fn wrapping_shl(&self, rhs: u32) -> Self;
}

/// A right shift that takes the shift modulo the width.
pub trait WrappingShr: Sized + Shr<usize, Output = Self> {
    /// Returns `self >> (rhs % N)` for a type of `N` bits.
    fn wrapping_shr(&self, rhs: u32) -> Self;
}

macro_rules! wrapping_impls {
    ($($t:ty),*) => {$(
        impl WrappingAdd for $t {
            #[inline]
            fn wrapping_add(&self, v: &Self) -> Self {
                <$t>::wrapping_add(*self, *v)
            }
        }
        impl WrappingSub for $t {
            #[inline]
            fn wrapping_sub(&self, v: &Self) -> Self {
                <$t>::wrapping_sub(*self, *v)
            }
        }
        impl WrappingMul for $t {
            #[inline]
            fn wrapping_mul(&self, v: &Self) -> Self {
                <$t>::wrapping_mul(*self, *v)
            }
        }
        impl WrappingNeg for $t {
            #[inline]
            fn wrapping_neg(&self) -> Self {
                <$t>::wrapping_neg(*self)
            }
        }
        impl WrappingShl for $t {
            #[inline]
            fn wrapping_shl(&self, rhs: u32) -> Self {
                <$t>::wrapping_shl(*self, rhs)
            }
        }
        impl WrappingShr for $t {
            #[inline]
            fn wrapping_shr(&self, rhs: u32) -> Self {
                <$t>::wrapping_shr(*self, rhs)
            }
        }
    )*};
}

wrapping_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

//! Arithmetic that wraps around and says whether it did.

use core::ops::{Add, Mul, Sub};

/// Addition that reports overflow.
pub trait OverflowingAdd: Sized + Add<Self, Output = Self> {
    /// Returns `self + v` wrapped around, and whether it overflowed.
    fn overflowing_add(&self, v: &Self) -> (Self, bool);
}

/// Subtraction that reports overflow.
pub trait OverflowingSub: Sized + Sub<Self, Output = Self> {
    /// Returns `self - v` wrapped around, and whether it overflowed.
    fn overflowing_sub(&self, v: &Self) -> (Self, bool);
}

/// Multiplication that reports overflow.
pub trait OverflowingMul: Sized + Mul<Self, Output = Self> {
    /// Returns `self * v` wrapped around, and whether it overflowed.
    fn overflowing_mul(&self, v: &Self) -> (Self, bool);
}

macro_rules! overflowing_impls {
    ($($t:ty),*) => {$(
        impl OverflowingAdd for $t {
            #[inline]
            fn overflowing_add(&self, v: &Self) -> (Self, bool) {
                <$t>::overflowing_add(*self, *v)
            }
        }
        impl OverflowingSub for $t {
            #[inline]
            fn overflowing_sub(&self, v: &Self) -> (Self, bool) {
                <$t>::overflowing_sub(*self, *v)
            }
        }
        impl OverflowingMul for $t {
            #[inline]
            fn overflowing_mul(&self, v: &Self) -> (Self, bool) {
                <$t>::overflowing_mul(*self, *v)
            }
        }
    )*};
}

overflowing_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

//! Arithmetic that stops at the bounds of the type.

use core::ops::{Add, Mul, Sub};

/// Addition and subtraction that stop at the bounds, by value.
pub trait Saturating {
    /// Returns `self + v`, or the bound it passes.
    fn saturating_add(self, v: Self) -> Self;
    /// Returns `self - v`, or the bound it passes.
    fn saturating_sub(self, v: Self) -> Self;
}

/// Addition that stops at the bounds.
pub trait SaturatingAdd: Sized + Add<Self, Output = Self> {
    /// Returns `self + v`, or the bound it passes.
    fn saturating_add(&self, v: &Self) -> Self;
}

/// Subtraction that stops at the bounds.
pub trait SaturatingSub: Sized + Sub<Self, Output = Self> {
    /// Returns `self - v`, or the bound it passes.
    fn saturating_sub(&self, v: &Self) -> Self;
}

/// Multiplication that stops at the bounds.
pub trait SaturatingMul: Sized + Mul<Self, Output = Self> {
    /// Returns `self * v`, or the bound it passes.
    fn saturating_mul(&self, v: &Self) -> Self;
}

macro_rules! saturating_impls {
    ($($t:ty),*) => {$(
        impl Saturating for $t {
            #[inline]
            fn saturating_add(self, v: Self) -> Self {
                <$t>::saturating_add(self, v)
            }
            #[inline]
            fn saturating_sub(self, v: Self) -> Self {
                <$t>::saturating_sub(self, v)
            }
        }
        impl SaturatingAdd for $t {
            #[inline]
            fn saturating_add(&self, v: &Self) -> Self {
                <$t>::saturating_add(*self, *v)
            }
        }
        impl SaturatingSub for $t {
            #[inline]
            fn saturating_sub(&self, v: &Self) -> Self {
                <$t>::saturating_sub(*self, *v)
            }
        }
        impl SaturatingMul for $t {
            #[inline]
            fn saturating_mul(&self, v: &Self) -> Self {
                <$t>::saturating_mul(*self, *v)
            }
        }
    )*};
}

saturating_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

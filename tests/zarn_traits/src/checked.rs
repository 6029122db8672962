//! Arithmetic that reports overflow, division by zero and shifts past the
//! width as `None`.

use core::ops::{Add, Div, Mul, Rem, Shl, Shr, Sub};

/// Addition that returns `None` on overflow.
pub trait CheckedAdd: Sized + Add<Self, Output = Self> {
    /// Returns `self + v`, or `None` if it overflows.
    fn checked_add(&self, v: &Self) -> Option<Self>;
}

/// Subtraction that returns `None` on overflow.
pub trait CheckedSub: Sized + Sub<Self, Output = Self> {
    /// Returns `self - v`, or `None` if it overflows.
    fn checked_sub(&self, v: &Self) -> Option<Self>;
}

/// Multiplication that returns `None` on overflow.
pub trait CheckedMul: Sized + Mul<Self, Output = Self> {
    /// Returns `self * v`, or `None` if it overflows.
    fn checked_mul(&self, v: &Self) -> Option<Self>;
}

/// Division that returns `None` on division by zero or overflow.
pub trait CheckedDiv: Sized + Div<Self, Output = Self> {
    /// Returns `self / v`, or `None` if `v` is zero or it overflows.
    fn checked_div(&self, v: &Self) -> Option<Self>;
}

/// Remainder that returns `None` on division by zero or overflow.
pub trait CheckedRem: Sized + Rem<Self, Output = Self> {
    /// Returns `self % v`, or `None` if `v` is zero or it overflows.
    fn checked_rem(&self, v: &Self) -> Option<Self>;
}

/// Negation that returns `None` on overflow.
pub trait CheckedNeg: Sized {
    /// Returns `-self`, or `None` if it overflows (`MIN` of a signed
    /// integer, anything but zero of an unsigned one).
    fn checked_neg(&self) -> Option<Self>;
}

/// A left shift that returns `None` when the shift is the width or more.
pub trait CheckedShl: Sized + Shl<u32, Output = Self> {
    /// Returns `self << rhs`, or `None` if `rhs` is not less than the
    /// number of bits.
    fn checked_shl(&self, rhs: u32) -> Option<Self>;
}

/// A right shift that returns `None` when the shift is the width or more.
pub trait CheckedShr: Sized + Shr<u32, Output = Self> {
    /// Returns `self >> rhs`, or `None` if `rhs` is not less than the
    /// number of bits.
    fn checked_shr(&self, rhs: u32) -> Option<Self>;
}

macro_rules! checked_impls {
    ($($t:ty),*) => {$(
        impl CheckedAdd for $t {
            #[inline]
            fn checked_add(&self, v: &Self) -> Option<Self> {
                <$t>::checked_add(*self, *v)
            }
        }
        impl CheckedSub for $t {
            #[inline]
            fn checked_sub(&self, v: &Self) -> Option<Self> {
                <$t>::checked_sub(*self, *v)
            }
        }
        impl CheckedMul for $t {
            #[inline]
            fn checked_mul(&self, v: &Self) -> Option<Self> {
                <$t>::checked_mul(*self, *v)
            }
        }
        impl CheckedDiv for $t {
            #[inline]
            fn checked_div(&self, v: &Self) -> Option<Self> {
                <$t>::checked_div(*self, *v)
            }
        }
        impl CheckedRem for $t {
            #[inline]
            fn checked_rem(&self, v: &Self) -> Option<Self> {
                <$t>::checked_rem(*self, *v)
            }
        }
        impl CheckedNeg for $t {
            #[inline]
            fn checked_neg(&self) -> Option<Self> {
                <$t>::checked_neg(*self)
            }
        }
        impl CheckedShl for $t {
            #[inline]
            fn checked_shl(&self, rhs: u32) -> Option<Self> {
                <$t>::checked_shl(*self, rhs)
            }
        }
        impl CheckedShr for $t {
            #[inline]
            fn checked_shr(&self, rhs: u32) -> Option<Self> {
                <$t>::checked_shr(*self, rhs)
            }
        }
    )*};
}

checked_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

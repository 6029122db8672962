//! Euclidean division: the remainder is never negative.

use core::ops::{Div, Rem};

/// Euclidean division and remainder.
pub trait Euclid: Sized + Div<Self, Output = Self> + Rem<Self, Output = Self> {
    /// Returns the quotient `q` of `self = v * q + r` with `0 <= r < |v|`.
    ///
    /// # Panics
    ///
    /// For integers, if `v` is zero or the quotient overflows.
    fn div_euclid(&self, v: &Self) -> Self;
    /// Returns the remainder `r` of `self = v * q + r`, with `0 <= r < |v|`.
    ///
    /// # Panics
    ///
    /// For integers, if `v` is zero or the division overflows.
    fn rem_euclid(&self, v: &Self) -> Self;
}

/// Euclidean division that returns `None` on division by zero or overflow.
pub trait CheckedEuclid: Euclid {
    /// Returns [`Euclid::div_euclid`], or `None` if `v` is zero or it
    /// overflows.
    fn checked_div_euclid(&self, v: &Self) -> Option<Self>;
    /// Returns [`Euclid::rem_euclid`], or `None` if `v` is zero or it
    /// overflows.
    fn checked_rem_euclid(&self, v: &Self) -> Option<Self>;
}

macro_rules! euclid_impls {
    ($($t:ty),*) => {$(
        impl Euclid for $t {
            #[inline]
            fn div_euclid(&self, v: &Self) -> Self {
                <$t>::div_euclid(*self, *v)
            }
            #[inline]
            fn rem_euclid(&self, v: &Self) -> Self {
                <$t>::rem_euclid(*self, *v)
            }
        }
    )*};
}

euclid_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
// The floats' Euclidean division is std's.
#[cfg(feature = "std")]
euclid_impls!(f32, f64);

macro_rules! checked_euclid_impls {
    ($($t:ty),*) => {$(
        impl CheckedEuclid for $t {
            #[inline]
            fn checked_div_euclid(&self, v: &Self) -> Option<Self> {
                <$t>::checked_div_euclid(*self, *v)
            }
            #[inline]
            fn checked_rem_euclid(&self, v: &Self) -> Option<Self> {
                <$t>::checked_rem_euclid(*self, *v)
            }
        }
    )*};
}

checked_euclid_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

//! The primitive integers' bit-level operations.

use core::ops::{BitAnd, BitOr, BitXor, Not, Shl, Shr};

use crate::{Bounded, CheckedAdd, CheckedDiv, CheckedMul, CheckedSub, Saturating, Zarn, ZarnCast};

/// The primitive integers: their bits, their byte order and their powers.
pub trait PrimInt:
    Sized
    + Copy
    + Zarn
    + ZarnCast
    + Bounded
    + PartialOrd
    + Ord
    + Eq
    + Not<Output = Self>
    + BitAnd<Output = Self>
    + BitOr<Output = Self>
    + BitXor<Output = Self>
    + Shl<usize, Output = Self>
    + Shr<usize, Output = Self>
    + CheckedAdd
    + CheckedSub
    + CheckedMul
    + CheckedDiv
    + Saturating
{
    /// Returns the number of ones in the binary representation.
    fn count_ones(self) -> u32;
    /// Returns the number of zeros in the binary representation.
    fn count_zeros(self) -> u32;
    /// Returns the number of leading ones in the binary representation.
    fn leading_ones(self) -> u32 {
        (!self).leading_zeros()
    }
    /// Returns the number of leading zeros in the binary representation.
    fn leading_zeros(self) -> u32;
    /// Returns the number of trailing ones in the binary representation.
    fn trailing_ones(self) -> u32 {
        (!self).trailing_zeros()
    }
    /// Returns the number of trailing zeros in the binary representation.
    fn trailing_zeros(self) -> u32;
    /// Rotates the bits left by `n`, the bits shifted out coming in at the
    /// right.
    fn rotate_left(self, n: u32) -> Self;
    /// Rotates the bits right by `n`, the bits shifted out coming in at the
    /// left.
    fn rotate_right(self, n: u32) -> Self;
    /// Shifts left by `n`, as a signed integer of the same width does.
    fn signed_shl(self, n: u32) -> Self;
    /// Shifts right by `n`, copying the sign bit, as a signed integer of the
    /// same width does.
    fn signed_shr(self, n: u32) -> Self;
    /// Shifts left by `n`, as an unsigned integer of the same width does.
    fn unsigned_shl(self, n: u32) -> Self;
    /// Shifts right by `n`, filling with zeros, as an unsigned integer of the
    /// same width does.
    fn unsigned_shr(self, n: u32) -> Self;
    /// Reverses the order of the bytes.
    fn swap_bytes(self) -> Self;
    /// Reverses the order of the bits.
    fn reverse_bits(self) -> Self {
        let width = self.count_zeros() + self.count_ones();
        let (mut from, mut into) = (self, Self::zero());
        for _ in 0..width {
            into = (into << 1) | (from & Self::one());
            from = from.unsigned_shr(1);
        }
        into
    }
    /// Converts from big endian to the target's byte order.
    fn from_be(x: Self) -> Self;
    /// Converts from little endian to the target's byte order.
    fn from_le(x: Self) -> Self;
    /// Converts to big endian from the target's byte order.
    fn to_be(self) -> Self;
    /// Converts to little endian from the target's byte order.
    fn to_le(self) -> Self;
    /// Raises `self` to the power `exp`.
    fn pow(self, exp: u32) -> Self;
}

/// Each integer with its signed and its unsigned type of the same width,
/// for the shifts of the other signedness.
macro_rules! prim_int_impls {
    ($($t:ty, $signed:ty, $unsigned:ty;)*) => {$(
        impl PrimInt for $t {
            #[inline]
            fn count_ones(self) -> u32 {
                <$t>::count_ones(self)
            }
            #[inline]
            fn count_zeros(self) -> u32 {
                <$t>::count_zeros(self)
            }
            #[inline]
            fn leading_ones(self) -> u32 {
                <$t>::leading_ones(self)
            }
            #[inline]
            fn leading_zeros(self) -> u32 {
                <$t>::leading_zeros(self)
            }
            #[inline]
            fn trailing_ones(self) -> u32 {
                <$t>::trailing_ones(self)
            }
            #[inline]
            fn trailing_zeros(self) -> u32 {
                <$t>::trailing_zeros(self)
            }
            #[inline]
            fn rotate_left(self, n: u32) -> Self {
                <$t>::rotate_left(self, n)
            }
            #[inline]
            fn rotate_right(self, n: u32) -> Self {
                <$t>::rotate_right(self, n)
            }
            #[inline]
            #[allow(clippy::cast_possible_wrap, clippy::cast_sign_loss, trivial_numeric_casts)]
            fn signed_shl(self, n: u32) -> Self {
                ((self as $signed) << n) as $t
            }
            #[inline]
            #[allow(clippy::cast_possible_wrap, clippy::cast_sign_loss, trivial_numeric_casts)]
            fn signed_shr(self, n: u32) -> Self {
                ((self as $signed) >> n) as $t
            }
            #[inline]
            #[allow(clippy::cast_possible_wrap, clippy::cast_sign_loss, trivial_numeric_casts)]
            fn unsigned_shl(self, n: u32) -> Self {
                ((self as $unsigned) << n) as $t
            }
            #[inline]
            #[allow(clippy::cast_possible_wrap, clippy::cast_sign_loss, trivial_numeric_casts)]
            fn unsigned_shr(self, n: u32) -> Self {
                ((self as $unsigned) >> n) as $t
            }
            #[inline]
            fn swap_bytes(self) -> Self {
                <$t>::swap_bytes(self)
            }
            #[inline]
            fn reverse_bits(self) -> Self {
                <$t>::reverse_bits(self)
            }
            #[inline]
            fn from_be(x: Self) -> Self {
                <$t>::from_be(x)
            }
            #[inline]
            fn from_le(x: Self) -> Self {
                <$t>::from_le(x)
            }
            #[inline]
            fn to_be(self) -> Self {
                <$t>::to_be(self)
            }
            #[inline]
            fn to_le(self) -> Self {
                <$t>::to_le(self)
            }
            #[inline]
            fn pow(self, exp: u32) -> Self {
                <$t>::pow(self, exp)
            }
        }
    )*};
}

prim_int_impls! {
    i8, i8, u8;
    i16, i16, u16;
    i32, i32, u32;
    i64, i64, u64;
    i128, i128, u128;
    isize, isize, usize;
    u8, i8, u8;
    u16, i16, u16;
    u32, i32, u32;
    u64, i64, u64;
    u128, i128, u128;
    usize, isize, usize;
}

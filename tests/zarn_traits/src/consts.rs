//! The identities as associated constants, for constant contexts.

use crate::{One, Zero};

/// A [`Zero`] known at compile time.
pub trait ConstZero: Zero {
    /// The additive identity, `0`.
    const ZERO: Self;
}

/// A [`One`] known at compile time.
pub trait ConstOne: One {
    /// The multiplicative identity, `1`.
    const ONE: Self;
}

macro_rules! const_identities {
    ($zero:literal, $one:literal: $($t:ty),*) => {$(
        impl ConstZero for $t {
            const ZERO: Self = $zero;
        }
        impl ConstOne for $t {
            const ONE: Self = $one;
        }
    )*};
}

const_identities!(0, 1: i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
const_identities!(0.0, 1.0: f32, f64);

//! Raising to a power.

/// Raising `self` to a power of type `RHS`.
pub trait Pow<RHS> {
    /// The type of the result.
    type Output;
    /// Returns `self` raised to the power `rhs`.
    fn pow(self, rhs: RHS) -> Self::Output;
}

/// The integers raise to unsigned powers, through their own `pow`, which
/// overflows as their multiplication does.
macro_rules! int_pow_impls {
    ($($t:ty),*) => {$(
        impl Pow<u8> for $t {
            type Output = Self;
            #[inline]
            fn pow(self, rhs: u8) -> Self {
                <$t>::pow(self, u32::from(rhs))
            }
        }
        impl Pow<u16> for $t {
            type Output = Self;
            #[inline]
            fn pow(self, rhs: u16) -> Self {
                <$t>::pow(self, u32::from(rhs))
            }
        }
        impl Pow<u32> for $t {
            type Output = Self;
            #[inline]
            fn pow(self, rhs: u32) -> Self {
                <$t>::pow(self, rhs)
            }
        }
    )*};
}

int_pow_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

/// The floats raise to integer powers through `powi` and to float powers
/// through `powf`, both std's.
#[cfg(feature = "std")]
macro_rules! float_pow_impls {
    ($f:ty: $($i:ty),* ; $($g:ty),*) => {
        $(impl Pow<$i> for $f {
            type Output = Self;
            #[inline]
            fn pow(self, rhs: $i) -> Self {
                <$f>::powi(self, i32::from(rhs))
            }
        })*
        $(impl Pow<$g> for $f {
            type Output = Self;
            #[inline]
            fn pow(self, rhs: $g) -> Self {
                <$f>::powf(self, rhs.into())
            }
        })*
    };
}

#[cfg(feature = "std")]
float_pow_impls!(f32: i8, i16, i32, u8, u16; f32);
#[cfg(feature = "std")]
float_pow_impls!(f64: i8, i16, i32, u8, u16; f32, f64);

//! The multiplicative inverse.

/// Numbers with a multiplicative inverse.
pub trait Inv {
    /// The type of the inverse.
    type Output;
    /// Returns `1 / self`.
    fn inv(self) -> Self::Output;
}

macro_rules! inv_impls {
    ($($f:ty),*) => {$(
        impl Inv for $f {
            type Output = Self;
            #[inline]
            fn inv(self) -> Self {
                1.0 / self
            }
        }
    )*};
}

inv_impls!(f32, f64);

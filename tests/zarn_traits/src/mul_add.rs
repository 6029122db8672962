//! Fused multiply-add: `self * a + b`.

/// `self * a + b`, with a single rounding for the floats.
pub trait MulAdd<A = Self, B = Self> {
    /// The type of the result.
    type Output;
    /// Returns `self * a + b`.
    fn mul_add(self, a: A, b: B) -> Self::Output;
}

/// `*self = *self * a + b`, with a single rounding for the floats.
pub trait MulAddAssign<A = Self, B = Self> {
    /// Sets `self` to `self * a + b`.
    fn mul_add_assign(&mut self, a: A, b: B);
}

macro_rules! int_mul_add_impls {
    ($($t:ty),*) => {$(
        impl MulAdd for $t {
            type Output = Self;
            #[inline]
            fn mul_add(self, a: Self, b: Self) -> Self {
                self * a + b
            }
        }
        impl MulAddAssign for $t {
            #[inline]
            fn mul_add_assign(&mut self, a: Self, b: Self) {
                *self = *self * a + b;
            }
        }
    )*};
}

int_mul_add_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);

// The floats' fused multiply-add is std's.
#[cfg(feature = "std")]
macro_rules! float_mul_add_impls {
    ($($f:ty),*) => {$(
        impl MulAdd for $f {
            type Output = Self;
            #[inline]
            fn mul_add(self, a: Self, b: Self) -> Self {
                <$f>::mul_add(self, a, b)
            }
        }
        impl MulAddAssign for $f {
            #[inline]
            fn mul_add_assign(&mut self, a: Self, b: Self) {
                *self = <$f>::mul_add(*self, a, b);
            }
        }
    )*};
}

#[cfg(feature = "std")]
float_mul_add_impls!(f32, f64);

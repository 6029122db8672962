//! The bounds of a number type: its least and greatest values.

/// Numbers with a least and a greatest value.
pub trait Bounded {
    /// Returns the least value: `MIN` of the primitives, the most negative
    /// finite value of the floats.
    fn min_value() -> Self;
    /// Returns the greatest value: `MAX` of the primitives, the largest
    /// finite value of the floats.
    fn max_value() -> Self;
}

/// Numbers with a least value. Every [`Bounded`] type is one.
pub trait LowerBounded {
    /// Returns the least value.
    fn min_value() -> Self;
}

/// Numbers with a greatest value. Every [`Bounded`] type is one.
pub trait UpperBounded {
    /// Returns the greatest value.
    fn max_value() -> Self;
}

impl<T: Bounded> LowerBounded for T {
    #[inline]
    fn min_value() -> Self {
        <T as Bounded>::min_value()
    }
}

impl<T: Bounded> UpperBounded for T {
    #[inline]
    fn max_value() -> Self {
        <T as Bounded>::max_value()
    }
}

macro_rules! bounded_impls {
    ($($t:ty),*) => {$(
        impl Bounded for $t {
            #[inline]
            fn min_value() -> Self {
                <$t>::MIN
            }
            #[inline]
            fn max_value() -> Self {
                <$t>::MAX
            }
        }
    )*};
}

bounded_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);

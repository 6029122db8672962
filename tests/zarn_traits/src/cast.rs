//! Conversion between the primitive numbers with `as`.

/// Conversion into `T` by the language's `as`: truncating, wrapping,
/// rounding and saturating as `as` does.
pub trait AsPrimitive<T>: 'static + Copy {
    /// Returns `self as T`.
    fn as_(self) -> T;
}

macro_rules! as_primitive_impls {
    ($($from:ty),*) => {$(
        as_primitive_impls!(@into $from: i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128,
                            usize, f32, f64);
    )*};
    (@into $from:ty: $($to:ty),*) => {$(
        impl AsPrimitive<$to> for $from {
            #[inline]
            #[allow(clippy::cast_lossless, trivial_numeric_casts)]
            fn as_(self) -> $to {
                self as $to
            }
        }
    )*};
}

as_primitive_impls!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);

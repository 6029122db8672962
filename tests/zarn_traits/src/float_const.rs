//! The mathematical constants of the floats, as functions.

/// The mathematical constants, each a function of the type.
#[allow(non_snake_case)]
pub trait FloatConst {
    /// Returns Euler's number, `e`.
    fn E() -> Self;
    /// Returns `1 / pi`.
    fn FRAC_1_PI() -> Self;
    /// Returns `1 / sqrt(2)`.
    fn FRAC_1_SQRT_2() -> Self;
    /// Returns `2 / pi`.
    fn FRAC_2_PI() -> Self;
    /// Returns `2 / sqrt(pi)`.
    fn FRAC_2_SQRT_PI() -> Self;
    /// Returns `pi / 2`.
    fn FRAC_PI_2() -> Self;
    /// Returns `pi / 3`.
    fn FRAC_PI_3() -> Self;
    /// Returns `pi / 4`.
    fn FRAC_PI_4() -> Self;
    /// Returns `pi / 6`.
    fn FRAC_PI_6() -> Self;
    /// Returns `pi / 8`.
    fn FRAC_PI_8() -> Self;
    /// Returns `ln(10)`.
    fn LN_10() -> Self;
    /// Returns `ln(2)`.
    fn LN_2() -> Self;
    /// Returns `log10(e)`.
    fn LOG10_E() -> Self;
    /// Returns `log2(e)`.
    fn LOG2_E() -> Self;
    /// Returns Archimedes' constant, `pi`.
    fn PI() -> Self;
    /// Returns `sqrt(2)`.
    fn SQRT_2() -> Self;
    /// Returns The full circle, `2 pi`.
    fn TAU() -> Self;
    /// Returns `log10(2)`.
    fn LOG10_2() -> Self;
    /// Returns `log2(10)`.
    fn LOG2_10() -> Self;
}

macro_rules! float_const_impls {
    ($($f:ident),*) => {$(
        impl FloatConst for $f {
            #[inline]
            fn E() -> Self {
                core::$f::consts::E
            }
            #[inline]
            fn FRAC_1_PI() -> Self {
                core::$f::consts::FRAC_1_PI
            }
            #[inline]
            fn FRAC_1_SQRT_2() -> Self {
                core::$f::consts::FRAC_1_SQRT_2
            }
            #[inline]
            fn FRAC_2_PI() -> Self {
                core::$f::consts::FRAC_2_PI
            }
            #[inline]
            fn FRAC_2_SQRT_PI() -> Self {
                core::$f::consts::FRAC_2_SQRT_PI
            }
            #[inline]
            fn FRAC_PI_2() -> Self {
                core::$f::consts::FRAC_PI_2
            }
            #[inline]
            fn FRAC_PI_3() -> Self {
                core::$f::consts::FRAC_PI_3
            }
            #[inline]
            fn FRAC_PI_4() -> Self {
                core::$f::consts::FRAC_PI_4
            }
            #[inline]
            fn FRAC_PI_6() -> Self {
                core::$f::consts::FRAC_PI_6
            }
            #[inline]
            fn FRAC_PI_8() -> Self {
                core::$f::consts::FRAC_PI_8
            }
            #[inline]
            fn LN_10() -> Self {
                core::$f::consts::LN_10
            }
            #[inline]
            fn LN_2() -> Self {
                core::$f::consts::LN_2
            }
            #[inline]
            fn LOG10_E() -> Self {
                core::$f::consts::LOG10_E
            }
            #[inline]
            fn LOG2_E() -> Self {
                core::$f::consts::LOG2_E
            }
            #[inline]
            fn PI() -> Self {
                core::$f::consts::PI
            }
            #[inline]
            fn SQRT_2() -> Self {
                core::$f::consts::SQRT_2
            }
            #[inline]
            fn TAU() -> Self {
                core::$f::consts::TAU
            }
            #[inline]
            fn LOG10_2() -> Self {
                core::$f::consts::LOG10_2
            }
            #[inline]
            fn LOG2_10() -> Self {
                core::$f::consts::LOG2_10
            }
        }
    )*};
}

float_const_impls!(f32, f64);

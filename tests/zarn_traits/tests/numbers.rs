//! Zero, One, Zarn, Signed, Unsigned and Float on the primitive numbers.

use core::fmt::Debug;

use zarn_traits::{FromPrimitive, ParseFloatRadixError, Signed, Unsigned, Zarn, ZarnCast, Zero};

/// Asserts every `(name, got, want)` row of a table.
fn check<T: PartialEq + Debug>(cases: &[(&str, T, T)]) {
    for (name, got, want) in cases {
        assert_eq!(got, want, "{name}");
    }
}

/// Floats and mixed types are compared by their `Debug` text: exact for
/// floats, NaN equals NaN, `-0.0` differs from `0.0`.
fn show<T: Debug>(v: T) -> String {
    format!("{v:?}")
}

/// The identities of any type with the traits every primitive has.
fn identities<T: Zarn + FromPrimitive + ZarnCast + Debug>() {
    assert!(T::zero().is_zero());
    assert!(!T::zero().is_one());
    assert!(T::one().is_one());
    assert!(!T::one().is_zero());
    assert_eq!(T::zero() + T::one(), T::one());
    assert_eq!(T::one() * T::one(), T::one());
    assert_eq!(T::from_u8(1), Some(T::one()));
    assert_eq!(<T as ZarnCast>::from(0u8), Some(T::zero()));
}

fn signed_identities<T: Signed + FromPrimitive + ZarnCast + Debug>() {
    identities::<T>();
    let minus_one = -T::one();
    assert!(minus_one.is_negative() && !minus_one.is_positive());
    assert_eq!(minus_one.abs(), T::one());
    assert_eq!(minus_one.signum(), minus_one);
}

fn unsigned_identities<T: Unsigned + FromPrimitive + ZarnCast + Debug>() {
    identities::<T>();
}

/// Also a compile-time check that each primitive has the traits it should.
#[test]
fn identities_of_every_primitive() {
    signed_identities::<i8>();
    signed_identities::<i16>();
    signed_identities::<i32>();
    signed_identities::<i64>();
    signed_identities::<i128>();
    signed_identities::<isize>();
    unsigned_identities::<u8>();
    unsigned_identities::<u16>();
    unsigned_identities::<u32>();
    unsigned_identities::<u64>();
    unsigned_identities::<u128>();
    unsigned_identities::<usize>();
    signed_identities::<f32>();
    signed_identities::<f64>();
    assert!(Zero::is_zero(&-0.0f64), "-0.0 is zero");
}

#[test]
fn int_from_str_radix() {
    check(&[
        (
            "i8 -80 base 16",
            show(<i8 as Zarn>::from_str_radix("-80", 16)),
            show(Ok::<i8, ()>(-128)),
        ),
        (
            "u8 ff base 16",
            show(<u8 as Zarn>::from_str_radix("ff", 16)),
            show(Ok::<u8, ()>(255)),
        ),
        (
            "u32 z base 36",
            show(<u32 as Zarn>::from_str_radix("z", 36)),
            show(Ok::<u32, ()>(35)),
        ),
        (
            "u8 256",
            show(<u8 as Zarn>::from_str_radix("256", 10)),
            show("256".parse::<u8>()),
        ),
        (
            "u8 -1",
            show(<u8 as Zarn>::from_str_radix("-1", 10)),
            show("-1".parse::<u8>()),
        ),
        (
            "i64 2 base 2",
            show(<i64 as Zarn>::from_str_radix("2", 2)),
            show("x".parse::<i64>()),
        ),
    ]);
}

#[test]
fn float_from_str_radix() {
    type R = Result<f64, ParseFloatRadixError>;
    let parse = <f64 as Zarn>::from_str_radix;
    check(&[
        ("-101.1 base 2", show(parse("-101.1", 2)), show(R::Ok(-5.5))),
        ("ff.8 base 16", show(parse("ff.8", 16)), show(R::Ok(255.5))),
        ("+.8 base 16", show(parse("+.8", 16)), show(R::Ok(0.5))),
        ("7. base 8", show(parse("7.", 8)), show(R::Ok(7.0))),
        (
            "1e3 base 16 is hex digits",
            show(parse("1e3", 16)),
            show(R::Ok(483.0)),
        ),
        (
            "1e3 base 10 has an exponent",
            show(parse("1e3", 10)),
            show(R::Ok(1000.0)),
        ),
        (
            "-inf base 10",
            show(parse("-inf", 10)),
            show(R::Ok(f64::NEG_INFINITY)),
        ),
        (
            "x base 10",
            show(parse("x", 10)),
            show(R::Err(ParseFloatRadixError::Decimal(
                "x".parse::<f64>().unwrap_err(),
            ))),
        ),
        (
            "empty",
            show(parse("", 2)),
            show(R::Err(ParseFloatRadixError::Empty)),
        ),
        (
            "sign only",
            show(parse("-", 2)),
            show(R::Err(ParseFloatRadixError::InvalidDigit)),
        ),
        (
            "point only",
            show(parse(".", 2)),
            show(R::Err(ParseFloatRadixError::InvalidDigit)),
        ),
        (
            "two points",
            show(parse("1.0.1", 2)),
            show(R::Err(ParseFloatRadixError::InvalidDigit)),
        ),
        (
            "two signs",
            show(parse("+-1", 2)),
            show(R::Err(ParseFloatRadixError::InvalidDigit)),
        ),
        (
            "digit beyond radix",
            show(parse("12", 2)),
            show(R::Err(ParseFloatRadixError::InvalidDigit)),
        ),
        (
            "radix 1",
            show(parse("0", 1)),
            show(R::Err(ParseFloatRadixError::InvalidRadix)),
        ),
        (
            "radix 37",
            show(parse("0", 37)),
            show(R::Err(ParseFloatRadixError::InvalidRadix)),
        ),
    ]);
    let parse32 = <f32 as Zarn>::from_str_radix;
    check(&[
        (
            "f32 0.1 base 3",
            show(parse32("0.1", 3)),
            show(Ok::<f32, ParseFloatRadixError>(1.0 / 3.0)),
        ),
        (
            "f32 NaN base 10",
            show(parse32("NaN", 10)),
            show(Ok::<f32, ParseFloatRadixError>(f32::NAN)),
        ),
    ]);
}

#[test]
fn signed_edges() {
    check(&[
        ("abs i8 -127", show(Signed::abs(&-127i8)), show(127i8)),
        (
            "abs_sub 3 - 5",
            show(Signed::abs_sub(&3i32, &5)),
            show(0i32),
        ),
        (
            "abs_sub 5 - 3",
            show(Signed::abs_sub(&5i32, &3)),
            show(2i32),
        ),
        (
            "abs_sub -5 - -5",
            show(Signed::abs_sub(&-5i64, &-5)),
            show(0i64),
        ),
        ("signum -7", show(Signed::signum(&-7i16)), show(-1i16)),
        ("signum 0", show(Signed::signum(&0i16)), show(0i16)),
        (
            "0 is not positive",
            show(Signed::is_positive(&0i32)),
            show(false),
        ),
        (
            "0 is not negative",
            show(Signed::is_negative(&0i32)),
            show(false),
        ),
        ("abs -0.0", show(Signed::abs(&-0.0f64)), show(0.0f64)),
        (
            "abs_sub 1.0 - 2.5",
            show(Signed::abs_sub(&1.0f64, &2.5)),
            show(0.0f64),
        ),
        (
            "abs_sub 2.5 - 1.0",
            show(Signed::abs_sub(&2.5f64, &1.0)),
            show(1.5f64),
        ),
        (
            "abs_sub NaN - 1.0",
            show(Signed::abs_sub(&f64::NAN, &1.0)),
            show(f64::NAN),
        ),
        (
            "abs_sub 1.0 - NaN",
            show(Signed::abs_sub(&1.0f32, &f32::NAN)),
            show(f32::NAN),
        ),
        ("signum 0.0", show(Signed::signum(&0.0f64)), show(1.0f64)),
        ("signum -0.0", show(Signed::signum(&-0.0f64)), show(-1.0f64)),
        (
            "signum NaN",
            show(Signed::signum(&f32::NAN)),
            show(f32::NAN),
        ),
        (
            "0.0 is positive",
            show(Signed::is_positive(&0.0f64)),
            show(true),
        ),
        (
            "-0.0 is negative",
            show(Signed::is_negative(&-0.0f64)),
            show(true),
        ),
        (
            "-inf is negative",
            show(Signed::is_negative(&f32::NEG_INFINITY)),
            show(true),
        ),
    ]);
}

#[cfg(feature = "std")]
mod float {
    use super::{check, show};
    use core::num::FpCategory;
    use zarn_traits::Float;

    /// Every `Self -> Self` method and every `(Self, Self) -> Self` method
    /// agrees with the std method of the same name, bit for bit, on a spread
    /// of inputs; then the remaining methods, by table.
    macro_rules! float_tests {
        ($f:ident) => {
            mod $f {
                use super::*;

                const INPUTS: [$f; 9] = [
                    0.0,
                    -0.0,
                    0.3,
                    -0.7,
                    1.0,
                    2.5,
                    -123.456,
                    <$f>::INFINITY,
                    <$f>::NAN,
                ];

                #[test]
                fn unary_methods_forward_to_std() {
                    let methods: [(&str, fn($f) -> $f, fn($f) -> $f); 31] = [
                        ("floor", Float::floor, <$f>::floor),
                        ("ceil", Float::ceil, <$f>::ceil),
                        ("round", Float::round, <$f>::round),
                        ("trunc", Float::trunc, <$f>::trunc),
                        ("fract", Float::fract, <$f>::fract),
                        ("abs", Float::abs, <$f>::abs),
                        ("signum", Float::signum, <$f>::signum),
                        ("recip", Float::recip, <$f>::recip),
                        ("sqrt", Float::sqrt, <$f>::sqrt),
                        ("exp", Float::exp, <$f>::exp),
                        ("exp2", Float::exp2, <$f>::exp2),
                        ("ln", Float::ln, <$f>::ln),
                        ("log2", Float::log2, <$f>::log2),
                        ("log10", Float::log10, <$f>::log10),
                        ("cbrt", Float::cbrt, <$f>::cbrt),
                        ("sin", Float::sin, <$f>::sin),
                        ("cos", Float::cos, <$f>::cos),
                        ("tan", Float::tan, <$f>::tan),
                        ("asin", Float::asin, <$f>::asin),
                        ("acos", Float::acos, <$f>::acos),
                        ("atan", Float::atan, <$f>::atan),
                        ("exp_m1", Float::exp_m1, <$f>::exp_m1),
                        ("ln_1p", Float::ln_1p, <$f>::ln_1p),
                        ("sinh", Float::sinh, <$f>::sinh),
                        ("cosh", Float::cosh, <$f>::cosh),
                        ("tanh", Float::tanh, <$f>::tanh),
                        ("asinh", Float::asinh, <$f>::asinh),
                        ("acosh", Float::acosh, <$f>::acosh),
                        ("atanh", Float::atanh, <$f>::atanh),
                        ("to_degrees", Float::to_degrees, <$f>::to_degrees),
                        ("to_radians", Float::to_radians, <$f>::to_radians),
                    ];
                    for (name, ours, std) in methods {
                        for x in INPUTS {
                            assert_eq!(show(ours(x)), show(std(x)), "{name}({x:?})");
                        }
                    }
                }

                #[test]
                fn binary_methods_forward_to_std() {
                    let methods: [(&str, fn($f, $f) -> $f, fn($f, $f) -> $f); 6] = [
                        ("powf", Float::powf, <$f>::powf),
                        ("log", Float::log, <$f>::log),
                        ("max", Float::max, <$f>::max),
                        ("min", Float::min, <$f>::min),
                        ("hypot", Float::hypot, <$f>::hypot),
                        ("atan2", Float::atan2, <$f>::atan2),
                    ];
                    for (name, ours, std) in methods {
                        for x in INPUTS {
                            for y in INPUTS {
                                assert_eq!(
                                    show(ours(x, y)),
                                    show(std(x, y)),
                                    "{name}({x:?}, {y:?})"
                                );
                            }
                        }
                    }
                }

                #[test]
                fn other_methods() {
                    let x: $f = 0.75;
                    check(&[
                        ("nan", show(<$f as Float>::nan()), show(<$f>::NAN)),
                        (
                            "infinity",
                            show(<$f as Float>::infinity()),
                            show(<$f>::INFINITY),
                        ),
                        (
                            "neg_infinity",
                            show(<$f as Float>::neg_infinity()),
                            show(<$f>::NEG_INFINITY),
                        ),
                        (
                            "neg_zero",
                            show(<$f as Float>::neg_zero()),
                            show(-0.0 as $f),
                        ),
                        (
                            "min_value",
                            show(<$f as Float>::min_value()),
                            show(<$f>::MIN),
                        ),
                        (
                            "min_positive_value",
                            show(<$f as Float>::min_positive_value()),
                            show(<$f>::MIN_POSITIVE),
                        ),
                        (
                            "max_value",
                            show(<$f as Float>::max_value()),
                            show(<$f>::MAX),
                        ),
                        (
                            "epsilon",
                            show(<$f as Float>::epsilon()),
                            show(<$f>::EPSILON),
                        ),
                        ("is_nan", show(Float::is_nan(<$f>::NAN)), show(true)),
                        (
                            "is_infinite",
                            show(Float::is_infinite(<$f>::NEG_INFINITY)),
                            show(true),
                        ),
                        (
                            "is_finite of inf",
                            show(Float::is_finite(<$f>::INFINITY)),
                            show(false),
                        ),
                        (
                            "is_normal of MIN_POSITIVE",
                            show(Float::is_normal(<$f>::MIN_POSITIVE)),
                            show(true),
                        ),
                        (
                            "is_normal of a subnormal",
                            show(Float::is_normal(<$f>::MIN_POSITIVE / 2.0)),
                            show(false),
                        ),
                        (
                            "classify a subnormal",
                            show(Float::classify(<$f>::MIN_POSITIVE / 2.0)),
                            show(FpCategory::Subnormal),
                        ),
                        (
                            "classify -0.0",
                            show(Float::classify(-0.0 as $f)),
                            show(FpCategory::Zero),
                        ),
                        (
                            "is_sign_positive of NaN",
                            show(Float::is_sign_positive(<$f>::NAN)),
                            show(true),
                        ),
                        (
                            "is_sign_negative of -0.0",
                            show(Float::is_sign_negative(-0.0 as $f)),
                            show(true),
                        ),
                        (
                            "mul_add",
                            show(Float::mul_add(x, 4.0, -1.0)),
                            show(2.0 as $f),
                        ),
                        ("powi", show(Float::powi(2.0 as $f, -2)), show(0.25 as $f)),
                        (
                            "sin_cos",
                            show(Float::sin_cos(x)),
                            show((<$f>::sin(x), <$f>::cos(x))),
                        ),
                        (
                            "abs_sub 1 - 2",
                            show(Float::abs_sub(1.0 as $f, 2.0)),
                            show(0.0 as $f),
                        ),
                        (
                            "abs_sub 2 - 0.5",
                            show(Float::abs_sub(2.0 as $f, 0.5)),
                            show(1.5 as $f),
                        ),
                        (
                            "abs_sub NaN",
                            show(Float::abs_sub(<$f>::NAN, 0.5)),
                            show(<$f>::NAN),
                        ),
                    ]);
                }
            }
        };
    }

    float_tests!(f32);
    float_tests!(f64);

    #[test]
    fn integer_decode() {
        check(&[
            ("1.0f32", Float::integer_decode(1.0f32), (1 << 23, -23, 1)),
            (
                "-2.5f32",
                Float::integer_decode(-2.5f32),
                (5 << 21, -22, -1),
            ),
            (
                "f32::MAX",
                Float::integer_decode(f32::MAX),
                ((1 << 24) - 1, 104, 1),
            ),
            (
                "f32::MIN_POSITIVE",
                Float::integer_decode(f32::MIN_POSITIVE),
                (1 << 23, -149, 1),
            ),
            (
                "smallest f32 subnormal",
                Float::integer_decode(f32::from_bits(1)),
                (2, -150, 1),
            ),
            ("0.0f32", Float::integer_decode(0.0f32), (0, -150, 1)),
            ("-0.0f32", Float::integer_decode(-0.0f32), (0, -150, -1)),
            ("1.0f64", Float::integer_decode(1.0f64), (1 << 52, -52, 1)),
            (
                "-2.5f64",
                Float::integer_decode(-2.5f64),
                (5 << 50, -51, -1),
            ),
            (
                "f64::MAX",
                Float::integer_decode(f64::MAX),
                ((1 << 53) - 1, 971, 1),
            ),
            (
                "f64::MIN_POSITIVE",
                Float::integer_decode(f64::MIN_POSITIVE),
                (1 << 52, -1074, 1),
            ),
            (
                "smallest f64 subnormal",
                Float::integer_decode(f64::from_bits(1)),
                (2, -1075, 1),
            ),
            ("0.0f64", Float::integer_decode(0.0f64), (0, -1075, 1)),
            ("-0.0f64", Float::integer_decode(-0.0f64), (0, -1075, -1)),
        ]);
    }
}

/// The provided methods of `Zero` and `One` on a type that keeps every
/// default: integers modulo 7.
mod defaults {
    use core::ops::{Add, Mul};
    use zarn_traits::{One, Zero};

    #[derive(Debug, Clone, Copy, PartialEq)]
    struct Mod7(u8);

    impl Add for Mod7 {
        type Output = Self;
        fn add(self, other: Self) -> Self {
            Mod7((self.0 + other.0) % 7)
        }
    }

    impl Mul for Mod7 {
        type Output = Self;
        fn mul(self, other: Self) -> Self {
            Mod7((self.0 * other.0) % 7)
        }
    }

    impl Zero for Mod7 {
        fn zero() -> Self {
            Mod7(0)
        }
        fn is_zero(&self) -> bool {
            self.0 == 0
        }
    }

    impl One for Mod7 {
        fn one() -> Self {
            Mod7(1)
        }
    }

    #[test]
    fn set_and_is_one_by_default() {
        let mut x = Mod7(5);
        assert!(!x.is_one());
        x.set_one();
        assert_eq!(x, Mod7(1));
        assert!(x.is_one());
        x.set_zero();
        assert_eq!(x, Mod7(0));
        assert!(!x.is_one() && x.is_zero());
        assert!((Mod7(3) * Mod7(5)).is_one());
    }
}

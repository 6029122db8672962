//! What the newtype tests share: a newtype's answers, method by method,
//! against the inner type's own.

use std::fmt::Debug;

use zarn_traits::{Float, FromPrimitive, Signed, ToPrimitive, Zarn, ZarnCast};

/// The bits of a float, so that NaN, -0.0 and every payload compare exactly.
pub trait Bits: Copy + Debug {
    fn bits(self) -> u64;
}

impl Bits for f32 {
    fn bits(self) -> u64 {
        self.to_bits().into()
    }
}

impl Bits for f64 {
    fn bits(self) -> u64 {
        self.to_bits()
    }
}

/// An integer's bits, widened: each value of a type up to 64 bits has its
/// own.
macro_rules! int_bits {
    ($($t:ty => $unsigned:ty),*) => {$(
        impl Bits for $t {
            fn bits(self) -> u64 {
                <u64 as From<$unsigned>>::from(<$unsigned>::from_ne_bytes(self.to_ne_bytes()))
            }
        }
    )*};
}

int_bits!(i8 => u8, i16 => u16, i32 => u32, u8 => u8, u16 => u16, u32 => u32);

impl Bits for i64 {
    fn bits(self) -> u64 {
        u64::from_ne_bytes(self.to_ne_bytes())
    }
}

impl Bits for u64 {
    fn bits(self) -> u64 {
        self
    }
}

pub const F64S: [f64; 26] = [
    0.0,
    -0.0,
    0.5,
    -0.5,
    0.75,
    1.0,
    -1.0,
    1.5,
    -2.25,
    2.0,
    10.0,
    -7.125,
    3.0e10,
    -1.0e-5,
    f64::EPSILON,
    f64::MIN_POSITIVE,
    5e-324,
    -2.5e-310,
    f64::MIN,
    f64::MAX,
    f64::INFINITY,
    f64::NEG_INFINITY,
    f64::NAN,
    -f64::NAN,
    std::f64::consts::PI,
    -std::f64::consts::FRAC_PI_2,
];

pub fn f32s() -> Vec<f32> {
    let mut out: Vec<f32> = F64S.iter().map(|&x| x as f32).collect();
    out.extend([
        f32::MIN,
        f32::MAX,
        f32::MIN_POSITIVE,
        1e-45,
        -3e-39,
        f32::EPSILON,
    ]);
    out
}

/// A newtype `W` over the float `F`, with its constructor and accessor.
pub struct Newtype<W, F> {
    pub wrap: fn(F) -> W,
    pub unwrap: fn(W) -> F,
}

/// A table row: a method's name, the newtype's method and the inner type's.
type Row<A, B> = (&'static str, A, B);
type Nullary<T> = fn() -> T;
type Unary<T> = fn(T) -> T;
type Binary<T> = fn(T, T) -> T;
type Predicate<T> = fn(T) -> bool;
type ByRef<T> = fn(&T) -> T;

/// Compares a wrapped result with the inner type's result bit for bit.
fn same<F: Bits>(got: F, want: F, what: &str, args: &dyn Debug) {
    assert_eq!(
        got.bits(),
        want.bits(),
        "{what}{args:?}: got {got:?}, want {want:?}"
    );
}

impl<W, F> Newtype<W, F>
where
    W: Float + Signed + Debug,
    F: Float + Signed + Bits,
{
    fn float_constants(&self) {
        let table: [Row<Nullary<W>, Nullary<F>>; 8] = [
            ("nan", W::nan, F::nan),
            ("infinity", W::infinity, F::infinity),
            ("neg_infinity", W::neg_infinity, F::neg_infinity),
            ("neg_zero", W::neg_zero, F::neg_zero),
            ("min_value", W::min_value, F::min_value),
            (
                "min_positive_value",
                W::min_positive_value,
                F::min_positive_value,
            ),
            ("max_value", W::max_value, F::max_value),
            ("epsilon", W::epsilon, F::epsilon),
        ];
        for (name, w, f) in table {
            same((self.unwrap)(w()), f(), name, &());
        }
    }

    fn float_unary(&self, values: &[F]) {
        macro_rules! table {
            ($($m:ident),* $(,)?) => {
                [$((stringify!($m), <W as Float>::$m as Unary<W>, <F as Float>::$m as Unary<F>)),*]
            };
        }
        let table = table![
            floor, ceil, round, trunc, fract, abs, signum, recip, sqrt, exp, exp2, ln, log2, log10,
            cbrt, sin, cos, tan, asin, acos, atan, exp_m1, ln_1p, sinh, cosh, tanh, asinh, acosh,
            atanh, to_degrees, to_radians,
        ];
        assert_eq!(table.len(), 31);
        for &x in values {
            for (name, w, f) in table {
                same((self.unwrap)(w((self.wrap)(x))), f(x), name, &(x,));
            }
            let (ws, wc) = <W as Float>::sin_cos((self.wrap)(x));
            let (fs, fc) = <F as Float>::sin_cos(x);
            same((self.unwrap)(ws), fs, "sin_cos.0", &(x,));
            same((self.unwrap)(wc), fc, "sin_cos.1", &(x,));
            let w = (self.wrap)(x);
            assert_eq!(
                w.integer_decode(),
                x.integer_decode(),
                "integer_decode({x:?})"
            );
            assert_eq!(w.classify(), x.classify(), "classify({x:?})");
        }
    }

    fn float_predicates(&self, values: &[F]) {
        let table: [Row<Predicate<W>, Predicate<F>>; 7] = [
            ("is_nan", W::is_nan, F::is_nan),
            ("is_infinite", W::is_infinite, F::is_infinite),
            ("is_finite", W::is_finite, F::is_finite),
            ("is_normal", W::is_normal, F::is_normal),
            ("is_subnormal", W::is_subnormal, F::is_subnormal),
            ("is_sign_positive", W::is_sign_positive, F::is_sign_positive),
            ("is_sign_negative", W::is_sign_negative, F::is_sign_negative),
        ];
        for &x in values {
            for (name, w, f) in table {
                assert_eq!(w((self.wrap)(x)), f(x), "{name}({x:?})");
            }
        }
    }

    fn float_binary(&self, values: &[F]) {
        macro_rules! table {
            ($($m:ident),* $(,)?) => {
                [$((stringify!($m), <W as Float>::$m as Binary<W>, <F as Float>::$m as Binary<F>)),*]
            };
        }
        let table = table![powf, log, max, min, abs_sub, hypot, atan2, copysign];
        for &x in values {
            for &y in values {
                for (name, w, f) in table {
                    same(
                        (self.unwrap)(w((self.wrap)(x), (self.wrap)(y))),
                        f(x, y),
                        name,
                        &(x, y),
                    );
                }
                for &z in values {
                    let got = (self.wrap)(x).mul_add((self.wrap)(y), (self.wrap)(z));
                    same((self.unwrap)(got), x.mul_add(y, z), "mul_add", &(x, y, z));
                    // `clamp` panics unless `y <= z`, for the field as for
                    // the newtype.
                    if y <= z {
                        let got = Float::clamp((self.wrap)(x), (self.wrap)(y), (self.wrap)(z));
                        same(
                            (self.unwrap)(got),
                            Float::clamp(x, y, z),
                            "clamp",
                            &(x, y, z),
                        );
                    }
                }
            }
            for n in [i32::MIN, -1075, -3, -1, 0, 1, 2, 3, 31, 1024, i32::MAX] {
                same(
                    (self.unwrap)((self.wrap)(x).powi(n)),
                    x.powi(n),
                    "powi",
                    &(x, n),
                );
            }
        }
    }
}

/// What every signed newtype shares with its field, floats or not.
impl<W, F> Newtype<W, F>
where
    W: Signed + Copy + Debug,
    F: Signed + Bits,
{
    pub fn signed(&self, values: &[F]) {
        let unary: [Row<ByRef<W>, ByRef<F>>; 2] = [
            ("Signed::abs", <W as Signed>::abs, <F as Signed>::abs),
            (
                "Signed::signum",
                <W as Signed>::signum,
                <F as Signed>::signum,
            ),
        ];
        for &x in values {
            let w = (self.wrap)(x);
            for (name, wf, ff) in unary {
                same((self.unwrap)(wf(&w)), ff(&x), name, &(x,));
            }
            assert_eq!(
                Signed::is_positive(&w),
                Signed::is_positive(&x),
                "is_positive({x:?})"
            );
            assert_eq!(
                Signed::is_negative(&w),
                Signed::is_negative(&x),
                "is_negative({x:?})"
            );
            for &y in values {
                let got = Signed::abs_sub(&w, &(self.wrap)(y));
                same(
                    (self.unwrap)(got),
                    Signed::abs_sub(&x, &y),
                    "Signed::abs_sub",
                    &(x, y),
                );
            }
        }
    }

    pub fn identities_and_ops(&self, values: &[F]) {
        same((self.unwrap)(W::zero()), F::zero(), "zero", &());
        same((self.unwrap)(W::one()), F::one(), "one", &());
        let ops: [Row<Binary<W>, Binary<F>>; 5] = [
            ("add", |a, b| a + b, |a, b| a + b),
            ("sub", |a, b| a - b, |a, b| a - b),
            ("mul", |a, b| a * b, |a, b| a * b),
            ("div", |a, b| a / b, |a, b| a / b),
            ("rem", |a, b| a % b, |a, b| a % b),
        ];
        for &x in values {
            let w = (self.wrap)(x);
            assert_eq!(w.is_zero(), x.is_zero(), "is_zero({x:?})");
            assert_eq!(w.is_one(), x.is_one(), "is_one({x:?})");
            for &y in values {
                for (name, wf, ff) in ops {
                    same(
                        (self.unwrap)(wf(w, (self.wrap)(y))),
                        ff(x, y),
                        name,
                        &(x, y),
                    );
                }
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: Zarn<FromStrRadixErr = F::FromStrRadixErr> + Debug,
    F: Zarn + Bits,
    F::FromStrRadixErr: PartialEq + Debug,
{
    /// The error type is the inner type's own (the bound above), and each
    /// result, success or error, is the inner type's.
    pub fn float_from_str_radix(&self) {
        let inputs = [
            "0", "-0", "1.5", "-2.25", "ff", "-1010.01", "zz.z", "1e3", "inf", "-inf", "NaN",
            "1e400", "", "+", "-", ".", "1.2.3", "0x10", " 1", "12a",
        ];
        for s in inputs {
            for radix in [0, 1, 2, 8, 10, 16, 36, 37] {
                let got = W::from_str_radix(s, radix).map(|w| (self.unwrap)(w).bits());
                let want = F::from_str_radix(s, radix).map(Bits::bits);
                assert_eq!(got, want, "from_str_radix({s:?}, {radix})");
            }
        }
    }
}

impl<W, F> Newtype<W, F>
where
    W: Float + Signed + Zarn<FromStrRadixErr = F::FromStrRadixErr> + Debug,
    F: Float + Signed + Bits,
    F::FromStrRadixErr: PartialEq + Debug,
{
    /// Every method of the stack, over `values`.
    pub fn whole_stack(&self, values: &[F]) {
        self.float_constants();
        self.float_predicates(values);
        self.float_unary(values);
        self.float_binary(values);
        self.signed(values);
        self.identities_and_ops(values);
        self.float_from_str_radix();
    }
}

/// The conversions of a float newtype `W` over `F` against `F`'s own, and
/// `ZarnCast` from it into `V`, a newtype over `f32`.
pub fn converts_like<W, F, V>(wrap: fn(F) -> W, unwrap: fn(W) -> F, narrow: fn(V) -> f32, x: F)
where
    W: ToPrimitive + FromPrimitive + Copy,
    F: ToPrimitive + FromPrimitive + Bits,
    V: ZarnCast,
{
    let m = wrap(x);
    assert_eq!(m.to_i64(), x.to_i64(), "to_i64({x:?})");
    assert_eq!(m.to_u128(), x.to_u128(), "to_u128({x:?})");
    assert_eq!(m.to_f32().map(f32::to_bits), x.to_f32().map(f32::to_bits));
    let wide = x.to_f64().expect("every float widens to f64");
    let back = W::from_f64(wide).map(|w| unwrap(w).bits());
    assert_eq!(
        back,
        F::from_f64(wide).map(Bits::bits),
        "from_f64({wide:?})"
    );
    let cast = <V as ZarnCast>::from(m).map(|v| narrow(v).to_bits());
    assert_eq!(
        cast,
        <f32 as ZarnCast>::from(x).map(f32::to_bits),
        "from({x:?})"
    );
}

/// Compares identities, the five operators (where the inner operation does
/// not overflow or divide by zero) and parsing with the inner type's.
#[macro_export]
macro_rules! check_int_newtype {
    ($wrap:ident, $inner:ty, $values:expr) => {
        check_int_newtype!($wrap, $wrap, $inner, $values)
    };
    ($ty:ty, $wrap:expr, $inner:ty, $values:expr) => {{
        assert_eq!(<$ty>::zero(), $wrap(0));
        assert_eq!(<$ty>::one(), $wrap(1));
        let values: &[$inner] = &$values;
        for &a in values {
            assert_eq!($wrap(a).is_zero(), a.is_zero(), "is_zero({a})");
            assert_eq!($wrap(a).is_one(), a.is_one(), "is_one({a})");
            for &b in values {
                let ops: [(&str, fn($ty, $ty) -> $ty, Option<$inner>); 5] = [
                    ("add", |x, y| x + y, a.checked_add(b)),
                    ("sub", |x, y| x - y, a.checked_sub(b)),
                    ("mul", |x, y| x * y, a.checked_mul(b)),
                    ("div", |x, y| x / y, a.checked_div(b)),
                    ("rem", |x, y| x % y, a.checked_rem(b)),
                ];
                for (name, op, want) in ops {
                    if let Some(want) = want {
                        assert_eq!(op($wrap(a), $wrap(b)), $wrap(want), "{name}({a}, {b})");
                    }
                }
            }
        }
        // The error type is the inner type's, passed through unchanged.
        let parse: fn(&str, u32) -> Result<$ty, <$inner as Zarn>::FromStrRadixErr> =
            <$ty as Zarn>::from_str_radix;
        let inputs = [
            "0",
            "1",
            "-1",
            "+7",
            "ff",
            "FF",
            "zz",
            "777",
            "1010",
            "4294967295",
            "4294967296",
            "-9223372036854775808",
            "9223372036854775808",
            "",
            "-",
            "+",
            " 1",
            "1_0",
            "12a",
        ];
        for s in inputs {
            for radix in [2, 8, 10, 16, 36] {
                let want = <$inner as Zarn>::from_str_radix(s, radix).map($wrap);
                assert_eq!(parse(s, radix), want, "from_str_radix({s:?}, {radix})");
            }
        }
    }};
}

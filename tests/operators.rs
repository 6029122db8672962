//! The operator derives (`Neg`, `Not`, `ZarnBitOps`, `ZarnAssignOps`, `Sum`,
//! `Product`) on newtypes of every shape, next to the other derives: every
//! answer is the field type's own, bit for bit, on its edge values, and
//! where the field's operator panics (overflow in a debug build, division
//! by zero, a shift past the width) the newtype's panics too.

#![deny(warnings, unused_qualifications, trivial_numeric_casts)]

// The forwarding derives' comparisons go unused here: only the values and
// the newtype's constructor and accessor are shared.
#[allow(dead_code)]
mod support;

use std::fmt::Debug;
use std::iter::{Product, Sum};
use std::marker::PhantomData;
use std::ops::{BitAnd, BitOr, BitXor, Neg, Not, Shl, Shr};
use std::panic::{self, AssertUnwindSafe};

use support::{f32s, Bits, Newtype, F64S};
use zarn_derive::{
    Float, FromPrimitive, Neg, Not, One, Product, Signed, Sum, ToPrimitive, Unsigned, Zarn,
    ZarnAssignOps, ZarnBitOps, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{Float as _, Signed as _, ZarnAssignOps};

// ---------------------------------------------------------------------------
// The newtypes.

/// The whole float stack, `Neg` derived rather than written by hand.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
    Neg,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Meters(f64);

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Unsigned,
    Not,
    ZarnBitOps,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Count(u32);

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Eq,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Neg,
    Not,
    ZarnBitOps,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Delta(i64);

/// Generic: every operator holds where the field's type has it.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    Zero,
    One,
    ZarnOps,
    Neg,
    Not,
    ZarnBitOps,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Wrap<T>(T);

/// A named value field beside a unit marker.
#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Neg,
    ZarnAssignOps,
    Sum,
    Product,
)]
struct Quantity<U> {
    value: f64,
    unit: PhantomData<U>,
}

#[derive(Debug, Clone, Copy, PartialEq)]
struct Metre;

/// Bits with a named field and a unit.
#[derive(Debug, Clone, Copy, PartialEq, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
struct Flags<U> {
    unit: PhantomData<U>,
    bits: u8,
}

/// Packed: the field is read by copy and never borrowed.
#[derive(Clone, Copy, Zero, One, ZarnOps, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
#[repr(packed)]
struct PackedCount(u64);

/// Packed and generic.
#[derive(Clone, Copy, ZarnOps, Neg, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
#[repr(C, packed(2))]
struct PackedWrap<T>(T);

/// A const parameter before the shifts' own.
#[derive(Debug, Clone, Copy, PartialEq, Neg, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
struct Fixed<const FRAC: u32>(i32);

/// A lifetime of the item's own beside the folds'.
#[derive(Debug, Clone, Copy, PartialEq, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
struct Scaled<'s, T>(T, PhantomData<&'s ()>);

/// The trait crate under another name: the operators never name it.
extern crate zarn_traits as other_traits;

#[derive(Debug, Clone, Copy, PartialEq, Zero, ZarnOps, Neg, ZarnAssignOps, Sum, Product)]
#[zarn_traits = "other_traits"]
struct Renamed(f64);

// ---------------------------------------------------------------------------
// Comparing outcomes.

/// What an operation answers, or `None` where it panics.
fn outcome<T>(f: impl FnOnce() -> T) -> Option<T> {
    panic::catch_unwind(AssertUnwindSafe(f)).ok()
}

/// Equality that tells every float apart: NaN payloads, -0.0 and 0.0.
trait Exact: Copy + Debug {
    fn exact(self, other: Self) -> bool;
}

macro_rules! exact_by_eq {
    ($($t:ty),*) => {$(
        impl Exact for $t {
            fn exact(self, other: Self) -> bool {
                self == other
            }
        }
    )*};
}
exact_by_eq!(u8, u32, u64, i32, i64);

impl Exact for f32 {
    fn exact(self, other: Self) -> bool {
        self.bits() == other.bits()
    }
}

impl Exact for f64 {
    fn exact(self, other: Self) -> bool {
        self.bits() == other.bits()
    }
}

#[track_caller]
fn assert_same<T: Exact>(what: &str, ours: Option<T>, theirs: Option<T>) {
    let same = match (ours, theirs) {
        (Some(a), Some(b)) => a.exact(b),
        (None, None) => true,
        _ => false,
    };
    assert!(
        same,
        "{what}: the newtype gives {ours:?}, its field's type {theirs:?}"
    );
}

// ---------------------------------------------------------------------------
// The operators, through generic functions bounded by them.

/// What the integer newtypes and their fields both have.
trait IntOps:
    Copy
    + Not<Output = Self>
    + BitAnd<Output = Self>
    + BitOr<Output = Self>
    + BitXor<Output = Self>
    + Shl<u32, Output = Self>
    + Shr<u32, Output = Self>
    + Shl<i8, Output = Self>
    + Shr<i64, Output = Self>
    + Shl<usize, Output = Self>
    + for<'a> Shr<&'a u32, Output = Self>
    + ZarnAssignOps
    + Sum
    + Product
    + for<'a> Sum<&'a Self>
    + for<'a> Product<&'a Self>
{
}

impl<T> IntOps for T where
    T: Copy
        + Not<Output = T>
        + BitAnd<Output = T>
        + BitOr<Output = T>
        + BitXor<Output = T>
        + Shl<u32, Output = T>
        + Shr<u32, Output = T>
        + Shl<i8, Output = T>
        + Shr<i64, Output = T>
        + Shl<usize, Output = T>
        + for<'a> Shr<&'a u32, Output = T>
        + ZarnAssignOps
        + Sum
        + Product
        + for<'a> Sum<&'a T>
        + for<'a> Product<&'a T>
{
}

/// What the float newtypes and their fields both have.
trait FloatOps:
    Copy
    + Neg<Output = Self>
    + ZarnAssignOps
    + Sum
    + Product
    + for<'a> Sum<&'a Self>
    + for<'a> Product<&'a Self>
{
}

impl<T> FloatOps for T where
    T: Copy
        + Neg<Output = T>
        + ZarnAssignOps
        + Sum
        + Product
        + for<'a> Sum<&'a T>
        + for<'a> Product<&'a T>
{
}

/// The five assignment operators of `a` and `b`, one outcome each.
fn assigned<T: ZarnAssignOps + Copy>(a: T, b: T) -> [Option<T>; 5] {
    let apply = |op: fn(&mut T, T)| {
        outcome(|| {
            let mut x = a;
            op(&mut x, b);
            x
        })
    };
    [
        apply(|x, y| *x += y),
        apply(|x, y| *x -= y),
        apply(|x, y| *x *= y),
        apply(|x, y| *x /= y),
        apply(|x, y| *x %= y),
    ]
}

/// The sums and products of `values`, folded over values and over
/// references.
fn folded<T: Sum + Product + for<'a> Sum<&'a T> + for<'a> Product<&'a T> + Copy>(
    values: &[T],
) -> [Option<T>; 4] {
    [
        outcome(|| values.iter().copied().sum()),
        outcome(|| values.iter().sum()),
        outcome(|| values.iter().copied().product()),
        outcome(|| values.iter().product()),
    ]
}

/// Runs of values to fold: none, each one alone, each pair, and the whole.
fn runs<T: Copy>(values: &[T]) -> Vec<Vec<T>> {
    let mut out = vec![Vec::new(), values.to_vec()];
    for &a in values {
        out.push(vec![a]);
        for &b in values {
            out.push(vec![a, b]);
        }
    }
    out
}

fn check_assign_and_folds<W, T>(s: &Newtype<W, T>, values: &[T])
where
    W: ZarnAssignOps + Sum + Product + for<'a> Sum<&'a W> + for<'a> Product<&'a W> + Copy,
    T: ZarnAssignOps + Sum + Product + for<'a> Sum<&'a T> + for<'a> Product<&'a T> + Exact,
{
    const ASSIGN: [&str; 5] = ["+=", "-=", "*=", "/=", "%="];
    const FOLDS: [&str; 4] = [
        "sum",
        "sum of references",
        "product",
        "product of references",
    ];
    for &a in values {
        for &b in values {
            let ours = assigned((s.wrap)(a), (s.wrap)(b));
            let theirs = assigned(a, b);
            for k in 0..5 {
                let what = format!("{a:?} {} {b:?}", ASSIGN[k]);
                assert_same(&what, ours[k].map(s.unwrap), theirs[k]);
            }
        }
    }
    for run in runs(values) {
        let wrapped: Vec<W> = run.iter().map(|&v| (s.wrap)(v)).collect();
        let ours = folded(&wrapped);
        let theirs = folded(&run);
        for k in 0..4 {
            let what = format!("the {} of {run:?}", FOLDS[k]);
            assert_same(&what, ours[k].map(s.unwrap), theirs[k]);
        }
    }
}

/// Every integer operator on every value and pair of values, every shift
/// by 0, 1, the width less one, the width and past it, with right-hand
/// sides of several types, and negative ones where the type allows them.
fn check_integer<W: IntOps, T: IntOps + Exact>(s: &Newtype<W, T>, values: &[T], width: u32) {
    let w = s.wrap;
    let u = s.unwrap;
    for &a in values {
        assert_same(&format!("!{a:?}"), outcome(|| u(!w(a))), outcome(|| !a));
        for &b in values {
            assert_same(
                &format!("{a:?} & {b:?}"),
                outcome(|| u(w(a) & w(b))),
                outcome(|| a & b),
            );
            assert_same(
                &format!("{a:?} | {b:?}"),
                outcome(|| u(w(a) | w(b))),
                outcome(|| a | b),
            );
            assert_same(
                &format!("{a:?} ^ {b:?}"),
                outcome(|| u(w(a) ^ w(b))),
                outcome(|| a ^ b),
            );
        }
        for n in [0, 1, width - 1, width, width + 1, 2 * width] {
            let what = |op: &str| format!("{a:?} {op} {n}");
            assert_same(
                &what("<< u32"),
                outcome(|| u(w(a) << n)),
                outcome(|| a << n),
            );
            assert_same(
                &what(">> u32"),
                outcome(|| u(w(a) >> n)),
                outcome(|| a >> n),
            );
            // A reference on the right, as the field's type takes it too.
            let by_ref = outcome(|| Shr::shr(a, &n));
            assert_same(&what(">> &u32"), outcome(|| u(Shr::shr(w(a), &n))), by_ref);
            let n = n as usize;
            assert_same(
                &what("<< usize"),
                outcome(|| u(w(a) << n)),
                outcome(|| a << n),
            );
            let n = n as i64;
            assert_same(
                &what(">> i64"),
                outcome(|| u(w(a) >> n)),
                outcome(|| a >> n),
            );
        }
        for n in [-1i8, i8::MIN, 0, 7, i8::MAX] {
            let what = format!("{a:?} << {n}i8");
            assert_same(&what, outcome(|| u(w(a) << n)), outcome(|| a << n));
        }
        assert_same(
            "-1i64 shift",
            outcome(|| u(w(a) >> -1i64)),
            outcome(|| a >> -1i64),
        );
    }
    check_assign_and_folds(s, values);
}

fn check_float<W: FloatOps, T: FloatOps + Exact>(s: &Newtype<W, T>, values: &[T]) {
    for &a in values {
        let what = format!("-{a:?}");
        assert_same(&what, outcome(|| (s.unwrap)(-(s.wrap)(a))), outcome(|| -a));
    }
    check_assign_and_folds(s, values);
}

/// `-x` of a signed integer newtype, which panics where the field's does.
fn check_neg<W: Neg<Output = W> + Copy, T: Neg<Output = T> + Exact>(
    s: &Newtype<W, T>,
    values: &[T],
) {
    for &a in values {
        let what = format!("-{a:?}");
        assert_same(&what, outcome(|| (s.unwrap)(-(s.wrap)(a))), outcome(|| -a));
    }
}

// ---------------------------------------------------------------------------
// Edge values.

const U8S: [u8; 7] = [0, 1, 2, 0x55, 0x80, 0xfe, u8::MAX];
const U32S: [u32; 7] = [0, 1, 2, 0x8000_0000, 0xdead_beef, u32::MAX - 1, u32::MAX];
const U64S: [u64; 6] = [0, 1, 3, 1 << 63, u64::MAX - 1, u64::MAX];
const I32S: [i32; 8] = [0, 1, -1, 2, -7, i32::MIN, i32::MIN + 1, i32::MAX];
const I64S: [i64; 8] = [0, 1, -1, 2, -7, i64::MIN, i64::MIN + 1, i64::MAX];

// ---------------------------------------------------------------------------
// The tests.

#[test]
fn float_newtypes_answer_as_their_field() {
    let values = F64S;
    check_float(
        &Newtype {
            wrap: Meters,
            unwrap: |m| m.0,
        },
        &values,
    );
    check_float(
        &Newtype {
            wrap: Wrap,
            unwrap: |m: Wrap<f64>| m.0,
        },
        &values,
    );
    check_float(
        &Newtype {
            wrap: Wrap,
            unwrap: |m: Wrap<f32>| m.0,
        },
        &f32s(),
    );
    check_float(
        &Newtype {
            wrap: |value| Quantity::<Metre> {
                value,
                unit: PhantomData,
            },
            unwrap: |q| q.value,
        },
        &values,
    );
    check_float(
        &Newtype {
            wrap: PackedWrap,
            unwrap: |p: PackedWrap<f64>| p.0,
        },
        &values,
    );
    check_float(
        &Newtype {
            wrap: Renamed,
            unwrap: |r| r.0,
        },
        &values,
    );
}

#[test]
fn integer_newtypes_answer_as_their_field() {
    check_integer(
        &Newtype {
            wrap: Count,
            unwrap: |c| c.0,
        },
        &U32S,
        32,
    );
    check_integer(
        &Newtype {
            wrap: Delta,
            unwrap: |d| d.0,
        },
        &I64S,
        64,
    );
    check_integer(
        &Newtype {
            wrap: Wrap,
            unwrap: |w: Wrap<u8>| w.0,
        },
        &U8S,
        8,
    );
    check_integer(
        &Newtype {
            wrap: Wrap,
            unwrap: |w: Wrap<i64>| w.0,
        },
        &I64S,
        64,
    );
    check_integer(
        &Newtype {
            wrap: |bits| Flags::<Metre> {
                unit: PhantomData,
                bits,
            },
            unwrap: |f| f.bits,
        },
        &U8S,
        8,
    );
    check_integer(
        &Newtype {
            wrap: PackedCount,
            unwrap: |p| p.0,
        },
        &U64S,
        64,
    );
    check_integer(
        &Newtype {
            wrap: PackedWrap,
            unwrap: |p: PackedWrap<i64>| p.0,
        },
        &I64S,
        64,
    );
    check_integer(
        &Newtype {
            wrap: Fixed::<16>,
            unwrap: |f| f.0,
        },
        &I32S,
        32,
    );
    check_integer(
        &Newtype {
            wrap: |v| Scaled(v, PhantomData),
            unwrap: |s: Scaled<u8>| s.0,
        },
        &U8S,
        8,
    );
}

#[test]
fn signed_integer_newtypes_negate_as_their_field() {
    // `-MIN` overflows: it panics in both in a debug build.
    check_neg(
        &Newtype {
            wrap: Delta,
            unwrap: |d| d.0,
        },
        &I64S,
    );
    check_neg(
        &Newtype {
            wrap: Wrap,
            unwrap: |w: Wrap<i64>| w.0,
        },
        &I64S,
    );
    check_neg(
        &Newtype {
            wrap: PackedWrap,
            unwrap: |p: PackedWrap<i64>| p.0,
        },
        &I64S,
    );
    check_neg(
        &Newtype {
            wrap: Fixed::<0>,
            unwrap: |f| f.0,
        },
        &I32S,
    );
}

/// The cases where the field type's own fold and a fold of the newtype's
/// `+` from zero differ, written out.
#[test]
fn float_sums_are_the_field_types_own() {
    let bits = |m: Meters| m.0.to_bits();
    let empty: [Meters; 0] = [];
    assert_eq!(bits(empty.iter().sum()), (-0.0f64).to_bits());
    assert_eq!(bits([Meters(-0.0)].into_iter().sum()), (-0.0f64).to_bits());
    assert_eq!(bits(empty.into_iter().product()), 1.0f64.to_bits());
    let sum: Quantity<Metre> = std::iter::empty::<Quantity<Metre>>().sum();
    assert_eq!(
        sum.value.to_bits(),
        std::iter::empty::<f64>().sum::<f64>().to_bits()
    );
}

/// The derived `Neg` is what `Signed` and `Float` ask of the newtype.
#[test]
fn derived_neg_serves_the_signed_and_float_traits() {
    assert_eq!(Meters(-2.0).abs(), Meters(2.0));
    assert_eq!(Meters(-0.0).signum().0.to_bits(), (-1.0f64).to_bits());
    assert_eq!(Delta(-3).abs(), Delta(3));
    let q = |value| Quantity::<Metre> {
        value,
        unit: PhantomData,
    };
    assert_eq!(q(-1.5).abs(), q(1.5));
}

//! Newtypes: arithmetic, `Float` methods and conversions through generic
//! functions, the newtype against its inner type through the same function.
//! The derived impls forward to the field, so each pair should compile to
//! the same loop.

use std::hint::black_box;
use std::ops::Neg;

use zarn_derive::{Float, FromPrimitive, One, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
use zarn_traits::{Float, FromPrimitive, ToPrimitive, Zarn, ZarnCast};

use crate::harness::{compare, passes, report, Contender, Options};
use crate::rng::Rng;

#[derive(
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    Debug,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Float,
)]
pub struct Meters(f64);

impl Neg for Meters {
    type Output = Meters;
    #[inline]
    fn neg(self) -> Meters {
        Meters(-self.0)
    }
}

#[derive(
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    Debug,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
)]
pub struct Count(i64);

/// Add, subtract and multiply: a sum of products.
#[inline(never)]
fn ring<T: Zarn + Copy>(pairs: &[(T, T)]) -> T {
    let mut sum = T::zero();
    for &(x, y) in pairs {
        sum = sum + x * y - x + T::one();
    }
    sum
}

/// Divide and take the remainder, in one chain (bounded by `2 * m` for
/// positive inputs, so no integer overflows).
#[inline(never)]
fn division<T: Zarn + Copy>(pairs: &[(T, T)]) -> T {
    let mut acc = T::zero();
    for &(x, m) in pairs {
        acc = (acc + x * x) % m + acc / (x + T::one());
    }
    acc
}

/// `Float`'s methods that compile to a few instructions: rounding, sign,
/// min and max, the square root, powers, classification.
#[inline(never)]
fn float_methods<T: Float>(xs: &[T]) -> T {
    let mut acc = T::zero();
    for &x in xs {
        let y = x
            .abs()
            .sqrt()
            .max(x.fract() * x.signum())
            .min(x.ceil() * x.recip())
            + x.floor();
        acc = acc
            + if y.is_finite() && !y.is_sign_negative() {
                y.powi(2)
            } else {
                x.trunc()
            };
    }
    acc
}

/// `Float`'s methods that call the math library.
#[inline(never)]
fn float_library<T: Float>(xs: &[T]) -> T {
    let mut acc = T::zero();
    for &x in xs {
        acc = acc + x.sin().hypot(x.ln_1p()) + x.exp_m1().atan2(x) + x.mul_add(x, acc);
    }
    acc
}

/// `FromPrimitive`, `ToPrimitive` and `ZarnCast`, in and out.
#[inline(never)]
fn conversions<T: FromPrimitive + ToPrimitive + ZarnCast + Copy>(xs: &[i64]) -> u64 {
    let mut sum = 0u64;
    for &n in xs {
        let a = T::from_i64(n)
            .and_then(|t| t.to_u32())
            .map_or(1, |v| v as u64);
        let b = T::from_f64(n as f64 * 0.75)
            .and_then(|t| t.to_i64())
            .map_or(2, |v| v as u64);
        let c = <T as ZarnCast>::from(n)
            .and_then(|t: T| t.to_u8())
            .map_or(3, |v| v as u64);
        sum = sum.wrapping_add(a ^ b.rotate_left(21) ^ c.rotate_left(42));
    }
    sum
}

const INPUTS: usize = 4096;

/// One comparison: `ours` and `inner` must agree on the inputs before
/// they are timed.
fn pair(
    opts: &Options,
    label: &str,
    method: &str,
    reference: &str,
    ours: Contender,
    inner: Contender,
) {
    if !opts.wants(label, method) {
        return;
    }
    assert_eq!(
        ours(INPUTS, 1),
        inner(INPUTS, 1),
        "{label}: {method} differs from {reference}'s"
    );
    report(
        opts,
        "newtype",
        label,
        method,
        reference,
        compare(opts, &format!("{label}: {method}"), INPUTS, ours, inner),
    );
}

pub fn bench_newtypes(opts: &Options) {
    let mut rng = Rng::for_name("newtypes");
    // Floats in [0.01, 100), integers in 1..=100, moduli of either.
    let mut float = || 0.01 + (rng.next_u64() >> 11) as f64 / (1u64 << 53) as f64 * 100.0;
    let f_pairs: Vec<(f64, f64)> = (0..INPUTS).map(|_| (float(), float() + 1.0)).collect();
    let f_xs: Vec<f64> = (0..INPUTS).map(|_| float()).collect();
    let mut rng = Rng::for_name("integers");
    let i_pairs: Vec<(i64, i64)> = (0..INPUTS)
        .map(|_| (1 + rng.below(100) as i64, 97 + rng.below(1000) as i64))
        .collect();
    let ints: Vec<i64> = (0..INPUTS)
        .map(|_| match rng.below(4) {
            0 => rng.below(256) as i64,
            1 => -(rng.below(1000) as i64),
            2 => rng.below(1 << 40) as i64,
            _ => rng.next_u64() as i64,
        })
        .collect();
    let m_pairs: Vec<(Meters, Meters)> = f_pairs
        .iter()
        .map(|&(x, y)| (Meters(x), Meters(y)))
        .collect();
    let m_xs: Vec<Meters> = f_xs.iter().map(|&x| Meters(x)).collect();
    let c_pairs: Vec<(Count, Count)> = i_pairs.iter().map(|&(x, y)| (Count(x), Count(y))).collect();

    let bits = |x: f64| x.to_bits();
    pair(
        opts,
        "Meters(f64)",
        "ring: + - *",
        "f64",
        &mut |p, r| passes(&m_pairs, p, r, |xs| bits(ring(xs).0)),
        &mut |p, r| passes(&f_pairs, p, r, |xs| bits(ring(xs))),
    );
    pair(
        opts,
        "Count(i64)",
        "ring: + - *",
        "i64",
        &mut |p, r| passes(&c_pairs, p, r, |xs| ring(xs).0 as u64),
        &mut |p, r| passes(&i_pairs, p, r, |xs| ring(xs) as u64),
    );
    pair(
        opts,
        "Meters(f64)",
        "division: / %",
        "f64",
        &mut |p, r| passes(&m_pairs, p, r, |xs| bits(division(xs).0)),
        &mut |p, r| passes(&f_pairs, p, r, |xs| bits(division(xs))),
    );
    pair(
        opts,
        "Count(i64)",
        "division: / %",
        "i64",
        &mut |p, r| passes(&c_pairs, p, r, |xs| division(xs).0 as u64),
        &mut |p, r| passes(&i_pairs, p, r, |xs| division(xs) as u64),
    );
    pair(
        opts,
        "Meters(f64)",
        "Float methods",
        "f64",
        &mut |p, r| passes(&m_xs, p, r, |xs| bits(float_methods(xs).0)),
        &mut |p, r| passes(&f_xs, p, r, |xs| bits(float_methods(xs))),
    );
    pair(
        opts,
        "Meters(f64)",
        "Float, math library",
        "f64",
        &mut |p, r| passes(&m_xs, p, r, |xs| bits(float_library(xs).0)),
        &mut |p, r| passes(&f_xs, p, r, |xs| bits(float_library(xs))),
    );
    pair(
        opts,
        "Meters(f64)",
        "conversions",
        "f64",
        &mut |p, r| passes(&ints, p, r, conversions::<Meters>),
        &mut |p, r| passes(&ints, p, r, conversions::<f64>),
    );
    pair(
        opts,
        "Count(i64)",
        "conversions",
        "i64",
        &mut |p, r| passes(&ints, p, r, conversions::<Count>),
        &mut |p, r| passes(&ints, p, r, conversions::<i64>),
    );
    black_box((&m_pairs, &c_pairs));
}

// A generic newtype with a unit marker derives the whole stack beside the
// standard derives, which bound the unit too, without an error at the
// derive; a value type that lacks a trait fails at the use, with the
// compiler's ordinary bound errors.
use std::marker::PhantomData;
use std::ops::Neg;

use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};
use zarn_traits::Zero;

#[derive(Debug, Clone, Copy, PartialEq, PartialOrd)]
struct Metre;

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
)]
struct Length<T, U>(T, PhantomData<U>);

impl<T: Neg<Output = T>, U> Neg for Length<T, U> {
    type Output = Self;
    fn neg(self) -> Self {
        Length(-self.0, PhantomData)
    }
}

fn zero_of<T: Zero>() -> T {
    T::zero()
}

fn main() {
    let _ = Length::<f64, Metre>::zero();
    let _: Length<f64, Metre> = zero_of();
    let _ = Length::<char, Metre>::zero();
    let _: Length<char, Metre> = zero_of();
}

// A generic newtype's impls hold where its field's type has the trait. Where
// it lacks one, the compiler says so once, at the user's code: at the use
// that needs the impl, or at the derive when the field's type names no
// parameter. The whole stack on `Meters<T>` compiles.
use zarn_derive::{Float, One, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};

#[derive(Debug, Clone, Copy, PartialEq, PartialOrd, Zero, One, Zarn, ZarnOps, ToPrimitive)]
#[derive(ZarnCast, Float)]
struct Meters<T>(T);

impl<T: core::ops::Neg<Output = T>> core::ops::Neg for Meters<T> {
    type Output = Self;
    fn neg(self) -> Self {
        Meters(-self.0)
    }
}

fn zero_of<T: zarn_traits::Zero>() -> T {
    T::zero()
}

#[derive(Clone, Copy, ToPrimitive)]
struct Label<const N: usize>(&'static str);

// The compiler rejects the unused lifetime; the derives add nothing to it.
#[derive(zarn_derive::FromPrimitive, ToPrimitive)]
enum Level<'a> {
    Low,
    High,
}

fn main() {
    let _: Meters<bool> = zero_of();
}

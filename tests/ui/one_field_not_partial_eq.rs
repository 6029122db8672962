// `One::is_one` is declared `where Self: PartialEq`, and the forwarded body
// asks `PartialEq` of the field's type. A generic newtype deriving `One`
// bounds it, so a field type that has `One` but no `PartialEq` fails where
// the impl is needed, not at the derive.
use std::ops::Mul;

use zarn_derive::{One, ZarnOps};
use zarn_traits::One;

#[derive(Debug, Clone, Copy, PartialEq, ZarnOps, One)]
struct Wrap<T>(T);

/// A number with a multiplicative identity that cannot be compared.
#[derive(Debug, Clone, Copy)]
struct Opaque(u8);

impl Mul for Opaque {
    type Output = Self;
    fn mul(self, other: Self) -> Self {
        Opaque(self.0.wrapping_mul(other.0))
    }
}

impl One for Opaque {
    fn one() -> Self {
        Opaque(1)
    }
}

fn one_of<T: One>() -> T {
    T::one()
}

fn main() {
    let _ = Wrap::<u8>::one().is_one();
    let _: Wrap<u8> = one_of();
    let _: Wrap<Opaque> = one_of();
}

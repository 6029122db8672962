// Impls are written for the bare name, so the compiler rejects them on a
// generic item, pointing at the item's name.
use zarn_derive::{FromPrimitive, ToPrimitive, Zero};

#[derive(Zero, ToPrimitive)]
struct Generic<T>(T);

#[derive(FromPrimitive)]
enum ConstGeneric<const N: usize> {
    A,
    B,
}

fn main() {}

// Markers do not make a newtype of a struct with two value fields: the
// messages are those of any struct with two fields.
use core::marker::PhantomData;

use zarn_derive::{FromPrimitive, Zero};

#[derive(Zero)]
struct Wide {
    a: f64,
    b: f64,
}

#[derive(Zero)]
struct Pair(f64, f64, PhantomData<u8>);

#[derive(FromPrimitive)]
struct Two {
    a: u8,
    unit: PhantomData<u8>,
    b: u8,
}

fn main() {}

// A marker written through an alias is a second value field: the struct is
// no newtype, and the message points at that field.
use std::marker::PhantomData;
use zarn_derive::{ToPrimitive, Zero, ZarnOps};

type Pd<U> = PhantomData<U>;

#[derive(Zero, ZarnOps)]
struct Length<U>(f64, Pd<U>);

#[derive(Zero)]
struct Named<U> {
    value: f64,
    pub unit: Pd<U>,
}

// The conversion derives say that the item is neither an enum nor a newtype.
#[derive(ToPrimitive)]
struct Pair(f64, Pd<u8>);

fn main() {}

// Only the first variant with fields is named.
use zarn_derive::{FromPrimitive, ToPrimitive};

#[derive(FromPrimitive, ToPrimitive)]
enum TupleFirst {
    A,
    B(u8),
    C { x: u8 },
}

#[derive(FromPrimitive, ToPrimitive)]
enum StructFirst {
    A,
    S { x: u8 },
    T(u8),
}

#[derive(ToPrimitive)]
enum EmptyTupleVariant {
    E(),
    F,
}

fn main() {}

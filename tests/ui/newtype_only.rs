// The forwarding derives accept only a tuple struct with exactly one field.
use zarn_derive::{Float, One, Signed, Zarn, ZarnCast, ZarnOps, Zero};

#[derive(ZarnOps, Zero)]
enum Enum {
    A,
}

#[derive(ZarnCast, One)]
union Union {
    a: u32,
    b: f32,
}

#[derive(Zarn, Float)]
struct Unit;

#[derive(Signed, ZarnOps)]
struct EmptyTuple();

#[derive(Zero, Float)]
struct Pair(f64, f64);

#[derive(One, Signed)]
struct EmptyNamed {}

#[derive(Zarn, ZarnCast)]
struct TwoNamed {
    a: f64,
    b: f64,
}

fn main() {}

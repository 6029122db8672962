// The operator derives accept only newtypes, as the other newtype derives do.
use zarn_derive::{Neg, Not, Product, Sum, ZarnAssignOps, ZarnBitOps};

#[derive(Neg, Product)]
enum Enum {
    A,
}

#[derive(Not, Sum)]
union Union {
    a: u32,
    b: f32,
}

#[derive(ZarnBitOps)]
struct Unit;

#[derive(ZarnAssignOps)]
struct Pair(f64, f64);

#[derive(Sum)]
struct TwoNamed {
    a: f64,
    b: f64,
}

fn main() {}

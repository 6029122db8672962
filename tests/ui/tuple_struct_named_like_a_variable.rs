// A tuple struct named like a variable of the generated code would turn
// that variable into a pattern of the struct: the derive says so instead.
// Derives whose code binds no such name expand (`Zero` and `ZarnOps` here).
#![allow(non_camel_case_types)]
use zarn_derive::{Float, FromPrimitive, ZarnOps, Zero, Zarn};

#[derive(FromPrimitive, Zero, ZarnOps)]
struct n(f64);

#[derive(Float)]
struct x(f64);

#[derive(Zarn)]
struct radix(f64);

fn main() {}

// A const parameter named like a variable of the generated code would turn
// that variable into a use of the const: the derive says so instead. Derives
// whose code binds no such name expand (`Zero` and `ZarnOps` here).
#![allow(non_upper_case_globals)]
use zarn_derive::{Float, FromPrimitive, ToPrimitive, ZarnOps, Zero};

#[derive(FromPrimitive, Zero, ZarnOps)]
struct Shifted<const n: u32>(u64);

#[derive(ToPrimitive)]
enum Mode<const x: usize> {
    Off,
}

#[derive(Float, ToPrimitive)]
struct Scaled<const base: usize>(f64);

fn main() {}

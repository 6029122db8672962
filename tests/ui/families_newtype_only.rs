// The derives of the trait crate's further traits accept only newtypes:
// an enum, a union and a struct of two value fields fail at the derive.
use zarn_derive::{Bounded, CheckedAdd, CheckedNeg, ConstZero};

#[derive(Bounded, CheckedAdd)]
enum Enum {
    A,
}

#[derive(ConstZero)]
union Union {
    a: u32,
    b: f32,
}

#[derive(CheckedNeg)]
struct Pair(i32, i32);

fn main() {}

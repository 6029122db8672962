// A struct with one named field is refused by every derive but Unsigned.
use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Zarn, ZarnCast, ZarnOps, Zero};

#[derive(FromPrimitive, ToPrimitive, ZarnOps, ZarnCast, Zero, One, Zarn, Float, Signed)]
struct Named {
    value: f64,
}

fn main() {}

// A well-formed first `#[zarn_traits]` attribute decides; later ones are not
// read, however malformed.
extern crate zarn_traits as other_traits;

use other_traits::{ToPrimitive, Zero};
use zarn_derive::{ToPrimitive, ZarnOps, Zero};

#[derive(Debug, PartialEq, Zero, ZarnOps)]
#[zarn_traits = "other_traits"]
#[zarn_traits = 5]
struct Meters(f64);

#[derive(ToPrimitive)]
#[zarn_traits = "other_traits"]
#[zarn_traits]
enum Level {
    Low = -2,
}

fn main() {
    assert_eq!(Meters::zero() + Meters(1.5), Meters(1.5));
    assert_eq!(Level::Low.to_i64(), Some(-2));
}

// Only the first `#[zarn_traits]` attribute is read.
use zarn_derive::{ToPrimitive, Zero};

#[derive(Zero)]
#[zarn_traits = 5]
#[zarn_traits = "b"]
struct BadFirst(f64);

#[derive(ToPrimitive)]
#[zarn_traits = "a::b"]
#[zarn_traits = "zarn_traits"]
enum BadIdentFirst {
    A,
}

fn main() {}

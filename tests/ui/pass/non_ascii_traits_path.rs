// Non-ASCII identifiers name the trait crate like ASCII ones; the compiler
// normalizes to NFC, so `e` with a combining acute names the module `é`.
mod ünits {
    pub use zarn_traits::*;
}

mod é {
    pub use zarn_traits::*;
}

#[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::ZarnOps)]
#[zarn_traits = "ünits"]
struct Meters(f64);

#[derive(Debug, PartialEq, zarn_derive::One, zarn_derive::ZarnOps)]
#[zarn_traits = "e\u{301}"]
struct Ratio(f64);

fn main() {
    use ünits::{One, Zero};
    assert!(Meters::zero().is_zero());
    assert_eq!(Ratio::one(), Ratio(1.0));
}

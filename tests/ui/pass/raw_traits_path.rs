// A raw identifier names the trait crate, and so does a keyword of a later
// edition than 2015, which the derive writes raw.
extern crate zarn_traits as nt;
extern crate zarn_traits as r#dyn;

#[derive(Debug, PartialEq, zarn_derive::Zero, zarn_derive::ZarnOps)]
#[zarn_traits = "r#nt"]
struct Meters(f64);

#[derive(Debug, PartialEq, zarn_derive::One, zarn_derive::ZarnOps)]
#[zarn_traits = "dyn"]
struct Ratio(f64);

fn main() {
    use nt::{One, Zero};
    assert!(Meters::zero().is_zero());
    assert_eq!(Ratio::one(), Ratio(1.0));
}

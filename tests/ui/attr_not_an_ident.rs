// A string that is not an identifier is rejected by the compiler's own
// identifier constructor, whose message is passed on.
use zarn_derive::{FromPrimitive, Unsigned, Zero};

#[derive(FromPrimitive)]
#[zarn_traits = ""]
enum Empty {
    A,
}

#[derive(Zero)]
#[zarn_traits = "a::b"]
struct Path(f64);

#[derive(Unsigned)]
#[zarn_traits = "a-b"]
struct Hyphen(u32);

#[derive(Unsigned)]
#[zarn_traits = "1abc"]
struct Digit(u32);

fn main() {}

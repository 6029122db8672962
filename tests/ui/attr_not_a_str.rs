// Each derive that reads `#[zarn_traits]` rejects a value that is not a
// string literal: bare, list form, a number, byte and C strings, a path.
use zarn_derive::{Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, Zero};

#[derive(FromPrimitive)]
#[zarn_traits]
enum Bare {
    A,
}

#[derive(ToPrimitive)]
#[zarn_traits(other_traits)]
enum List {
    A,
}

#[derive(Zero)]
#[zarn_traits = 5]
struct Number(f64);

#[derive(One)]
#[zarn_traits = b"x"]
struct ByteStr(f64);

#[derive(Zarn)]
#[zarn_traits = c"x"]
struct CStr(f64);

#[derive(Signed)]
#[zarn_traits = other_traits]
struct Path(f64);

#[derive(Float)]
#[zarn_traits]
struct BareFloat(f64);

#[derive(ZarnCast)]
#[zarn_traits(x = "y")]
struct ListCast(f64);

#[derive(Unsigned)]
#[zarn_traits = 5]
struct NumberUnsigned(u32);

fn main() {}

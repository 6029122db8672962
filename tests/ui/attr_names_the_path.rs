// The attribute's crate name is used as written, resolved at the item.
use zarn_derive::{FromPrimitive, Zero};

#[derive(FromPrimitive, Zero)]
#[zarn_traits = "missing_traits"]
struct Unresolved(f64);

fn main() {}

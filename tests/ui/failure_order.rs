// Which failure is reported when an item has two problems.
use zarn_derive::{FromPrimitive, ToPrimitive, Unsigned, ZarnCast, ZarnOps, Zero};

// The conversion derives and Unsigned read the attribute first.
#[derive(FromPrimitive, ToPrimitive, Unsigned)]
#[zarn_traits = 5]
union Union {
    a: u32,
}

#[derive(FromPrimitive)]
#[zarn_traits]
struct Named {
    x: u8,
}

// The newtype-only derives check the shape first ...
#[derive(ZarnCast, Zero)]
#[zarn_traits = 5]
enum Enum {
    A,
}

#[derive(Zero)]
#[zarn_traits(x)]
struct Wide {
    x: f64, y: f64,
}

// ... and on a newtype report the attribute.
#[derive(ZarnCast, Zero)]
#[zarn_traits = 5]
struct Newtype(f64);

// ZarnOps never reads the attribute: only Zero fails here, and the
// operators ZarnOps derived are there. The last line is a type error on
// purpose: it shows that type checking ran and found no fault in the
// lines before it.
#[derive(ZarnOps, Zero)]
#[zarn_traits = b"x"]
struct WithOps(f64);

fn main() {
    let _: WithOps = WithOps(1.0) + WithOps(2.0);
    let _: WithOps = WithOps(1.0) % WithOps(2.0);
    let _: WithOps = WithOps(1.0) - 2.0;
}

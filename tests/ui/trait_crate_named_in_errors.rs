// Errors about the trait crate, even in code that has nothing to do with a
// derive, name it as the user does: `zarn_traits::Zero`.
use zarn_derive::{ZarnOps, Zero};

#[derive(Clone, Copy, Zero, ZarnOps)]
struct M(f64);

fn main() {
    let _x: i32 = <char as zarn_traits::Zero>::zero();
    let _m = M(1.0) + M(2.0);
}

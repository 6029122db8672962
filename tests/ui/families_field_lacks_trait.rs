// A field type that lacks the trait: a plain newtype fails at the derive,
// as a hand-written impl would; a generic one fails where the impl is
// needed, with the compiler's ordinary bound errors.
use zarn_derive::{Bounded, CheckedAdd, ZarnOps};
use zarn_traits::{Bounded, CheckedAdd};

#[derive(Bounded)]
struct Name(String);

#[derive(Clone, Copy, ZarnOps, Bounded, CheckedAdd)]
struct Wrap<T>(T);

fn largest<T: Bounded>() -> T {
    T::max_value()
}

fn main() {
    let _: Wrap<u8> = largest();
    let _ = Wrap(1u8).checked_add(&Wrap(2));
    let _: Wrap<char> = largest();
    let _ = Wrap(1.0f32).checked_add(&Wrap(2.0));
}

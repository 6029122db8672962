// The operators of a generic newtype hold where its field's type has them;
// where it lacks one, the compiler says so at the use. A newtype without
// generic parameters over a type that lacks the operator fails at the
// derive, as a hand-written impl would.
use zarn_derive::{Neg, Not, Product, Sum, ZarnAssignOps, ZarnBitOps};

#[derive(Clone, Copy, Neg, Not, ZarnBitOps, ZarnAssignOps, Sum, Product)]
struct Wrap<T>(T);

#[derive(Not)]
struct Meters(f64);

fn main() {
    let _ = -Wrap(true);
    let _ = Wrap(1.5f64) << 1u32;
    let _ = Wrap(1u8) << 1.5f64;
    let mut s = Wrap('s');
    s += Wrap('t');
    let _: Wrap<char> = [Wrap('a')].iter().sum();
    let _: Wrap<bool> = [Wrap(true)].into_iter().product();
}

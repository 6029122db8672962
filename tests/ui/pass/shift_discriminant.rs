// Discriminants written with shift operators.
use zarn_derive::{FromPrimitive, ToPrimitive};
use zarn_traits::{FromPrimitive, ToPrimitive};

const BASE: isize = 3;

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Flags {
    A = 1 << 4,
    B = BASE << 2,
    C = (1 << 5) >> 1 << 1,
    D = -(1 << 3),
}

fn main() {
    for (v, n) in [
        (Flags::A, 16),
        (Flags::B, 12),
        (Flags::C, 32),
        (Flags::D, -8),
    ] {
        assert_eq!(v as i64, n);
        assert_eq!(v.to_i64(), Some(n));
        assert_eq!(Flags::from_i64(n), Some(v));
    }
}

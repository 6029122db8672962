//! The further traits on every primitive they apply to: each answers as the
//! primitive's own inherent method or constant. Also a compile-time check
//! that every primitive has them.

use zarn_traits::{
    Bounded, CheckedAdd, CheckedDiv, CheckedMul, CheckedNeg, CheckedRem, CheckedShl, CheckedShr,
    CheckedSub, ConstOne, ConstZero, LowerBounded, UpperBounded,
};

/// The bounds, and the constant identities against `Zero` and `One`.
fn bounds_and_constants<T: Bounded + ConstZero + ConstOne + PartialEq + core::fmt::Debug>(
    min: T,
    max: T,
) {
    assert_eq!(<T as Bounded>::min_value(), min);
    assert_eq!(<T as Bounded>::max_value(), max);
    assert_eq!(<T as LowerBounded>::min_value(), min);
    assert_eq!(<T as UpperBounded>::max_value(), max);
    assert!(T::ZERO == T::zero() && T::ONE == T::one(), "ZERO and ONE");
}

#[test]
fn bounds_of_every_primitive() {
    macro_rules! each {
        ($($t:ty),*) => {$(bounds_and_constants::<$t>(<$t>::MIN, <$t>::MAX);)*};
    }
    each!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize, f32, f64);
}

#[test]
fn checked_of_every_integer() {
    macro_rules! each {
        ($($t:ty),*) => {$({
            let values = [<$t>::MIN, <$t>::MIN / 2, 0, 1, 2, <$t>::MAX / 2, <$t>::MAX];
            for a in values {
                for b in values {
                    assert_eq!(CheckedAdd::checked_add(&a, &b), a.checked_add(b));
                    assert_eq!(CheckedSub::checked_sub(&a, &b), a.checked_sub(b));
                    assert_eq!(CheckedMul::checked_mul(&a, &b), a.checked_mul(b));
                    assert_eq!(CheckedDiv::checked_div(&a, &b), a.checked_div(b));
                    assert_eq!(CheckedRem::checked_rem(&a, &b), a.checked_rem(b));
                }
                assert_eq!(CheckedNeg::checked_neg(&a), a.checked_neg());
                for n in [0, 1, <$t>::BITS - 1, <$t>::BITS, <$t>::BITS + 1, u32::MAX] {
                    assert_eq!(CheckedShl::checked_shl(&a, n), a.checked_shl(n));
                    assert_eq!(CheckedShr::checked_shr(&a, n), a.checked_shr(n));
                }
            }
        })*};
    }
    each!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
}

//! The further traits on every primitive they apply to: each answers as the
//! primitive's own inherent method or constant. Also a compile-time check
//! that every primitive has them.

use zarn_traits::{
    Bounded, CheckedAdd, CheckedDiv, CheckedMul, CheckedNeg, CheckedRem, CheckedShl, CheckedShr,
    CheckedSub, ConstOne, ConstZero, LowerBounded, UpperBounded,
};
use zarn_traits::{
    CheckedEuclid, Euclid, OverflowingAdd, OverflowingMul, OverflowingSub, Saturating,
    SaturatingAdd, SaturatingMul, SaturatingSub, WrappingAdd, WrappingMul, WrappingNeg,
    WrappingShl, WrappingShr, WrappingSub,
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

#[test]
fn wrapping_saturating_overflowing_and_euclid_of_every_integer() {
    macro_rules! each {
        ($($t:ty),*) => {$({
            let values = [<$t>::MIN, <$t>::MIN / 2, 0, 1, 2, <$t>::MAX / 2, <$t>::MAX];
            for a in values {
                for b in values {
                    assert_eq!(WrappingAdd::wrapping_add(&a, &b), a.wrapping_add(b));
                    assert_eq!(WrappingSub::wrapping_sub(&a, &b), a.wrapping_sub(b));
                    assert_eq!(WrappingMul::wrapping_mul(&a, &b), a.wrapping_mul(b));
                    assert_eq!(SaturatingAdd::saturating_add(&a, &b), a.saturating_add(b));
                    assert_eq!(SaturatingSub::saturating_sub(&a, &b), a.saturating_sub(b));
                    assert_eq!(SaturatingMul::saturating_mul(&a, &b), a.saturating_mul(b));
                    assert_eq!(Saturating::saturating_add(a, b), a.saturating_add(b));
                    assert_eq!(Saturating::saturating_sub(a, b), a.saturating_sub(b));
                    assert_eq!(OverflowingAdd::overflowing_add(&a, &b), a.overflowing_add(b));
                    assert_eq!(OverflowingSub::overflowing_sub(&a, &b), a.overflowing_sub(b));
                    assert_eq!(OverflowingMul::overflowing_mul(&a, &b), a.overflowing_mul(b));
                    let q = CheckedEuclid::checked_div_euclid(&a, &b);
                    assert_eq!(q, a.checked_div_euclid(b));
                    assert_eq!(CheckedEuclid::checked_rem_euclid(&a, &b), a.checked_rem_euclid(b));
                    if q.is_some() {
                        assert_eq!(Euclid::div_euclid(&a, &b), a.div_euclid(b));
                        assert_eq!(Euclid::rem_euclid(&a, &b), a.rem_euclid(b));
                    }
                }
                assert_eq!(WrappingNeg::wrapping_neg(&a), a.wrapping_neg());
                for n in [0, 1, <$t>::BITS - 1, <$t>::BITS, <$t>::BITS + 1, u32::MAX] {
                    assert_eq!(WrappingShl::wrapping_shl(&a, n), a.wrapping_shl(n));
                    assert_eq!(WrappingShr::wrapping_shr(&a, n), a.wrapping_shr(n));
                }
            }
        })*};
    }
    each!(i8, i16, i32, i64, i128, isize, u8, u16, u32, u64, u128, usize);
}

#[test]
fn euclid_of_the_floats() {
    let values = [-7.5f64, -2.0, -0.0, 0.0, 2.0, 7.5, f64::INFINITY, f64::NAN];
    for a in values {
        for b in values {
            assert_eq!(
                Euclid::div_euclid(&a, &b).to_bits(),
                a.div_euclid(b).to_bits()
            );
            assert_eq!(
                Euclid::rem_euclid(&(a as f32), &(b as f32)).to_bits(),
                (a as f32).rem_euclid(b as f32).to_bits()
            );
        }
    }
}

#[test]
fn inverse_fused_multiply_add_and_powers() {
    use zarn_traits::{Inv, MulAdd, MulAddAssign, Pow};
    for x in [-2.0f64, -0.0, 0.0, 0.5, 3.0, f64::INFINITY, f64::NAN] {
        assert_eq!(Inv::inv(x).to_bits(), (1.0 / x).to_bits());
        assert_eq!(Inv::inv(x as f32).to_bits(), (1.0 / x as f32).to_bits());
        assert_eq!(
            MulAdd::mul_add(x, 3.0, -1.0).to_bits(),
            x.mul_add(3.0, -1.0).to_bits()
        );
        let mut y = x;
        y.mul_add_assign(3.0, -1.0);
        assert_eq!(y.to_bits(), x.mul_add(3.0, -1.0).to_bits());
        assert_eq!(Pow::pow(x, 3i8).to_bits(), x.powi(3).to_bits());
        assert_eq!(Pow::pow(x, 2u16).to_bits(), x.powi(2).to_bits());
        assert_eq!(Pow::pow(x, 0.5f32).to_bits(), x.powf(0.5).to_bits());
        assert_eq!(Pow::pow(x, -1.5f64).to_bits(), x.powf(-1.5).to_bits());
    }
    assert_eq!(MulAdd::mul_add(7u8, 3, 4), 25);
    let mut n = -7i64;
    n.mul_add_assign(3, 1);
    assert_eq!(n, -20);
    assert_eq!(Pow::pow(3u32, 4u8), 81);
    assert_eq!(Pow::pow(-2i128, 127u32), i128::MIN);
}

#[test]
fn casts_are_the_languages() {
    use zarn_traits::AsPrimitive;
    let x: u8 = AsPrimitive::<u8>::as_(300i32);
    assert_eq!(x, 44);
    let y: i32 = AsPrimitive::<i32>::as_(f64::NAN);
    assert_eq!(y, 0);
    let z: u16 = AsPrimitive::<u16>::as_(-1.5f32);
    assert_eq!(z, 0);
    let w: f32 = AsPrimitive::<f32>::as_(u128::MAX);
    assert_eq!(w, u128::MAX as f32);
}

#[test]
fn float_constants() {
    use zarn_traits::FloatConst;
    assert_eq!(<f64 as FloatConst>::PI(), core::f64::consts::PI);
    assert_eq!(<f32 as FloatConst>::LOG2_10(), core::f32::consts::LOG2_10);
    assert_eq!(<f64 as FloatConst>::TAU(), 2.0 * core::f64::consts::PI);
}

#[test]
fn prim_int_shifts_of_the_other_signedness() {
    use zarn_traits::PrimInt;
    assert_eq!(PrimInt::signed_shr(0x80u8, 7), 0xff);
    assert_eq!(PrimInt::unsigned_shr(-128i8, 7), 1);
    assert_eq!(PrimInt::signed_shl(1u32, 31), 1 << 31);
    assert_eq!(PrimInt::unsigned_shl(-1i16, 15), i16::MIN);
    assert_eq!(PrimInt::leading_ones(0xf0u8), 4);
    assert_eq!(PrimInt::trailing_ones(-1i64), 64);
    assert_eq!(PrimInt::reverse_bits(1u128), 1 << 127);
    assert_eq!(PrimInt::pow(-3i32, 3), -27);
    assert_eq!(<u32 as PrimInt>::from_be(u32::to_be(7)), 7);
}

#[test]
fn float_core_and_real_answer_as_float() {
    use zarn_traits::{Float, FloatCore, Real};
    for x in [-2.5f64, -0.0, 0.0, 0.5, 1e300, f64::INFINITY, f64::NAN] {
        assert_eq!(FloatCore::floor(x).to_bits(), Float::floor(x).to_bits());
        assert_eq!(FloatCore::recip(x).to_bits(), Float::recip(x).to_bits());
        assert_eq!(FloatCore::integer_decode(x), Float::integer_decode(x));
        assert_eq!(Real::sqrt(x).to_bits(), Float::sqrt(x).to_bits());
        assert_eq!(
            Real::atan2(x, 1.0).to_bits(),
            Float::atan2(x, 1.0).to_bits()
        );
        let f = x as f32;
        assert_eq!(
            FloatCore::max(f, 1.0).to_bits(),
            Float::max(f, 1.0).to_bits()
        );
        assert_eq!(
            Real::abs_sub(f, 1.0).to_bits(),
            Float::abs_sub(f, 1.0).to_bits()
        );
    }
}

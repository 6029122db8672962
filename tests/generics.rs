//! Generic items as users write them: lifetimes, const parameters, defaults,
//! bounds and where clauses of every form, items made by declarative macros,
//! the trait crate under another name. Every derived impl carries the item's
//! generics and holds wherever the field's type has the trait.

#![deny(warnings, unused_qualifications, trivial_numeric_casts)]

extern crate zarn_traits as other_traits;

use std::ops::{Add, Neg};

use zarn_derive::{
    Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, ZarnOps, Zero,
};
use zarn_traits::{Float, FromPrimitive, One, Signed, ToPrimitive, Unsigned, Zarn, ZarnCast, Zero};

fn is_unsigned<T: Unsigned>() {}

// ---------------------------------------------------------------------------
// A lifetime: the field's type implements the trait by hand.

#[derive(Clone, Copy)]
struct Raw<'a>(&'a u32);

impl ToPrimitive for Raw<'_> {
    fn to_i64(&self) -> Option<i64> {
        Some((*self.0).into())
    }
    fn to_u64(&self) -> Option<u64> {
        let n: u64 = (*self.0).into();
        Some(n + 1000)
    }
}

#[derive(Clone, Copy, ToPrimitive)]
struct Ref<'a>(Raw<'a>);

#[test]
fn lifetime_parameter() {
    let n = 300;
    let r = Ref(Raw(&n));
    assert_eq!(r.to_i64(), Some(300));
    // The hand-written `to_u64`, not the trait's default over `to_i64`.
    assert_eq!(r.to_u64(), Some(1300));
    // The trait's defaults for the other methods, reached through Raw's impl.
    assert_eq!(r.to_u8(), None);
    assert_eq!(r.to_i16(), Some(300));
}

// ---------------------------------------------------------------------------
// A const parameter, alone and before a type parameter.

/// Fixed point with `FRAC` fractional bits: the parameter only types it.
#[derive(Debug, Clone, Copy, PartialEq, Zero, ZarnOps, ToPrimitive)]
struct Fixed<const FRAC: u32>(i32);

impl<const FRAC: u32> Fixed<FRAC> {
    fn from_int(n: i32) -> Self {
        Fixed(n << FRAC)
    }
}

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, ZarnOps)]
struct Grid<const N: usize, T>(T);

#[test]
fn const_parameters() {
    let a = Fixed::<8>::from_int(3);
    let b = Fixed::<8>::from_int(4);
    assert_eq!(a + b, Fixed::from_int(7));
    assert_eq!(b - a, Fixed(256));
    assert_eq!(a * b, Fixed(3 * 256 * 4 * 256));
    assert_eq!(b / Fixed(2), Fixed(512));
    assert_eq!(Fixed::<8>(7) % Fixed(4), Fixed(3));
    assert!(Fixed::<8>::zero().is_zero());
    assert!(!a.is_zero());
    assert_eq!(a.to_i64(), Some(768));
    assert_eq!(Fixed::<0>(-1).to_u32(), None);

    assert_eq!(Grid::<3, f32>::one() + Grid::one(), Grid(2.0));
    assert_eq!(Grid::<3, u8>(200) - Grid(1), Grid(199));
    assert!(Grid::<0, i64>::zero().is_zero());
}

// ---------------------------------------------------------------------------
// A plain generic newtype deriving the whole stack. `One::is_one` asks
// `PartialEq` of the field's type, which the impl bounds.

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    FromPrimitive,
    ToPrimitive,
    ZarnCast,
    Zero,
    One,
    Zarn,
    ZarnOps,
    Signed,
    Float,
)]
struct Wrap<T>(T);

impl<T: Neg<Output = T>> Neg for Wrap<T> {
    type Output = Self;
    fn neg(self) -> Self {
        Wrap(-self.0)
    }
}

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct WrapInt<T>(T);

#[test]
fn generic_newtype_with_the_whole_stack() {
    assert!(Wrap::<f64>::one().is_one());
    assert!(!Wrap(1.5f32).is_one());
    assert!(WrapInt(1u8).is_one() && !WrapInt(2u64).is_one());
    is_unsigned::<WrapInt<u16>>();
    // The trait's defaults of `set_zero` and `set_one` rebuild the value.
    let mut w = Wrap(7.0f64);
    w.set_one();
    assert_eq!(w, Wrap(1.0));
    w.set_zero();
    assert_eq!(w, Wrap(0.0));
    let mut n = WrapInt(9i32);
    n.set_one();
    assert_eq!(n, WrapInt(1));
    // Float's provided methods answer as the field's own.
    assert_eq!(Float::clamp(Wrap(5.0f64), Wrap(-1.0), Wrap(1.0)), Wrap(1.0));
    assert!(Float::clamp(Wrap(f32::NAN), Wrap(0.0), Wrap(1.0)).is_nan());
    assert_eq!(
        Float::copysign(Wrap(2.0f64), Wrap(-0.0)).0.to_bits(),
        (-2.0f64).to_bits()
    );
    assert_eq!(
        Float::copysign(Wrap(f64::NAN), Wrap(-1.0)).0.to_bits(),
        f64::NAN.copysign(-1.0).to_bits()
    );
    assert!(Wrap(f64::MIN_POSITIVE / 2.0).is_subnormal());
    assert!(!Wrap(f32::MIN_POSITIVE).is_subnormal() && !Wrap(0.0f32).is_subnormal());
    assert_eq!(Wrap::<f32>::from_str_radix("-1.5", 10), Ok(Wrap(-1.5)));
    assert_eq!(Signed::abs(&Wrap(-3.0f64)), Wrap(3.0));
    assert_eq!(<Wrap<f64> as ZarnCast>::from(3u8), Some(Wrap(3.0)));
    assert_eq!(Wrap(2.5f64).to_i8(), Some(2));
    assert_eq!(Wrap::<f32>::from_i64(-4), Some(Wrap(-4.0)));
}

// ---------------------------------------------------------------------------
// A type parameter with a default.

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, Zero, One, ZarnOps)]
struct Q<T = f64>(T);

#[test]
fn default_type_parameter() {
    let q: Q = Q::from_u8(3).unwrap();
    assert_eq!(q, Q(3.0));
    assert_eq!(q * Q(0.5), Q(1.5));
    assert_eq!(Q::<u8>::from_u32(300), None);
    assert_eq!(Q::<u8>::from_i64(255), Some(Q(255)));
    assert_eq!(Q(2.5f32).to_i64(), Some(2));
    assert!(<Q>::one().is_one());
}

// ---------------------------------------------------------------------------
// Every bound form and where predicate the language allows on an item.

/// What a scaled quantity is counted in.
trait Scaled {
    type Unit;
}

impl Scaled for u32 {
    type Unit = u8;
}

/// Two borrowed values of an unsized-capable type; converts their sum.
struct Pair<'a, 'b, T: ?Sized>(&'a T, &'b T);

impl<T: ?Sized + AsRef<str>> ToPrimitive for Pair<'_, '_, T> {
    fn to_i64(&self) -> Option<i64> {
        let a: i64 = self.0.as_ref().parse().ok()?;
        let b: i64 = self.1.as_ref().parse().ok()?;
        a.checked_add(b)
    }
    fn to_u64(&self) -> Option<u64> {
        self.to_i64()?.try_into().ok()
    }
}

#[derive(ToPrimitive)]
struct Sum<'a, 'b: 'a, T: ?Sized + AsRef<str> + 'a, const N: usize = { 1 + 2 }>(Pair<'a, 'b, T>)
where
    for<'c> &'c T: PartialEq;

#[derive(Debug, Clone, Copy, PartialEq, Zero, One, Zarn, ZarnOps, Unsigned)]
struct Scale<U: Copy + Scaled<Unit = u8>>(U)
where
    U::Unit: Copy,
    for<'c> &'c U: Add<&'c U, Output = U>,
    U: Default;

#[test]
fn every_bound_form() {
    let s: Sum<'_, '_, str> = Sum(Pair("40", "2"));
    assert_eq!(s.to_i64(), Some(42));
    assert_eq!(Sum::<str, 7>(Pair("-1", "0")).to_u64(), None);

    let one = Scale::<u32>::one();
    assert_eq!(one + one, Scale(2));
    assert_eq!(Scale::<u32>::from_str_radix("z", 36), Ok(Scale(35)));
    is_unsigned::<Scale<u32>>();
}

// ---------------------------------------------------------------------------
// Items made by declarative macros: the field's type, a bound and a default
// arrive as `None`-delimited groups, a lifetime and identifiers as they are.

macro_rules! quantity {
    ($(#[$m:meta])* $name:ident<$t:ident: $bound:path = $default:ty>($inner:ty)) => {
        $(#[$m])*
        struct $name<$t: $bound = $default>($inner);
    };
}

macro_rules! borrowed {
    ($(#[$m:meta])* $name:ident<$l:lifetime>($inner:ty) where $bounded:ty: $bound:path) => {
        $(#[$m])*
        struct $name<$l>($inner) where $bounded: $bound;
    };
}

quantity! {
    #[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive, ZarnCast, Zero, ZarnOps)]
    Volts<T: Copy = f32>(T)
}

borrowed! {
    #[derive(ToPrimitive)]
    Lent<'a>(Raw<'a>) where Raw<'a>: Copy
}

#[test]
fn items_from_declarative_macros() {
    let v: Volts = Volts::from_i8(-3).unwrap();
    assert_eq!(v + Volts(0.5), Volts(-2.5));
    assert_eq!(<Volts<u8> as ZarnCast>::from(2.9f64), Some(Volts(2)));
    assert_eq!(Volts(7u16).to_u8(), Some(7));
    assert!(Volts::<i32>::zero().is_zero());
    let n = 9;
    assert_eq!(Lent(Raw(&n)).to_i64(), Some(9));
}

// ---------------------------------------------------------------------------
// Enums may carry const parameters; their impls carry them too.

#[derive(Debug, Clone, Copy, PartialEq, FromPrimitive, ToPrimitive)]
enum Mode<const N: usize> {
    Off,
    On = 5,
}

#[test]
fn enum_with_a_const_parameter() {
    assert_eq!(Mode::<2>::from_i64(5), Some(Mode::On));
    assert_eq!(Mode::<2>::from_u64(1), None);
    assert_eq!(Mode::<0>::Off.to_u8(), Some(0));
}

// ---------------------------------------------------------------------------
// The trait crate under another name, and ZarnCast's own type parameter
// where the item's is called `T` or a type named `T` is the field.

#[derive(Debug, Clone, Copy, PartialEq, ToPrimitive, ZarnCast, Zero, One, ZarnOps)]
#[zarn_traits = "other_traits"]
struct Renamed<T>(T);

mod alias {
    pub type T = u16;

    #[derive(Debug, Clone, Copy, PartialEq, zarn_derive::ToPrimitive, zarn_derive::ZarnCast)]
    pub struct Short(pub T);
}

#[test]
fn renamed_crate_and_cast_parameter() {
    assert_eq!(<Renamed<i8> as ZarnCast>::from(-5i64), Some(Renamed(-5)));
    assert_eq!(<Renamed<i8> as ZarnCast>::from(500i64), None);
    assert_eq!(Renamed::<f64>::one() + Renamed::zero(), Renamed(1.0));
    assert_eq!(<alias::Short as ZarnCast>::from(70000u32), None);
    assert_eq!(
        <alias::Short as ZarnCast>::from(7.5f32),
        Some(alias::Short(7))
    );
}

// ---------------------------------------------------------------------------
// The supertraits' impls as the user bounds them: a plain generic newtype
// and one with a marker take the same `Neg`, which asks more of `T` than
// the derives' bound on the field gives.

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    zarn_derive::Signed,
    zarn_derive::Float,
    ZarnCast,
    ToPrimitive,
    Zero,
    One,
    Zarn,
    ZarnOps,
)]
struct Plain<T>(T);

impl<T: Copy + Neg<Output = T>> Neg for Plain<T> {
    type Output = Self;
    fn neg(self) -> Self {
        Plain(-self.0)
    }
}

#[derive(
    Debug,
    Clone,
    Copy,
    PartialEq,
    PartialOrd,
    zarn_derive::Signed,
    zarn_derive::Float,
    ZarnCast,
    ToPrimitive,
    Zero,
    One,
    Zarn,
    ZarnOps,
)]
struct Marked<T, U>(T, std::marker::PhantomData<U>);

impl<T: Copy + Neg<Output = T>, U> Neg for Marked<T, U> {
    type Output = Self;
    fn neg(self) -> Self {
        Marked(-self.0, std::marker::PhantomData)
    }
}

#[test]
fn supertraits_bounded_by_the_user_with_or_without_a_marker() {
    use zarn_traits::{Float, Signed};
    assert_eq!(Plain(-2.5f64).abs(), Plain(2.5));
    assert_eq!(Plain(9.0f32).sqrt(), Plain(3.0));
    let m: Marked<f64, u8> = Marked(-4.0, std::marker::PhantomData);
    assert_eq!(m.abs().sqrt(), Marked(2.0, std::marker::PhantomData));
    assert!(Plain(-1i32).is_negative());
}

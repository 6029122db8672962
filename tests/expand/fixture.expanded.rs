#![feature(prelude_import)]
//! What the derives expand to in a real crate, through the compiler. It
//! derives nothing from std (equality is written by hand), so that the
//! expected expansion holds only what zarn-derive generates.
extern crate std;
#[prelude_import]
use std::prelude::rust_2021::*;
extern crate zarn_traits as other_traits;
// The default alias given explicitly: the impl comes back bare and names it.
extern crate zarn_traits as _zarn_traits;

use zarn_derive::{
    AsPrimitive, Bounded, CheckedAdd, CheckedNeg, ConstZero, MulAddAssign,
    OverflowingAdd, Pow,
};
use zarn_derive::{
    FromPrimitive, One, ToPrimitive, Unsigned, Zarn, ZarnOps, Zero,
};
use zarn_derive::{Neg, Not, Product, Sum, ZarnAssignOps, ZarnBitOps};

pub struct Celsius(u32);
#[automatically_derived]
impl ::zarn_traits::Zero for Celsius {
    #[inline]
    fn zero() -> Self { Celsius(<u32 as ::zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as ::zarn_traits::Zero>::is_zero(&self.0)
    }
}
#[automatically_derived]
impl ::zarn_traits::One for Celsius {
    #[inline]
    fn one() -> Self { Celsius(<u32 as ::zarn_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as ::zarn_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl ::zarn_traits::Zarn for Celsius {
    type FromStrRadixErr = <u32 as ::zarn_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as ::zarn_traits::Zarn>::from_str_radix(s, radix).map(Celsius)
    }
}
#[automatically_derived]
impl ::core::ops::Add for Celsius {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Celsius {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Celsius {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Div for Celsius {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Celsius {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Celsius(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[automatically_derived]
impl ::zarn_traits::Unsigned for Celsius { }

#[zarn_traits = "other_traits"]
pub struct Explicit(u32);
#[automatically_derived]
impl other_traits::Zero for Explicit {
    #[inline]
    fn zero() -> Self { Explicit(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
#[automatically_derived]
impl other_traits::One for Explicit {
    #[inline]
    fn one() -> Self { Explicit(<u32 as other_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as other_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl other_traits::Zarn for Explicit {
    type FromStrRadixErr = <u32 as other_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as other_traits::Zarn>::from_str_radix(s, radix).map(Explicit)
    }
}
#[automatically_derived]
impl ::core::ops::Add for Explicit {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Explicit {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Explicit {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Div for Explicit {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Explicit {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Explicit(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[automatically_derived]
impl other_traits::Unsigned for Explicit { }

#[zarn_traits = r"other_traits"]
#[zarn_traits = "ignored"]
pub struct Raw(u32);
#[automatically_derived]
impl other_traits::Unsigned for Raw { }
#[automatically_derived]
impl other_traits::Zero for Raw {
    #[inline]
    fn zero() -> Self { Raw(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
#[automatically_derived]
impl other_traits::One for Raw {
    #[inline]
    fn one() -> Self { Raw(<u32 as other_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as other_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl other_traits::Zarn for Raw {
    type FromStrRadixErr = <u32 as other_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as other_traits::Zarn>::from_str_radix(s, radix).map(Raw)
    }
}
#[automatically_derived]
impl ::core::ops::Add for Raw {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Raw {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Raw {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Div for Raw {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Raw {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Raw(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

#[zarn_traits = "_zarn_traits"]
pub struct Alias(u32);
#[automatically_derived]
impl _zarn_traits::Zero for Alias {
    #[inline]
    fn zero() -> Self { Alias(<u32 as _zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as _zarn_traits::Zero>::is_zero(&self.0)
    }
}
#[automatically_derived]
impl _zarn_traits::One for Alias {
    #[inline]
    fn one() -> Self { Alias(<u32 as _zarn_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <u32 as _zarn_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl _zarn_traits::Zarn for Alias {
    type FromStrRadixErr = <u32 as _zarn_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <u32 as _zarn_traits::Zarn>::from_str_radix(s, radix).map(Alias)
    }
}
#[automatically_derived]
impl ::core::ops::Add for Alias {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Alias {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Alias {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Div for Alias {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Alias {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Alias(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[automatically_derived]
impl _zarn_traits::Unsigned for Alias { }

/// Equality by hand, which `Zarn` needs: a derive of std's would bring the
/// toolchain's own output into the expected expansion.
macro_rules! newtype_eq {
    ($($name:ident),*) =>
    {
        $(impl PartialEq for $name
        { fn eq(&self, other: &Self) -> bool { self.0 == other.0 } })*
    };
}
impl PartialEq for Celsius {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}
impl PartialEq for Explicit {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}
impl PartialEq for Raw {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}
impl PartialEq for Alias {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}


pub enum Shade { Red = -1, Green, }
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Shade {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                -1 => Shade::Red,
                0 => Shade::Green,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <i64 as
                    ::zarn_traits::FromPrimitive>::from_u64(n).and_then(<Self as
                ::zarn_traits::FromPrimitive>::from_i64)
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Shade {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        ::core::option::Option::Some(match *self {
                Shade::Red => -1,
                Shade::Green => 0,
            })
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_i64(self).and_then(|x|
                <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
    }
}

pub enum Never {}
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Never {
    #[inline]
    fn from_i64(_: i64) -> ::core::option::Option<Self> {
        { ::core::option::Option::None }
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <Self as ::zarn_traits::FromPrimitive>::from_i64(n as i64)
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Never {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> { match *self {} }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_i64(self).and_then(|x|
                <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
    }
}

/// No discriminant fits an unsigned type: those methods answer `None`.
pub enum Depth { Shallow = -1, Deep = -300, }
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Depth {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                -1 => Depth::Shallow,
                -300 => Depth::Deep,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(_: u64) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
    #[inline]
    fn from_usize(_: usize) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
    #[inline]
    fn from_u8(_: u8) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
    #[inline]
    fn from_u16(_: u16) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
    #[inline]
    fn from_u32(_: u32) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
    #[inline]
    fn from_u128(_: u128) -> ::core::option::Option<Self> {
        ::core::option::Option::None
    }
}

/// Neither literal is a byte, and the derive does not read `1 << 20`:
/// `from_u8` asks a constant whether it is one.
#[repr(i32)]
pub enum Offset { Page = 0x1000, Far = 1 << 20, }
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Offset {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        const D1: i64 = Offset::Far as i64;
        ::core::option::Option::Some(match n {
                4096 => Offset::Page,
                D1 => Offset::Far,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <i64 as
                    ::zarn_traits::FromPrimitive>::from_u64(n).and_then(<Self as
                ::zarn_traits::FromPrimitive>::from_i64)
    }
    #[inline]
    fn from_u8(n: u8) -> ::core::option::Option<Self> {
        const VALUES: [i64; 1] = [Offset::Far as i64];
        const FITS: bool =
            {
                let mut n = 0;
                loop {
                    if n == 1 { break false; }
                    if VALUES[n] as u8 as i64 == VALUES[n] { break true; }
                    n += 1;
                }
            };
        if FITS {
            <Self as ::zarn_traits::FromPrimitive>::from_i64(n as i64)
        } else { ::core::option::Option::None }
    }
}

/// Inherent methods named like the trait's: `to_u64` and `from_u64` still
/// reach the trait's own, through `<Self as ...>`.
pub enum Captured { Left, Right, }
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Captured {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                0 => Captured::Left,
                1 => Captured::Right,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <Self as ::zarn_traits::FromPrimitive>::from_i64(n as i64)
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Captured {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        ::core::option::Option::Some(match *self {
                Captured::Left => 0,
                Captured::Right => 1,
            })
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_i64(self).and_then(|x|
                <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
    }
}

impl Captured {
    pub fn to_i64(&self) -> i64 { 7 }
    pub fn from_i64(_: i64) -> Self { Captured::Left }
}

/// Deprecated items and variants: each impl allows the lint, and only here.
#[deprecated]
pub struct Old(u32);
#[allow(deprecated)]
#[automatically_derived]
impl ::zarn_traits::Zero for Old {
    #[inline]
    fn zero() -> Self { Old(<u32 as ::zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as ::zarn_traits::Zero>::is_zero(&self.0)
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Add for Old {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Sub for Old {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Mul for Old {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Div for Old {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Rem for Old {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Old(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

#[deprecated = "use Celsius"]
#[zarn_traits = "other_traits"]
pub struct OldExplicit(u32);
#[allow(deprecated)]
#[automatically_derived]
impl other_traits::Zero for OldExplicit {
    #[inline]
    fn zero() -> Self { OldExplicit(<u32 as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as other_traits::Zero>::is_zero(&self.0)
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Add for OldExplicit {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Sub for OldExplicit {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Mul for OldExplicit {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Div for OldExplicit {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Rem for OldExplicit {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        OldExplicit(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

pub enum Phase {
    Solid,

    #[deprecated(note = "no longer measured")]
    Plasma,
}
#[allow(deprecated)]
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Phase {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                0 => Phase::Solid,
                1 => Phase::Plasma,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <Self as ::zarn_traits::FromPrimitive>::from_i64(n as i64)
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Phase {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        ::core::option::Option::Some(match *self {
                Phase::Solid => 0,
                Phase::Plasma => 1,
            })
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_i64(self).and_then(|x|
                <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
    }
}

// Generic items: the impls carry the parameters without defaults, name the
// item with its arguments, and bound what they need of the field's type.
pub struct Count<T: Copy>(T) where T: Default;
#[automatically_derived]
impl<T: Copy> ::zarn_traits::Zero for Count<T> where T: Default,
    T: ::zarn_traits::Zero, Self: ::core::ops::Add<Output = Self> {
    #[inline]
    fn zero() -> Self { Count(<T as ::zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool { <T as ::zarn_traits::Zero>::is_zero(&self.0) }
}
#[automatically_derived]
impl<T: Copy> ::zarn_traits::One for Count<T> where T: Default,
    T: ::zarn_traits::One + ::core::cmp::PartialEq,
    Self: ::core::ops::Mul<Output = Self> {
    #[inline]
    fn one() -> Self { Count(<T as ::zarn_traits::One>::one()) }
    #[inline]
    fn is_one(&self) -> bool { <T as ::zarn_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl<T: Copy> ::zarn_traits::Zarn for Count<T> where T: Default,
    T: ::zarn_traits::Zarn, Self: ::core::cmp::PartialEq +
    ::zarn_traits::Zero + ::zarn_traits::One +
    ::core::ops::Add<Output = Self> + ::core::ops::Sub<Output = Self> +
    ::core::ops::Mul<Output = Self> + ::core::ops::Div<Output = Self> +
    ::core::ops::Rem<Output = Self> {
    type FromStrRadixErr = <T as ::zarn_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <T as ::zarn_traits::Zarn>::from_str_radix(s, radix).map(Count)
    }
}
#[automatically_derived]
impl<T: Copy> ::core::ops::Add for Count<T> where T: Default,
    T: ::core::ops::Add<Output = T> {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Count(<T as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl<T: Copy> ::core::ops::Sub for Count<T> where T: Default,
    T: ::core::ops::Sub<Output = T> {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Count(<T as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl<T: Copy> ::core::ops::Mul for Count<T> where T: Default,
    T: ::core::ops::Mul<Output = T> {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Count(<T as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl<T: Copy> ::core::ops::Div for Count<T> where T: Default,
    T: ::core::ops::Div<Output = T> {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Count(<T as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl<T: Copy> ::core::ops::Rem for Count<T> where T: Default,
    T: ::core::ops::Rem<Output = T> {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Count(<T as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[automatically_derived]
impl<T: Copy> ::zarn_traits::Unsigned for Count<T> where T: Default,
    T: ::zarn_traits::Unsigned, Self: ::zarn_traits::Zarn {
}

impl<T: Copy + PartialEq> PartialEq for Count<T> where T: Default {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}

pub struct Meters<T = f64>(T);
#[automatically_derived]
impl<T> ::zarn_traits::FromPrimitive for Meters<T> where
    T: ::zarn_traits::FromPrimitive {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_i64(n).map(Meters)
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_u64(n).map(Meters)
    }
    #[inline]
    fn from_isize(n: isize) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_isize(n).map(Meters)
    }
    #[inline]
    fn from_i8(n: i8) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_i8(n).map(Meters)
    }
    #[inline]
    fn from_i16(n: i16) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_i16(n).map(Meters)
    }
    #[inline]
    fn from_i32(n: i32) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_i32(n).map(Meters)
    }
    #[inline]
    fn from_i128(n: i128) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_i128(n).map(Meters)
    }
    #[inline]
    fn from_usize(n: usize) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_usize(n).map(Meters)
    }
    #[inline]
    fn from_u8(n: u8) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_u8(n).map(Meters)
    }
    #[inline]
    fn from_u16(n: u16) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_u16(n).map(Meters)
    }
    #[inline]
    fn from_u32(n: u32) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_u32(n).map(Meters)
    }
    #[inline]
    fn from_u128(n: u128) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_u128(n).map(Meters)
    }
    #[inline]
    fn from_f32(n: f32) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_f32(n).map(Meters)
    }
    #[inline]
    fn from_f64(n: f64) -> ::core::option::Option<Self> {
        <T as ::zarn_traits::FromPrimitive>::from_f64(n).map(Meters)
    }
}
#[automatically_derived]
impl<T> ::zarn_traits::ToPrimitive for Meters<T> where
    T: ::zarn_traits::ToPrimitive {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        <T as ::zarn_traits::ToPrimitive>::to_i64(&self.0)
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <T as ::zarn_traits::ToPrimitive>::to_u64(&self.0)
    }
    #[inline]
    fn to_isize(&self) -> ::core::option::Option<isize> {
        <T as ::zarn_traits::ToPrimitive>::to_isize(&self.0)
    }
    #[inline]
    fn to_i8(&self) -> ::core::option::Option<i8> {
        <T as ::zarn_traits::ToPrimitive>::to_i8(&self.0)
    }
    #[inline]
    fn to_i16(&self) -> ::core::option::Option<i16> {
        <T as ::zarn_traits::ToPrimitive>::to_i16(&self.0)
    }
    #[inline]
    fn to_i32(&self) -> ::core::option::Option<i32> {
        <T as ::zarn_traits::ToPrimitive>::to_i32(&self.0)
    }
    #[inline]
    fn to_i128(&self) -> ::core::option::Option<i128> {
        <T as ::zarn_traits::ToPrimitive>::to_i128(&self.0)
    }
    #[inline]
    fn to_usize(&self) -> ::core::option::Option<usize> {
        <T as ::zarn_traits::ToPrimitive>::to_usize(&self.0)
    }
    #[inline]
    fn to_u8(&self) -> ::core::option::Option<u8> {
        <T as ::zarn_traits::ToPrimitive>::to_u8(&self.0)
    }
    #[inline]
    fn to_u16(&self) -> ::core::option::Option<u16> {
        <T as ::zarn_traits::ToPrimitive>::to_u16(&self.0)
    }
    #[inline]
    fn to_u32(&self) -> ::core::option::Option<u32> {
        <T as ::zarn_traits::ToPrimitive>::to_u32(&self.0)
    }
    #[inline]
    fn to_u128(&self) -> ::core::option::Option<u128> {
        <T as ::zarn_traits::ToPrimitive>::to_u128(&self.0)
    }
    #[inline]
    fn to_f32(&self) -> ::core::option::Option<f32> {
        <T as ::zarn_traits::ToPrimitive>::to_f32(&self.0)
    }
    #[inline]
    fn to_f64(&self) -> ::core::option::Option<f64> {
        <T as ::zarn_traits::ToPrimitive>::to_f64(&self.0)
    }
}
#[automatically_derived]
impl<T> ::zarn_traits::ZarnCast for Meters<T> where
    T: ::zarn_traits::ZarnCast, Self: ::zarn_traits::ToPrimitive {
    #[inline]
    fn from<T1: ::zarn_traits::ToPrimitive>(n: T1)
        -> ::core::option::Option<Self> {
        <T as ::zarn_traits::ZarnCast>::from(n).map(Meters)
    }
}

#[zarn_traits = "other_traits"]
pub struct Fixed<const FRAC : u32, T>(T);
#[automatically_derived]
impl<const FRAC : u32, T> other_traits::Zero for Fixed<FRAC, T> where
    T: other_traits::Zero, Self: ::core::ops::Add<Output = Self> {
    #[inline]
    fn zero() -> Self { Fixed(<T as other_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool { <T as other_traits::Zero>::is_zero(&self.0) }
}
#[automatically_derived]
impl<const FRAC : u32, T> ::core::ops::Add for Fixed<FRAC, T> where
    T: ::core::ops::Add<Output = T> {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Fixed(<T as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl<const FRAC : u32, T> ::core::ops::Sub for Fixed<FRAC, T> where
    T: ::core::ops::Sub<Output = T> {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Fixed(<T as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl<const FRAC : u32, T> ::core::ops::Mul for Fixed<FRAC, T> where
    T: ::core::ops::Mul<Output = T> {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Fixed(<T as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl<const FRAC : u32, T> ::core::ops::Div for Fixed<FRAC, T> where
    T: ::core::ops::Div<Output = T> {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Fixed(<T as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl<const FRAC : u32, T> ::core::ops::Rem for Fixed<FRAC, T> where
    T: ::core::ops::Rem<Output = T> {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Fixed(<T as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

pub struct Borrowed<'a>(&'a u32);

impl zarn_traits::ToPrimitive for Borrowed<'_> {
    fn to_i64(&self) -> Option<i64> { Some((*self.0).into()) }
    fn to_u64(&self) -> Option<u64> { Some((*self.0).into()) }
}

pub struct Ref<'a>(Borrowed<'a>);
#[automatically_derived]
impl<'a> ::zarn_traits::ToPrimitive for Ref<'a> where
    Borrowed<'a>: ::zarn_traits::ToPrimitive {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_i64(&self.0)
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_u64(&self.0)
    }
    #[inline]
    fn to_isize(&self) -> ::core::option::Option<isize> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_isize(&self.0)
    }
    #[inline]
    fn to_i8(&self) -> ::core::option::Option<i8> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_i8(&self.0)
    }
    #[inline]
    fn to_i16(&self) -> ::core::option::Option<i16> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_i16(&self.0)
    }
    #[inline]
    fn to_i32(&self) -> ::core::option::Option<i32> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_i32(&self.0)
    }
    #[inline]
    fn to_i128(&self) -> ::core::option::Option<i128> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_i128(&self.0)
    }
    #[inline]
    fn to_usize(&self) -> ::core::option::Option<usize> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_usize(&self.0)
    }
    #[inline]
    fn to_u8(&self) -> ::core::option::Option<u8> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_u8(&self.0)
    }
    #[inline]
    fn to_u16(&self) -> ::core::option::Option<u16> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_u16(&self.0)
    }
    #[inline]
    fn to_u32(&self) -> ::core::option::Option<u32> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_u32(&self.0)
    }
    #[inline]
    fn to_u128(&self) -> ::core::option::Option<u128> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_u128(&self.0)
    }
    #[inline]
    fn to_f32(&self) -> ::core::option::Option<f32> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_f32(&self.0)
    }
    #[inline]
    fn to_f64(&self) -> ::core::option::Option<f64> {
        <Borrowed<'a> as ::zarn_traits::ToPrimitive>::to_f64(&self.0)
    }
}

pub enum Mode<const N : usize> { Off, On, }
#[automatically_derived]
impl<const N : usize> ::zarn_traits::FromPrimitive for Mode<N> {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                0 => Mode::<N>::Off,
                1 => Mode::<N>::On,
                _ => return ::core::option::Option::None,
            })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <Self as ::zarn_traits::FromPrimitive>::from_i64(n as i64)
    }
}
#[automatically_derived]
impl<const N : usize> ::zarn_traits::ToPrimitive for Mode<N> {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        ::core::option::Option::Some(match *self {
                Mode::<N>::Off => 0,
                Mode::<N>::On => 1,
            })
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_i64(self).and_then(|x|
                <i64 as ::zarn_traits::ToPrimitive>::to_u64(&x))
    }
}

// Newtypes as people write them: a named field, a marker beside the value,
// a packed item, and an item that allows its deprecated field type.
pub struct Named {
    value: u32,
}
#[automatically_derived]
impl ::zarn_traits::Zero for Named {
    #[inline]
    fn zero() -> Self { Self { value: <u32 as ::zarn_traits::Zero>::zero() } }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as ::zarn_traits::Zero>::is_zero(&self.value)
    }
}
#[automatically_derived]
impl ::core::ops::Add for Named {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Self {
            value: <u32 as ::core::ops::Add>::add(self.value, other.value),
        }
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Named {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Self {
            value: <u32 as ::core::ops::Sub>::sub(self.value, other.value),
        }
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Named {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Self {
            value: <u32 as ::core::ops::Mul>::mul(self.value, other.value),
        }
    }
}
#[automatically_derived]
impl ::core::ops::Div for Named {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Self {
            value: <u32 as ::core::ops::Div>::div(self.value, other.value),
        }
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Named {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Self {
            value: <u32 as ::core::ops::Rem>::rem(self.value, other.value),
        }
    }
}
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Named {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_i64(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_u64(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_isize(n: isize) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_isize(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_i8(n: i8) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_i8(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_i16(n: i16) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_i16(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_i32(n: i32) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_i32(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_i128(n: i128) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_i128(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_usize(n: usize) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_usize(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_u8(n: u8) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_u8(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_u16(n: u16) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_u16(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_u32(n: u32) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_u32(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_u128(n: u128) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_u128(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_f32(n: f32) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_f32(n).map(|v|
                Self { value: v })
    }
    #[inline]
    fn from_f64(n: f64) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::FromPrimitive>::from_f64(n).map(|v|
                Self { value: v })
    }
}

pub struct Length<T, U>(T, core::marker::PhantomData<U>);
#[automatically_derived]
impl<T, U> ::zarn_traits::Zero for Length<T, U> where T: ::zarn_traits::Zero,
    Self: ::core::ops::Add<Output = Self> {
    #[inline]
    fn zero() -> Self {
        Self {
            0: <T as ::zarn_traits::Zero>::zero(),
            1: ::core::marker::PhantomData,
        }
    }
    #[inline]
    fn is_zero(&self) -> bool { <T as ::zarn_traits::Zero>::is_zero(&self.0) }
}
#[automatically_derived]
impl<T, U> ::zarn_traits::One for Length<T, U> where T: ::zarn_traits::One +
    ::core::cmp::PartialEq, Self: ::core::ops::Mul<Output = Self> {
    #[inline]
    fn one() -> Self {
        Self {
            0: <T as ::zarn_traits::One>::one(),
            1: ::core::marker::PhantomData,
        }
    }
    #[inline]
    fn is_one(&self) -> bool { <T as ::zarn_traits::One>::is_one(&self.0) }
}
#[automatically_derived]
impl<T, U> ::zarn_traits::Zarn for Length<T, U> where T: ::zarn_traits::Zarn,
    Self: ::core::cmp::PartialEq + ::zarn_traits::Zero + ::zarn_traits::One +
    ::core::ops::Add<Output = Self> + ::core::ops::Sub<Output = Self> +
    ::core::ops::Mul<Output = Self> + ::core::ops::Div<Output = Self> +
    ::core::ops::Rem<Output = Self> {
    type FromStrRadixErr = <T as ::zarn_traits::Zarn>::FromStrRadixErr;
    #[inline]
    fn from_str_radix(s: &str, radix: u32)
        -> ::core::result::Result<Self, Self::FromStrRadixErr> {
        <T as
                    ::zarn_traits::Zarn>::from_str_radix(s,
                radix).map(|v| Self { 0: v, 1: ::core::marker::PhantomData })
    }
}
#[automatically_derived]
impl<T, U> ::core::ops::Add for Length<T, U> where
    T: ::core::ops::Add<Output = T> {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Self {
            0: <T as ::core::ops::Add>::add(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, U> ::core::ops::Sub for Length<T, U> where
    T: ::core::ops::Sub<Output = T> {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Self {
            0: <T as ::core::ops::Sub>::sub(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, U> ::core::ops::Mul for Length<T, U> where
    T: ::core::ops::Mul<Output = T> {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Self {
            0: <T as ::core::ops::Mul>::mul(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, U> ::core::ops::Div for Length<T, U> where
    T: ::core::ops::Div<Output = T> {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Self {
            0: <T as ::core::ops::Div>::div(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, U> ::core::ops::Rem for Length<T, U> where
    T: ::core::ops::Rem<Output = T> {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Self {
            0: <T as ::core::ops::Rem>::rem(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<T, U> ::zarn_traits::Unsigned for Length<T, U> where
    T: ::zarn_traits::Unsigned, Self: ::zarn_traits::Zarn {
}

impl<T: PartialEq, U> PartialEq for Length<T, U> {
    fn eq(&self, other: &Self) -> bool { self.0 == other.0 }
}

#[repr(packed)]
pub struct Packed(u32);
#[automatically_derived]
impl ::zarn_traits::Zero for Packed {
    #[inline]
    fn zero() -> Self { Packed(<u32 as ::zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as ::zarn_traits::Zero>::is_zero(&{ self.0 })
    }
}
#[automatically_derived]
impl ::core::ops::Add for Packed {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Packed(<u32 as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Sub for Packed {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Packed(<u32 as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Mul for Packed {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Packed(<u32 as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Div for Packed {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Packed(<u32 as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::Rem for Packed {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Packed(<u32 as ::core::ops::Rem>::rem(self.0, other.0))
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Packed {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        <u32 as ::zarn_traits::ToPrimitive>::to_i64(&{ self.0 })
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        <u32 as ::zarn_traits::ToPrimitive>::to_u64(&{ self.0 })
    }
    #[inline]
    fn to_isize(&self) -> ::core::option::Option<isize> {
        <u32 as ::zarn_traits::ToPrimitive>::to_isize(&{ self.0 })
    }
    #[inline]
    fn to_i8(&self) -> ::core::option::Option<i8> {
        <u32 as ::zarn_traits::ToPrimitive>::to_i8(&{ self.0 })
    }
    #[inline]
    fn to_i16(&self) -> ::core::option::Option<i16> {
        <u32 as ::zarn_traits::ToPrimitive>::to_i16(&{ self.0 })
    }
    #[inline]
    fn to_i32(&self) -> ::core::option::Option<i32> {
        <u32 as ::zarn_traits::ToPrimitive>::to_i32(&{ self.0 })
    }
    #[inline]
    fn to_i128(&self) -> ::core::option::Option<i128> {
        <u32 as ::zarn_traits::ToPrimitive>::to_i128(&{ self.0 })
    }
    #[inline]
    fn to_usize(&self) -> ::core::option::Option<usize> {
        <u32 as ::zarn_traits::ToPrimitive>::to_usize(&{ self.0 })
    }
    #[inline]
    fn to_u8(&self) -> ::core::option::Option<u8> {
        <u32 as ::zarn_traits::ToPrimitive>::to_u8(&{ self.0 })
    }
    #[inline]
    fn to_u16(&self) -> ::core::option::Option<u16> {
        <u32 as ::zarn_traits::ToPrimitive>::to_u16(&{ self.0 })
    }
    #[inline]
    fn to_u32(&self) -> ::core::option::Option<u32> {
        <u32 as ::zarn_traits::ToPrimitive>::to_u32(&{ self.0 })
    }
    #[inline]
    fn to_u128(&self) -> ::core::option::Option<u128> {
        <u32 as ::zarn_traits::ToPrimitive>::to_u128(&{ self.0 })
    }
    #[inline]
    fn to_f32(&self) -> ::core::option::Option<f32> {
        <u32 as ::zarn_traits::ToPrimitive>::to_f32(&{ self.0 })
    }
    #[inline]
    fn to_f64(&self) -> ::core::option::Option<f64> {
        <u32 as ::zarn_traits::ToPrimitive>::to_f64(&{ self.0 })
    }
}

#[deprecated]
pub type OldU = u32;

#[allow(deprecated)]
pub struct OldCount(OldU);
#[allow(deprecated)]
#[automatically_derived]
impl ::zarn_traits::Zero for OldCount {
    #[inline]
    fn zero() -> Self { OldCount(<OldU as ::zarn_traits::Zero>::zero()) }
    #[inline]
    fn is_zero(&self) -> bool {
        <OldU as ::zarn_traits::Zero>::is_zero(&self.0)
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Add for OldCount {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        OldCount(<OldU as ::core::ops::Add>::add(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Sub for OldCount {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        OldCount(<OldU as ::core::ops::Sub>::sub(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Mul for OldCount {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        OldCount(<OldU as ::core::ops::Mul>::mul(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Div for OldCount {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        OldCount(<OldU as ::core::ops::Div>::div(self.0, other.0))
    }
}
#[allow(deprecated)]
#[automatically_derived]
impl ::core::ops::Rem for OldCount {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        OldCount(<OldU as ::core::ops::Rem>::rem(self.0, other.0))
    }
}

// The operators name only `core`: no wrapper. The shifts and the folds over
// references bring parameters of their own; a packed item's field is copied
// rather than borrowed.
pub struct Mask<T>(T);
#[automatically_derived]
impl<T> ::core::ops::Neg for Mask<T> where T: ::core::ops::Neg<Output = T> {
    type Output = Self;
    #[inline]
    fn neg(self) -> Self { Mask(<T as ::core::ops::Neg>::neg(self.0)) }
}
#[automatically_derived]
impl<T> ::core::ops::Not for Mask<T> where T: ::core::ops::Not<Output = T> {
    type Output = Self;
    #[inline]
    fn not(self) -> Self { Mask(<T as ::core::ops::Not>::not(self.0)) }
}
#[automatically_derived]
impl<T> ::core::ops::BitAnd for Mask<T> where
    T: ::core::ops::BitAnd<Output = T> {
    type Output = Self;
    #[inline]
    fn bitand(self, other: Self) -> Self {
        Mask(<T as ::core::ops::BitAnd>::bitand(self.0, other.0))
    }
}
#[automatically_derived]
impl<T> ::core::ops::BitOr for Mask<T> where T: ::core::ops::BitOr<Output = T>
    {
    type Output = Self;
    #[inline]
    fn bitor(self, other: Self) -> Self {
        Mask(<T as ::core::ops::BitOr>::bitor(self.0, other.0))
    }
}
#[automatically_derived]
impl<T> ::core::ops::BitXor for Mask<T> where
    T: ::core::ops::BitXor<Output = T> {
    type Output = Self;
    #[inline]
    fn bitxor(self, other: Self) -> Self {
        Mask(<T as ::core::ops::BitXor>::bitxor(self.0, other.0))
    }
}
#[automatically_derived]
impl<T, R> ::core::ops::Shl<R> for Mask<T> where
    T: ::core::ops::Shl<R, Output = T> {
    type Output = Self;
    #[inline]
    fn shl(self, other: R) -> Self {
        Mask(<T as ::core::ops::Shl<R>>::shl(self.0, other))
    }
}
#[automatically_derived]
impl<T, R> ::core::ops::Shr<R> for Mask<T> where
    T: ::core::ops::Shr<R, Output = T> {
    type Output = Self;
    #[inline]
    fn shr(self, other: R) -> Self {
        Mask(<T as ::core::ops::Shr<R>>::shr(self.0, other))
    }
}
#[automatically_derived]
impl<T> ::core::ops::AddAssign for Mask<T> where T: ::core::ops::AddAssign {
    #[inline]
    fn add_assign(&mut self, other: Self) {
        <T as ::core::ops::AddAssign>::add_assign(&mut self.0, other.0)
    }
}
#[automatically_derived]
impl<T> ::core::ops::SubAssign for Mask<T> where T: ::core::ops::SubAssign {
    #[inline]
    fn sub_assign(&mut self, other: Self) {
        <T as ::core::ops::SubAssign>::sub_assign(&mut self.0, other.0)
    }
}
#[automatically_derived]
impl<T> ::core::ops::MulAssign for Mask<T> where T: ::core::ops::MulAssign {
    #[inline]
    fn mul_assign(&mut self, other: Self) {
        <T as ::core::ops::MulAssign>::mul_assign(&mut self.0, other.0)
    }
}
#[automatically_derived]
impl<T> ::core::ops::DivAssign for Mask<T> where T: ::core::ops::DivAssign {
    #[inline]
    fn div_assign(&mut self, other: Self) {
        <T as ::core::ops::DivAssign>::div_assign(&mut self.0, other.0)
    }
}
#[automatically_derived]
impl<T> ::core::ops::RemAssign for Mask<T> where T: ::core::ops::RemAssign {
    #[inline]
    fn rem_assign(&mut self, other: Self) {
        <T as ::core::ops::RemAssign>::rem_assign(&mut self.0, other.0)
    }
}
#[automatically_derived]
impl<T> ::core::iter::Sum for Mask<T> where T: ::core::iter::Sum {
    #[inline]
    fn sum<I: ::core::iter::Iterator<Item = Self>>(iter: I) -> Self {
        Mask(<T as ::core::iter::Sum>::sum(iter.map(|x| x.0)))
    }
}
#[automatically_derived]
impl<'a, T> ::core::iter::Sum<&'a Self> for Mask<T> where
    T: ::core::iter::Sum<&'a T> {
    #[inline]
    fn sum<I: ::core::iter::Iterator<Item = &'a Self>>(iter: I) -> Self {
        Mask(<T as ::core::iter::Sum<&'a T>>::sum(iter.map(|x| &x.0)))
    }
}
#[automatically_derived]
impl<T> ::core::iter::Product for Mask<T> where T: ::core::iter::Product {
    #[inline]
    fn product<I: ::core::iter::Iterator<Item = Self>>(iter: I) -> Self {
        Mask(<T as ::core::iter::Product>::product(iter.map(|x| x.0)))
    }
}
#[automatically_derived]
impl<'a, T> ::core::iter::Product<&'a Self> for Mask<T> where
    T: ::core::iter::Product<&'a T> {
    #[inline]
    fn product<I: ::core::iter::Iterator<Item = &'a Self>>(iter: I) -> Self {
        Mask(<T as ::core::iter::Product<&'a T>>::product(iter.map(|x| &x.0)))
    }
}

#[repr(packed)]
pub struct PackedBits(u64);
#[automatically_derived]
impl ::core::ops::BitAnd for PackedBits {
    type Output = Self;
    #[inline]
    fn bitand(self, other: Self) -> Self {
        PackedBits(<u64 as ::core::ops::BitAnd>::bitand(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::BitOr for PackedBits {
    type Output = Self;
    #[inline]
    fn bitor(self, other: Self) -> Self {
        PackedBits(<u64 as ::core::ops::BitOr>::bitor(self.0, other.0))
    }
}
#[automatically_derived]
impl ::core::ops::BitXor for PackedBits {
    type Output = Self;
    #[inline]
    fn bitxor(self, other: Self) -> Self {
        PackedBits(<u64 as ::core::ops::BitXor>::bitxor(self.0, other.0))
    }
}
#[automatically_derived]
impl<R> ::core::ops::Shl<R> for PackedBits where
    u64: ::core::ops::Shl<R, Output = u64> {
    type Output = Self;
    #[inline]
    fn shl(self, other: R) -> Self {
        PackedBits(<u64 as ::core::ops::Shl<R>>::shl(self.0, other))
    }
}
#[automatically_derived]
impl<R> ::core::ops::Shr<R> for PackedBits where
    u64: ::core::ops::Shr<R, Output = u64> {
    type Output = Self;
    #[inline]
    fn shr(self, other: R) -> Self {
        PackedBits(<u64 as ::core::ops::Shr<R>>::shr(self.0, other))
    }
}
#[automatically_derived]
impl ::core::ops::AddAssign for PackedBits {
    #[inline]
    fn add_assign(&mut self, other: Self) {
        let mut v = self.0;
        <u64 as ::core::ops::AddAssign>::add_assign(&mut v, other.0);
        self.0 = v;
    }
}
#[automatically_derived]
impl ::core::ops::SubAssign for PackedBits {
    #[inline]
    fn sub_assign(&mut self, other: Self) {
        let mut v = self.0;
        <u64 as ::core::ops::SubAssign>::sub_assign(&mut v, other.0);
        self.0 = v;
    }
}
#[automatically_derived]
impl ::core::ops::MulAssign for PackedBits {
    #[inline]
    fn mul_assign(&mut self, other: Self) {
        let mut v = self.0;
        <u64 as ::core::ops::MulAssign>::mul_assign(&mut v, other.0);
        self.0 = v;
    }
}
#[automatically_derived]
impl ::core::ops::DivAssign for PackedBits {
    #[inline]
    fn div_assign(&mut self, other: Self) {
        let mut v = self.0;
        <u64 as ::core::ops::DivAssign>::div_assign(&mut v, other.0);
        self.0 = v;
    }
}
#[automatically_derived]
impl ::core::ops::RemAssign for PackedBits {
    #[inline]
    fn rem_assign(&mut self, other: Self) {
        let mut v = self.0;
        <u64 as ::core::ops::RemAssign>::rem_assign(&mut v, other.0);
        self.0 = v;
    }
}
#[automatically_derived]
impl ::core::iter::Sum for PackedBits {
    #[inline]
    fn sum<I: ::core::iter::Iterator<Item = Self>>(iter: I) -> Self {
        PackedBits(<u64 as ::core::iter::Sum>::sum(iter.map(|x| x.0)))
    }
}
#[automatically_derived]
impl<'a> ::core::iter::Sum<&'a Self> for PackedBits {
    #[inline]
    fn sum<I: ::core::iter::Iterator<Item = &'a Self>>(iter: I) -> Self {
        PackedBits(<u64 as ::core::iter::Sum>::sum(iter.map(|x| x.0)))
    }
}

/// An open enum with a default variant: every other value converts to it.
#[repr(u8)]
pub enum Opcode {
    Nop,
    Load = 0x10,

    #[zarn_traits(default)]
    Unknown = 0xff,
}
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Opcode {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        <Self as ::zarn_traits::FromPrimitive>::from_u64(n as u64)
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        ::core::option::Option::Some(match n {
                0 => Opcode::Nop,
                16 => Opcode::Load,
                255 => Opcode::Unknown,
                _ => Opcode::Unknown,
            })
    }
    #[inline]
    fn from_i128(n: i128) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_i128(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                ::core::option::Option::Some(Opcode::Unknown),
        }
    }
    #[inline]
    fn from_u128(n: u128) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_u128(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                ::core::option::Option::Some(Opcode::Unknown),
        }
    }
    #[inline]
    fn from_f32(n: f32) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_f32(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                ::core::option::Option::Some(Opcode::Unknown),
        }
    }
    #[inline]
    fn from_f64(n: f64) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_f64(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                ::core::option::Option::Some(Opcode::Unknown),
        }
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Opcode {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        <Self as
                    ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                <u64 as ::zarn_traits::ToPrimitive>::to_i64(&x))
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        ::core::option::Option::Some(match *self {
                Opcode::Nop => 0,
                Opcode::Load => 16,
                Opcode::Unknown => 255,
            })
    }
}

pub const VENDOR: u16 = 0x8000;

/// An open enum with a catch-all variant, which keeps every other value its
/// field holds; a discriminant written as a constant expression and its
/// implicit successor stand beside it.
#[repr(u16)]
pub enum Status {
    Ok = 200,
    NotFound = 404,
    Vendor = VENDOR + 1,
    VendorNext,

    #[zarn_traits(catch_all)]
    Other(u16) = 0,
}
#[automatically_derived]
impl ::zarn_traits::FromPrimitive for Status {
    #[inline]
    fn from_i64(n: i64) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_i64(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                <u16 as
                            ::zarn_traits::FromPrimitive>::from_i64(n).map(Status::Other),
        }
    }
    #[inline]
    fn from_u64(n: u64) -> ::core::option::Option<Self> {
        const R2: u16 = VENDOR + 1;
        const D2: u64 = R2 as u64;
        const D3: u64 = R2 as u64 + 1;
        ::core::option::Option::Some(match n {
                200 => Status::Ok,
                404 => Status::NotFound,
                D2 => Status::Vendor,
                D3 => Status::VendorNext,
                _ =>
                    return <u16 as
                                    ::zarn_traits::FromPrimitive>::from_u64(n).map(Status::Other),
            })
    }
    #[inline]
    fn from_i128(n: i128) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_i128(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                <u16 as
                            ::zarn_traits::FromPrimitive>::from_i128(n).map(Status::Other),
        }
    }
    #[inline]
    fn from_u128(n: u128) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_u128(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                <u16 as
                            ::zarn_traits::FromPrimitive>::from_u128(n).map(Status::Other),
        }
    }
    #[inline]
    fn from_f32(n: f32) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_f32(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                <u16 as
                            ::zarn_traits::FromPrimitive>::from_f32(n).map(Status::Other),
        }
    }
    #[inline]
    fn from_f64(n: f64) -> ::core::option::Option<Self> {
        match <u64 as ::zarn_traits::FromPrimitive>::from_f64(n) {
            ::core::option::Option::Some(n) =>
                <Self as ::zarn_traits::FromPrimitive>::from_u64(n),
            ::core::option::Option::None =>
                <u16 as
                            ::zarn_traits::FromPrimitive>::from_f64(n).map(Status::Other),
        }
    }
}
#[automatically_derived]
impl ::zarn_traits::ToPrimitive for Status {
    #[inline]
    fn to_i64(&self) -> ::core::option::Option<i64> {
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_i64(&v),
            _ =>
                <Self as
                            ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                        <u64 as ::zarn_traits::ToPrimitive>::to_i64(&x)),
        }
    }
    #[inline]
    fn to_u64(&self) -> ::core::option::Option<u64> {
        const R2: u16 = VENDOR + 1;
        const D2: u64 = R2 as u64;
        const D3: u64 = R2 as u64 + 1;
        let d: u64 =
            match *self {
                Status::Ok => 200,
                Status::NotFound => 404,
                Status::Vendor => D2,
                Status::VendorNext => D3,
                Status::Other(_) => 0,
            };
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_u64(&v),
            _ => ::core::option::Option::Some(d),
        }
    }
    #[inline]
    fn to_i128(&self) -> ::core::option::Option<i128> {
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_i128(&v),
            _ =>
                <Self as
                            ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                        <u64 as ::zarn_traits::ToPrimitive>::to_i128(&x)),
        }
    }
    #[inline]
    fn to_u128(&self) -> ::core::option::Option<u128> {
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_u128(&v),
            _ =>
                <Self as
                            ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                        <u64 as ::zarn_traits::ToPrimitive>::to_u128(&x)),
        }
    }
    #[inline]
    fn to_f32(&self) -> ::core::option::Option<f32> {
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_f32(&v),
            _ =>
                <Self as
                            ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                        <u64 as ::zarn_traits::ToPrimitive>::to_f32(&x)),
        }
    }
    #[inline]
    fn to_f64(&self) -> ::core::option::Option<f64> {
        match *self {
            Status::Other(v) =>
                <u16 as ::zarn_traits::ToPrimitive>::to_f64(&v),
            _ =>
                <Self as
                            ::zarn_traits::ToPrimitive>::to_u64(self).and_then(|x|
                        <u64 as ::zarn_traits::ToPrimitive>::to_f64(&x)),
        }
    }
}

// The trait crate's further traits: a table of methods each. `Pow` and
// `AsPrimitive` bring a parameter of their own; with a unit marker the impls
// also bound `Self` by the traits' supertraits, `'static` among them.
pub struct Tally<U>(u32, core::marker::PhantomData<U>);
#[automatically_derived]
impl<U> ::zarn_traits::Bounded for Tally<U> where u32: ::zarn_traits::Bounded
    {
    #[inline]
    fn min_value() -> Self {
        Self {
            0: <u32 as ::zarn_traits::Bounded>::min_value(),
            1: ::core::marker::PhantomData,
        }
    }
    #[inline]
    fn max_value() -> Self {
        Self {
            0: <u32 as ::zarn_traits::Bounded>::max_value(),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::zarn_traits::ConstZero for Tally<U> where
    u32: ::zarn_traits::ConstZero, Self: ::zarn_traits::Zero {
    const ZERO: Self =
        Self {
            0: <u32 as ::zarn_traits::ConstZero>::ZERO,
            1: ::core::marker::PhantomData,
        };
}
#[automatically_derived]
impl<U> ::zarn_traits::Zero for Tally<U> where u32: ::zarn_traits::Zero,
    Self: ::core::ops::Add<Output = Self> {
    #[inline]
    fn zero() -> Self {
        Self {
            0: <u32 as ::zarn_traits::Zero>::zero(),
            1: ::core::marker::PhantomData,
        }
    }
    #[inline]
    fn is_zero(&self) -> bool {
        <u32 as ::zarn_traits::Zero>::is_zero(&self.0)
    }
}
#[automatically_derived]
impl<U> ::core::ops::Add for Tally<U> where
    u32: ::core::ops::Add<Output = u32> {
    type Output = Self;
    #[inline]
    fn add(self, other: Self) -> Self {
        Self {
            0: <u32 as ::core::ops::Add>::add(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::core::ops::Sub for Tally<U> where
    u32: ::core::ops::Sub<Output = u32> {
    type Output = Self;
    #[inline]
    fn sub(self, other: Self) -> Self {
        Self {
            0: <u32 as ::core::ops::Sub>::sub(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::core::ops::Mul for Tally<U> where
    u32: ::core::ops::Mul<Output = u32> {
    type Output = Self;
    #[inline]
    fn mul(self, other: Self) -> Self {
        Self {
            0: <u32 as ::core::ops::Mul>::mul(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::core::ops::Div for Tally<U> where
    u32: ::core::ops::Div<Output = u32> {
    type Output = Self;
    #[inline]
    fn div(self, other: Self) -> Self {
        Self {
            0: <u32 as ::core::ops::Div>::div(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::core::ops::Rem for Tally<U> where
    u32: ::core::ops::Rem<Output = u32> {
    type Output = Self;
    #[inline]
    fn rem(self, other: Self) -> Self {
        Self {
            0: <u32 as ::core::ops::Rem>::rem(self.0, other.0),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U> ::zarn_traits::CheckedAdd for Tally<U> where
    u32: ::zarn_traits::CheckedAdd, Self: ::core::ops::Add<Output = Self> {
    #[inline]
    fn checked_add(&self, v: &Self) -> ::core::option::Option<Self> {
        <u32 as
                    ::zarn_traits::CheckedAdd>::checked_add(&self.0,
                &v.0).map(|v| Self { 0: v, 1: ::core::marker::PhantomData })
    }
}
#[automatically_derived]
impl<U> ::zarn_traits::OverflowingAdd for Tally<U> where
    u32: ::zarn_traits::OverflowingAdd, Self: ::core::ops::Add<Output = Self>
    {
    #[inline]
    fn overflowing_add(&self, v: &Self) -> (Self, bool) {
        let (x, y) =
            <u32 as
                    ::zarn_traits::OverflowingAdd>::overflowing_add(&self.0,
                &v.0);
        (Self { 0: x, 1: ::core::marker::PhantomData }, y)
    }
}
#[automatically_derived]
impl<U, RHS> ::zarn_traits::Pow<RHS> for Tally<U> where
    u32: ::zarn_traits::Pow<RHS, Output = u32> {
    type Output = Self;
    #[inline]
    fn pow(self, rhs: RHS) -> Self {
        Self {
            0: <u32 as ::zarn_traits::Pow<RHS>>::pow(self.0, rhs),
            1: ::core::marker::PhantomData,
        }
    }
}
#[automatically_derived]
impl<U, T> ::zarn_traits::AsPrimitive<T> for Tally<U> where
    u32: ::zarn_traits::AsPrimitive<T>, Self: 'static + ::core::marker::Copy {
    #[inline]
    fn as_(self) -> T { <u32 as ::zarn_traits::AsPrimitive<T>>::as_(self.0) }
}

impl<U> Clone for Tally<U> {
    fn clone(&self) -> Self { *self }
}

impl<U> Copy for Tally<U> {}

#[repr(packed)]
pub struct PackedDelta(i16);
#[automatically_derived]
impl ::zarn_traits::MulAddAssign for PackedDelta {
    #[inline]
    fn mul_add_assign(&mut self, a: Self, b: Self) {
        let mut x = self.0;
        <i16 as
                ::zarn_traits::MulAddAssign>::mul_add_assign(&mut x, a.0,
            b.0);
        self.0 = x;
    }
}
#[automatically_derived]
impl ::zarn_traits::CheckedNeg for PackedDelta {
    #[inline]
    fn checked_neg(&self) -> ::core::option::Option<Self> {
        <i16 as
                    ::zarn_traits::CheckedNeg>::checked_neg(&{
                        self.0
                    }).map(PackedDelta)
    }
}
